// The kinetostatic solution checked by independent means: differences of the
// centres' positions, the power balance, the sequential solution by moments
// about O4 and A, the angular momentum about O2, a crank-only mass and a
// static case by virtual work.
#include "dynamics/dynacalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dynamics/balancing.h"
#include "dynamics/dynamics_solve.h"
#include "case_name.h"
#include "dynamics_fixture.h"
#include "model/units.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

constexpr double Deg = std::numbers::pi / 180;

// What the checks need of one position, from the reference solver alone.
struct Reference {
    std::array<AngularMotion, 5> link;
    std::array<Motion, 5> centre;
    Motion Q3, Q4, P;  // load points of links 3 and 4, coupler point
    Point A;
};

Reference referenceAt(const ReferenceLinkage& link, const Model& m, Crank c) {
    using Pose = ReferenceLinkage::Pose;
    const Point O4{link.L1, 0};
    Reference r;
    for (int k = 2; k <= 4; ++k) {
        r.link[k] = link.Angle(k, c);
        r.centre[k] = link.Centre(k, m.CG[k][0], m.CG[k][1], c);
    }
    r.Q3 = link.Of(
        [&](const Pose& p) {
            return p.A + polar(m.CG[3][0], p.theta3 + m.CG[3][1]) + polar(m.Force_Dist3, p.theta3 + m.ForceP_Ang3 * Deg);
        },
        c);
    r.Q4 = link.Of(
        [&](const Pose& p) {
            return O4 + polar(m.CG[4][0], p.theta4 + m.CG[4][1]) + polar(m.Force_Dist4, p.theta4 + m.ForceP_Ang4 * Deg);
        },
        c);
    r.P = link.Of([](const Pose& p) { return p.P; }, c);
    r.A = link.At(c.theta).A;
    return r;
}

Reference referenceAt(const Scenario& s, const Model& m, int i) { return referenceAt(s.link, m, s.CrankAt(i)); }

// The typed direction is global; the solver's frame is turned by the ground angle.
Point externalForce(const Model& m, int k, const Scenario& s) {
    return polar(m.Force_Mag[k], m.Force_Ang[k] * Deg - s.theta1);
}

Point friction(const Model& m, const Reference& r) {
    const double speed = std::hypot(r.P.vel.x, r.P.vel.y);
    return speed == 0 ? Point{-m.Friction3, 0} : (-m.Friction3 / speed) * r.P.vel;
}

Point stored(const std::array<float, 2>& v) { return {v[0], v[1]}; }

void expectNear(Point actual, Point expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class DynacalcRuns : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        m = Stored_Run(GetParam());
        Set_Mass_Properties(*m);
        Set_Loads(*m);
        ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    }
    std::unique_ptr<Model> m;
    ScriptedUi ui;
    RecordingHooks hooks;
};

TEST_P(DynacalcRuns, CentreOfGravityMotionIsTheDerivativeOfItsPosition) {
    const double scale = Length_Scale(m->Units);
    for (int i = 0; i <= m->N_Steps; ++i) {
        const Reference r = referenceAt(GetParam(), *m, i);
        const double tolerance = 2e-5 * scale * (1 + std::hypot(r.centre[3].acc.x, r.centre[3].acc.y));
        expectNear(stored(m->Vel[i][3]), scale * r.centre[2].vel, tolerance);
        expectNear(stored(m->Vel[i][4]), scale * r.centre[4].vel, tolerance);
        expectNear(stored(m->Vel[i][5]), scale * r.centre[3].vel, tolerance);
        expectNear(stored(m->Acc[i][5]), scale * r.centre[3].acc, tolerance);
        expectNear(stored(m->Acc[i][6]), scale * r.centre[2].acc, tolerance);
        expectNear(stored(m->Acc[i][7]), scale * r.centre[4].acc, tolerance);
    }
}

TEST_P(DynacalcRuns, DrivingPowerAndLoadPowerEqualTheRateOfKineticEnergy) {
    for (int i = 0; i <= m->N_Steps; ++i) {
        const Reference r = referenceAt(GetParam(), *m, i);
        const Point F3 = externalForce(*m, 3, GetParam()), F4 = externalForce(*m, 4, GetParam());
        const double loads[] = {dot(F3, r.Q3.vel), dot(F4, r.Q4.vel), m->Ext_Torque[3] * r.link[3].omega,
                                m->Ext_Torque[4] * r.link[4].omega, dot(friction(*m, r), r.P.vel)};
        double inputPower = m->Torque[i][0] * r.link[2].omega, size = std::abs(inputPower);
        for (double p : loads) inputPower += p, size += std::abs(p);
        double kineticRate = 0;
        for (int k = 2; k <= 4; ++k) {
            const double translation = m->Mass[k] * dot(r.centre[k].acc, r.centre[k].vel);
            const double rotation = m->Inertia[k] * r.link[k].alpha * r.link[k].omega;
            kineticRate += translation + rotation;
            size += std::abs(translation) + std::abs(rotation);
        }
        EXPECT_NEAR(inputPower, kineticRate, 2e-5 * size) << "position " << i;
    }
}

// Moments about O4 on the rocker and about A on the coupler hold only F43;
// the other pins follow from the force balances, and T12 from the crank's
// moments about O2.
TEST_P(DynacalcRuns, SequentialSolutionByMomentsAboutO4AndAEqualsTheNineEquations) {
    const Point O4{GetParam().link.L1, 0};
    for (int i = 0; i <= m->N_Steps; ++i) {
        const Reference r = referenceAt(GetParam(), *m, i);
        const Crank c = GetParam().CrankAt(i);
        const auto pose = GetParam().link.At(c.theta);
        const Point F3 = externalForce(*m, 3, GetParam()), F4 = externalForce(*m, 4, GetParam());
        const Point Ff = friction(*m, r);
        const Point ma2 = m->Mass[2] * r.centre[2].acc, ma3 = m->Mass[3] * r.centre[3].acc,
                    ma4 = m->Mass[4] * r.centre[4].acc;

        // Rocker about O4: (B - O4) x (-F43) + (Q4 - O4) x F4 + T4 = I4 a4 + (G4 - O4) x m4 aG4.
        const Point R = pose.B - O4;
        const double rockerRhs = m->Inertia[4] * r.link[4].alpha + cross(r.centre[4].pos - O4, ma4) -
                                 cross(r.Q4.pos - O4, F4) - m->Ext_Torque[4];
        // Coupler about A: (B - A) x F43 + (Q3 - A) x F3 + (P - A) x Ff + T3 = I3 a3 + (G3 - A) x m3 aG3.
        const Point S = pose.B - pose.A;
        const double couplerRhs = m->Inertia[3] * r.link[3].alpha + cross(r.centre[3].pos - pose.A, ma3) -
                                  cross(r.Q3.pos - pose.A, F3) - cross(r.P.pos - pose.A, Ff) - m->Ext_Torque[3];
        // R.y F43x - R.x F43y = rockerRhs;  -S.y F43x + S.x F43y = couplerRhs.
        const double det = R.y * S.x - R.x * S.y;
        const Point F43{(rockerRhs * S.x + R.x * couplerRhs) / det, (R.y * couplerRhs + S.y * rockerRhs) / det};
        const Point F14 = ma4 - F4 + F43;
        const Point F32 = F43 + F3 + Ff - ma3;
        const Point F12 = ma2 - F32;
        const double T12 = m->Inertia[2] * r.link[2].alpha + cross(r.centre[2].pos, ma2) - cross(pose.A, F32);

        const double tolerance = 1e-4 * (1 + std::hypot(F43.x, F43.y) + std::hypot(F12.x, F12.y));
        expectNear(stored(m->Force[i][1]), F43, tolerance);
        expectNear(stored(m->Force[i][6]), F14, tolerance);
        expectNear(stored(m->Force[i][0]), F32, tolerance);
        expectNear(stored(m->Force[i][5]), F12, tolerance);
        EXPECT_NEAR(m->Torque[i][0], T12, tolerance * GetParam().link.L2) << "position " << i;
    }
}

// The ground carries what the moving links' momentum and the loads do not:
// shaking force = loads - sum m aG, shaking moment about O2 = load moments - dH/dt.
TEST_P(DynacalcRuns, ShakingForceAndMomentBalanceTheMomentumOfTheLinks) {
    for (int i = 0; i <= m->N_Steps; ++i) {
        const Reference r = referenceAt(GetParam(), *m, i);
        const Point F3 = externalForce(*m, 3, GetParam()), F4 = externalForce(*m, 4, GetParam());
        const Point Ff = friction(*m, r);
        Point force = F3 + F4 + Ff;
        double moment = cross(r.Q3.pos, F3) + cross(r.Q4.pos, F4) + cross(r.P.pos, Ff) + m->Ext_Torque[3] +
                        m->Ext_Torque[4];
        double size = std::abs(moment);
        for (int k = 2; k <= 4; ++k) {
            const Point ma = m->Mass[k] * r.centre[k].acc;
            force = force - ma;
            const double dH = cross(r.centre[k].pos, ma) + m->Inertia[k] * r.link[k].alpha;
            moment -= dH;
            size += std::abs(dH);
        }
        expectNear(stored(m->Force[i][7]), force, 1e-4 * (1 + std::hypot(force.x, force.y)));
        EXPECT_NEAR(m->Torque[i][3], moment, 1e-4 * (1 + size)) << "position " << i;
    }
}

// Each link's own columns: the d'Alembert force -m aG, and the torque of the
// link's inertia and loads about its centre of gravity (external torque, the
// moment of the external force and of the friction force at P).
TEST_P(DynacalcRuns, InertiaForcesAndLinkTorquesAreEachLinksOwnTerms) {
    for (int i = 0; i <= m->N_Steps; ++i) {
        const Reference r = referenceAt(GetParam(), *m, i);
        const Point F3 = externalForce(*m, 3, GetParam()), F4 = externalForce(*m, 4, GetParam());
        const double tolerance = 1e-4 * (1 + m->Mass[3] * std::hypot(r.centre[3].acc.x, r.centre[3].acc.y));
        expectNear(stored(m->Force[i][3]), -m->Mass[2] * r.centre[2].acc, tolerance);
        expectNear(stored(m->Force[i][2]), -m->Mass[3] * r.centre[3].acc, tolerance);
        expectNear(stored(m->Force[i][4]), -m->Mass[4] * r.centre[4].acc, tolerance);
        const double link3 = -m->Inertia[3] * r.link[3].alpha + m->Ext_Torque[3] +
                             cross(r.Q3.pos - r.centre[3].pos, F3) + cross(r.P.pos - r.centre[3].pos, friction(*m, r));
        const double link4 =
            -m->Inertia[4] * r.link[4].alpha + m->Ext_Torque[4] + cross(r.Q4.pos - r.centre[4].pos, F4);
        EXPECT_NEAR(m->Torque[i][1], link3, tolerance) << "position " << i;
        EXPECT_NEAR(m->Torque[i][2], link4, tolerance) << "position " << i;
    }
}

// --- The balanced linkage: counterweights at Bal_Radius, Bal_Ang on links 2
// and 4, each a body whose inertia about its own centre is m r^2.

struct Counterweight {
    double mass, inertia;
    Motion motion;
};

Counterweight counterweightAt(const Model& m, const Scenario& s, int k, int i) {
    const double r = m.Bal_Radius[k];
    return {m.Bal_Mass[k], m.Bal_Mass[k] * r * r, s.link.Centre(k, r, m.Bal_Ang[k], s.CrankAt(i))};
}

class BalancedRuns : public DynacalcRuns {
protected:
    void SetUp() override {
        DynacalcRuns::SetUp();
        ASSERT_TRUE(Berkof_Setup(*m, ui));
        ASSERT_TRUE(Default_Counterweights(*m, ui));
        ASSERT_TRUE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
    }
};

// The balanced driving torque supplies what the loads do not towards the
// rate of kinetic energy of the links and the counterweights.
TEST_P(BalancedRuns, DrivingPowerEqualsTheRateOfKineticEnergyWithTheCounterweights) {
    for (int i = 0; i <= m->N_Steps; ++i) {
        const Reference r = referenceAt(GetParam(), *m, i);
        const Point F3 = externalForce(*m, 3, GetParam()), F4 = externalForce(*m, 4, GetParam());
        double power = m->Torque_Balcd[i][0] * r.link[2].omega + dot(F3, r.Q3.vel) + dot(F4, r.Q4.vel) +
                       m->Ext_Torque[3] * r.link[3].omega + m->Ext_Torque[4] * r.link[4].omega +
                       dot(friction(*m, r), r.P.vel);
        double kineticRate = 0, size = std::abs(power);
        for (int k = 2; k <= 4; ++k) {
            kineticRate += m->Mass[k] * dot(r.centre[k].acc, r.centre[k].vel) +
                           m->Inertia[k] * r.link[k].alpha * r.link[k].omega;
            size += std::abs(m->Mass[k] * dot(r.centre[k].acc, r.centre[k].vel));
        }
        for (int k : {2, 4}) {
            const Counterweight c = counterweightAt(*m, GetParam(), k, i);
            kineticRate += c.mass * dot(c.motion.acc, c.motion.vel) + c.inertia * r.link[k].alpha * r.link[k].omega;
            size += std::abs(c.mass * dot(c.motion.acc, c.motion.vel));
        }
        EXPECT_NEAR(power, kineticRate, 2e-5 * size) << "position " << i;
    }
}

// The balanced shaking moment about O2 is the loads' moment less the rate of
// angular momentum of the links and the counterweights.
TEST_P(BalancedRuns, ShakingMomentBalancesTheMomentumWithTheCounterweights) {
    for (int i = 0; i <= m->N_Steps; ++i) {
        const Reference r = referenceAt(GetParam(), *m, i);
        const Point F3 = externalForce(*m, 3, GetParam()), F4 = externalForce(*m, 4, GetParam());
        double moment = cross(r.Q3.pos, F3) + cross(r.Q4.pos, F4) + cross(r.P.pos, friction(*m, r)) +
                        m->Ext_Torque[3] + m->Ext_Torque[4];
        double size = std::abs(moment);
        const auto lose = [&](double mass, double inertia, const Motion& centre, double alpha) {
            const double dH = cross(centre.pos, mass * centre.acc) + inertia * alpha;
            moment -= dH;
            size += std::abs(dH);
        };
        for (int k = 2; k <= 4; ++k) lose(m->Mass[k], m->Inertia[k], r.centre[k], r.link[k].alpha);
        for (int k : {2, 4}) {
            const Counterweight c = counterweightAt(*m, GetParam(), k, i);
            lose(c.mass, c.inertia, c.motion, r.link[k].alpha);
        }
        EXPECT_NEAR(m->Torque_Balcd[i][3], moment, 1e-4 * (1 + size)) << "position " << i;
    }
}

// The counterweights add their own d'Alembert force to links 2 and 4 and
// their inertia to link 4's torque; the coupler carries none.
TEST_P(BalancedRuns, InertiaForcesAndLinkTorquesGainTheCounterweightsOwn) {
    for (int i = 0; i <= m->N_Steps; ++i) {
        const Reference r = referenceAt(GetParam(), *m, i);
        const Counterweight c2 = counterweightAt(*m, GetParam(), 2, i), c4 = counterweightAt(*m, GetParam(), 4, i);
        const double tolerance = 1e-4 * (1 + c4.mass * std::hypot(c4.motion.acc.x, c4.motion.acc.y));
        expectNear(stored(m->Force_Balcd[i][3]), -m->Mass[2] * r.centre[2].acc - c2.mass * c2.motion.acc, tolerance);
        expectNear(stored(m->Force_Balcd[i][4]), -m->Mass[4] * r.centre[4].acc - c4.mass * c4.motion.acc, tolerance);
        expectNear(stored(m->Force_Balcd[i][2]), stored(m->Force[i][2]), tolerance);
        EXPECT_NEAR(m->Torque_Balcd[i][1], m->Torque[i][1], tolerance) << "position " << i;
        EXPECT_NEAR(m->Torque_Balcd[i][2], m->Torque[i][2] - c4.inertia * r.link[4].alpha, tolerance)
            << "position " << i;
    }
}

Scenario tilted() {
    Scenario s;
    s.name = "tilted ground and crank acceleration";
    s.theta1 = 0.5;
    s.omega = -7;
    s.alpha = 25;
    return s;
}
Scenario centimetres() {
    Scenario s;
    s.name = "centimetres";
    s.theta1 = -0.3;
    s.omega = 4;
    s.alpha = -3;
    s.units = UnitSystem::CmKgS;
    return s;
}
Scenario crossed() {
    Scenario s;
    s.name = "crossed circuit";
    s.link.branch = +1;
    s.theta1 = 0.2;
    s.omega = 6;
    return s;
}

std::string scenarioName(const ::testing::TestParamInfo<Scenario>& info) { return CaseName(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Runs, DynacalcRuns, ::testing::Values(Scenario{}, tilted(), centimetres(), crossed()),
                         scenarioName);
INSTANTIATE_TEST_SUITE_P(Runs, BalancedRuns, ::testing::Values(Scenario{}, tilted(), centimetres(), crossed()),
                         scenarioName);

TEST(Dynacalc, MassOnTheCrankAloneShakesWithItsCentripetalForceAndNeedsNoTorque) {
    auto m = Stored_Run(Scenario{});
    m->Mass[2] = 2.5f;
    m->CG[2] = {0.4f, 0.6f};
    ScriptedUi ui;
    RecordingHooks hooks;
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    for (int i = 0; i <= m->N_Steps; ++i) {
        EXPECT_NEAR(std::hypot(m->Force[i][7][0], m->Force[i][7][1]), 2.5 * 10 * 10 * 0.4, 1e-4);
        EXPECT_NEAR(m->Torque[i][0], 0, 1e-5);
        EXPECT_NEAR(m->Torque[i][3], 0, 1e-5);
    }
}

// At rest the driving torque does no work against the loads in any virtual
// displacement: T12 = -(F3 dQ3 + F4 dQ4 + T3 dtheta3 + T4 dtheta4) / dtheta2.
TEST(Dynacalc, StaticDrivingTorqueFollowsFromVirtualWork) {
    Scenario s;
    s.omega = 0;
    auto m = Stored_Run(s);
    Set_Mass_Properties(*m);
    Set_Loads(*m);
    m->Friction3 = 0;
    ScriptedUi ui;
    RecordingHooks hooks;
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    for (int i = 0; i <= m->N_Steps; ++i) {
        // Velocities at unit crank speed are the derivatives by the crank angle.
        const Reference d = referenceAt(s.link, *m, {s.CrankAt(i).theta, 1, 0});
        const double work = dot(externalForce(*m, 3, s), d.Q3.vel) + dot(externalForce(*m, 4, s), d.Q4.vel) +
                            m->Ext_Torque[3] * d.link[3].omega + m->Ext_Torque[4] * d.link[4].omega;
        EXPECT_NEAR(m->Torque[i][0], -work, 1e-4 * (1 + std::abs(work))) << "position " << i;
    }
}

}  // namespace
}  // namespace vantrel::test
