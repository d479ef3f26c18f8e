// How a dynamics run behaves as a whole: the two passes, the matrix screen,
// the unit systems, the loads that only the linkage pass applies, and what a
// singular position or an overflow leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dynamics/balancing.h"
#include "dynamics/dynacalc.h"
#include "dynamics/dynamics_solve.h"
#include "dynamics_fixture.h"
#include "kinematics/position.h"
#include "model/units.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

MassTable ownMasses(const Model& m) { return {m.Mass, m.Inertia, m.CG}; }

class DynamicsRun : public ::testing::Test {
protected:
    void SetUp() override {
        m = Stored_Run(Scenario{});
        Set_Mass_Properties(*m);
    }
    std::unique_ptr<Model> m;
    ScriptedUi ui;
    RecordingHooks hooks;
};

TEST_F(DynamicsRun, WithoutMassesEveryForceAndTorqueIsZeroWhileTheCentresStillMove) {
    m->Mass = {};
    m->Inertia = {};
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    for (int i = 0; i <= m->N_Steps; ++i) {
        for (const auto& f : m->Force[i]) {
            EXPECT_EQ(f[0], 0);
            EXPECT_EQ(f[1], 0);
        }
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(m->Torque[i][j], 0);
        EXPECT_GT(std::hypot(m->Acc[i][5][0], m->Acc[i][5][1]), 1);
    }
}

// Where the linkage cannot close the kinematics left no motion; the other
// positions still have their forces, and the user hears once how many were left out.
TEST_F(DynamicsRun, PositionsThatCouldNotBeAssembledAreLeftOutAndCountedOnce) {
    Set_Loads(*m);
    auto whole = std::make_unique<Model>(*m);
    ScriptedUi quiet;
    ASSERT_TRUE(Solve_Dynamics(*whole, quiet, hooks));
    const std::vector<int> unassembled{0, 20, 21, 22, 72};
    int answer = MsgAnswer::Ignore;
    for (int i : unassembled) Noconnect(*m, ui, 0.1f * i, i, 5, answer);
    m->Force[21][5] = {9, 9};  // a stale result of an earlier run
    m->Torque[21][0] = 9;

    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    EXPECT_TRUE(m->Dynamics_Done);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastText().find("5 of the 73 positions"), std::string::npos) << ui.lastText();
    for (int i = 0; i <= m->N_Steps; ++i) {
        const bool left = std::count(unassembled.begin(), unassembled.end(), i) > 0;
        EXPECT_EQ(m->Assembled[i], !left);
        const std::array<float, 2> none{};
        for (int j = 0; j < 8; ++j) EXPECT_EQ(m->Force[i][j], left ? none : whole->Force[i][j]) << i;
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(m->Torque[i][j], left ? 0 : whole->Torque[i][j]) << i;
    }
    // The balancing pass leaves the same positions out without telling again.
    ASSERT_TRUE(Berkof_Setup(*m, ui));
    ASSERT_TRUE(Default_Counterweights(*m, ui));
    ASSERT_TRUE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(m->Torque_Balcd[20][0], 0);
    EXPECT_NE(m->Torque_Balcd[19][0], m->Torque[19][0]);
}

TEST_F(DynamicsRun, CounterweightPassWithoutLoadsSolvesLikeTheLinkagePassButKeepsItsKinematicsToItself) {
    ASSERT_TRUE(Dynacalc(*m, ui, hooks, DynamicsPass::Linkage, ownMasses(*m), m->Force, m->Torque));
    const auto vel = m->Vel;
    const auto acc = m->Acc;
    Set_Loads(*m);
    m->Fx3 = m->Fy3 = 7;
    m->Torque_Imported = true;
    m->Torque_Data.fill(9);
    auto forces = std::make_unique<PointsPerPosition<8>>();
    auto torques = std::make_unique<PerPosition<4>>();
    MassTable elsewhere = ownMasses(*m);
    elsewhere.CG[2] = {0.2f, 2.0f};  // a centre that would move differently

    ASSERT_TRUE(Dynacalc(*m, ui, hooks, DynamicsPass::Counterweights, ownMasses(*m), *forces, *torques));
    for (int i = 0; i <= m->N_Steps; ++i) {
        for (int j = 0; j < 8; ++j) {
            EXPECT_EQ((*forces)[i][j], m->Force[i][j]);
        }
        for (int j = 0; j <= 3; ++j) EXPECT_EQ((*torques)[i][j], m->Torque[i][j]);
    }
    ASSERT_TRUE(Dynacalc(*m, ui, hooks, DynamicsPass::Counterweights, elsewhere, *forces, *torques));
    EXPECT_EQ(m->Vel, vel);
    EXPECT_EQ(m->Acc, acc);
    EXPECT_EQ(hooks.matrixCalls, 1);
}

TEST_F(DynamicsRun, TheMatrixScreenGetsPositionZerosSystemBeforeItIsSolved) {
    m->N_Steps = 0;
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    ASSERT_EQ(hooks.matrixCalls, 1);
    EXPECT_EQ(hooks.A[1][1], 1);  // F12x in link 2's x balance
    EXPECT_EQ(hooks.A[1][9], 0);  // T12 appears in link 2's moment row only
    EXPECT_EQ(hooks.A[3][9], 1);
    for (int row = 1; row <= 9; ++row) {
        if (row != 3) {
            EXPECT_EQ(hooks.A[row][9], 0);
        }
    }
    // Row 1's right-hand side is m2 aG2x, in working units.
    EXPECT_FLOAT_EQ(hooks.B[1], m->Mass[2] * m->Acc[0][6][0]);
}

TEST_F(DynamicsRun, FrictionOnACouplerPointAtRestPointsAlongTheNegativeXAxis) {
    Scenario s;
    s.omega = 0;
    m = Stored_Run(s);
    m->Friction3 = 2;  // massless links: the ground carries the friction alone
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    for (int i = 0; i <= m->N_Steps; ++i) {
        EXPECT_NEAR(m->Force[i][7][0], -2, 1e-5);
        EXPECT_NEAR(m->Force[i][7][1], 0, 1e-5);
    }
}

TEST_F(DynamicsRun, AnImportedTorqueActsOnTheRockerAndLeavesItsOwnTorqueAtZero) {
    m->Inertia[4] = 0;
    m->Ext_Torque[4] = 5;
    m->Torque_Imported = true;
    m->Torque_Steps = m->N_Steps;
    for (int i = 0; i <= m->N_Steps; ++i) m->Torque_Data[i] = static_cast<float>(i) / 10;
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    for (int i = 0; i <= m->N_Steps; ++i) EXPECT_FLOAT_EQ(m->Torque[i][2], static_cast<float>(i) / 10);
    EXPECT_EQ(m->Ext_Torque[4], 0);
}

// The cm system stores points times 100 and the solver works in metres.
TEST(DynamicsUnits, CentimetreResultsScaleThePointsButNotTheForces) {
    Scenario metres;
    metres.units = UnitSystem::MKgS;
    Scenario centimetres = metres;
    centimetres.units = UnitSystem::CmKgS;
    auto inMetres = Stored_Run(metres);
    auto inCentimetres = Stored_Run(centimetres);
    for (Model* m : {inMetres.get(), inCentimetres.get()}) {
        Set_Mass_Properties(*m);
        m->CG[2] = {0.05f, 0};
    }
    ScriptedUi ui;
    RecordingHooks hooks;
    ASSERT_TRUE(Solve_Dynamics(*inMetres, ui, hooks));
    ASSERT_TRUE(Solve_Dynamics(*inCentimetres, ui, hooks));
    for (int i = 0; i <= metres.steps; ++i) {
        EXPECT_NEAR(std::hypot(inCentimetres->Vel[i][3][0], inCentimetres->Vel[i][3][1]), 50, 1e-4);
        for (int j = 0; j < 8; ++j) {
            for (int c = 0; c < 2; ++c) {
                const float f = inMetres->Force[i][j][c];
                EXPECT_NEAR(inCentimetres->Force[i][j][c], f, 1e-5 * (1 + std::abs(f)));
            }
        }
    }
}

// All three links along the ground line: nothing resists a push along it.
void makeCollinear(Model& m, int i) {
    m.Theta[i][0] = m.Theta[i][1] = m.Theta[i][2] = 0;
    for (int k = 2; k <= 4; ++k) m.CG[k][1] = 0;
}

TEST_F(DynamicsRun, ASingularPositionIsReportedAndStopsTheRunThere) {
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    const auto before = m->Force;
    makeCollinear(*m, 9);

    EXPECT_FALSE(Solve_Dynamics(*m, ui, hooks));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text.rfind("There is a zero value on diagonal in column ", 0), 0u);
    EXPECT_EQ(ui.messages[1].text, "Error in Computing Simultaneous Equations at step    9");
    EXPECT_EQ(ui.messages[1].style, MsgStyle::Question);
    EXPECT_NE(m->Force[8], before[8]);
    for (int i = 9; i <= m->N_Steps; ++i) EXPECT_EQ(m->Force[i], before[i]);
    EXPECT_FALSE(m->Dynamics_Done);
    EXPECT_FALSE(m->Saved);
    // Each Solve had the screens drop the solution before; the status shows none.
    EXPECT_EQ(hooks.resultsDiscarded, 2);
    EXPECT_FALSE(hooks.statusShowsDynamics);
}

TEST_F(DynamicsRun, AnOverflowIsReportedUnderDynacalc) {
    m->Mass[3] = 3e38f;
    EXPECT_FALSE(Solve_Dynamics(*m, ui, hooks));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.lastText().find("Overflow"), std::string::npos);
    EXPECT_NE(ui.lastText().find("has occurred in Dynacalc"), std::string::npos);
    EXPECT_FALSE(m->Dynamics_Done);
}

TEST_F(DynamicsRun, ASolvedRunIsValidAndMakesBalanceAndSpectrumStale) {
    m->Balance_Done = true;
    m->FFT_Done = true;
    m->FFT_Out[3][2] = 1;
    m->Saved = true;
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    EXPECT_TRUE(m->Dynamics_Done);
    EXPECT_FALSE(m->Balance_Done);
    EXPECT_FALSE(m->FFT_Done);
    EXPECT_EQ(m->FFT_Out[3][2], 0);
    EXPECT_FALSE(m->Saved);
    EXPECT_EQ(hooks.resultsDiscarded, 1);
    EXPECT_TRUE(hooks.statusShowsDynamics);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vantrel::test
