// Dragging a joint: with the mouse on a drawn joint, the values written back
// are the linkage's own, in the cm system at a ground angle of 30 degrees.
#include <gtest/gtest.h>

#include <cmath>

#include "animation/joint_drag.h"
#include "drawing_fixture.h"

namespace vantrel::test {
namespace {

constexpr double Deg = 0.017453292522222223;

// L1 4, L2 1, L3 3, L4 2, Rpa 2 cm, Delta3 25 degrees, crank at 60 degrees in
// the ground-link frame; B from the two circles about A and O4 (open branch).
struct DraggedLinkage {
    DrawingBench b;
    DrawPoint A, B, P, O4;  // ground-link frame, cm

    DraggedLinkage() {
        Model& m = *b.m;
        m.Units = 4;
        m.Theta1_Deg = 30;
        m.Theta1_Rad = static_cast<float>(30 * Deg);
        m.L1 = 0.04f;
        m.Link = {0.02f, 0.04f, 0.01f, 0.03f, 0.02f};
        m.N_Steps = 1;
        A = {static_cast<float>(std::cos(60 * Deg)), static_cast<float>(std::sin(60 * Deg))};
        O4 = {4, 0};
        const double dx = O4.x - A.x, dy = O4.y - A.y, d = std::hypot(dx, dy);
        const double a = (9 - 4 + d * d) / (2 * d), h = std::sqrt(9 - a * a);
        B = {static_cast<float>(A.x + (a * dx + h * dy) / d), static_cast<float>(A.y + (a * dy - h * dx) / d)};
        const double theta3 = std::atan2(B.y - A.y, B.x - A.x);
        P = {static_cast<float>(A.x + 2 * std::cos(theta3 + 25 * Deg)),
             static_cast<float>(A.y + 2 * std::sin(theta3 + 25 * Deg))};
        m.Pos[0][0] = {A.x, A.y};
        m.Pos[0][1] = {B.x, B.y};
        m.Pos[0][2] = {P.x, P.y};
        m.Theta[0][1] = static_cast<float>(theta3 / Deg + 30);
        // Position 1 lies elsewhere: stepping leaves Step_Index on it.
        m.Pos[1][0] = {-1, 0};
        m.Pos[1][1] = {2, 2};
        m.Pos[1][2] = {1, 3};
        m.Theta[1][1] = 10;
        m.Assembled[0] = m.Assembled[1] = true;
        b.animation.Step_Reset(b.screen);  // shows 0, Step_Index 1
    }

    JointDrag DragTo(int target, DrawPoint groundFramePoint) {
        b.m->Drag_Target = target;
        const DrawPoint d = b.animation.To_Drawing(groundFramePoint.x, groundFramePoint.y);
        return Drag_Joint(*b.m, b.animation, d.x, b.animation.Picture_Y(d.y));
    }
};

TEST(JointDrag, EachTargetOnItsJointGivesBackTheLinkagesOwnValues) {
    DraggedLinkage k;
    ASSERT_EQ(k.b.m->Step_Index, 1);
    struct Case {
        int target;
        bool polar;
        DrawPoint at;
        std::vector<std::pair<int, float>> want;
    };
    const std::vector<Case> cases = {
        {0, true, k.A, {{1, 1}}},
        {1, true, k.B, {{3, 2}}},
        {2, true, k.P, {{4, 2}, {5, 25}}},
        {3, true, k.O4, {{0, 4}, {6, 30}}},
        {3, false, k.O4, {{15, 4 * std::cos(30 * Deg)}, {16, 2}}},
        {4, true, k.B, {{2, 3}}},
    };
    for (const Case& c : cases) {
        k.b.m->Polar_Ground = c.polar;
        const JointDrag drag = k.DragTo(c.target, c.at);
        ASSERT_EQ(drag.boxes.size(), c.want.size()) << "target " << c.target;
        for (std::size_t n = 0; n < c.want.size(); ++n) {
            EXPECT_EQ(drag.boxes[n].index, c.want[n].first) << "target " << c.target;
            EXPECT_NEAR(std::stof(drag.boxes[n].text), c.want[n].second, 0.0011) << "target " << c.target;
        }
    }
}

TEST(JointDrag, CrankDragReportsTheCranksDirection) {
    DraggedLinkage k;
    const JointDrag drag = k.DragTo(0, k.A);
    EXPECT_EQ(drag.crankDirection, "60");
    EXPECT_NEAR(drag.crankRadius, 1, 1e-5);
}

}  // namespace
}  // namespace vantrel::test
