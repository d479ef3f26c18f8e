// The shared axis rules of the picture plots.
#include "output/plot_axis_rules.h"

#include <cmath>

namespace vantrel {

int Scale_Label_Decimals(float scale) {
    int decimals = 0;
    // Each later test narrows the count: 5 passes the first two and gets 2; 0.5 passes all three
    // and gets 3.
    if (scale < 100) decimals = 1;
    if (scale < 10) decimals = 2;
    if (scale < 1) decimals = 3;
    return decimals;
}

std::vector<float> Accumulated_Marks(float from, float step, float to) {
    std::vector<float> marks;
    // The sign of step decides which side of `to` ends the marks; a zero step uses x >= to.
    const auto notPassed = [&](float x) { return step > 0 ? x <= to : x >= to; };
    for (float x = from; notPassed(x); ) {
        marks.push_back(x);
        const float next = x + step;
        if (next == x || !std::isfinite(next)) break;
        x = next;
    }
    return marks;
}

std::string Coordinate_Label(int localCoords) { return localCoords != 0 ? "Local Rotating" : "Global"; }

}  // namespace vantrel
