// Two-position dyad synthesis: worked cases of both methods, the zero
// divisors, and dyads recovered from the displacement they produce.
#include "synthesis/two_position.h"

#include <gtest/gtest.h>

#include <random>

#include "four_bar_pose.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

// Each field is passed by reference to TwoPos, both as input and as output. Brace initialisation
// fills fields in the order Theta, Phi, Wmag, Wx, Wy, Zmag, Zx, Zy, so Dyad{0, 90, 0, 0, 0, 1}
// sets Theta 0, Phi 90 and Zmag 1.
struct Dyad {
    float Theta = 0, Phi = 0, Wmag = 0, Wx = 0, Wy = 0, Zmag = 0, Zx = 0, Zy = 0;
};

struct TwoPosTest : ::testing::Test {
    ScriptedUi ui;

    // Method 1 reads Theta and Phi as the assumed directions, and method 2 reads Phi with Zmag as
    // the assumed Z. Both write the rest of the dyad, and every message lands in `ui`.
    bool Solve(int method, float Px, float Py, float alpha2, float beta, Dyad& d) {
        return TwoPos(ui, method, Px, Py, alpha2, beta, d.Theta, d.Phi, d.Wmag, d.Wx, d.Wy, d.Zmag, d.Zx, d.Zy);
    }
};

// W (e^(i90) - 1) + Z (e^(i90) - 1) = (-1 + i) + (-1 - i) = -2 for W = 1, Z = i.
TEST_F(TwoPosTest, AssumedAnglesGiveTheMagnitudes) {
    Dyad d{0, 90};
    // The arguments are method, P21 = (-2, 0), alpha2 90 and beta 90.
    ASSERT_TRUE(Solve(1, -2, 0, 90, 90, d));
    EXPECT_NEAR(d.Wmag, 1, 1e-6);
    EXPECT_NEAR(d.Zmag, 1, 1e-6);
    EXPECT_NEAR(d.Wx, 1, 1e-6);
    EXPECT_NEAR(d.Wy, 0, 1e-6);
    EXPECT_NEAR(d.Zx, 0, 1e-6);
    EXPECT_NEAR(d.Zy, 1, 1e-6);
    EXPECT_EQ(d.Theta, 0);
    EXPECT_EQ(d.Phi, 90);
}

// The same dyad with the directions reversed: negative magnitudes, same vectors.
TEST_F(TwoPosTest, AssumedAnglesMayGiveNegativeMagnitudes) {
    // Turning both assumed directions half a turn is absorbed by the signs: Wmag -1 along 180
    // degrees still gives W = (1, 0).
    Dyad d{180, -90};
    ASSERT_TRUE(Solve(1, -2, 0, 90, 90, d));
    EXPECT_NEAR(d.Wmag, -1, 1e-6);
    EXPECT_NEAR(d.Zmag, -1, 1e-6);
    EXPECT_NEAR(d.Wx, 1, 1e-6);
    EXPECT_NEAR(d.Zy, 1, 1e-6);
    EXPECT_EQ(d.Theta, 180);
}

TEST_F(TwoPosTest, NoDisplacementGivesZeroVectors) {
    Dyad d{20, 70};
    // A zero displacement with nonzero rotations leaves a zero right-hand side, so both magnitudes
    // come out exactly 0, not merely near it.
    ASSERT_TRUE(Solve(1, 0, 0, 30, 50, d));
    EXPECT_EQ(d.Wmag, 0);
    EXPECT_EQ(d.Zmag, 0);
    EXPECT_EQ(d.Wx, 0);
    EXPECT_EQ(d.Zy, 0);
}

// R = -2 - i (i - 1) = -1 + i, W = R / (e^(i180) - 1) = (0.5, -0.5).
TEST_F(TwoPosTest, AssumedVectorGivesTheCrank) {
    // Theta starts at 0 but is an output here; the solve writes -45 into it.
    Dyad d{0, 90, 0, 0, 0, 1};
    ASSERT_TRUE(Solve(2, -2, 0, 90, 180, d));
    EXPECT_NEAR(d.Wx, 0.5, 1e-6);
    EXPECT_NEAR(d.Wy, -0.5, 1e-6);
    EXPECT_NEAR(d.Wmag, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(d.Theta, -45, 1e-4);
    EXPECT_NEAR(d.Zx, 0, 1e-6);
    EXPECT_NEAR(d.Zy, 1, 1e-6);
}

// With Z = 0, W (e^(i beta) - 1) = P21 directly; the direction comes in -90..270.
TEST_F(TwoPosTest, AssumedVectorGivesAnyDirection) {
    for (double direction : {180.0, -90.0, 90.0, 225.0, -45.0}) {
        const Vec W = std::polar(2.0, RadiansOf(direction));
        // Zmag stays 0, so W alone carries the displacement. Each direction must come back inside
        // -90..270: 225 stays 225, and -45 stays -45.
        const Vec P21 = W * (std::polar(1.0, RadiansOf(40)) - 1.0);
        Dyad d;
        ASSERT_TRUE(Solve(2, float(P21.real()), float(P21.imag()), 10, 40, d));
        EXPECT_NEAR(AngleGap(d.Theta, direction), 0, 1e-4);
        EXPECT_GE(d.Theta, -90);
        EXPECT_LE(d.Theta, 270);
        EXPECT_NEAR(d.Wmag, 2, 1e-5);
    }
}

TEST_F(TwoPosTest, ZeroDivisorsShowTheirMessageAndLeaveTheSolvedVectors) {
    // The outputs are preset to 7, so any value still 7 afterwards proves the refused solve wrote
    // nothing.
    Dyad d{10, 20, 7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(Solve(1, 1, 1, 0, 40, d));  // alpha2 = 0: both coupler coefficients vanish
    EXPECT_EQ(ui.lastText(), " Attempting to divide by zero in TwoPosition, Method 1");
    EXPECT_EQ(ui.messages.back().style, MsgStyle::OkOnly);
    EXPECT_EQ(d.Wmag, 7);
    EXPECT_EQ(d.Zy, 7);

    // For both beta 0 and beta 360, e^(i beta) - 1 is zero or only rounding, which is the method-2
    // divisor.
    for (float beta : {0.0f, 360.0f}) {
        Dyad v{10, 90, 7, 7, 7, 2, 7, 7};
        EXPECT_FALSE(Solve(2, 1, 1, 30, beta, v));
        EXPECT_EQ(ui.lastText(), " Attempting to divide by zero in TwoPosition, Method 2");
        EXPECT_EQ(v.Wx, 7);
        EXPECT_EQ(v.Theta, 10);
        EXPECT_NEAR(v.Zy, 2, 1e-6);
    }
    // This count is one message from method 1 plus one for each beta.
    EXPECT_EQ(ui.messages.size(), 3u);
}

// A whole turn of the coupler is no rotation: its coefficients are rounding,
// and so is a determinant lost among its terms (crank and coupler turning
// alike, with the same assumed direction).
TEST_F(TwoPosTest, ADeterminantThatIsOnlyRoundingIsRefusedLikeZero) {
    struct Case {
        float alpha2, beta, theta, phi;
    };
    for (const Case& c : {Case{360, 40, 10, 20}, Case{-360, 40, 10, 20}, Case{720, 75, 0, 90},
                          Case{30, 30.000002f, 10, 10}}) {
        SCOPED_TRACE(::testing::Message() << "alpha2 " << c.alpha2 << ", beta " << c.beta);
        Dyad d{c.theta, c.phi, 7, 7, 7, 7, 7, 7};
        // Clearing the messages for each case lets the size check below count only the current
        // case.
        ui.messages.clear();
        EXPECT_FALSE(Solve(1, 1, 1, c.alpha2, c.beta, d));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.lastText(), " Attempting to divide by zero in TwoPosition, Method 1");
        EXPECT_EQ(d.Zmag, 7);
        EXPECT_EQ(d.Wx, 7);
    }
}

TEST_F(TwoPosTest, AnOverflowIsReportedAndLeavesTheOutputs) {
    // A displacement near the float maximum, divided by the tiny determinant of almost equal
    // rotations and directions, exceeds the float range.
    Dyad d{0, 0.0001f, 7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(Solve(1, 3e38f, 3e38f, 90, 90.0001f, d));
    EXPECT_NE(ui.lastText().find("Overflow"), std::string::npos);
    EXPECT_NE(ui.lastText().find("TwoPos"), std::string::npos);
    EXPECT_EQ(d.Wmag, 7);
    EXPECT_EQ(d.Zx, 7);
}

TEST_F(TwoPosTest, AnotherMethodDoesNothing) {
    // Method 3 is neither 1 nor 2: the call returns false, shows no message and leaves every field
    // as given.
    Dyad d{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(Solve(3, 1, 1, 30, 40, d));
    EXPECT_EQ(d.Wx, 4);
    EXPECT_TRUE(ui.messages.empty());
}

// Random dyads moved by random rotations: both methods recover them from the
// displacement of the coupler point.
TEST_F(TwoPosTest, RandomDyadsAreRecoveredFromTheirDisplacement) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> length(0.5, 5), angle(-180, 180);
    for (int trial = 0; trial < 200; ++trial) {
        const Vec W = std::polar(length(random), RadiansOf(angle(random)));
        const Vec Z = std::polar(length(random), RadiansOf(angle(random)));
        const double alpha2 = angle(random), beta = angle(random);
        // Rotations within 5 degrees of zero or of each other make the method-1 determinant small.
        // That would magnify float rounding past the tolerances, so those trials are skipped.
        if (std::abs(alpha2) < 5 || std::abs(beta) < 5 || std::abs(AngleGap(alpha2, beta)) < 5) continue;
        const Vec P21 = W * (std::polar(1.0, RadiansOf(beta)) - 1.0) + Z * (std::polar(1.0, RadiansOf(alpha2)) - 1.0);
        const float Px = float(P21.real()), Py = float(P21.imag());

        // Method 1 is given the true directions of W and Z and has only the magnitudes to find.
        Dyad angles{float(DegreesOf(std::arg(W))), float(DegreesOf(std::arg(Z)))};
        ASSERT_TRUE(Solve(1, Px, Py, float(alpha2), float(beta), angles));
        // The tolerance is relative plus absolute because the inputs were rounded to float and the
        // lengths run from 0.5 to 5.
        EXPECT_NEAR(angles.Wmag, std::abs(W), 1e-4 * std::abs(W) + 1e-4);
        EXPECT_NEAR(angles.Zmag, std::abs(Z), 1e-4 * std::abs(Z) + 1e-4);

        // Method 2 is given the true Z through Phi and Zmag. Theta starts at 0 and is solved along
        // with W.
        Dyad vector{0, float(DegreesOf(std::arg(Z))), 0, 0, 0, float(std::abs(Z))};
        ASSERT_TRUE(Solve(2, Px, Py, float(alpha2), float(beta), vector));
        EXPECT_NEAR(vector.Wx, W.real(), 1e-4);
        EXPECT_NEAR(vector.Wy, W.imag(), 1e-4);
        EXPECT_NEAR(AngleGap(vector.Theta, DegreesOf(std::arg(W))), 0, 1e-3);
    }
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vantrel::test
