// Marks summed along an axis.
#include "output/axis_marks.h"

#include <cmath>

namespace vantrel {

// Summing, not multiplying, keeps each mark where a picture summed with the same step would fall.
std::vector<float> Accumulated_Marks(float from, float step, float to) {
    std::vector<float> marks;
    const auto notPassed = [&](float x) { return step > 0 ? x <= to : x >= to; };
    for (float x = from; notPassed(x);) {
        marks.push_back(x);
        const float next = x + step;
        // From 1E8 with step 1 the float sum stays 1E8, so only that one mark is returned.
        if (next == x || !std::isfinite(next)) break;
        x = next;
    }
    return marks;
}

}  // namespace vantrel
