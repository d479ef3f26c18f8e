// The coupler curve: a green polyline in crank-angle runs, broken where the
// linkage cannot be assembled, dots in time runs; and the coupler lines.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixture.h"

namespace vantrel::test {
namespace {

// Seven crank-angle positions with the coupler point at (k + 1, 1); positions
// 2 and 3 cannot be assembled and are stored as zeros.
void SevenPositionsWithAGap(Model& m) {
    m.N_Steps = 6;
    for (int k = 0; k <= 6; ++k) {
        const bool assembled = k != 2 && k != 3;
        m.Assembled[k] = assembled;
        m.Pos[k][0] = {assembled ? 1.0f : 0, 0};
        m.Pos[k][1] = {assembled ? 3.0f : 0, assembled ? 1.0f : 0};
        m.Pos[k][2] = {assembled ? k + 1.0f : 0, assembled ? 1.0f : 0};
    }
}

std::string Ops(const std::vector<CanvasCall>& calls) {
    std::string s;
    for (const auto& c : calls) {
        switch (c.op) {
        case Op::ForePoint: s += "F"; break;
        case Op::Point: s += c.color == Colors::Cyan ? "C" : "P"; break;
        case Op::LineTo: s += c.color == Colors::Green ? "g" : "l"; break;
        case Op::Circle: s += c.color == Colors::Black ? "o" : "O"; break;
        default: s += "?";
        }
    }
    return s;
}

class CouplerCurve : public ::testing::Test {
protected:
    void Draw() {
        b.animation.Animate_Setup(b.screen);
        b.calls().clear();
        b.animation.DrawCouplerCurve(b.screen);
    }
    DrawingBench b;
};

TEST_F(CouplerCurve, AGapRestartsAtACyanPointWithNoSegmentAcrossIt) {
    SevenPositionsWithAGap(*b.m);
    Draw();
    const auto& c = b.calls();
    EXPECT_EQ(Ops(c), "FggCggg");
    const float yf = b.animation.Y_Flip;
    // Start at the first coupler point, then 1, 2; restart at 5 (position 4).
    EXPECT_FLOAT_EQ(c[0].x1, 1);
    EXPECT_FLOAT_EQ(c[0].y1, yf - 1);
    EXPECT_FLOAT_EQ(c[2].x2, 2);
    EXPECT_FLOAT_EQ(c[3].x1, 5);
    EXPECT_FLOAT_EQ(c[4].x2, 5);
    EXPECT_FLOAT_EQ(c[6].x2, 7);
}

TEST_F(CouplerCurve, TimeRunsDrawDots) {
    SevenPositionsWithAGap(*b.m);
    b.m->Calc_Type = 2;
    Draw();
    EXPECT_EQ(Ops(b.calls()), "FooCooo");
    EXPECT_FLOAT_EQ(b.calls()[1].r, b.animation.Joint_R / 2);
}

TEST_F(CouplerCurve, OnePositionSetsOnlyTheStartPoint) {
    b.m->Calc_Type = 1;
    b.m->N_Steps = 0;
    Draw();
    EXPECT_EQ(Ops(b.calls()), "F");
}

// An assembled coupler point on O2 is a point of the curve like any other:
// the curve starts there when it is the first, and runs through it.
TEST_F(CouplerCurve, AnAssembledPointAtTheOriginIsOnTheCurve) {
    for (int k : {0, 1}) {
        DrawingBench bench;
        bench.m->Pos[k][2] = {0, 0};
        bench.animation.Animate_Setup(bench.screen);
        bench.calls().clear();
        bench.animation.DrawCouplerCurve(bench.screen);
        const auto& c = bench.calls();
        ASSERT_EQ(Ops(c), "Fggg") << k;
        const float yf = bench.animation.Y_Flip;
        EXPECT_FLOAT_EQ(c[0].x1, k == 0 ? 0 : 2) << k;
        EXPECT_FLOAT_EQ(c[k + 1].x2, 0) << k;
        EXPECT_FLOAT_EQ(c[k + 1].y2, yf) << k;
        EXPECT_FLOAT_EQ(c[3].x2, 0.5f) << k;
    }
}

// One coupler line at one position: A (1, 0), B (3, 0) in the ground-link frame,
// so the coupler's global angle is the ground angle.
void OneCouplerLine(Model& m, float groundAngle, float lineAngle) {
    m.N_Steps = 0;
    m.Theta1_Deg = groundAngle;
    m.Pos[0][0] = {1, 0};
    m.Pos[0][1] = {3, 0};
    m.Pos[0][2] = {2, 1};
    m.Theta[0][1] = groundAngle;
    m.Line_Angle = lineAngle;
    m.Cplr_Lines_Opt = "Y";
}

// The two ends relative to P, in picture coordinates.
std::pair<DrawPoint, DrawPoint> LineEnds(const std::vector<CanvasCall>& c) {
    const auto& circle = c[c.size() - 5];
    return {{c[c.size() - 3].x2 - circle.x1, c[c.size() - 3].y2 - circle.y1},
            {c[c.size() - 1].x2 - circle.x1, c[c.size() - 1].y2 - circle.y1}};
}

TEST_F(CouplerCurve, CouplerLineAtAngleZeroLiesAlongTheDrawnCoupler) {
    OneCouplerLine(*b.m, 45, 0);
    b.animation.Animate_Setup(b.screen);
    b.animation.Drawsub(0, b.screen);
    const auto ab = b.calls();
    const float ab_x = ab[ab.size() - 7].x2 - ab[ab.size() - 8].x2;  // B - A as drawn
    const float ab_y = ab[ab.size() - 7].y2 - ab[ab.size() - 8].y2;
    b.calls().clear();
    b.animation.DrawCouplerCurve(b.screen);
    EXPECT_EQ(Ops(b.calls()), "FgOFlFl");
    const auto [plus, minus] = LineEnds(b.calls());
    EXPECT_NEAR(plus.x * ab_y - plus.y * ab_x, 0, 1e-5);
    EXPECT_GT(plus.x * ab_x + plus.y * ab_y, 0);
    EXPECT_NEAR(std::hypot(plus.x, plus.y), b.animation.Cplr_Line_Len, 1e-5);
    EXPECT_NEAR(minus.x, -plus.x, 1e-5);
    EXPECT_NEAR(minus.y, -plus.y, 1e-5);
}

TEST_F(CouplerCurve, CouplerLineAtNinetyDegreesToAHorizontalCouplerIsVertical) {
    OneCouplerLine(*b.m, 0, 90);
    Draw();
    const auto [plus, minus] = LineEnds(b.calls());
    EXPECT_NEAR(plus.x, 0, 1e-6);
    EXPECT_NEAR(plus.y, -b.animation.Cplr_Line_Len, 1e-6);  // up on the picture
}

}  // namespace
}  // namespace vantrel::test
