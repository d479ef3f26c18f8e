// Small rules the plots drawn in picture areas share: how many decimals a
// scale label gets, where repeated marks fall along an axis, and the text
// that names the coordinate system of a plot.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

// Decimals of a scale label for a plot whose half-range is `scale`: 0 from
// 100 up, 1 below 100, 2 below 10, 3 below 1.
int Scale_Label_Decimals(float scale);

// The marks from, from + step, from + 2 step, ... summed in single precision
// (so rounding decides whether a mark lands exactly on `to`), while they
// have not passed `to` in the direction of `step`. A step that no longer
// moves the sum (zero, not finite, or lost against a large `from`) ends the
// marks rather than repeating one for ever.
std::vector<float> Accumulated_Marks(float from, float step, float to);

// The caption of a plot screen's lbl_Coord: "Local Rotating" for a
// non-zero Local_Coords, else "Global".
std::string Coordinate_Label(int localCoords);

}  // namespace vantrel
