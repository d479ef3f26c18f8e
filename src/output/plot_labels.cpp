/*
 * Decimals for the labels of a scale, and the caption for the plot's coordinate system.
 */
#include "output/plot_labels.h"

namespace vantrel {

int Scale_Label_Decimals(float scale) {
    if (scale < 1) return 3;
    if (scale < 10) return 2;
    if (scale < 100) return 1;
    return 0;
}

std::string Coordinate_Label(int localCoords) { return localCoords != 0 ? "Local Rotating" : "Global"; }

}  // namespace vantrel
