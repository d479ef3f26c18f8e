// The drawing frame: automatic extents worked out by hand from the
// three-position run, the unit factor, rotation, zoom, the cam, and the
// settings a model file may bring out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing_fixture.h"

namespace vantrel::test {
namespace {

// Points span x -1..3 and y 0..3; with L1 = 4 the extremes are -1 and 4, and
// the margin is 0.25 x (4 + 1 + 3 + 2) / 4 = 0.625.
TEST(DrawingFrame, AutoscaleHoldsTheWholeMotionWithAMargin) {
    DrawingBench b;
    b.animation.Animate_Setup(b.screen);
    EXPECT_FLOAT_EQ(b.animation.Extent_Max, 4.625f);
    EXPECT_FLOAT_EQ(b.animation.Extent_Min, -1.625f);
    EXPECT_FLOAT_EQ(b.animation.Y_Flip, 3.0f);
    EXPECT_FLOAT_EQ(b.animation.Joint_R, 4.625f * 0.015f);
    EXPECT_FLOAT_EQ(b.animation.Pivot_R, 4.625f * 0.03f);
    EXPECT_FLOAT_EQ(b.animation.Cplr_Line_Len, b.animation.Pivot_R);
    EXPECT_EQ(b.animation.Color_Step, 65280);

    const auto scale = b.screen.canvas.of(Op::Scale);
    ASSERT_EQ(scale.size(), 1u);
    EXPECT_FLOAT_EQ(scale[0].x1, -1.625f);
    EXPECT_FLOAT_EQ(scale[0].y1, -1.625f);
    EXPECT_FLOAT_EQ(scale[0].x2, 4.625f);
    EXPECT_FLOAT_EQ(scale[0].y2, 4.625f);
    EXPECT_EQ(Describe(b.calls(), b.animation, *b.m), "scale back");
}

// In the cm and mm systems Pos holds lengths times 100 and 1000 while L1 and
// the link lengths stay in metres: the frame must scale with Pos.
TEST(DrawingFrame, CmAndMmExtentsAreHundredAndThousandTimesTheMetreOnes) {
    for (auto [units, factor] : {std::pair{3, 1.0f}, {4, 100.0f}, {5, 1000.0f}}) {
        DrawingBench b;
        b.m->Units = units;
        ScalePositions(*b.m, factor);
        b.animation.Animate_Setup(b.screen);
        EXPECT_FLOAT_EQ(b.animation.Extent_Max, 4.625f * factor) << "units " << units;
        EXPECT_FLOAT_EQ(b.animation.Extent_Min, -1.625f * factor) << "units " << units;
    }
}

// Turned by 90 degrees the points span x -3..1 and y -1..3; L1 enters as a value.
TEST(DrawingFrame, GroundAngleTurnsThePointsBeforeTheyEnterTheFrame) {
    DrawingBench b;
    b.m->Theta1_Deg = 90;
    b.animation.Autoscale();
    EXPECT_FLOAT_EQ(b.animation.Extent_Max, 4.625f);
    EXPECT_FLOAT_EQ(b.animation.Extent_Min, -3.625f);
}

TEST(DrawingFrame, HiddenLinksFrameTheCouplerPathAndTheOrigin) {
    DrawingBench b;
    b.m->Hide_Links = "Y";
    b.animation.Autoscale();
    EXPECT_FLOAT_EQ(b.animation.Extent_Max, 3.625f);
    EXPECT_FLOAT_EQ(b.animation.Extent_Min, -0.625f);
}

TEST(DrawingFrame, CamWidensOnlyTheLowerExtent) {
    DrawingBench b;
    b.m->Calc_Type = 4;
    b.m->Cam_X = 3;
    b.m->Cam_Y = 0;
    b.m->Cam_Radius = 2;
    b.animation.Autoscale();
    EXPECT_FLOAT_EQ(b.animation.Extent_Min, -4.625f);
    EXPECT_FLOAT_EQ(b.animation.Extent_Max, 4.625f);
}

TEST(DrawingFrame, ZoomScalesTheFrameAboutTheCrankPivot) {
    DrawingBench b;
    b.m->Zoom = 1.1f;
    b.animation.Autoscale();
    EXPECT_FLOAT_EQ(b.animation.Extent_Max, 4.625f * 1.1f);
    EXPECT_FLOAT_EQ(b.animation.Extent_Min, -1.625f * 1.1f);
}

TEST(DrawingFrame, WithoutAutoscaleTheLastFrameStays) {
    DrawingBench b;
    b.animation.Animate_Setup(b.screen);
    b.screen.autoscale = false;
    ScalePositions(*b.m, 10);
    b.animation.Animate_Setup(b.screen);
    EXPECT_FLOAT_EQ(b.animation.Extent_Max, 4.625f);
}

TEST(DrawingFrame, AFrameOfNoWidthIsReportedAndSetsNothingUp) {
    DrawingBench b;
    b.screen.autoscale = false;
    b.animation.Animate_Setup(b.screen);
    ASSERT_EQ(b.ui.messages.size(), 1u);
    EXPECT_NE(b.ui.lastText().find("Animate_Setup"), std::string::npos);
    EXPECT_TRUE(b.screen.canvas.of(Op::Scale).empty());
    EXPECT_TRUE(b.screen.canvas.of(Op::BackColor).empty());
}

TEST(DrawingFrame, ClearOptionNClearsThePictureFirst) {
    DrawingBench b;
    b.m->Clear_Opt = "N";
    b.animation.Animate_Setup(b.screen);
    EXPECT_EQ(Describe(b.calls(), b.animation, *b.m), "clear scale back");
}

// Y_Flip = 3: the x axis lies at picture y 3, the y axis from 0.9 x (3 + 1.625)
// down to 0.85 x (3 - 4.625).
TEST(DrawingFrame, AxesRunThroughTheCrankPivot) {
    DrawingBench b;
    b.animation.Animate_Setup(b.screen);
    b.calls().clear();
    b.animation.Axes(b.screen);
    const auto lines = b.screen.canvas.of(Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].x1, 0.9f * -1.625f);
    EXPECT_FLOAT_EQ(lines[0].x2, 0.9f * 4.625f);
    EXPECT_FLOAT_EQ(lines[0].y1, 3.0f);
    EXPECT_FLOAT_EQ(lines[0].y2, 3.0f);
    EXPECT_FLOAT_EQ(lines[1].x1, 0.0f);
    EXPECT_FLOAT_EQ(lines[1].y1, 0.9f * 4.625f);
    EXPECT_FLOAT_EQ(lines[1].y2, 0.85f * -1.625f);
}

// A model file may hold a speed the speed bar cannot show, or no usable zoom.
TEST(DrawingFrame, SettingsFromAFileAreClampedBeforeUse) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        long delay;
        float zoom;
        long wantDelay;
        float wantZoom;
    };
    for (const Case& c : {Case{40000, 0, 32767, 1}, Case{-5, -2, 0, 1}, Case{100, nan, 100, 1},
                          Case{100, inf, 100, 1}, Case{16383, 0.5f, 16383, 0.5f}}) {
        DrawingBench b;
        b.m->Anim_Delay = c.delay;
        b.m->Zoom = c.zoom;
        b.animation.Animate_Setup(b.screen);
        EXPECT_EQ(b.m->Anim_Delay, c.wantDelay);
        EXPECT_FLOAT_EQ(b.m->Zoom, c.wantZoom);
        EXPECT_TRUE(b.ui.messages.empty());
        EXPECT_EQ(b.screen.canvas.of(Op::Scale).size(), 1u);
    }
}

}  // namespace
}  // namespace vantrel::test
