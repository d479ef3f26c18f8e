// Results that no longer fit the model: a committed change to anything they
// depend on withdraws them until the next calculation.
#pragma once

#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Clears Calc_Done and the results built on it (dynamics, balancing, the
// spectrum), then refreshes the home screen's buttons and status panel.
void Withdraw_Results(Model& m, Hooks& hooks);

}  // namespace vantrel
