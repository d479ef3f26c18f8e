// Newton's and Euler's equations of each moving link at one position. Every
// moment is taken about the link's centre of gravity, so a link's row reads
// sum of forces = m a_G and sum of moments = I alpha.
#include "dynamics/dynamics_equations.h"

#include <cmath>

#include "base/angle_constants.h"
#include "base/math.h"
#include "model/units.h"

namespace vantrel {

namespace {

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
Vec2 operator*(double s, Vec2 a) { return {s * a.x, s * a.y}; }

Vec2 polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

// The vector turned a quarter turn counter-clockwise: omega x r in the plane.
Vec2 perp(Vec2 r) { return {-r.y, r.x}; }

double cross(Vec2 r, Vec2 f) { return r.x * f.y - r.y * f.x; }

// Writes one link's three rows: x force, y force, moment about its centre of
// gravity. A pin force enters with sign +1 when the unknown acts on the link
// and -1 when the link feels its reaction.
class LinkRows {
public:
    LinkRows(EquationSystem& s, int firstRow) : s_(s), row_(firstRow) {}

    void force(Unknown unknownX, double sign, Vec2 arm) {
        s_.A[row_][unknownX] += sign;
        s_.A[row_ + 1][unknownX + 1] += sign;
        // Moment of (Fx, Fy) at arm r: r.x Fy - r.y Fx.
        s_.A[row_ + 2][unknownX] += -sign * arm.y;
        s_.A[row_ + 2][unknownX + 1] += sign * arm.x;
    }
    void torque(Unknown t) { s_.A[row_ + 2][t] += 1; }
    void rhs(Vec2 force, double moment) {
        s_.B[row_] = force.x;
        s_.B[row_ + 1] = force.y;
        s_.B[row_ + 2] = moment;
    }

private:
    EquationSystem& s_;
    int row_;
};

}  // namespace

PositionMotion Motion_At(const Model& m, int i) {
    PositionMotion p;
    for (int k = 2; k <= 4; ++k) {
        p.theta[k] = m.Theta[i][k - 2] * Deg2Rad - m.Theta1_Rad;
        p.omega[k] = m.Omega[i][k - 2];
        p.alpha[k] = m.Alpha[i][k - 2];
    }
    const double toMetres = 1.0 / Length_Scale(m.Units);
    p.velA = {m.Vel[i][0][0] * toMetres, m.Vel[i][0][1] * toMetres};
    p.accA = {m.Acc[i][0][0] * toMetres, m.Acc[i][0][1] * toMetres};
    p.velP = {m.Vel[i][2][0], m.Vel[i][2][1]};
    p.L1 = m.L1;
    p.L2 = m.L2;
    p.L3 = m.L3;
    p.L4 = m.L4;
    p.Rpa = m.Rpa;
    p.Delta3 = m.Delta3;
    return p;
}

CentreMotion Centre_Motion(const PositionMotion& p, const MassTable& masses) {
    CentreMotion g;
    const Vec2 fixedPivot{};
    for (int k = 2; k <= 4; ++k) {
        const Vec2 r = polar(masses.CG[k][0], p.theta[k] + masses.CG[k][1]);
        g.offset[k] = r;
        const Vec2 pivotVel = k == 3 ? p.velA : fixedPivot;
        const Vec2 pivotAcc = k == 3 ? p.accA : fixedPivot;
        const double w = p.omega[k];
        g.vel[k] = pivotVel + w * perp(r);
        g.acc[k] = pivotAcc - (w * w) * r + p.alpha[k] * perp(r);
    }
    return g;
}

ExternalLoads Loads_At(const Model& m, int i, const PositionMotion& p, const CentreMotion& g) {
    ExternalLoads loads;
    loads.force3 = {m.Fx3, m.Fy3};
    loads.force4 = {m.Fx4, m.Fy4};
    loads.moment3 = cross(polar(m.Force_Dist3, p.theta[3] + m.ForceP_Ang3 * Deg2Rad), loads.force3);
    loads.moment4 = cross(polar(m.Force_Dist4, p.theta[4] + m.ForceP_Ang4 * Deg2Rad), loads.force4);
    loads.torque3 = m.Ext_Torque[3];
    loads.torque4 = m.Torque_Imported ? m.Torque_Data[i] : m.Ext_Torque[4];

    // Against P's velocity; along -x when P is at rest. It acts at P, so it
    // also turns the coupler about its centre of gravity.
    const double direction = (Atan2D(p.velP.x, p.velP.y) + 180) * Deg2Rad;
    loads.friction = polar(m.Friction3, direction);
    const Vec2 pointFromCentre = polar(p.Rpa, p.theta[3] + p.Delta3) - g.offset[3];
    loads.frictionMoment = cross(pointFromCentre, loads.friction);
    return loads;
}

EquationSystem Assemble_Equations(const PositionMotion& p, const CentreMotion& g, const MassTable& masses,
                                  const ExternalLoads& loads) {
    const Vec2 g2 = g.offset[2], g3 = g.offset[3], g4 = g.offset[4];
    const Vec2 crank = polar(p.L2, p.theta[2]);    // O2 to A
    const Vec2 coupler = polar(p.L3, p.theta[3]);  // A to B
    const Vec2 rocker = polar(p.L4, p.theta[4]);   // O4 to B

    // Moment arms run from the centre of gravity: -g to the link's first
    // pivot, (pin - g) to its other pin.
    EquationSystem s;
    LinkRows link2(s, 1);
    link2.force(F12x, +1, -g2);
    link2.force(F32x, +1, crank - g2);
    link2.torque(T12);
    link2.rhs(masses.Mass[2] * g.acc[2], masses.Inertia[2] * p.alpha[2]);

    LinkRows link3(s, 4);
    link3.force(F32x, -1, -g3);
    link3.force(F43x, +1, coupler - g3);
    link3.rhs(masses.Mass[3] * g.acc[3] - loads.force3 - loads.friction,
              masses.Inertia[3] * p.alpha[3] - loads.torque3 - loads.moment3 - loads.frictionMoment);

    LinkRows link4(s, 7);
    link4.force(F43x, -1, rocker - g4);
    link4.force(F14x, +1, -g4);
    link4.rhs(masses.Mass[4] * g.acc[4] - loads.force4,
              masses.Inertia[4] * p.alpha[4] - loads.torque4 - loads.moment4);
    return s;
}

PinForces Pin_Forces(const std::array<double, 10>& x) {
    return {{x[F12x], x[F12y]}, {x[F32x], x[F32y]}, {x[F43x], x[F43y]}, {x[F14x], x[F14y]}, x[T12]};
}

PositionResults Results(const PinForces& f, const PositionMotion& p, const CentreMotion& g,
                        const MassTable& masses, const ExternalLoads& loads) {
    PositionResults r;
    r.force[0] = f.F32;
    r.force[1] = f.F43;
    r.force[2] = -(masses.Mass[3] * g.acc[3]);
    r.force[3] = -(masses.Mass[2] * g.acc[2]);
    r.force[4] = -(masses.Mass[4] * g.acc[4]);
    r.force[5] = f.F12;
    r.force[6] = f.F14;
    r.force[7] = -(f.F12 + f.F14);
    r.torque[0] = f.T12;
    r.torque[1] = -masses.Inertia[3] * p.alpha[3] + loads.torque3 + loads.moment3 + loads.frictionMoment;
    r.torque[2] = -masses.Inertia[4] * p.alpha[4] + loads.torque4 + loads.moment4;
    // The ground feels -T12 at O2 and -F14 at O4 = (L1, 0); -F12 acts at O2 itself.
    r.torque[3] = -f.T12 - p.L1 * f.F14.y;
    return r;
}

}  // namespace vantrel
