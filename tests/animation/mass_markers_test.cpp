// Centre-of-gravity and counterweight markers on hand-made mass properties at
// position 0 of the three-position run: A (1, 0), B (3, 1.5), O4 (4, 0).
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixture.h"

namespace vantrel::test {
namespace {

constexpr float Deg = 0.017453292522222223f;

class MassMarkers : public ::testing::Test {
protected:
    MassMarkers() {
        Model& m = *b.m;
        // Global link angles of position 0: crank 0, coupler A->B, rocker O4->B.
        m.Theta[0][0] = 0;
        m.Theta[0][1] = std::atan2(1.5f, 2.0f) / Deg;
        m.Theta[0][2] = std::atan2(1.5f, -1.0f) / Deg;
    }
    // The calls of the markers alone, after the eight of the figure.
    std::vector<CanvasCall> DrawMarkers() {
        b.animation.Animate_Setup(b.screen);
        b.calls().clear();
        b.animation.Drawsub(0, b.screen);
        return {b.calls().begin() + 8, b.calls().end()};
    }
    DrawPoint Drawn(float x, float y) { return {x, b.animation.Picture_Y(y)}; }
    DrawingBench b;
};

TEST_F(MassMarkers, EachLinkBendsThroughItsCentreOfGravity) {
    Model& m = *b.m;
    m.Dynamics_Done = true;
    m.CG[2] = {0, 0};          // at O2
    m.CG[3] = {1.25f, 0};      // half of AB on AB: the middle (2, 0.75)
    m.CG[4] = {0.5f, 0};       // on O4->B, half a unit from O4
    const auto c = DrawMarkers();
    ASSERT_EQ(c.size(), 10u);
    const float yf = b.animation.Y_Flip;

    EXPECT_EQ(c[0].op, Op::Line);  // O2 -> G2 = O2 -> A
    EXPECT_FLOAT_EQ(c[0].x2, 0);
    EXPECT_FLOAT_EQ(c[0].y2, yf);
    EXPECT_FLOAT_EQ(c[1].x2, 1);
    EXPECT_FLOAT_EQ(c[2].x1, 0);

    // G4 = O4 + 0.5 (-1, 1.5) / |(-1, 1.5)|
    const float len = std::hypot(1.0f, 1.5f);
    EXPECT_FLOAT_EQ(c[3].x1, 4);
    EXPECT_NEAR(c[3].x2, 4 - 0.5f / len, 1e-5);
    EXPECT_NEAR(c[3].y2, yf - 0.75f / len, 1e-5);
    EXPECT_FLOAT_EQ(c[4].x2, 3);  // on to B

    EXPECT_EQ(c[6].op, Op::ForePoint);  // A, in every pass
    EXPECT_FLOAT_EQ(c[6].x1, 1);
    EXPECT_NEAR(c[7].x2, 2, 1e-5);
    EXPECT_NEAR(c[7].y2, yf - 0.75f, 1e-5);
    EXPECT_FLOAT_EQ(c[8].x2, 3);  // on to B
    EXPECT_EQ(c[9].op, Op::Circle);
    EXPECT_FLOAT_EQ(c[9].r, b.animation.Joint_R);
    for (const auto& call : c) {
        if (call.op != Op::ForePoint) {
            EXPECT_EQ(call.color, Colors::Magenta);
        }
    }
}

// Turned by 90 degrees, a counterweight at pi from the crank lies on the crank's
// extension beyond O2.
TEST_F(MassMarkers, CounterweightsTurnWithTheLinkage) {
    Model& m = *b.m;
    m.Theta1_Deg = 90;
    m.Theta1_Rad = 90 * Deg;
    m.Theta[0][0] += 90;
    m.Theta[0][2] += 90;
    m.Balance_Done = true;
    m.Bal_Radius[2] = 0.5f;
    m.Bal_Ang[2] = 3.141592654f;
    m.Bal_Radius[4] = 0;
    const auto c = DrawMarkers();
    ASSERT_EQ(c.size(), 4u);
    const float yf = b.animation.Y_Flip;
    const auto crank = b.calls()[0];  // O2 -> A drawn: A turned to (0, 1)
    EXPECT_NEAR(crank.x2, 0, 1e-6);
    EXPECT_NEAR(crank.y2, yf - 1, 1e-6);
    EXPECT_NEAR(c[0].x2, 0, 1e-6);
    EXPECT_NEAR(c[0].y2, yf + 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(c[1].r, b.animation.Pivot_R);
    // The rocker's counterweight at radius 0 sits on O4, turned to (0, 4).
    EXPECT_NEAR(c[2].x1, 0, 1e-5);
    EXPECT_NEAR(c[2].y1, yf - 4, 1e-5);
}

// The cm system stores Pos times 100 and the mass properties in metres: the
// markers must land at the same places of the picture.
TEST_F(MassMarkers, CmMarkersSitWhereTheMetreOnesDo) {
    b.m->Dynamics_Done = true;
    b.m->Balance_Done = true;
    b.m->CG[2] = {0.5f, 0.2f};
    b.m->CG[3] = {1, -0.3f};
    b.m->CG[4] = {1, 0.1f};
    b.m->Bal_Radius = {0, 0, 0.4f, 0, 0.6f};
    b.m->Bal_Ang = {0, 0, 2, 0, 3};
    const auto metre = DrawMarkers();

    DrawingBench cm;
    *cm.m = *b.m;
    cm.m->Units = 4;
    ScalePositions(*cm.m, 100);
    cm.animation.Animate_Setup(cm.screen);
    cm.calls().clear();
    cm.animation.Drawsub(0, cm.screen);
    const std::vector<CanvasCall> centi(cm.calls().begin() + 8, cm.calls().end());
    ASSERT_EQ(centi.size(), metre.size());
    for (std::size_t k = 0; k < metre.size(); ++k) {
        EXPECT_NEAR(centi[k].x1, 100 * metre[k].x1, 1e-3) << k;
        EXPECT_NEAR(centi[k].y1, 100 * metre[k].y1, 1e-3) << k;
        EXPECT_NEAR(centi[k].x2, 100 * metre[k].x2, 1e-3) << k;
        EXPECT_NEAR(centi[k].y2, 100 * metre[k].y2, 1e-3) << k;
        EXPECT_NEAR(centi[k].r, 100 * metre[k].r, 1e-3) << k;
    }
}

}  // namespace
}  // namespace vantrel::test
