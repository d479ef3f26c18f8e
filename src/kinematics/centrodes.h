// The fixed and moving centrodes: the instant centre I13 of the coupler at
// one position, in the ground frame and carried into the coupler's pose at
// the first solved position of the run.
#pragma once

#include "model/model.h"

namespace vantrel {

// Uses the points and angles Calculate has just found for position i. Returns
// false, leaving both centrode entries alone, when the crank and rocker are
// parallel and I13 lies at infinity.
bool Centrodes(Model& m, int i);

}  // namespace vantrel
