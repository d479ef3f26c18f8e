// The linkage figure, the pivots and the centrode marks, with coordinates
// worked out by hand from the three-position run (Y_Flip = 3 unturned).
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixture.h"

namespace vantrel::test {
namespace {

class LinkageFigure : public ::testing::Test {
protected:
    void Prepare() {
        b.animation.Animate_Setup(b.screen);
        b.calls().clear();
    }
    DrawingBench b;
};

TEST_F(LinkageFigure, DrawsCrankCouplerTriangleRockerAndJoints) {
    Prepare();
    b.animation.Drawsub(0, b.screen);
    const auto& c = b.calls();
    ASSERT_EQ(c.size(), 8u);
    // O2 -> A -> B -> O4, then A -> P -> B; picture y = 3 - y.
    EXPECT_EQ(c[0].op, Op::Line);
    EXPECT_FLOAT_EQ(c[0].x1, 0);
    EXPECT_FLOAT_EQ(c[0].y1, 3);
    EXPECT_FLOAT_EQ(c[0].x2, 1);
    EXPECT_FLOAT_EQ(c[0].y2, 3);
    EXPECT_EQ(c[1].op, Op::LineTo);
    EXPECT_FLOAT_EQ(c[1].x2, 3);
    EXPECT_FLOAT_EQ(c[1].y2, 1.5f);
    EXPECT_EQ(c[2].op, Op::LineTo);
    EXPECT_FLOAT_EQ(c[2].x2, 4);
    EXPECT_FLOAT_EQ(c[2].y2, 3);
    EXPECT_EQ(c[3].op, Op::Line);
    EXPECT_FLOAT_EQ(c[3].x2, 2);
    EXPECT_FLOAT_EQ(c[3].y2, 1);
    EXPECT_EQ(c[4].op, Op::LineTo);
    EXPECT_FLOAT_EQ(c[4].x2, 3);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(c[k].color, Colors::Magenta);
    for (int k = 5; k < 8; ++k) {
        EXPECT_EQ(c[k].op, Op::Circle);
        EXPECT_EQ(c[k].color, Colors::Magenta);
    }
    EXPECT_FLOAT_EQ(c[5].r, b.animation.Joint_R);
    EXPECT_FLOAT_EQ(c[7].r, b.animation.Coupler_Pt_R);
}

TEST_F(LinkageFigure, HiddenLinksDrawNothingWithoutDynamics) {
    b.m->Hide_Links = "Y";
    Prepare();
    b.animation.Drawsub(1, b.screen);
    EXPECT_TRUE(b.calls().empty());
}

TEST_F(LinkageFigure, TracingDrawsTheJointsInBlack) {
    b.m->Trace_Opt = "Y";
    Prepare();
    b.animation.Drawsub(0, b.screen);
    for (const auto& call : b.screen.canvas.of(Op::Circle)) EXPECT_EQ(call.color, Colors::Black);
    for (const auto& call : b.screen.canvas.of(Op::LineTo)) EXPECT_EQ(call.color, Colors::Magenta);
}

// At a ground angle of 30 degrees O4 lies at L1 (cos 30, sin 30) and the whole
// figure turns about O2.
TEST_F(LinkageFigure, GroundAngleTurnsTheFigureAndThePivot) {
    b.m->Theta1_Deg = 30;
    b.m->Theta1_Rad = 30 * 0.017453292522222223f;
    Prepare();
    const float yf = b.animation.Y_Flip;
    b.animation.Drawpivots(b.screen);
    const auto pivots = b.screen.canvas.of(Op::Circle);
    ASSERT_EQ(pivots.size(), 4u);
    EXPECT_NEAR(pivots[2].x1, 4 * std::cos(M_PI / 6), 1e-5);
    EXPECT_NEAR(pivots[2].y1, yf - 4 * std::sin(M_PI / 6), 1e-5);

    b.calls().clear();
    b.animation.Drawsub(0, b.screen);
    const auto& crank = b.calls()[0];  // A = (1, 0) turned to (cos 30, sin 30)
    EXPECT_NEAR(crank.x2, std::cos(M_PI / 6), 1e-6);
    EXPECT_NEAR(crank.y2, yf - std::sin(M_PI / 6), 1e-6);
}

// In the mm system O4 is 1000 times L1, matching Pos.
TEST_F(LinkageFigure, PivotO4IsInTheUnitsOfPos) {
    b.m->Units = 5;
    ScalePositions(*b.m, 1000);
    Prepare();
    b.animation.Drawsub(0, b.screen);
    EXPECT_FLOAT_EQ(b.calls()[2].x2, 4000);
}

// Cam drive: arm tip at arm length from O2 at theta2 + Arm_Angle, lever O2-tip-A;
// the cam stays at (-Cam_X, -Cam_Y) whatever the ground angle.
TEST_F(LinkageFigure, CamDriveDrawsTheFollowerLeverAndAFixedCam) {
    b.m->Calc_Type = 4;
    b.m->Arm_Length = 2;
    b.m->Arm_Angle = 30;
    b.m->Roller_Radius = 0.25f;
    b.m->Cam_X = 1;
    b.m->Cam_Y = 0.5f;
    b.m->Cam_Radius = 0.75f;
    b.m->Theta1_Deg = 20;
    b.m->Theta[1][0] = 60;  // with Arm_Angle 30 the arm points straight up
    Prepare();
    const float yf = b.animation.Y_Flip;
    b.animation.Drawsub(1, b.screen);
    const auto& c = b.calls();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[8].op, Op::Circle);
    EXPECT_NEAR(c[8].x1, 0, 1e-6);
    EXPECT_NEAR(c[8].y1, yf - 2, 1e-6);
    EXPECT_FLOAT_EQ(c[8].r, 0.25f);
    EXPECT_EQ(c[10].op, Op::Line);
    EXPECT_EQ(c[11].op, Op::LineTo);
    EXPECT_FLOAT_EQ(c[11].x2, c[0].x2);  // on to A
    EXPECT_FLOAT_EQ(c[11].y2, c[0].y2);

    b.calls().clear();
    b.animation.Drawpivots(b.screen);
    const auto circles = b.screen.canvas.of(Op::Circle);
    ASSERT_EQ(circles.size(), 6u);
    EXPECT_FLOAT_EQ(circles[4].x1, -1);
    EXPECT_FLOAT_EQ(circles[4].y1, yf + 0.5f);
    EXPECT_FLOAT_EQ(circles[4].r, 0.75f);
}

TEST_F(LinkageFigure, CentrodesAreMarkedOnlyWhereThisRunComputedThem) {
    b.m->Fixed_Centrode[0] = {2, 1};
    b.m->Moving_Centrode[0] = {1, 2};
    b.m->Centrode_Defined[0] = true;
    b.m->Fixed_Centrode[1] = {1, 1};  // left over from an earlier run
    b.m->Centrode_Defined[1] = false;
    Prepare();
    b.animation.PlotCentrodeCircles(0, b.screen);
    b.animation.PlotCentrodeCircles(1, b.screen);
    const auto& c = b.calls();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].color, Colors::Black);
    EXPECT_FLOAT_EQ(c[0].x1, 2);
    EXPECT_FLOAT_EQ(c[0].y1, 2);
    EXPECT_EQ(c[1].color, Colors::Red);
    EXPECT_FLOAT_EQ(c[1].y1, 1);
}

TEST_F(LinkageFigure, AFixedCentrodeFarOutsideTheFrameLeavesNoMark) {
    Prepare();
    b.m->Fixed_Centrode[0] = {3 * b.animation.Extent_Max, 0};
    b.m->Centrode_Defined[0] = true;
    b.animation.PlotCentrodeCircles(0, b.screen);
    EXPECT_TRUE(b.calls().empty());
}

TEST_F(LinkageFigure, APositionOutsideTheArraysIsReportedNotDrawn) {
    Prepare();
    b.animation.Drawsub(2881, b.screen);
    EXPECT_TRUE(b.calls().empty());
    ASSERT_EQ(b.ui.messages.size(), 1u);
    EXPECT_NE(b.ui.lastText().find("Drawsub"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::test
