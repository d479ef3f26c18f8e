// The circuit each cognate must be assembled on so that its coupler point
// follows the curve of cognate 1 rather than the curve of the other circuit.
#pragma once

#include <array>

#include "model/model.h"
#include "synthesis/cognates.h"

namespace vantrel {

// Assembly_Mode (1 open, 2 crossed) of cognates 1 to 3, indexed by row. The
// circuit is read off cognate 1's pose at the start of its crank range, or
// at the first pose after it where cognate 1 closes.
std::array<int, 4> Cognate_Circuits(const Model& m, const CognateForms& forms);

}  // namespace vantrel
