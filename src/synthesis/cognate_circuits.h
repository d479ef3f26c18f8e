// How each cognate follows the coupler curve of cognate 1: the circuit it is
// assembled on, and, for a cognate whose crank only rocks, the part of its
// crank's travel on which that circuit traces cognate 1's curve.
#pragma once

#include <array>

#include "model/model.h"
#include "synthesis/cognates.h"

namespace vantrel {

struct CognateTracing {
    // Assembly_Mode (1 open, 2 crossed) of cognates 1 to 3, indexed by row:
    // read off cognate 1's pose at the start of its crank range, or at the
    // first pose after it where cognate 1 closes.
    std::array<int, 4> circuit{};
    // A cognate of a linkage whose crank turns fully may itself be a
    // double-rocker. Its crank swings to and fro while cognate 1's turns once,
    // and the solution changes circuit at each end of the swing: on its own
    // circuit it traces cognate 1's curve over one swing only, and another
    // curve over the other. That swing, in degrees of the model's global
    // crank angle, is `swing`; `swings` tells such a cognate.
    std::array<bool, 4> swings{};
    std::array<CrankSpan, 4> swing{};
};

CognateTracing Trace_Cognates(const Model& m, const CognateForms& forms);

}  // namespace vantrel
