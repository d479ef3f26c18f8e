// Three-position dyad synthesis: the worked example with specified pivots,
// the quadrant of beta2 where its cosine or sine is +-1, the failures, and
// random dyads recovered from their precision positions and pivots.
#include "synthesis/three_position.h"

#include <gtest/gtest.h>

#include "base/run_error.h"
#include "precision_positions.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

struct ThreePosTest : ::testing::Test {
    ScriptedUi ui;
    SynthesisState s;

    void Give(const Design& d) {
        s.P1x = float(d.P[1].real());
        s.P1y = float(d.P[1].imag());
        s.P21x = float((d.P[2] - d.P[1]).real());
        s.P21y = float((d.P[2] - d.P[1]).imag());
        s.P31x = float((d.P[3] - d.P[1]).real());
        s.P31y = float((d.P[3] - d.P[1]).imag());
        s.Synth_Alpha2 = float(d.alpha[2]);
        s.Synth_Alpha3 = float(d.alpha[3]);
    }
};

// The synthesis test linkage: P1 at the origin and the pivots of a crank-rocker.
struct SynthesisTestLinkage : ThreePosTest {
    void SetUp() override {
        s.P21x = -0.575f, s.P21y = 0.803f, s.P31x = -1.928f, s.P31y = 0.553f;
        s.Synth_Alpha2 = -8.686f, s.Synth_Alpha3 = -10.961f;
    }
};

TEST_F(SynthesisTestLinkage, PivotsGiveTheRotationsAndTheDyads) {
    float beta2 = 0, beta3 = 0, gamma2 = 0, gamma3 = 0;
    ASSERT_TRUE(FixedPivots(ui, s, -2.264f, -5.279f, beta2, beta3));
    // The other root, beta3 = alpha3, is the dyad turning rigidly with the coupler.
    EXPECT_NEAR(beta2, 45.044, 2e-3);
    EXPECT_NEAR(beta3, 90.034, 2e-3);
    ASSERT_TRUE(FixedPivots(ui, s, 7.111f, -5.279f, gamma2, gamma3));
    EXPECT_NEAR(gamma2, 3.406, 2e-3);
    EXPECT_NEAR(gamma3, 15.072, 2e-3);

    float Wx = 0, Wy = 0, Zx = 0, Zy = 0, Ux = 0, Uy = 0, Sx = 0, Sy = 0;
    ASSERT_TRUE(ThreePos(ui, s, beta2, beta3, Wx, Wy, Zx, Zy));
    ASSERT_TRUE(ThreePos(ui, s, gamma2, gamma3, Ux, Uy, Sx, Sy));
    EXPECT_NEAR(Wx, 1.732, 2e-3);
    EXPECT_NEAR(Wy, 0.999, 2e-3);
    EXPECT_NEAR(Zx, 0.532, 2e-3);
    EXPECT_NEAR(Zy, 4.280, 2e-3);
    EXPECT_NEAR(Ux, -1.315, 2e-3);
    EXPECT_NEAR(Uy, 6.848, 2e-3);
    EXPECT_NEAR(Sx, -5.796, 2e-3);
    EXPECT_NEAR(Sy, -1.569, 2e-3);
    // Each dyad reaches from its pivot to P1.
    EXPECT_NEAR(Wx + Zx, 2.264, 1e-4);
    EXPECT_NEAR(Wy + Zy, 5.279, 1e-4);
    EXPECT_NEAR(Ux + Sx, -7.111, 1e-4);
    EXPECT_NEAR(Uy + Sy, 5.279, 1e-4);
    EXPECT_EQ(s.Simq_Answer, 0);
    EXPECT_TRUE(ui.messages.empty());
}

// At beta3 = 0: cos beta2 = -A6, sin beta2 = -(A2 + A4) with A1 = -1.
TEST(SolveBeta, KeepsTheQuadrantOfEveryAngle) {
    for (double beta2 : {45.0, 135.0, -160.0, -90.0, 180.0, -20.0, 90.0, 0.0}) {
        const double c = std::cos(RadiansOf(beta2)), s = std::sin(RadiansOf(beta2));
        EXPECT_NEAR(AngleGap(Solve_Beta(0, {-1, 0, 0, -s, 0, -c}), beta2), 0, 1e-4) << beta2;
    }
}

// Rounding can carry the cosine or the sine just past 1; the angle is still 180 or -90.
TEST(SolveBeta, SurvivesACosineOrSineJustBeyondOne) {
    EXPECT_NEAR(std::abs(Solve_Beta(0, {-1, 0, 0, 0, 0, 1.0000001})), 180, 1e-4);
    EXPECT_NEAR(Solve_Beta(0, {-1, 0, 0, 1.0000001, 0, 0}), -90, 1e-4);
    EXPECT_THROW(Solve_Beta(0, {0, 1, 1, 1, 1, 1}), RunError);
}

TEST_F(ThreePosTest, NoRotationsAtAllIsASingularSystem) {
    s.P21x = 1, s.P31y = 1;
    float Wx = 7, Wy = 7, Zx = 7, Zy = 7;
    ui.answers = {MsgAnswer::Ok, MsgAnswer::Cancel};
    EXPECT_FALSE(ThreePos(ui, s, 0, 0, Wx, Wy, Zx, Zy));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "There is a zero value on diagonal in column 1");
    EXPECT_EQ(ui.messages[1].text, "An error has occurred in Simq - check your data - matrix is singular - Threepos");
    EXPECT_EQ(ui.messages[1].style, MsgStyle::RetryCancel | MsgStyle::Exclamation | MsgStyle::DefaultButton2);
    EXPECT_EQ(s.Simq_Err, 1);
    EXPECT_EQ(s.Simq_Answer, MsgAnswer::Cancel);
    EXPECT_EQ(Wx, 7);
    EXPECT_EQ(Zy, 7);
}

// R3 is R1 turned by alpha3 about the pivot: the closure condition loses beta2.
TEST_F(ThreePosTest, APivotThatLosesBeta2IsReportedAndChangesNothing) {
    s.P1x = 1, s.P21x = -0.5f, s.P21y = 0.5f, s.P31x = -1, s.P31y = 1;
    s.Synth_Alpha2 = 30, s.Synth_Alpha3 = 90;
    float beta2 = 7, beta3 = 7;
    EXPECT_FALSE(FixedPivots(ui, s, 0, 0, beta2, beta3));
    EXPECT_NE(ui.lastText().find("Division by zero"), std::string::npos);
    EXPECT_NE(ui.lastText().find("FixedPivots"), std::string::npos);
    EXPECT_EQ(beta2, 7);
    EXPECT_EQ(beta3, 7);
}

// Crank rotations of 180 and -90 degrees included: where the cosine or the
// sine of beta2 is -1 the pivot must still give it back.
TEST_F(ThreePosTest, RandomDyadsAreRecoveredFromTheirPivotsAndPositions) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> rotation(-170, 170), place(-5, 5);
    const double fixedBeta2[] = {180, -90, 90, -160};
    int solved = 0;
    for (int trial = 0; solved < 60; ++trial) {
        ASSERT_LT(trial, 100000);
        const double beta2 = trial % 2 ? fixedBeta2[trial / 2 % 4] : rotation(random);
        const auto d = MakeDesign(random, Vec(place(random), place(random)), beta2, rotation(random));
        if (!d) continue;
        ++solved;
        Give(*d);
        SCOPED_TRACE(::testing::Message() << "beta2 " << beta2 << ", beta3 " << d->beta[3]);

        float b2 = 0, b3 = 0, g2 = 0, g3 = 0;
        ASSERT_TRUE(FixedPivots(ui, s, float(d->O2.real()), float(d->O2.imag()), b2, b3));
        ASSERT_TRUE(FixedPivots(ui, s, float(d->O4.real()), float(d->O4.imag()), g2, g3));
        EXPECT_NEAR(AngleGap(b2, d->beta[2]), 0, 0.01);
        EXPECT_NEAR(AngleGap(b3, d->beta[3]), 0, 0.01);
        EXPECT_NEAR(AngleGap(g2, d->gamma[2]), 0, 0.01);
        EXPECT_NEAR(AngleGap(g3, d->gamma[3]), 0, 0.01);
        for (float angle : {b2, b3, g2, g3}) {
            EXPECT_GE(angle, -180);
            EXPECT_LE(angle, 180);
        }

        float Wx = 0, Wy = 0, Zx = 0, Zy = 0, Ux = 0, Uy = 0, Sx = 0, Sy = 0;
        ASSERT_TRUE(ThreePos(ui, s, float(d->beta[2]), float(d->beta[3]), Wx, Wy, Zx, Zy));
        ASSERT_TRUE(ThreePos(ui, s, float(d->gamma[2]), float(d->gamma[3]), Ux, Uy, Sx, Sy));
        const double tolerance = 1e-3;
        EXPECT_NEAR(std::abs(Vec(Wx, Wy) - d->W), 0, tolerance);
        EXPECT_NEAR(std::abs(Vec(Zx, Zy) - d->Z), 0, tolerance);
        EXPECT_NEAR(std::abs(Vec(Ux, Uy) - d->U), 0, tolerance);
        EXPECT_NEAR(std::abs(Vec(Sx, Sy) - d->S), 0, tolerance);
    }
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vantrel::test
