// The shared run of the dynamics tests; values chosen so that every term of
// the equations is of a similar size.
#include "dynamics_fixture.h"

#include <cmath>
#include <numbers>

#include "base/angle_constants.h"
#include "model/linkage.h"
#include "model/units.h"

namespace vantrel::test {

// Start at 0.3 rad; t is the time to turn i steps at |omega|, so with omega 10 and 72 steps
// position 1 has t ≈ 0.00873 s and angle ≈ 0.387, and a negative omega turns back from 0.3.
Crank Scenario::CrankAt(int i) const {
    const double step = 2 * std::numbers::pi / steps;
    if (omega == 0) return {0.3 + i * step, 0, 0};
    const double t = i * step / std::abs(omega);
    return {0.3 + omega * t + alpha * t * t / 2, omega + alpha * t, alpha};
}

std::unique_ptr<Model> Stored_Run(const Scenario& s) {
    auto m = std::make_unique<Model>();
    // Units and Theta1_Rad must be set before the loop, since Store_Position scales lengths by the
    // unit system and adds Theta1_Rad to each stored angle.
    Select_Unit_System(*m, s.units);
    m->Theta1_Rad = static_cast<float>(s.theta1);
    m->Theta1_Deg = static_cast<float>(s.theta1 * Rad2Deg);
    m->Calc_Type = 3;
    m->N_Steps = s.steps;
    // Inclusive bound: 73 positions for the default 72 steps.
    for (int i = 0; i <= s.steps; ++i) Store_Position(*m, i, s.link, s.CrankAt(i));
    m->O4x = static_cast<float>(s.link.L1 * std::cos(s.theta1));
    m->O4y = static_cast<float>(s.link.L1 * std::sin(s.theta1));
    LoadLinkArray(*m);
    m->Delta_Theta = static_cast<float>(2 * std::numbers::pi / s.steps);
    return m;
}

void Set_Mass_Properties(Model& m) {
    // Indexes 0 and 1 stay empty; only links 2 to 4 carry mass and inertia.
    m.Mass = {0, 0, 2.0f, 3.0f, 4.0f};
    m.Inertia = {0, 0, 0.3f, 1.2f, 0.8f};
    m.CG[2] = {0.5f, 0.35f};
    m.CG[3] = {1.2f, -0.52f};
    m.CG[4] = {1.1f, 0.26f};
}

void Set_Loads(Model& m) {
    m.Force_Mag[3] = 5;
    m.Force_Ang[3] = 40;
    m.Force_Dist3 = 0.4f;
    m.ForceP_Ang3 = 60;
    m.Force_Mag[4] = 3;
    m.Force_Ang[4] = -120;
    m.Force_Dist4 = 0.5f;
    m.ForceP_Ang4 = -45;
    m.Ext_Torque[3] = 1.5f;
    m.Ext_Torque[4] = -2;
    m.Friction3 = 0.7f;
}

}  // namespace vantrel::test
