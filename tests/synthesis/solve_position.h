// One position of the model's linkage as the kinematic engine solves it,
// for the checks that a synthesised or cognate linkage really moves as designed.
#pragma once

#include <optional>

#include "base/ui.h"
#include "four_bar_pose.h"
#include "kinematics/position.h"
#include "model/model.h"

namespace vantrel::test {

struct SolvedPosition {
    Vec A, B, P;    // crank pin, rocker pin, coupler point; ground-link frame
    double theta3;  // coupler angle, degrees, global
};

inline Vec PointAt(const Model& m, int i, int point) { return {m.Pos[i][point][0], m.Pos[i][point][1]}; }

// The model's linkage with its crank at `theta2` radians in the ground-link
// frame, solved as position 0; nothing where it cannot be assembled.
inline std::optional<SolvedPosition> SolvePosition(Model& m, Ui& ui, double theta2) {
    m.Theta2 = float(theta2);
    m.Omega2 = 1;
    int answer = MsgAnswer::Retry;
    if (Calculate(m, ui, 0, answer) != PositionOutcome::Solved) return std::nullopt;
    return SolvedPosition{PointAt(m, 0, 0), PointAt(m, 0, 1), PointAt(m, 0, 2), m.Theta[0][1]};
}

}  // namespace vantrel::test
