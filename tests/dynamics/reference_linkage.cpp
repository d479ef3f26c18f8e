// Central differences with a step of 1e-4 rad: truncation and cancellation
// errors both stay near 1e-8 of the values, far below single precision.
#include "reference_linkage.h"

#include <cmath>
#include <numbers>

#include "base/angle_constants.h"
#include "model/units.h"

namespace vantrel::test {

// Plain 2D vector arithmetic; cross gives the z component of the product, positive when b lies
// counter-clockwise of a.
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double s, Point a) { return {s * a.x, s * a.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

namespace {

constexpr double h = 1e-4;

// Brings an angle difference into [-π, π], so an atan2 result that jumps across ±π between
// neighbouring crank angles still gives a small difference: 3.14 and -3.14 give about 0.003, not
// -6.28.
double wrapped(double angle) { return std::remainder(angle, 2 * std::numbers::pi); }

}  // namespace

ReferenceLinkage::Pose ReferenceLinkage::At(double theta2) const {
    Pose p;
    p.theta2 = theta2;
    p.A = polar(L2, theta2);
    const Point toO4 = Point{L1, 0} - p.A;
    const double d = std::hypot(toO4.x, toO4.y);
    // The law of cosines in triangle A, B, O4 gives the angle at A between AO4 and AB; if d lies
    // outside |L3 - L4| to L3 + L4 the argument leaves [-1, 1] and acos yields NaN.
    const double apex = std::acos((L3 * L3 + d * d - L4 * L4) / (2 * L3 * d));
    p.theta3 = std::atan2(toO4.y, toO4.x) + branch * apex;
    p.B = p.A + polar(L3, p.theta3);
    p.theta4 = std::atan2(p.B.y, p.B.x - L1);
    p.P = p.A + polar(Rpa, p.theta3 + Delta3);
    return p;
}

AngularMotion ReferenceLinkage::Angle(int k, Crank c) const {
    auto angle = [&](double theta2) {
        const Pose p = At(theta2);
        return k == 2 ? p.theta2 : k == 3 ? p.theta3 : p.theta4;
    };
    const double a0 = angle(c.theta);
    const double plus = wrapped(angle(c.theta + h) - a0), minus = wrapped(angle(c.theta - h) - a0);
    // The differences already subtract a0, so plus + minus is a(+h) - 2 a0 + a(-h); the chain rule
    // then gives omega = a' ω and alpha = a'' ω² + a' α. For link 2, a' is 1 and a'' is 0, which
    // returns the crank's own omega and alpha.
    const double first = (plus - minus) / (2 * h), second = (plus + minus) / (h * h);
    return {a0, first * c.omega, second * c.omega * c.omega + first * c.alpha};
}

Motion ReferenceLinkage::Of(const std::function<Point(const Pose&)>& point, Crank c) const {
    const Point x0 = point(At(c.theta)), plus = point(At(c.theta + h)), minus = point(At(c.theta - h));
    const Point first = (1 / (2 * h)) * (plus - minus);
    // Points need no wrapping, so the second difference is taken directly, with the same chain
    // rule as Angle.
    const Point second = (1 / (h * h)) * (plus - 2 * x0 + minus);
    return {x0, c.omega * first, (c.omega * c.omega) * second + c.alpha * first};
}

Motion ReferenceLinkage::Centre(int k, double r, double phi, Crank c) const {
    return Of(
        [&](const Pose& p) {
            // Link 2 is measured from O2, link 3 from A along the coupler line, and link 4 from
            // O4, each at angle phi off its link.
            switch (k) {
            case 2: return polar(r, p.theta2 + phi);
            case 3: return p.A + polar(r, p.theta3 + phi);
            default: return Point{L1, 0} + polar(r, p.theta4 + phi);
            }
        },
        c);
}

void Store_Position(Model& m, int i, const ReferenceLinkage& link, Crank c) {
    m.L1 = static_cast<float>(link.L1);
    m.L2 = static_cast<float>(link.L2);
    m.L3 = static_cast<float>(link.L3);
    m.L4 = static_cast<float>(link.L4);
    m.Rpa = static_cast<float>(link.Rpa);
    m.Delta3 = static_cast<float>(link.Delta3);
    for (int k = 2; k <= 4; ++k) {
        const AngularMotion a = link.Angle(k, c);
        // Columns 0 to 2 hold links 2 to 4; only the angles get the ground angle added, while the
        // points below stay in the ground-link frame.
        m.Theta[i][k - 2] = static_cast<float>((a.angle + m.Theta1_Rad) * Rad2Deg);
        m.Omega[i][k - 2] = static_cast<float>(a.omega);
        m.Alpha[i][k - 2] = static_cast<float>(a.alpha);
    }
    const double scale = Length_Scale(m.Units);
    auto store = [&](int column, const Motion& motion) {
        m.Pos[i][column] = {static_cast<float>(motion.pos.x * scale), static_cast<float>(motion.pos.y * scale)};
        m.Vel[i][column] = {static_cast<float>(motion.vel.x * scale), static_cast<float>(motion.vel.y * scale)};
        m.Acc[i][column] = {static_cast<float>(motion.acc.x * scale), static_cast<float>(motion.acc.y * scale)};
    };
    // The length factor scales every point column: 0 for A, 1 for B, 2 for P; angular rates stay
    // unscaled.
    store(0, link.Of([](const ReferenceLinkage::Pose& p) { return p.A; }, c));
    store(1, link.Of([](const ReferenceLinkage::Pose& p) { return p.B; }, c));
    store(2, link.Of([](const ReferenceLinkage::Pose& p) { return p.P; }, c));
    m.Assembled[i] = true;
}

}  // namespace vantrel::test
