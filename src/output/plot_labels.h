// Small rules the plots share for their labels: how many decimals
// the scale labels carry, and the name of the coordinate system in use.
#pragma once

#include <string>

namespace vantrel {

// Decimals of the labels of a scale running to +-scale: 0 from 100 up, 1
// below 100, 2 below 10, 3 below 1.
int Scale_Label_Decimals(float scale);

// The caption of a plot screen's coordinate label (Put_Coordinate_Labels):
// "Local Rotating" for any non-zero Local_Coords, "Global" for 0.
std::string Coordinate_Label(int localCoords);

}  // namespace vantrel
