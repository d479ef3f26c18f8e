// The instant centre I13 of the coupler is where the crank line O2-A meets
// the rocker line O4-B. Its path in the ground frame is the fixed centrode;
// carried with the coupler back to the run's first solved pose, the moving one.
#include "kinematics/centrodes.h"

#include <cfloat>
#include <cmath>

namespace vantrel {

namespace {

// Intersection of the line through the origin and A with the line through O4
// and B, solved by cross products so a vertical line needs no special case.
bool CrankRockerIntersection(double ax, double ay, double o4x, double bx, double by, double& x, double& y) {
    const double ux = bx - o4x, uy = by;
    const double cross = ax * uy - ay * ux;
    if (cross == 0) return false;
    const double t = o4x * uy / cross;
    x = t * ax;
    y = t * ay;
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= FLT_MAX && std::fabs(y) <= FLT_MAX;
}

}  // namespace

bool Centrodes(Model& m, int i) {
    // The moving centrode is drawn in the coupler pose of the first position
    // this run solved; a pose left by an earlier run would misplace it.
    if (i == 0 || !m.Centrode_Reference_Set) {
        m.A0x = m.Ax;
        m.A0y = m.Ay;
        m.Theta3_0 = m.Theta3;
        m.Sin3_0 = static_cast<float>(m.Sin3);
        m.Cos3_0 = static_cast<float>(m.Cos3);
        m.Centrode_Reference_Set = true;
    }

    double x, y;
    if (!CrankRockerIntersection(m.Ax, m.Ay, m.L1, m.Bx, m.By, x, y)) {
        m.Intersect_Err = 1;
        m.Centrode_Defined[i] = false;
        return false;
    }
    m.Intersect_Err = 0;
    m.I13x = static_cast<float>(x);
    m.I13y = static_cast<float>(y);
    m.Fixed_Centrode[i] = {m.I13x, m.I13y};

    // I13 relative to A, turned into the coupler frame, then out of the reference pose.
    const double sin3 = m.Sin3, cos3 = m.Cos3;
    m.I13_Dx = m.I13x - m.Ax;
    m.I13_Dy = m.I13y - m.Ay;
    m.I13_U = static_cast<float>(m.I13_Dy * sin3 + m.I13_Dx * cos3);
    m.I13_V = static_cast<float>(-m.I13_Dx * sin3 + m.I13_Dy * cos3);
    m.I13_U0 = m.I13_U * m.Cos3_0 - m.I13_V * m.Sin3_0;
    m.I13_V0 = m.I13_V * m.Cos3_0 + m.I13_U * m.Sin3_0;
    m.Moving_X = m.I13_U0 + m.A0x;
    m.Moving_Y = m.I13_V0 + m.A0y;
    m.Moving_Centrode[i] = {m.Moving_X, m.Moving_Y};
    m.Centrode_Defined[i] = true;
    return true;
}

}  // namespace vantrel
