// Where repeated marks fall along an axis of a picture plot: grid lines and
// tick marks placed by summing a step, as the pictures' coordinates are
// summed, in single precision.
#pragma once

#include <vector>

namespace vantrel {

// The marks from, from + step, from + 2 step, ... summed in single precision
// (so rounding decides whether a mark lands exactly on `to`), while they
// have not passed `to` in the direction of `step`. A step that no longer
// moves the sum (zero, not finite, or lost against a large `from`) ends the
// marks rather than repeating one for ever.
std::vector<float> Accumulated_Marks(float from, float step, float to);

}  // namespace vantrel
