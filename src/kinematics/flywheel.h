// Energy pulses of a crank-torque function over one crank-angle run: the
// torque less its mean over the crank angle, integrated by trapezoids and
// summed into positive and negative lobes in the order they occur, for
// sizing a flywheel.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/math.h"

namespace vantrel {

struct FlywheelLobes {
    // Areas (torque x radians) in order of occurrence: Positive[0] is lobe 1.
    // The list of the sign that did not come last ends in an empty (0) lobe
    // that was opened when its last lobe ended.
    std::vector<double> Positive;
    std::vector<double> Negative;
    // Entries of both lists together: one more than the lobes found.
    int Count = 0;
    // +1 or -1 by the first lobe; 0 when the run holds no interval.
    int FirstSign = 0;
};

// T(i) of a torque table: T(i) itself, T(i, Column) with the layout
// "I_Pointer", T(Column, i) with "Pointer_I"; any other layout reads zeros.
// Reading outside T raises MathError("Flywheel").
class TorqueColumn {
public:
    explicit TorqueColumn(std::span<const float> T) : list_(T) {}
    TorqueColumn(TableView T, const std::string& Layout, int Column) : table_(T), layout_(Layout), column_(Column) {}
    float operator()(int i) const;

private:
    std::span<const float> list_;
    std::optional<TableView> table_;
    std::string layout_;
    int column_ = 0;
};

// The mean of T(First..Last) over the crank angle: its trapezoid integral
// over the crank angles Angle(i) (rad) of the positions, divided by the
// angle they cover, so that the seam of a closed run counts once and every
// interval by its own width. The plain mean where they cover no angle.
float Crank_Mean(const TorqueColumn& T, int First, int Last, std::span<const double> Angle);

// Lobes of T(First..Last) about Average, over the crank angles Angle(i)
// (rad). An interval that crosses Average is split where it crosses, so
// that every lobe holds only its own sign; an interval at Average counts as
// positive.
FlywheelLobes Flywheel(const TorqueColumn& T, int First, int Last, std::span<const double> Angle, float Average);

}  // namespace vantrel
