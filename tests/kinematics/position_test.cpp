// The solution of one position against independent geometry: circle intersections, finite differences of solved positions, the instant centre.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "kinematics/centrodes.h"
#include "kinematics/position.h"
#include "linkage_fixture.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::MakeLinkage;
using test::Radians;

struct Point {
    double x, y;
};

Point At(const Model& m, int i, int point) { return {m.Pos[i][point][0], m.Pos[i][point][1]}; }
double Distance(Point p, Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The two points at distance r1 from c1 and r2 from c2, if the circles meet.
bool CircleIntersections(Point c1, double r1, Point c2, double r2, Point& p, Point& q) {
    double e = Distance(c1, c2);
    if (e > r1 + r2 || e < std::fabs(r1 - r2)) return false;
    double ux = (c2.x - c1.x) / e, uy = (c2.y - c1.y) / e;
    double along = (r1 * r1 - r2 * r2 + e * e) / (2 * e);
    double h = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    p = {c1.x + along * ux - h * uy, c1.y + along * uy + h * ux};
    q = {c1.x + along * ux + h * uy, c1.y + along * uy - h * ux};
    return true;
}

PositionOutcome SolveAt(Model& m, Ui& ui, float theta2, int i = 0) {
    m.Theta2 = theta2;
    int answer = MsgAnswer::Retry;
    return Calculate(m, ui, i, answer);
}

TEST(Calculate, BothCircuitsCloseTheLoopOverRandomLinkages) {
    std::mt19937 random(20081130);
    std::uniform_real_distribution<float> length(0.5f, 5.0f), angle(0.0f, 6.2831853f), pointAngle(-180, 180);
    test::ScriptedUi ui;
    int assembled = 0, unassembled = 0;
    for (int trial = 0; trial < 400; ++trial) {
        auto m = MakeLinkage(length(random), length(random), length(random), length(random), length(random),
                             pointAngle(random));
        const float theta2 = angle(random);
        const Point A{m->L2 * std::cos(double(theta2)), m->L2 * std::sin(double(theta2))}, O4{m->L1, 0};
        const double reach = Distance(A, O4);
        // Too close to the edge of assembly for single precision to decide.
        if (std::fabs(reach - (m->L3 + m->L4)) < 1e-3 || std::fabs(reach - std::fabs(m->L3 - m->L4)) < 1e-3)
            continue;
        Point expected1{}, expected2{};
        const bool closes = CircleIntersections(A, m->L3, O4, m->L4, expected1, expected2);

        Point solved[2];
        for (int circuit = 0; circuit < 2; ++circuit) {
            m->Branch_Sign = circuit == 0 ? -1 : 1;
            auto outcome = SolveAt(*m, ui, theta2, circuit);
            ASSERT_EQ(outcome == PositionOutcome::Solved, closes) << "trial " << trial;
            if (!closes) continue;
            const Point a = At(*m, circuit, 0), b = At(*m, circuit, 1), p = At(*m, circuit, 2);
            const double tolerance = 2e-5 * (m->L1 + m->L2 + m->L3 + m->L4);
            EXPECT_NEAR(Distance(a, b), m->L3, tolerance) << "trial " << trial;
            EXPECT_NEAR(Distance(a, {0, 0}), m->L2, tolerance);
            EXPECT_NEAR(Distance(b, O4), m->L4, tolerance);
            EXPECT_NEAR(Distance(p, a), m->Rpa, tolerance);
            // P lies at Delta3 from the line AB, measured at A.
            double turn = std::atan2(p.y - a.y, p.x - a.x) - std::atan2(b.y - a.y, b.x - a.x);
            EXPECT_NEAR(std::remainder(turn - m->Delta3, 2 * M_PI), 0, 1e-3);
            solved[circuit] = b;
        }
        if (!closes) {
            ++unassembled;
            continue;
        }
        ++assembled;
        // The two circuits are the two places where B can be.
        const double tolerance = 1e-4 * (m->L1 + m->L2 + m->L3 + m->L4);
        const bool sameOrder = Distance(solved[0], expected1) < tolerance && Distance(solved[1], expected2) < tolerance;
        const bool swapped = Distance(solved[0], expected2) < tolerance && Distance(solved[1], expected1) < tolerance;
        EXPECT_TRUE(sameOrder || swapped) << "trial " << trial;
    }
    EXPECT_GT(assembled, 100);
    EXPECT_GT(unassembled, 50);
    EXPECT_TRUE(ui.messages.empty());  // no one was watching: failed positions are only marked
}

// One position of a motion with constant crank acceleration, at time t.
struct Snapshot {
    double theta3, theta4, omega3, omega4, alpha3, alpha4;
    Point P, VP, AP, VB, AB;
};

Snapshot SolveAtTime(Model& m, Ui& ui, double t) {
    const double theta0 = 0.4, omega = 2.0, alpha = 3.0;
    m.Calc_Type = 2;
    m.Omega2 = static_cast<float>(omega + alpha * t);
    m.Alpha2 = static_cast<float>(alpha);
    EXPECT_EQ(SolveAt(m, ui, static_cast<float>(theta0 + omega * t + alpha * t * t / 2)), PositionOutcome::Solved);
    return {m.Theta3, m.Theta4, m.Omega3, m.Omega4, m.Alpha3, m.Alpha4,
            At(m, 0, 2), {m.Vel[0][2][0], m.Vel[0][2][1]}, {m.Acc[0][2][0], m.Acc[0][2][1]},
            {m.Vel[0][1][0], m.Vel[0][1][1]}, {m.Acc[0][1][0], m.Acc[0][1][1]}};
}

double Rate(double before, double after, double h) { return std::remainder(after - before, 2 * M_PI) / (2 * h); }

TEST(Calculate, SpeedsAndAccelerationsMatchCentralDifferencesOfSolvedPositions) {
    test::ScriptedUi ui;
    for (int circuit : {-1, 1}) {
        auto m = MakeLinkage(4, 1.5f, 4.5f, 3, 2, 30);  // a crank-rocker
        m->Branch_Sign = circuit;
        for (double t : {0.0, 0.7, 1.3, 1.9, 2.4}) {
            const double h = 1e-3;
            const Snapshot now = SolveAtTime(*m, ui, t), before = SolveAtTime(*m, ui, t - h),
                           after = SolveAtTime(*m, ui, t + h);
            auto near = [](double numeric, double solved) { EXPECT_NEAR(solved, numeric, 2e-3 * (1 + std::fabs(numeric))); };
            near(Rate(before.theta3, after.theta3, h), now.omega3);
            near(Rate(before.theta4, after.theta4, h), now.omega4);
            near((after.omega3 - before.omega3) / (2 * h), now.alpha3);
            near((after.omega4 - before.omega4) / (2 * h), now.alpha4);
            near((after.P.x - before.P.x) / (2 * h), now.VP.x);
            near((after.P.y - before.P.y) / (2 * h), now.VP.y);
            near((after.VP.x - before.VP.x) / (2 * h), now.AP.x);
            near((after.VP.y - before.VP.y) / (2 * h), now.AP.y);
            near((after.VB.x - before.VB.x) / (2 * h), now.AB.x);
            near((after.VB.y - before.VB.y) / (2 * h), now.AB.y);
        }
    }
}

TEST(Calculate, CouplerPointsMoveAboutTheInstantCentre) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(4, 1.5f, 4.5f, 3, 2, 30);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        ASSERT_EQ(SolveAt(*m, ui, Radians(degrees)), PositionOutcome::Solved);
        ASSERT_TRUE(m->Centrode_Defined[0]);
        const Point I{m->Fixed_Centrode[0][0], m->Fixed_Centrode[0][1]};
        const double w3 = m->Omega3;
        for (int point : {0, 1, 2}) {
            const Point p = At(*m, 0, point);
            const double scale = 1e-4 * (1 + std::fabs(w3) * (Distance(p, I) + 1));
            EXPECT_NEAR(m->Vel[0][point][0], -w3 * (p.y - I.y), scale) << degrees << " point " << point;
            EXPECT_NEAR(m->Vel[0][point][1], w3 * (p.x - I.x), scale) << degrees << " point " << point;
        }
    }
}

// Ground 4, crank 3, coupler 5, rocker 3.5 folds coupler onto rocker where
// the crank pin comes within 5 - 3.5 of the rocker pivot: at the crank angle
// t with 3^2 + 4^2 - 2 3 4 cos t = 1.5^2 (law of cosines), 18.57 degrees.
// Just past it the position is solved: coupler and rocker nearly in line give
// speeds of hundreds to thousands of times the crank's, and they close the
// velocity loop. Checked on the positions (A and B turn about O2, O4 and
// each other) and, where the crank angle can be stepped finely enough, on
// central differences of the coupler angle.
TEST(Calculate, JustPastAToggleTheLargeSpeedsAreKept) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(4, 3, 5, 3.5f);
    const double toggle = std::acos((9 + 16 - 1.5 * 1.5) / 24.0);
    auto coupler = [&] { return std::atan2(m->Sin3, m->Cos3); };
    for (double past : {1e-4, 1e-5, 1e-6}) {
        const float theta2 = static_cast<float>(toggle + past);
        ASSERT_EQ(SolveAt(*m, ui, theta2), PositionOutcome::Solved) << past;
        const double w2 = m->Omega2, w3 = m->Omega3, w4 = m->Omega4;
        EXPECT_GT(std::fabs(w3), 50 * w2) << past;
        EXPECT_TRUE(std::isfinite(w3) && std::isfinite(w4)) << past;
        const Point A = At(*m, 0, 0), B = At(*m, 0, 1);
        const Point VA{m->Vel[0][0][0], m->Vel[0][0][1]}, VB{m->Vel[0][1][0], m->Vel[0][1][1]};
        const double scale = 1e-6 * (std::fabs(w3) * m->L3 + std::fabs(w4) * m->L4);
        EXPECT_NEAR(VA.x, -w2 * A.y, scale) << past;
        EXPECT_NEAR(VA.y, w2 * A.x, scale) << past;
        EXPECT_NEAR(VB.x, -w4 * B.y, scale) << past;
        EXPECT_NEAR(VB.y, w4 * (B.x - m->L1), scale) << past;
        EXPECT_NEAR(VB.x - VA.x, -w3 * (B.y - A.y), scale) << past;
        EXPECT_NEAR(VB.y - VA.y, w3 * (B.x - A.x), scale) << past;
        if (past < 1e-4) continue;
        const float before = static_cast<float>(theta2 - past / 100), after = static_cast<float>(theta2 + past / 100);
        ASSERT_EQ(SolveAt(*m, ui, before), PositionOutcome::Solved);
        const double theta3Before = coupler();
        ASSERT_EQ(SolveAt(*m, ui, after), PositionOutcome::Solved);
        EXPECT_NEAR(w3, w2 * (coupler() - theta3Before) / (double(after) - before), 1e-3 * std::fabs(w3));
    }
}

// Kites (ground = rocker, crank = coupler) and the rhombus have a rocker
// quadratic whose leading coefficient is 0 at every crank angle: one root is
// the half turn, the other that of a linear equation. Worked by hand for the
// kite 2, 4, 4, 2 at 90 degrees, A at (0, 4) and O4 at (2, 0): on the open
// circuit B lies at (3.2, 1.6), 4 from A at 323.13 degrees and 2 from O4 at
// 53.13 degrees, omega4 = omega2 a sin(t2 - t3) / (c sin(t4 - t3)) =
// 10 x 4 x 0.8 / 2 = 16 and omega3 = omega2 a sin(t4 - t2) / (b sin(t3 - t4))
// = 10 x 4 x -0.6 / (4 x -1) = 6. On the crossed circuit B folds onto O2: the
// coupler points straight down and turns with the crank, the rocker at the
// half turn stands still, and the torque ratio has no value.
TEST(Calculate, AKiteTakesBothOfItsAssemblies) {
    struct Case {
        int sign;
        float theta3, theta4, omega3, omega4;
        bool torqueRatio;
    };
    test::ScriptedUi ui;
    for (auto c : {Case{-1, 323.130102f, 53.130102f, 6, 16, true}, Case{1, 270, 180, 10, 0, false}}) {
        auto m = MakeLinkage(2, 4, 4, 2);
        m->Branch_Sign = c.sign;
        ASSERT_EQ(SolveAt(*m, ui, Radians(90)), PositionOutcome::Solved) << c.sign;
        EXPECT_NEAR(m->Theta[0][1], c.theta3, 1e-4) << c.sign;
        EXPECT_NEAR(m->Theta[0][2], c.theta4, 1e-4) << c.sign;
        EXPECT_NEAR(m->Omega[0][1], c.omega3, 1e-4) << c.sign;
        EXPECT_NEAR(m->Omega[0][2], c.omega4, 1e-4) << c.sign;
        EXPECT_EQ(m->T_Ratio_Defined[0], c.torqueRatio) << c.sign;
    }
}

TEST(Calculate, VelocityAndTorqueRatiosAreReciprocal) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(4, 1.5f, 4.5f, 3);
    for (int i = 0; i < 72; ++i) {
        ASSERT_EQ(SolveAt(*m, ui, Radians(i * 5 + 2.5), i), PositionOutcome::Solved);
        EXPECT_NEAR(m->W_Ratio[i][0] * m->T_Ratio[i][0], 1, 1e-6);
        EXPECT_NEAR(m->W_Ratio[i][0], m->Omega[i][2] / m->Omega[i][0], 1e-6);
    }
}

TEST(Calculate, StoredAnglesAreGlobalAndWrappedTheTransmissionAngleAcute) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(4, 1.5f, 4.5f, 3);
    m->Theta1_Deg = 30;
    m->Theta1_Rad = Radians(30);
    ASSERT_EQ(SolveAt(*m, ui, Radians(90)), PositionOutcome::Solved);
    EXPECT_NEAR(m->Theta[0][0], 120, 1e-4);
    EXPECT_NEAR(m->Theta[0][1], test::Degrees(m->Theta3) + 30, 1e-4);
    EXPECT_NEAR(m->Theta[0][2], test::Degrees(m->Theta4) + 30, 1e-4);
    // The angle at B between BA and BO4, folded to 0..90.
    const Point a = At(*m, 0, 0), b = At(*m, 0, 1);
    double atB = std::acos(((a.x - b.x) * (4 - b.x) + (a.y - b.y) * (0 - b.y)) / (4.5 * 3)) * 180 / M_PI;
    EXPECT_NEAR(m->Theta[0][3], atB > 90 ? 180 - atB : atB, 1e-3);
    EXPECT_EQ(m->Omega[0][0], m->Omega2);

    struct Wrap {
        const char* mode;
        double crank, stored;
    };
    m->Theta1_Deg = 0;
    for (auto c : {Wrap{"abs", 405, 405}, Wrap{"abs", -90, 270}, Wrap{"180", 270, -90}, Wrap{"180", -200, -200},
                   Wrap{"none", -90, -90}}) {
        m->Angle_Mode = c.mode;
        ASSERT_EQ(SolveAt(*m, ui, Radians(c.crank), 1), PositionOutcome::Solved);
        EXPECT_NEAR(m->Theta[1][0], c.stored, 1e-3) << c.mode << " " << c.crank;
    }
    m->Angle_Mode = "abs";
    m->Theta[0][0] = 0;
    ASSERT_EQ(SolveAt(*m, ui, static_cast<float>(2 * M_PI)), PositionOutcome::Solved);
    EXPECT_EQ(m->Theta[0][0], 0);  // a first crank angle of exactly a turn reads 0
}

TEST(Calculate, CrossedCircuitKeepsTheCrankAndMovesCouplerAndRocker) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(4, 1.5f, 4.5f, 3);
    ASSERT_EQ(SolveAt(*m, ui, Radians(90), 0), PositionOutcome::Solved);
    m->Branch_Sign = 1;
    ASSERT_EQ(SolveAt(*m, ui, Radians(90), 1), PositionOutcome::Solved);
    EXPECT_EQ(m->Theta[0][0], m->Theta[1][0]);
    EXPECT_GT(std::fabs(m->Theta[0][1] - m->Theta[1][1]), 1);
    EXPECT_GT(std::fabs(m->Theta[0][2] - m->Theta[1][2]), 1);
}

// The ratios belong to the geometry, not to the crank speed. The Grashof
// example (ground 18, crank 6, coupler 16, rocker 12) at 30 degrees, worked
// out by hand from the circle intersection of B and a central difference of
// theta4 over theta2: omega4 / omega2 = -0.0453590, so T4 / T2 = -22.04632.
// A crank at rest has the same ratios, and no neighbour's values.
TEST(Calculate, ACrankAtRestHasTheRatiosOfTheGeometry) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(18, 6, 16, 12);
    m->Omega2 = 0;
    m->W_Ratio[4][0] = 0.25f;
    m->T_Ratio[5][0] = 7;
    for (int i : {0, 5}) {
        ASSERT_EQ(SolveAt(*m, ui, Radians(30), i), PositionOutcome::Solved);
        EXPECT_NEAR(m->W_Ratio[i][0], -0.0453590, 1e-6) << i;
        EXPECT_NEAR(m->T_Ratio[i][0], -22.04632, 1e-4) << i;
        EXPECT_TRUE(m->T_Ratio_Defined[i]) << i;
    }
    // At every angle, as with the crank turning, and as L2 sin(t2 - t3) / (L4 sin(t4 - t3)).
    auto turning = MakeLinkage(18, 6, 16, 12);
    for (int degrees = 0; degrees < 360; degrees += 30) {
        ASSERT_EQ(SolveAt(*m, ui, Radians(degrees)), PositionOutcome::Solved);
        ASSERT_EQ(SolveAt(*turning, ui, Radians(degrees)), PositionOutcome::Solved);
        const double t2 = Radians(degrees), t3 = m->Theta3, t4 = m->Theta4;
        const double ratio = 6 * std::sin(t2 - t3) / (12 * std::sin(t4 - t3));
        EXPECT_NEAR(m->W_Ratio[0][0], ratio, 1e-6) << degrees;
        EXPECT_NEAR(m->W_Ratio[0][0], turning->W_Ratio[0][0], 1e-6) << degrees;
        EXPECT_NEAR(m->T_Ratio[0][0] * ratio, 1, 1e-5) << degrees;
    }
}

// Ground 12, crank 1, coupler 4, rocker 13: at a crank angle of 90 degrees
// A (0, 1) lies on the line from O2 to B (0, 5), and |B O4| = sqrt(12^2 +
// 5^2) = 13. Crank and coupler are in line, the instant centre of the coupler
// is B, and the rocker stands still: omega4 / omega2 = 0 and T4 / T2 is
// infinite. Half a degree away the rocker moves and both ratios have values.
TEST(Calculate, AtTheRockersDeadPointTheTorqueRatioHasNoValue) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(12, 1, 4, 13);
    m->T_Ratio[0][0] = 7;
    ASSERT_EQ(SolveAt(*m, ui, Radians(90)), PositionOutcome::Solved);
    EXPECT_NEAR(m->Pos[0][1][0], 0, 1e-5);
    EXPECT_NEAR(m->Pos[0][1][1], 5, 1e-5);
    EXPECT_NEAR(m->W_Ratio[0][0], 0, 1e-6);
    EXPECT_FALSE(m->T_Ratio_Defined[0]);
    EXPECT_EQ(m->T_Ratio[0][0], 0);
    for (double degrees : {89.5, 90.5}) {
        ASSERT_EQ(SolveAt(*m, ui, Radians(degrees)), PositionOutcome::Solved);
        EXPECT_GT(std::fabs(m->W_Ratio[0][0]), 1e-4) << degrees;
        EXPECT_TRUE(m->T_Ratio_Defined[0]) << degrees;
        EXPECT_NEAR(m->T_Ratio[0][0] * m->W_Ratio[0][0], 1, 1e-5) << degrees;
    }
    // A position that cannot be assembled has no torque ratio either.
    m->L3 = 40;
    ASSERT_EQ(SolveAt(*m, ui, Radians(90)), PositionOutcome::Unassembled);
    EXPECT_FALSE(m->T_Ratio_Defined[0]);
}

TEST(Calculate, CentimetreSystemScalesLengthsButNotAngles) {
    test::ScriptedUi ui;
    auto metres = MakeLinkage(0.4f, 0.15f, 0.45f, 0.3f, 0.2f, 30);
    auto centimetres = MakeLinkage(0.4f, 0.15f, 0.45f, 0.3f, 0.2f, 30);
    centimetres->Units = 4;
    ASSERT_EQ(SolveAt(*metres, ui, Radians(70)), PositionOutcome::Solved);
    ASSERT_EQ(SolveAt(*centimetres, ui, Radians(70)), PositionOutcome::Solved);
    for (int point = 0; point <= 2; ++point) {
        for (int k = 0; k < 2; ++k) {
            EXPECT_FLOAT_EQ(centimetres->Pos[0][point][k], 100 * metres->Pos[0][point][k]);
            EXPECT_FLOAT_EQ(centimetres->Vel[0][point][k], 100 * metres->Vel[0][point][k]);
        }
    }
    for (int point = 0; point <= 4; ++point)
        for (int k = 0; k < 2; ++k) EXPECT_FLOAT_EQ(centimetres->Acc[0][point][k], 100 * metres->Acc[0][point][k]);
    for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(centimetres->Fixed_Centrode[0][k], 100 * metres->Fixed_Centrode[0][k]);
        EXPECT_FLOAT_EQ(centimetres->Moving_Centrode[0][k], 100 * metres->Moving_Centrode[0][k]);
    }
    EXPECT_EQ(centimetres->Theta[0], metres->Theta[0]);
    EXPECT_EQ(centimetres->Omega[0], metres->Omega[0]);
    EXPECT_EQ(centimetres->Alpha[0], metres->Alpha[0]);
}

TEST(Calculate, ParallelogramAndImportedDrivesLeaveTheCentrodesAlone) {
    test::ScriptedUi ui;
    auto parallelogram = MakeLinkage(2, 1, 2, 1);
    ASSERT_TRUE(parallelogram->Is_Parallelogram);
    auto imported = MakeLinkage(4, 1.5f, 4.5f, 3);
    imported->Calc_Type = 4;
    imported->Units = 5;
    for (auto* m : {parallelogram.get(), imported.get()}) {
        m->Fixed_Centrode[0] = {0.5f, 0.5f};
        ASSERT_EQ(SolveAt(*m, ui, Radians(60)), PositionOutcome::Solved);
        EXPECT_EQ(m->Fixed_Centrode[0][0], 0.5f);  // not computed, and not scaled either
        EXPECT_EQ(m->Moving_Centrode[0][0], 0);
        EXPECT_FALSE(m->Centrode_Defined[0]);
    }
}

TEST(Calculate, ImportedAccelerationDrivesThePositionButLeavesTheUsersAlpha2) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(4, 1.5f, 4.5f, 3);
    m->Calc_Type = 5;
    m->Alpha2 = -5;
    m->Alpha2_Driven = 7;
    m->Omega2 = 2;
    m->Omega[0][0] = 2;
    m->Alpha[0][0] = 7;
    ASSERT_EQ(SolveAt(*m, ui, 0), PositionOutcome::Solved);
    EXPECT_EQ(m->Alpha2, -5);
    EXPECT_FLOAT_EQ(m->Acc[0][0][0], -1.5f * 4);  // -a w^2
    EXPECT_FLOAT_EQ(m->Acc[0][0][1], 1.5f * 7);   // a alpha, the imported alpha
    EXPECT_EQ(m->Alpha[0][0], 7);                  // the imported column stays
}

TEST(Calculate, OverflowIsReportedOnceAndEndsThePosition) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(4, 1.5f, 4.5f, 3);
    m->Omega2 = 1e20f;  // a w^2 overflows single precision
    EXPECT_EQ(SolveAt(*m, ui, 1), PositionOutcome::Error);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastText().find("has occurred in Calculate"), std::string::npos);
    EXPECT_FALSE(m->Calc_Done);
}

const std::string ExpectedNoconnectText =
    "Linkage cannot connect or is indeterminate at Theta2 =  123.46 Deg.\r\r\r"
    " ABORT - terminates further calculations beyond current position.\r\r"
    " RETRY - continues calculating and reports new problem positions.\r\r"
    "IGNORE - continues calculating with no further messages.\r\r";

TEST(Noconnect, AsksWithTheExactTextWhileTheInputScreenIsActive) {
    test::ScriptedUi ui;
    ui.answers = {MsgAnswer::Ignore};
    auto m = MakeLinkage(2, 1, 1, 1);  // non-Grashof: the crank cannot reach 123 deg
    m->Input_Active = true;
    m->Theta1_Deg = 30;
    m->Theta[0] = {1, 2, 3, 4};
    m->Acc[0][4] = {5, 5};
    m->Theta2 = Radians(123.456);
    int answer = MsgAnswer::Retry;
    EXPECT_EQ(Calculate(*m, ui, 0, answer), PositionOutcome::Unassembled);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, ExpectedNoconnectText);
    EXPECT_EQ(ui.messages[0].style, MsgStyle::AbortRetryIgnore | MsgStyle::Exclamation | MsgStyle::DefaultButton3);
    EXPECT_EQ(ui.messages[0].title, "");
    EXPECT_EQ(answer, MsgAnswer::Ignore);
    EXPECT_TRUE(m->Problem_Flag);
    EXPECT_FALSE(m->Assembled[0]);
    EXPECT_FLOAT_EQ(m->Theta[0][0], 123.46f);  // ground-link angle, without Theta1
    EXPECT_EQ(m->Theta[0][1], 0);
    EXPECT_EQ(m->Theta[0][3], 0);
    EXPECT_EQ(m->Acc[0][4][0], 5);  // not a column Noconnect clears

    // Ignore silences the rest of the run.
    EXPECT_EQ(Calculate(*m, ui, 1, answer), PositionOutcome::Unassembled);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(Noconnect, MarksSilentlyWhenNoOneIsWatchingAndKeepsImportedMotion) {
    test::ScriptedUi ui;
    auto m = MakeLinkage(2, 1, 1, 1);
    m->Calc_Type = 4;
    m->Omega[3] = {9, 9, 9};
    m->Alpha[3] = {8, 8, 8};
    int answer = MsgAnswer::Retry;
    Noconnect(*m, ui, Radians(100), 3, 3, answer);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(answer, MsgAnswer::Retry);
    EXPECT_EQ(m->Omega[3][0], 9);
    EXPECT_EQ(m->Alpha[3][0], 8);
    EXPECT_EQ(m->Omega[3][1], 0);
    EXPECT_EQ(m->Alpha[3][2], 0);

    m->Cam_Driven = true;
    Noconnect(*m, ui, Radians(100), 3, 3, answer);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(answer, MsgAnswer::Abort);  // the scripted user presses the first button
}

TEST(Centrodes, ParallelCrankAndRockerLeaveThePositionUndefinedWithoutAMessage) {
    auto m = MakeLinkage(3, 1, 3.1623f, 2);
    m->Fixed_Centrode[4] = {6, 6};
    m->Centrode_Defined[4] = true;
    m->Ax = 0, m->Ay = 1, m->Bx = 3, m->By = 2;  // both lines vertical
    EXPECT_FALSE(Centrodes(*m, 4));
    EXPECT_FALSE(m->Centrode_Defined[4]);
    EXPECT_EQ(m->Fixed_Centrode[4][0], 6);
}

TEST(Centrodes, AVerticalLineIsIntersectedExactly) {
    auto m = MakeLinkage(1, 1, 2.2360680f, 2.8284271f);
    m->Ax = 0, m->Ay = 1, m->Bx = 3, m->By = 2;  // O2A is the y axis; O4B is y = x - 1
    EXPECT_TRUE(Centrodes(*m, 0));
    EXPECT_EQ(m->Fixed_Centrode[0][0], 0);
    EXPECT_EQ(m->Fixed_Centrode[0][1], -1);
    EXPECT_TRUE(m->Centrode_Defined[0]);
}

}  // namespace
}  // namespace vantrel
