// Berkof-Lowen balancing checked against the geometry: with the computed
// counterweights the total centre of mass stays put and the ground feels no
// shaking force; and what a refused or failing balance leaves behind.
#include "dynamics/balancing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dynamics/dynamics_solve.h"
#include "case_name.h"
#include "dynamics_fixture.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

// A solved run with the balancing screen's default counterweights.
class BalancedRun {
protected:
    // Each step needs the one before: the counterweights come from Berkof_Setup, which works on
    // the solved run. The ASSERTs stop Prepare at the first failure, so no later step runs on a
    // failed one.
    void Prepare(const Scenario& s) {
        m = Stored_Run(s);
        Set_Mass_Properties(*m);
        ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
        ASSERT_TRUE(Berkof_Setup(*m, ui));
        ASSERT_TRUE(Default_Counterweights(*m, ui));
    }
    std::unique_ptr<Model> m;
    // Records each message the code shows; tests read lastText() and messages.
    ScriptedUi ui;
    // Counts the matrix solutions, read as matrixCalls.
    RecordingHooks hooks;
};

// Runs each TEST_P once per Scenario given to INSTANTIATE_TEST_SUITE_P below.
class Balancing : public BalancedRun, public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override { Prepare(GetParam()); }
};

// The same prepared run, for the default Scenario only.
class BalancingRun : public BalancedRun, public ::testing::Test {
protected:
    void SetUp() override { Prepare(Scenario{}); }
};

TEST_P(Balancing, WithTheCounterweightsTheTotalCentreOfMassStaysPut) {
    const ReferenceLinkage& link = GetParam().link;
    // Returns the sum of mass times absolute centre position over links 2 to 4 and the
    // counterweights on 2 and 4, which is total mass times the overall centre of mass. Entries 0
    // and 1 of pivot and theta only pad the arrays so that k is the link number. The crank turns
    // about the origin, the coupler about A and the rocker about O4 = (L1, 0).
    auto massMoment = [&](int i) {
        const ReferenceLinkage::Pose p = link.At(GetParam().CrankAt(i).theta);
        const Point O4{link.L1, 0};
        const Point pivot[] = {{}, {}, {}, p.A, O4};
        const double theta[] = {0, 0, p.theta2, p.theta3, p.theta4};
        Point sum;
        for (int k = 2; k <= 4; ++k) sum = sum + m->Mass[k] * (pivot[k] + polar(m->CG[k][0], theta[k] + m->CG[k][1]));
        for (int k : {2, 4})
            sum = sum + m->Bal_Mass[k] * (pivot[k] + polar(m->Bal_Radius[k], theta[k] + m->Bal_Ang[k]));
        return sum;
    };
    const Point start = massMoment(0);
    // Every later position is compared with position 0, so any drift of the centre over the run
    // fails.
    for (int i = 1; i <= m->N_Steps; ++i) {
        const Point now = massMoment(i);
        EXPECT_NEAR(now.x, start.x, 1e-5) << "position " << i;
        EXPECT_NEAR(now.y, start.y, 1e-5) << "position " << i;
    }
}

TEST_P(Balancing, TheBalancedLinkageShakesTheGroundWithNoForce) {
    ASSERT_TRUE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
    EXPECT_TRUE(m->Balance_Done);
    double largestUnbalanced = 0, largestMomentChange = 0;
    for (int i = 0; i <= m->N_Steps; ++i)
        largestUnbalanced = std::max(largestUnbalanced, std::hypot(double(m->Force[i][7][0]), m->Force[i][7][1]));
    // Makes sure the unbalanced linkage shakes noticeably, so the relative bound below is a real
    // test.
    ASSERT_GT(largestUnbalanced, 100);
    for (int i = 0; i <= m->N_Steps; ++i) {
        EXPECT_LT(std::hypot(m->Force_Balcd[i][7][0], m->Force_Balcd[i][7][1]), 1e-5 * largestUnbalanced)
            << "position " << i;
        // Only the shaking force is cancelled; column 3 of Torque, the shaking moment, must still
        // change by more than 1 somewhere, which shows the counterweights took effect.
        largestMomentChange = std::max(largestMomentChange, std::abs(double(m->Torque_Balcd[i][3]) - m->Torque[i][3]));
    }
    EXPECT_GT(largestMomentChange, 1);
}

// Ground turned by 0.5 rad and the crank run backwards at -7.
Scenario tilted() {
    Scenario s;
    s.name = "tilted ground";
    s.theta1 = 0.5;
    s.omega = -7;
    return s;
}

INSTANTIATE_TEST_SUITE_P(Runs, Balancing, ::testing::Values(Scenario{}, tilted()),
                         [](const auto& info) { return CaseName(info.param.name); });

// With no coupler mass, each counterweight must mirror its link's own mass moment. Mass times CG
// distance gives its size, and CG angle plus pi gives its angle; remainder wraps the difference
// into -pi..pi, so +pi and -pi both pass.
TEST(BerkofSetup, AMasslessCouplerNeedsCounterweightsThatCancelTheLinksOwn) {
    auto m = Stored_Run(Scenario{});
    Set_Mass_Properties(*m);
    m->Mass[3] = 0;
    ScriptedUi ui;
    ASSERT_TRUE(Berkof_Setup(*m, ui));
    for (int k : {2, 4}) {
        EXPECT_NEAR(m->Counterweight[k], m->Mass[k] * m->CG[k][0], 1e-6);
        EXPECT_NEAR(std::remainder(m->Bal_Ang[k] - m->CG[k][1] - std::numbers::pi, 2 * std::numbers::pi), 0, 1e-6);
    }
}

// The first Berkof_Setup gives the counterweights; the loop then folds each one into the link's
// own centre of gravity, so a second Berkof_Setup should ask for none.
TEST(BerkofSetup, LinksThatAlreadyBalanceNeedNoCounterweight) {
    auto m = Stored_Run(Scenario{});
    Set_Mass_Properties(*m);
    ScriptedUi ui;
    ASSERT_TRUE(Berkof_Setup(*m, ui));
    // Move each link's own mass to where crank and rocker carry the counterweight too.
    for (int k : {2, 4}) {
        // The link's own mass moment as a vector, m times CG distance at the CG angle.
        const Point own = polar(m->Mass[k] * m->CG[k][0], m->CG[k][1]);
        const Point total = own + polar(m->Counterweight[k], m->Bal_Ang[k]);
        // The new CG is stored back as distance |total| / m and angle atan2, cast to float to
        // match the CG fields.
        m->CG[k] = {static_cast<float>(std::hypot(total.x, total.y) / m->Mass[k]),
                    static_cast<float>(std::atan2(total.y, total.x))};
    }
    ASSERT_TRUE(Berkof_Setup(*m, ui));
    EXPECT_NEAR(m->Counterweight[2], 0, 1e-5);
    EXPECT_NEAR(m->Counterweight[4], 0, 1e-5);
}

// Link[3] = 0 gives a coupler of no length.
TEST(BerkofSetup, ACouplerOfNoLengthIsReportedAndChangesNothing) {
    auto m = std::make_unique<Model>();
    m->Link = {0, 2, 1, 0, 2};
    m->Mass[3] = 1;
    m->Counterweight[2] = 7;
    ScriptedUi ui;
    EXPECT_FALSE(Berkof_Setup(*m, ui));
    EXPECT_NE(ui.lastText().find("has occurred in Berkof_Setup"), std::string::npos);
    EXPECT_EQ(m->Counterweight[2], 7);
}

TEST(BerkofSetup, AnOverflowIsReportedOnceUnderItsNameAndChangesNothing) {
    auto m = Stored_Run(Scenario{});
    Set_Mass_Properties(*m);
    // A coupler mass near the float limit makes the products overflow; the error must come back as
    // one message, not an exception.
    m->Mass[3] = 3e38f;
    m->Counterweight = {0, 0, 7, 0, 7};
    ScriptedUi ui;
    bool result = true;
    EXPECT_NO_THROW(result = Berkof_Setup(*m, ui));
    EXPECT_FALSE(result);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastText().find("Error 6 "), std::string::npos);
    EXPECT_NE(ui.lastText().find("has occurred in Berkof_Setup"), std::string::npos);
    EXPECT_EQ(m->Counterweight[2], 7);
    EXPECT_EQ(m->Counterweight[4], 7);
}

// The radius is half the link, and the mass is Counterweight / radius. For link 2, radius 2.667 /
// 2 = 1.3335 and Bal_Mass = 0.0123457 / 1.3335.
TEST(DefaultCounterweights, SitAtHalfTheLinkWithTheWholeProductKept) {
    auto m = std::make_unique<Model>();
    m->Link = {0, 2.667f, 1.115f, 2.5f, 2.3f};
    m->Counterweight = {0, 0, 0.0123457f, 0, 3.21987f};
    ScriptedUi ui;
    ASSERT_TRUE(Default_Counterweights(*m, ui));
    for (int k : {2, 4}) {
        EXPECT_EQ(m->Bal_Radius[k], m->Link[k] / 2);
        EXPECT_FLOAT_EQ(m->Bal_Mass[k] * m->Bal_Radius[k], m->Counterweight[k]);
    }
    m->Link[4] = 0;
    m->Bal_Mass[2] = 5;
    EXPECT_FALSE(Default_Counterweights(*m, ui));
    // Link 2 still divides without trouble, but its Bal_Mass stays 5, so a failure on link 4
    // writes nothing for either link.
    EXPECT_EQ(m->Bal_Mass[2], 5);
    EXPECT_NE(ui.lastText().find("Division by zero"), std::string::npos);
}

// Zero counterweight mass must reproduce the unbalanced columns 0 to 6 and all torques exactly.
TEST_F(BalancingRun, CounterweightsOfNoMassLeaveTheForcesAsTheyWere) {
    m->Bal_Mass = {};
    ASSERT_TRUE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
    for (int i = 0; i <= m->N_Steps; ++i) {
        for (int j = 0; j <= 6; ++j) EXPECT_EQ(m->Force_Balcd[i][j], m->Force[i][j]);
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(m->Torque_Balcd[i][j], m->Torque[i][j]);
        // The shaking force is summed again from F12 and F14 in single precision.
        for (int c = 0; c <= 1; ++c) {
            const double size = std::abs(m->Force[i][5][c]) + std::abs(m->Force[i][6][c]);
            EXPECT_NEAR(m->Force_Balcd[i][7][c], m->Force[i][7][c], 1e-6 * size);
        }
    }
}

TEST_F(BalancingRun, TheBalancingPassLeavesTheLinkagesCentreMotionAndMatrixAlone) {
    const auto vel = m->Vel;
    const auto acc = m->Acc;
    ASSERT_TRUE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
    EXPECT_EQ(m->Vel, vel);
    EXPECT_EQ(m->Acc, acc);
    // Berkof_Calc must not solve a matrix of its own.
    EXPECT_EQ(hooks.matrixCalls, 1);  // the dynamics solution's own
}

TEST_F(BalancingRun, OnlyACrankAngleRunIsBalanced) {
    struct Case {
        int calcType;
        const char* message;
    };
    const Case cases[] = {
        {1, "Cannot balance a linkage for one position.\rPlease recalculate for multi-positions."},
        {2, "Cannot balance a linkage for Time Steps.\rPlease recalculate for multi-positions."},
        {4, "Cannot balance a cam- or linkage-driven linkage.\r"},
        {5, "Cannot balance a cam- or linkage-driven linkage.\r"},
    };
    // Seeded values that a refused run must leave untouched.
    m->Balance_Done = true;
    m->Force_Balcd[3][7] = {1, 2};
    for (const Case& c : cases) {
        m->Calc_Type = c.calcType;
        EXPECT_FALSE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
        EXPECT_EQ(ui.lastText(), c.message);
        EXPECT_EQ(ui.messages.back().style, MsgStyle::OkOnly);
        EXPECT_TRUE(m->Balance_Done);
        EXPECT_EQ(m->Force_Balcd[3][7][1], 2);
    }
}

// Zeroing step 5's angles, the counterweight angles and the coupler's CG angle makes the equations
// at step 5 singular. The failure clears both Balance_Done and FFT_Done, even though the run
// before it succeeded.
TEST_F(BalancingRun, ASingularPositionLeavesTheBalanceInvalid) {
    ASSERT_TRUE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
    m->FFT_Done = true;
    m->Theta[5][0] = m->Theta[5][1] = m->Theta[5][2] = 0;
    m->Bal_Ang = {};
    m->CG[3][1] = 0;
    EXPECT_FALSE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
    EXPECT_EQ(ui.lastText(), "Error in Computing Simultaneous Equations at step    5");
    EXPECT_FALSE(m->Balance_Done);
    EXPECT_FALSE(m->FFT_Done);
}

}  // namespace
}  // namespace vantrel::test
