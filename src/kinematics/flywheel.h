// Energy pulses of a crank-torque function over one crank-angle run: the
// torque less its average, integrated by trapezoids and summed into positive
// and negative lobes in the order they occur, for sizing a flywheel.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/math.h"

namespace vantrel {

struct FlywheelLobes {
    // Areas (torque x radians) in order of occurrence: Positive[0] is lobe 1.
    // The list of the sign that did not come last ends in an empty (0) lobe
    // that was opened when its last lobe ended.
    std::vector<float> Positive;
    std::vector<float> Negative;
    // Entries of both lists together: one more than the lobes found.
    int Count = 0;
    // +1 or -1 by the first interval; 0 when the run holds no interval.
    int FirstSign = 0;
};

// Lobes of T(First..Last) with crank-angle step Step (rad) about Average.
// Reading outside T raises MathError("Flywheel").
FlywheelLobes Flywheel(std::span<const float> T, int First, int Last, float Step, float Average);
// The same for a column of a result table: T(i, Column) with the layout
// "I_Pointer", T(Column, i) with "Pointer_I"; any other layout reads zeros.
FlywheelLobes Flywheel(TableView T, const std::string& Layout, int Column, int First, int Last, float Step,
                       float Average);

}  // namespace vantrel
