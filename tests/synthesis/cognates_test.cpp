// Cognates: the construction against worked values, loading a cognate, and
// the defining property that every cognate, run as a linkage of its own over
// the crank range it is loaded with, puts its coupler point on the coupler
// curve of the original at every position.
#include "synthesis/cognates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "kinematics/drives.h"
#include "base/number_text.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "recording_hooks.h"
#include "scripted_ui.h"
#include "solve_position.h"

namespace vantrel::test {
namespace {

std::unique_ptr<Model> MakeModel(float L1, float L2, float L3, float L4, float Rpa, float deltaDeg, int mode = 1,
                                 float theta1Deg = 0) {
    auto m = std::make_unique<Model>();
    m->L1 = L1;
    m->L2 = L2;
    m->L3 = L3;
    m->L4 = L4;
    m->Rpa = Rpa;
    m->Delta3 = float(RadiansOf(deltaDeg));
    m->Theta1_Deg = theta1Deg;
    m->Theta1_Rad = float(RadiansOf(theta1Deg));
    m->O4x = float(L1 * std::cos(m->Theta1_Rad));
    m->O4y = float(L1 * std::sin(m->Theta1_Rad));
    m->O4x_Rot = L1;
    m->Assembly_Mode = mode;
    Set_Assembly(mode, m->Branch_Sign, m->Assembly_Str);
    LoadLinkArray(*m);
    return m;
}

void ExpectRow(const CognateTable& table, int row, std::array<double, 6> expected, double tolerance) {
    for (int col = 1; col <= 6; ++col)
        EXPECT_NEAR(table[row][col], expected[col - 1], tolerance) << "row " << row << " column " << col;
}

struct CognateTest : ::testing::Test {
    ScriptedUi ui;
    RecordingHooks hooks;
};

// Roberts' linkage (2, 1, 1, 1, coupler point 1.5 at -70.529 deg): B sees P
// at atan2(1.5 sin d, 1 - 1.5 cos d) = -70.529 deg, so the angle at P is
// 180 + 2 x 70.529 = 321.058 deg and cognate 3 (BP = b2 = 1.5, driven from
// O6) has its negative, -321.058: one turn away from 38.942, which it shows.
// Hoekens' cognate 2 negates an angle of 0.
TEST_F(CognateTest, ACognatesCouplerAngleLiesInTheUsualRange) {
    auto m = MakeModel(2, 1, 1, 1, 1.5f, -70.529f);
    SeedCognate(*m, ui, hooks);
    EXPECT_NEAR(DegreesOf(m->Cognate[3][6]), 38.942, 2e-3);
    for (int n = 2; n <= 3; ++n) EXPECT_LE(std::abs(m->Cognate[n][6]), 3.1416f) << n;
    ASSERT_TRUE(GetCognates(*m, ui, 3));
    EXPECT_NEAR(m->Delta3_Deg, 38.942, 2e-3);
    // Hoekens' coupler point on its coupler line: cognate 2 has it at 0, not -0.
    auto straight = MakeModel(2, 1, 2.5f, 2.5f, 5, 0);
    SeedCognate(*straight, ui, hooks);
    EXPECT_EQ(straight->Cognate[2][6], 0);
    EXPECT_FALSE(std::signbit(straight->Cognate[2][6]));
}

// Hand values: BP by the law of cosines, a2 = Rpa L2/L3, ..., D26 = Rpa L1/L3.
TEST_F(CognateTest, CrankRockerGivesTheWorkedCognatesAndDiagram) {
    auto m = MakeModel(9.375f, 2, 8.625f, 7, 4.376f, 39.5f);
    SeedCognate(*m, ui, hooks);

    ExpectRow(m->Cognate, 1, {9.375, 2, 8.625, 7, 4.376, RadiansOf(39.5)}, 1e-6);
    ExpectRow(m->Cognate, 2, {4.7565, 3.5515, 1.0147, 4.376, 1.3776, 1.9646}, 1e-3);
    // Driven by b2 about O6: the coupler point lies on the other side, -gamma.
    ExpectRow(m->Cognate, 3, {6.4574, 1.3776, 4.8215, 5.9408, 3.5515, -1.9646}, 1e-3);
    ExpectRow(m->Cognate_Pts, 2, {4.7565, 3.5515, 1.0147, 4.376, 1.3776, 1.9646}, 1e-3);
    ExpectRow(m->Cognate_Pts, 3, {6.4574, 5.9408, 4.8215, 1.3776, 7, 0.4876}, 1e-3);
    // The crank-rocker cognate runs on the other circuit than the original.
    EXPECT_EQ(m->Cognate_Circuit[3], 2);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CognateTest, SeedingMakesTheLinkageCognateOne) {
    auto m = MakeModel(9.375f, 2, 8.625f, 7, 4.376f, 39.5f);
    m->Current_Cognate = 3;
    m->Is_Cognate = true;
    SeedCognate(*m, ui, hooks);
    EXPECT_NEAR(m->Delta3_Deg, 39.5, 1e-4);
    EXPECT_EQ(m->Delta3_Str, " 39.5");
    EXPECT_EQ(m->Current_Cognate, 1);
    EXPECT_FALSE(m->Is_Cognate);
    EXPECT_EQ(hooks.checkedCognate, 1);
}

TEST_F(CognateTest, EqualFixedPivotLinksTakeTheSecondForm) {
    auto m = MakeModel(9, 2, 7, 7, 4, 30);  // a4 = Rpa exactly
    SeedCognate(*m, ui, hooks);
    EXPECT_EQ(m->Cognate[2][2], 4.0f);
    EXPECT_EQ(m->Cognate[2][5], 2.0f);
    EXPECT_FLOAT_EQ(m->Cognate[2][6], -m->Delta3);
}

TEST_F(CognateTest, LoadingACognateKeepsTheGroundAngle) {
    auto m = MakeModel(9.375f, 2, 8.625f, 7, 4.376f, 39.5f, 1, 30);
    SeedCognate(*m, ui, hooks);
    ASSERT_TRUE(GetCognates(*m, ui, 3));
    EXPECT_FLOAT_EQ(m->L1, m->Cognate[3][1]);
    EXPECT_NEAR(m->O4x, m->L1 * std::cos(RadiansOf(30)), 1e-5);
    EXPECT_NEAR(m->O4y, m->L1 * std::sin(RadiansOf(30)), 1e-5);
    EXPECT_EQ(m->O4x_Rot, m->L1);
    EXPECT_EQ(m->O4y_Rot, 0);
    EXPECT_EQ(m->Theta1_Deg, 30);
    EXPECT_EQ(m->Link[2], m->Cognate[3][2]);
    EXPECT_EQ(m->Branch_Sign, 1);
    EXPECT_EQ(m->Assembly_Str, "Crossed");
    EXPECT_NEAR(m->Delta3_Deg, DegreesOf(-1.9646), 1e-2);
    EXPECT_EQ(m->Delta3_Str, "-112.6");
}

TEST_F(CognateTest, CognateOneAfterCognateTwoRestoresTheSeededLinkage) {
    auto m = MakeModel(9.375f, 2, 8.625f, 7, 4.376f, 39.5f, 2, 15);
    SeedCognate(*m, ui, hooks);
    const auto seeded = std::make_unique<Model>(*m);
    ASSERT_TRUE(GetCognates(*m, ui, 2));
    ASSERT_TRUE(GetCognates(*m, ui, 1));
    EXPECT_EQ(m->L1, seeded->L1);
    EXPECT_EQ(m->L2, seeded->L2);
    EXPECT_EQ(m->L3, seeded->L3);
    EXPECT_EQ(m->L4, seeded->L4);
    EXPECT_EQ(m->Rpa, seeded->Rpa);
    EXPECT_EQ(m->Delta3, seeded->Delta3);
    EXPECT_EQ(m->Assembly_Mode, 2);
    EXPECT_EQ(m->Branch_Sign, 1);
    EXPECT_EQ(m->Theta1_Deg, 15);
}

TEST_F(CognateTest, NoDrivenLinksIsReportedAndLeavesTheComputedRowsEmpty) {
    auto m = MakeModel(5, 0, 0, 0, 1, 10);
    m->Cognate[2][1] = 7;
    SeedCognate(*m, ui, hooks);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastText().find("Division by zero"), std::string::npos);
    EXPECT_NE(ui.lastText().find("Cayley"), std::string::npos);
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(m->Cognate[2][col], 0);
    EXPECT_EQ(m->Current_Cognate, 1);
}

TEST_F(CognateTest, ACognateNumberOutsideOneToThreeIsReportedAndChangesNothing) {
    auto m = MakeModel(9.375f, 2, 8.625f, 7, 4.376f, 39.5f);
    SeedCognate(*m, ui, hooks);
    EXPECT_FALSE(GetCognates(*m, ui, 4));
    EXPECT_NE(ui.lastText().find("GetCognates"), std::string::npos);
    EXPECT_EQ(m->L2, 2.0f);
}

// --- The coupler curve of every cognate.

// Cognate n's ground-link frame in cognate 1's: the Cayley construction with
// rho = AP/AB puts the third fixed pivot at O6 = rho O4, and the cognate's
// frame has its origin at the pivot of its crank and x towards its other pivot.
struct CognateFrame {
    Vec origin, axis;
};

CognateFrame FrameOfCognate(const Model& original, int n) {
    const Vec rho = std::polar(double(original.Rpa) / original.L3, double(original.Delta3));
    const Vec O2 = 0, O4 = double(original.L1), O6 = rho * O4;
    const auto make = [](Vec pivot, Vec otherPivot) {
        return CognateFrame{pivot, (otherPivot - pivot) / std::abs(otherPivot - pivot)};
    };
    if (n == 2) return original.L4 < original.L3 ? make(O6, O2) : make(O2, O6);
    return original.L3 < original.L2 ? make(O4, O6) : make(O6, O4);
}

// Cognate 1's coupler curve over a whole turn of its crank, as the kinematic
// engine solves it, densely enough that its chords stand for the curve.
std::vector<Vec> CouplerCurve(Model& original, Ui& ui) {
    std::vector<Vec> curve;
    for (int k = 0; k <= 7200; ++k)
        if (const auto pose = SolvePosition(original, ui, 2 * M_PI * k / 7200)) curve.push_back(pose->P);
    return curve;
}

double DistanceToCurve(const std::vector<Vec>& curve, Vec P) {
    double nearest = std::abs(P - curve.front());
    for (std::size_t k = 1; k < curve.size(); ++k) {
        const Vec chord = curve[k] - curve[k - 1];
        const double along = std::clamp(std::real((P - curve[k - 1]) * std::conj(chord)) / std::norm(chord), 0.0, 1.0);
        nearest = std::min(nearest, std::abs(P - (curve[k - 1] + along * chord)));
    }
    return nearest;
}

enum class Kind { CrankRocker, DragLink };

struct CurveCase {
    Kind kind;
    float L1, L2, L3, L4, Rpa, deltaDeg, theta1Deg, minThetaDeg;
    int mode;
};

// Grashof linkages whose shortest link is the crank or the ground, with the
// lengths ordered so that every form of the cognate rows occurs.
std::vector<CurveCase> RandomCases(int count) {
    std::mt19937 random(20240601);
    const auto uniform = [&](double low, double high) {
        return float(std::uniform_real_distribution<double>(low, high)(random));
    };
    std::vector<CurveCase> cases;
    while (int(cases.size()) < count) {
        const int index = int(cases.size());
        CurveCase c{index % 2 ? Kind::DragLink : Kind::CrankRocker, 0, 0, 0, 0, uniform(0.5, 6),
                    uniform(5, 170) * (index % 3 ? 1 : -1), uniform(-180, 180), uniform(0, 360), 1 + index % 4 / 2};
        float shortest = uniform(0.5, 2), p = uniform(2.5, 8), q = uniform(2.5, 8), r = uniform(2.5, 8);
        if (shortest + std::max({p, q, r}) > p + q + r - std::max({p, q, r}) - 0.5f) continue;
        if (c.kind == Kind::CrankRocker) {
            c.L1 = p, c.L2 = shortest, c.L3 = q, c.L4 = r;
            if ((index / 2) % 2 == (c.L4 < c.L3)) std::swap(c.L3, c.L4);
        } else {
            c.L1 = shortest, c.L2 = p, c.L3 = q, c.L4 = r;
            if ((index / 2) % 2 == (c.L3 < c.L2)) std::swap(c.L2, c.L3);
        }
        cases.push_back(c);
    }
    return cases;
}

// Each cognate, loaded and run over the crank range it is given, assembles at
// every position and puts its coupler point on the coupler curve of the
// original there. The cognates of a drag link and the crank-rocker cognate of
// a crank-rocker keep the full turn; the crank-rocker's other cognate is a
// double-rocker, which follows the curve on its loaded circuit only while
// its rocking crank swings one way: its range becomes that swing, and the
// user is told.
TEST_F(CognateTest, EveryCognateTracesTheCouplerCurveOfTheOriginalAtEveryPosition) {
    for (const CurveCase& c : RandomCases(24)) {
        auto original = MakeModel(c.L1, c.L2, c.L3, c.L4, c.Rpa, c.deltaDeg, c.mode, c.theta1Deg);
        Store_Crank_Range(*original, c.minThetaDeg, c.minThetaDeg + 360, 2, 10);
        SeedCognate(*original, ui, hooks);
        const double tolerance = 1e-4 * (c.L1 + c.L2 + c.L3 + c.L4 + c.Rpa);
        const std::vector<Vec> curve = CouplerCurve(*original, ui);
        ASSERT_EQ(curve.size(), 7201u);

        for (int n = 2; n <= 3; ++n) {
            SCOPED_TRACE(::testing::Message() << "cognate " << n << " of " << c.L1 << ", " << c.L2 << ", " << c.L3
                                              << ", " << c.L4 << ", Rpa " << c.Rpa << " at " << c.deltaDeg
                                              << " deg, mode " << c.mode);
            auto cognate = std::make_unique<Model>(*original);
            ui.messages.clear();
            ASSERT_TRUE(GetCognates(*cognate, ui, n));
            const bool doubleRocker = c.kind == Kind::CrankRocker && n == 2;
            EXPECT_TRUE(ui.messages.empty()) << "the notice waits until the cognate is on show";
            if (doubleRocker) {
                EXPECT_NE(Cognate_Swing_Notice(*cognate).find("double-rocker"), std::string::npos);
                EXPECT_LT(cognate->Max_Theta_Deg - cognate->Min_Theta_Deg, 180);
            } else {
                EXPECT_EQ(Cognate_Swing_Notice(*cognate), "");
                EXPECT_EQ(cognate->Min_Theta_Deg, original->Min_Theta_Deg);
                EXPECT_EQ(cognate->Max_Theta_Deg, original->Max_Theta_Deg);
            }

            cognate->N_Steps = StepCount((cognate->Max_Theta - cognate->Min_Theta) / cognate->Delta_Theta);
            ASSERT_GE(cognate->N_Steps, 10);
            int answer = MsgAnswer::Retry;
            ASSERT_EQ(Crankangle(*cognate, ui, answer), RunResult::Completed);
            const CognateFrame frame = FrameOfCognate(*original, n);
            for (int i = 0; i <= cognate->N_Steps; ++i) {
                ASSERT_TRUE(cognate->Assembled[i]) << "position " << i;
                const Vec P = frame.origin + frame.axis * PointAt(*cognate, i, 2);
                ASSERT_LT(DistanceToCurve(curve, P), tolerance)
                    << "position " << i << " at crank " << cognate->Theta[i][0] << " deg";
            }
        }
    }
}

// The worked crank-rocker's coupler curve and the paths of its cognates'
// coupler points, each solved by the kinematic engine over the crank range
// the cognate is loaded with, are one curve: every cognate point lies on the
// original curve, and cognate 3, a crank-rocker itself, passes every point
// of it in its turn. Cognate 2, a double-rocker, covers the part its swing reaches.
TEST_F(CognateTest, TheWorkedCognatesTraceTheOriginalCouplerCurve) {
    auto original = MakeModel(9.375f, 2, 8.625f, 7, 4.376f, 39.5f);
    Store_Crank_Range(*original, 0, 360, 10, 10);
    SeedCognate(*original, ui, hooks);
    const std::vector<Vec> curve = CouplerCurve(*original, ui);
    const double tolerance = 1e-4 * (9.375 + 2 + 8.625 + 7 + 4.376);

    for (int n = 2; n <= 3; ++n) {
        SCOPED_TRACE(::testing::Message() << "cognate " << n);
        auto cognate = std::make_unique<Model>(*original);
        ASSERT_TRUE(GetCognates(*cognate, ui, n));
        const CognateFrame frame = FrameOfCognate(*original, n);
        std::vector<Vec> path;
        for (int k = 0; k <= 7200; ++k) {
            const double crank = cognate->Min_Theta + (cognate->Max_Theta - cognate->Min_Theta) * k / 7200;
            const auto pose = SolvePosition(*cognate, ui, crank);
            ASSERT_TRUE(pose) << "crank " << DegreesOf(crank) << " deg";
            path.push_back(frame.origin + frame.axis * pose->P);
        }
        for (Vec P : path) ASSERT_LT(DistanceToCurve(curve, P), tolerance);
        if (n == 3) {
            for (Vec P : curve) ASSERT_LT(DistanceToCurve(path, P), tolerance);
        }
    }
}

// The worked crank-rocker: its cognate 2 (ground 4.7565, crank a4 = 3.5515,
// coupler a2 = 1.0147, rocker Rpa = 4.376) rocks where its coupler and rocker
// lie in line, the crank pin at 4.376 -+ 1.0147 from the rocker's pivot: by
// the law of cosines between 44.88 and 79.46 degrees either side of the
// ground. On its loaded circuit it traces the original curve below the ground.
TEST_F(CognateTest, TheDoubleRockerCognateOfTheWorkedCrankRockerRunsItsTracingSwing) {
    auto m = MakeModel(9.375f, 2, 8.625f, 7, 4.376f, 39.5f);
    Store_Crank_Range(*m, 0, 360, 10, 10);
    SeedCognate(*m, ui, hooks);
    ASSERT_TRUE(GetCognates(*m, ui, 2));
    const double ground = m->L1, crank = m->L2;
    const auto limit = [&](double reach) {
        return DegreesOf(std::acos((ground * ground + crank * crank - reach * reach) / (2 * ground * crank)));
    };
    EXPECT_NEAR(limit(m->L4 - m->L3), 44.88, 0.01);
    EXPECT_NEAR(m->Min_Theta_Deg, 360 - limit(m->L4 + m->L3), 0.02);
    EXPECT_NEAR(m->Max_Theta_Deg, 360 - limit(m->L4 - m->L3), 0.02);
    EXPECT_LE(m->Max_Theta_Deg, 360 - limit(m->L4 - m->L3));
    // One paragraph, without hard line breaks.
    const std::string notice = Cognate_Swing_Notice(*m);
    EXPECT_EQ(notice.find('\r'), std::string::npos) << notice;
    EXPECT_NE(notice.find("Cognate 2 is a Grashof double-rocker"), std::string::npos) << notice;
    EXPECT_NE(notice.find("from " + PlainNumberText(m->Min_Theta_Deg) + " to " + PlainNumberText(m->Max_Theta_Deg) +
                          " deg"),
              std::string::npos)
        << notice;

    // Back to the crank-rocker: its own full turn again.
    ASSERT_TRUE(GetCognates(*m, ui, 1));
    EXPECT_EQ(m->Min_Theta_Deg, 0);
    EXPECT_EQ(m->Max_Theta_Deg, 360);
    EXPECT_EQ(m->Delta_Theta_Deg, 10);
    EXPECT_EQ(Cognate_Swing_Notice(*m), "");
}

}  // namespace
}  // namespace vantrel::test
