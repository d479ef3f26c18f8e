// Math library routines against values worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "base/math.h"
#include "base/number_text.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

TEST(InverseTrig, DomainEdges) {
    // Arguments outside [-1, 1] return 0, not NaN or an exception: arccos(2) and arcsin(-1.5) are
    // both 0. At ±1 the results are built on pi rounded to 3.141592654.
    EXPECT_EQ(FNArcCos(1), 0);
    EXPECT_DOUBLE_EQ(FNArcCos(-1), 3.141592654);
    EXPECT_EQ(FNArcCos(2), 0);
    EXPECT_DOUBLE_EQ(FNArcSin(-1), -1.570796327);
    EXPECT_DOUBLE_EQ(FNArcSin(1), 1.570796327);
    EXPECT_EQ(FNArcSin(-1.5), 0);
}

TEST(InverseTrig, MatchesTheLibraryInsideTheDomain) {
    for (double x : {-0.9, -0.3, 0.0, 0.25, 0.8}) {
        // Inside the domain both routines stay within 1e-6 of the standard library, including at
        // 0.
        EXPECT_NEAR(FNArcCos(x), std::acos(x), 1e-6) << x;
        EXPECT_NEAR(FNArcSin(x), std::asin(x), 1e-6) << x;
    }
}

TEST(Atan2, TakesTheDenominatorFirstAndCoversTheLeftHalfPlane) {
    // The denominator comes first and the result is atan(numerator / denominator), plus pi when
    // the denominator is negative. Atan2(-1, -1) is pi + pi/4, and Atan2(1, -1) is -pi/4. A zero
    // denominator gives ±pi/2 by the numerator's sign, and both zero give 0.
    EXPECT_DOUBLE_EQ(Atan2(-1, 0), 3.141592654);
    EXPECT_NEAR(Atan2(-1, -1), 3.141592654 + std::atan(1.0), 1e-9);
    EXPECT_NEAR(Atan2(1, -1), -std::atan(1.0), 1e-12);
    EXPECT_DOUBLE_EQ(Atan2(0, 2), 1.570796327);
    EXPECT_DOUBLE_EQ(Atan2(0, -2), -1.570796327);
    EXPECT_EQ(Atan2(0, 0), 0);
    // The same angle in degrees: 5 * pi / 4 is 225.
    EXPECT_NEAR(Atan2D(-1, -1), 225, 1e-6);
}

TEST(CartToPolar, MagnitudeAndDegrees) {
    float mag = -1, ang = -1;
    // Point (-3, 4) has magnitude sqrt(9 + 16) = 5 and lies in the second quadrant, so its angle
    // is 180 - 53.13 = 126.87 degrees.
    Cart_to_Polar(-3, 4, mag, ang);
    EXPECT_FLOAT_EQ(mag, 5);
    EXPECT_NEAR(ang, 180 - std::atan(4.0 / 3.0) * 180 / M_PI, 1e-4);  // 126.87
    // The origin gives magnitude 0 and angle 0 rather than an undefined angle.
    Cart_to_Polar(0, 0, mag, ang);
    EXPECT_EQ(mag, 0);
    EXPECT_EQ(ang, 0);
}

TEST(TriangleLaws, CosineLawGivesTheOppositeSide) {
    test::ScriptedUi ui;
    float side = -1;
    // The angle is in radians. Sides 3 and 4 around a right angle give sqrt(9 + 16 - 24 cos 90) =
    // 5, with no message.
    CosineLaw_Angle(ui, 3, 4, static_cast<float>(M_PI / 2), side);
    EXPECT_NEAR(side, 5, 1e-5);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(TriangleLaws, LawOfSinesAndItsZeroDivisor) {
    test::ScriptedUi ui;
    float beta = -1;
    // a = 2 opposite 30 deg, b = 1: sin beta = 1/4.
    LawofSines(ui, 2, 1, static_cast<float>(M_PI / 6), beta);
    EXPECT_NEAR(beta, std::asin(0.25), 1e-6);
    // A zero first side is a zero divisor: one message titled "0", and beta keeps its previous
    // value.
    LawofSines(ui, 0, 1, 1, beta);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Cannot do Law of sines - bad data - zero divisor");
    EXPECT_EQ(ui.messages[0].title, "0");
    EXPECT_NEAR(beta, std::asin(0.25), 1e-6);
}

TEST(Modulo, RemovesOnePeriodAtMost) {
    struct Case { float a, m, r; };
    // At most one period is taken off, and the result keeps the sign of a. 725 gives 365, not 5,
    // and -10 with m = -360 gives -370.
    for (auto c : {Case{-10, 360, -10}, Case{-10, -360, -370}, Case{400, 360, 40}, Case{725, 360, 365}}) {
        float r = 0;
        Modulo(c.a, c.m, r);
        EXPECT_EQ(r, c.r) << c.a << " mod " << c.m;
    }
}

TEST(SimQ, SolvesAThreeByThreeSystemThatNeedsPivoting) {
    test::ScriptedUi ui;
    // Rows from 1; the first pivot is zero, so a row swap is needed. x = (1, -2, 3).
    std::array<std::array<double, 4>, 4> A{};
    std::array<double, 4> B{};
    // Row 0 and column 0 are unused, so the three-by-three system sits at indices 1..3. Row 1
    // starts with a zero pivot. Checking row 3: 2 + 2 + 12 = 16.
    A[1] = {0, 0, 2, 1};
    A[2] = {0, 1, 1, 1};
    A[3] = {0, 2, -1, 4};
    B = {0, -1, 2, 16};
    int ierr = -1;
    // SimQ solves in place: on success ierr is 0, B holds x, and no message is shown.
    SimQ(ui, 3, A, B, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(B[1], 1, 1e-12);
    EXPECT_NEAR(B[2], -2, 1e-12);
    EXPECT_NEAR(B[3], 3, 1e-12);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(SimQ, SingularSystemReportsTheColumnOfTheZeroPivot) {
    test::ScriptedUi ui;
    std::array<std::array<double, 3>, 3> A{};
    std::array<double, 3> B{};
    // Row 2 is twice row 1, so elimination leaves zero on the diagonal in column 2. ierr holds
    // that column, and the message names it.
    A[1] = {0, 1, 2};
    A[2] = {0, 2, 4};
    B = {0, 1, 2};
    int ierr = -1;
    SimQ(ui, 2, A, B, ierr);
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(ui.lastText(), "There is a zero value on diagonal in column 2");
}

TEST(FNRound, HalvesGoUpAndOddDecimalCountsMeanSix) {
    // 2.346 at two decimals rounds to 2.35.
    EXPECT_DOUBLE_EQ(FNRound(2.346, 2), 2.35);
    // A count of 9 rounds as if it were 6.
    EXPECT_DOUBLE_EQ(FNRound(1.23456789, 9), FNRound(1.23456789, 6));
    EXPECT_DOUBLE_EQ(FNRound(1.23456789, 6), 1.234568);
    // At zero decimals halves go toward plus infinity: -0.5 to 0, -2.5 to -2 and 2.5 to 3, while
    // -0.6 still goes to -1.
    EXPECT_EQ(FNRound(-0.5, 0), 0);
    EXPECT_EQ(FNRound(-0.6, 0), -1);
    EXPECT_EQ(FNRound(-2.5, 0), -2);
    EXPECT_EQ(FNRound(2.5, 0), 3);
}

TEST(FNRound, NonFiniteValueIsAnOverflowOfFNRound) {
    try {
        // A non-finite input throws a MathError carrying Overflow and the name FNRound instead of
        // returning.
        FNRound(INFINITY, 2);
        FAIL();
    } catch (const MathError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::Overflow);
        EXPECT_EQ(e.routine(), "FNRound");
    }
}

TEST(TableStatistics, ExtremesKeepTheCallersIndexWhenTheFirstElementWins) {
    std::array<std::array<float, 5>, 2> t{};
    t[1] = {9, 3, 7, -2, 5};
    float max, min;
    int imax = -7, imin = -7;
    // Row 1 is scanned over indices 0..4. The maximum 9 is the first element, so imax keeps the
    // caller's -7. The minimum -2 at index 3 is written to imin.
    MaxMin2(t, 1, 0, 4, max, min, imax, imin);
    EXPECT_EQ(max, 9);
    EXPECT_EQ(min, -2);
    EXPECT_EQ(imax, -7);
    EXPECT_EQ(imin, 3);

    std::array<float, 4> x{1, -6, 2, 0}, y{0, 3, 5, -1};
    float gmax = 0;
    // GlobalMax takes the largest absolute value over both x and y in 0..3: |-6| = 6 beats 5.
    GlobalMax(x, y, 0, 3, gmax);
    EXPECT_EQ(gmax, 6);
}

TEST(TableStatistics, AverageByLayoutAndItsEmptyRange) {
    std::array<std::array<float, 3>, 3> t{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    float r = -1;
    // I_Pointer averages down the given column and Pointer_I along the given row. Any other layout
    // name, or a start above the end, gives 0.
    Average2(0, 2, t, "I_Pointer", 1, r);  // column 1: 2, 5, 8
    EXPECT_FLOAT_EQ(r, 5);
    Average2(0, 2, t, "Pointer_I", 2, r);  // row 2: 7, 8, 9
    EXPECT_FLOAT_EQ(r, 8);
    Average2(0, 2, t, "other", 2, r);
    EXPECT_EQ(r, 0);
    Average2(1, 0, t, "I_Pointer", 0, r);
    EXPECT_EQ(r, 0);
}

TEST(TableStatistics, RmsIsTheTrapezoidalSumOverThePointCount) {
    std::array<std::array<float, 1>, 5> t{{{3}, {4}, {0}, {0}, {7}}};
    // The arguments are first point, last point, table and column; only column 0 exists here.
    float r = -1;
    Rms2(0, 1, t, 0, r);  // ((9 + 16) / 2) / 2
    EXPECT_FLOAT_EQ(r, std::sqrt(6.25f));
    // A range of one point, 3..3, gives 0.
    Rms2(3, 3, t, 0, r);
    EXPECT_EQ(r, 0);
    Rms2(4, 0, t, 0, r);  // Last 0 gives the first element
    EXPECT_EQ(r, 7);
}

TEST(TableStatistics, ReadingOutsideATableIsASubscriptError) {
    std::array<float, 3> x{};
    float max, min;
    try {
        // Index 3 is past the end of a three-element array, so MaxMin1 throws a MathError with
        // SubscriptOutOfRange and its own name.
        MaxMin1(x, 0, 3, max, min);
        FAIL();
    } catch (const MathError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(e.routine(), "MaxMin1");
    }
}

// Rounding and the extremes end their own trouble: one report under their
// own name, where other routines are reported again under their caller's.
TEST(TrappedErrors, RoundingAndExtremesAreReportedOnce) {
    std::array<float, 3> x{}, y{};
    float max, min, gmax;
    // Each entry pairs the routine name expected in the report with a call that fails. A failing
    // GlobalMax is expected to be reported as MaxMin1.
    const std::pair<const char*, std::function<void()>> once[] = {
        {"FNRound", [] { FNRound(INFINITY, 2); }},
        {"FNRoundStr", [] { FNRoundStr(NAN, 2); }},
        {"MaxMin1", [&] { MaxMin1(x, 0, 3, max, min); }},
        {"MaxMin1", [&] { GlobalMax(x, y, 0, 3, gmax); }},
    };
    for (const auto& [routine, fail] : once) {
        test::ScriptedUi ui;
        try {
            fail();
            ADD_FAILURE() << routine;
        } catch (const RunError& error) {
            Report_Trapped(ui, error, "Fly");
        }
        ASSERT_EQ(ui.messages.size(), 1u) << routine;
        // The first "has occurred in " must be followed by the routine and a line break. With one
        // message, that routine's own report is the only one.
        EXPECT_EQ(ui.messages[0].text.find(std::string("has occurred in ") + routine + "\r\n"),
                  ui.messages[0].text.find("has occurred in "))
            << ui.messages[0].text;
    }

    test::ScriptedUi ui;
    try {
        // Atan2D is not in that group: a NaN yields two messages, the second naming only the
        // caller Fly, with Error 6 (Overflow) and no advice.
        Atan2D(NAN, 1);
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Fly");
    }
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Error 6   (Overflow)  has occurred in Fly\r\n\r\n");
}

TEST(StripFilename, FolderAndThreeLetterExtensionGo) {
    // Both backslash and slash separate folders. A name without an extension gives an empty
    // string, and "a.b" throws a MathError.
    EXPECT_EQ(StripFilename("C:\\data\\model.xyz"), "model");
    EXPECT_EQ(StripFilename("model.xyz"), "model");
    EXPECT_EQ(StripFilename("C:\\data\\model"), "");
    EXPECT_EQ(StripFilename("/home/user/crank.vtr"), "crank");
    EXPECT_THROW(StripFilename("a.b"), MathError);
}

TEST(Rotate, QuarterTurnBothWays) {
    float xr, yr;
    // The fourth argument picks the direction: 1 turns (1, 0) by 90 degrees to (0, 1), and -1
    // turns it to (0, -1).
    Rotate(1, 0, 90, 1, xr, yr);
    EXPECT_NEAR(xr, 0, 1e-6);
    EXPECT_NEAR(yr, 1, 1e-6);
    Rotate(1, 0, 90, -1, xr, yr);
    EXPECT_NEAR(yr, -1, 1e-6);
}

TEST(LineIntersect, OrdinaryVerticalAndParallelLines) {
    float xi, yi;
    int err;
    std::string msg;
    // Each line is given by two points. The x axis and y = x + 1, through (0,1) and (1,2), meet at
    // (-1, 0) with err 0 and an empty message.
    Line_Intersect(0, 0, 1, 0, 0, 1, 1, 2, xi, yi, err, msg);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(msg, "");
    EXPECT_FLOAT_EQ(xi, -1);
    EXPECT_FLOAT_EQ(yi, 0);

    // A vertical first line sets err to 1 and the message, yet xi still comes out as that line's
    // x, 2.
    Line_Intersect(2, 0, 2, 5, 0, 1, 1, 1, xi, yi, err, msg);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(msg, "Line 1 is vertical, has infinite slope");
    EXPECT_NEAR(xi, 2, 1e-5);

    // Both lines have slope 1, so err is 1 and the intersection is set to (0, 0).
    Line_Intersect(0, 0, 1, 1, 0, 1, 1, 2, xi, yi, err, msg);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(msg, "The lines are parallel - No intersection");
    EXPECT_EQ(xi, 0);
    EXPECT_EQ(yi, 0);
}

TEST(ReportTrapped, MathErrorIsReportedUnderTheRoutineThenTheCaller) {
    test::ScriptedUi ui;
    // A MathError gives two reports, one under the failing routine and one under the caller; the
    // plain RunError that follows adds only one.
    Report_Trapped(ui, MathError(ErrorNumber::Overflow, "Atan2"), "Calculate");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].text.find("has occurred in Atan2"), std::string::npos);
    EXPECT_NE(ui.messages[1].text.find("has occurred in Calculate"), std::string::npos);
    Report_Trapped(ui, RunError(ErrorNumber::DivisionByZero), "Calculate");
    EXPECT_EQ(ui.messages.size(), 3u);
}

}  // namespace
}  // namespace vantrel
