// The dynamics of a run of the kinematic engine: it reads the engine's
// results as the reference solver's (ground angle, unit scaling, circuit),
// so both runs of the same linkage give the same forces and torques.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamics/dynamics_solve.h"
#include "dynamics_fixture.h"
#include "base/angle_constants.h"
#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "model/initialize.h"
#include "model/linkage.h"
#include "model/units.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

struct EngineCase {
    const char* name;
    float groundDeg;
    int units;
    friend void PrintTo(const EngineCase& c, std::ostream* os) { *os << c.name; }
};

class EngineRun : public ::testing::TestWithParam<EngineCase> {};

TEST_P(EngineRun, GivesTheForcesOfTheReferenceRun) {
    auto m = std::make_unique<Model>();
    ScriptedUi ui;
    RecordingHooks hooks;
    Initialize(*m, hooks, ui);  // the default crank-rocker, with mass properties
    if (GetParam().units != m->Units) {
        ASSERT_TRUE(Change_Unit_System(*m, GetParam().units, ui));
    }
    m->Theta1_Deg = GetParam().groundDeg;
    m->Theta1_Rad = static_cast<float>(GetParam().groundDeg * Deg2Rad);
    m->O4x = m->L1 * std::cos(m->Theta1_Rad);
    m->O4y = m->L1 * std::sin(m->Theta1_Rad);
    LoadLinkArray(*m);
    Read_Crank_Inputs(*m, {"0", "360", "5", "10"});
    m->Calc_Type = 3;
    int answer = 0;
    ASSERT_EQ(Calc_Setup(*m, ui, hooks, 3, answer), RunResult::Completed);
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));

    // The same crank angles through the reference solver, on the circuit the engine took.
    auto reference = std::make_unique<Model>(*m);
    ReferenceLinkage link{m->L1, m->L2, m->L3, m->L4, m->Rpa, m->Delta3, -1};
    auto crankAt = [&](int i) { return Crank{m->Theta[i][0] * Deg2Rad - m->Theta1_Rad, m->Omega[i][0], 0}; };
    const double engineCoupler = m->Theta[0][1] * Deg2Rad - m->Theta1_Rad;
    if (std::abs(std::remainder(link.At(crankAt(0).theta).theta3 - engineCoupler, 2 * Pi)) > 1e-3) link.branch = 1;
    for (int i = 0; i <= m->N_Steps; ++i) Store_Position(*reference, i, link, crankAt(i));
    ASSERT_TRUE(Solve_Dynamics(*reference, ui, hooks));

    for (int i = 0; i <= m->N_Steps; ++i) {
        const double size = 1 + std::hypot(reference->Force[i][5][0], reference->Force[i][5][1]);
        for (int j = 0; j < 8; ++j) {
            EXPECT_NEAR(m->Force[i][j][0], reference->Force[i][j][0], 1e-4 * size) << "position " << i;
            EXPECT_NEAR(m->Force[i][j][1], reference->Force[i][j][1], 1e-4 * size) << "position " << i;
        }
        for (int j = 0; j <= 3; ++j)
            EXPECT_NEAR(m->Torque[i][j], reference->Torque[i][j], 1e-4 * size * m->L1) << "position " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, EngineRun,
                         ::testing::Values(EngineCase{"Inches", 0, UnitSystem::InLbS},
                                           EngineCase{"TiltedGround", 30, UnitSystem::InLbS},
                                           EngineCase{"Centimetres", -50, UnitSystem::CmKgS}),
                         [](const ::testing::TestParamInfo<EngineCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrel::test
