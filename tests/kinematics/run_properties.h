// What every solved run must satisfy, judged from the geometry of the
// linkage alone (distances between its pins and the loop it closes), not
// from the solution's own formulas. Shared by the kinematics tests and the
// fuzz target over linkages at their change points.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "model/model.h"

namespace vantrel::test {

// The longest link: the scale of every length the checks compare.
inline double Linkage_Size(const Model& m) { return std::max({m.L1, m.L2, m.L3, m.L4}); }

// How close to its bound a distance must be to count as in line here: well
// above the rounding of single-precision lengths and crank angles, well
// below any position a user would call off the toggle.
inline double In_Line_Margin(const Model& m) { return 1e-4 * Linkage_Size(m); }

// True when links of lengths p and q joining two pins this far apart can
// only lie in line (stretched or folded), or cannot reach at all.
inline bool Only_In_Line(double distance, double p, double q, double margin) {
    return distance >= p + q - margin || distance <= std::fabs(p - q) + margin;
}

// The faults of the run at its positions 0..m.N_Steps, each crank angle
// asked given in radians off the ground link; empty when there are none:
// - an assembled position closes the loop O2 A B O4 with its stored angles
//   to within 1e-5 of the linkage's size, and its speeds and accelerations
//   satisfy the loop differentiated once and twice;
// - a position is refused only where coupler and rocker can reach from the
//   crank pin to O4 in line or not at all (a toggle, the two circuits
//   meeting, or the crank pin on O4 with coupler = rocker), and solved
//   everywhere else;
// - the torque ratio has no value only where crank and coupler lie in line,
//   and is the inverse of the velocity ratio where it has one.
inline std::vector<std::string> Run_Faults(const Model& m, std::span<const double> asked) {
    using Vector = std::complex<double>;
    const double a = m.L2, b = m.L3, c = m.L4, d = m.L1, size = Linkage_Size(m), margin = In_Line_Margin(m);
    const double toRadians = M_PI / 180;
    std::vector<std::string> faults;
    auto fault = [&](int i, const std::string& what) {
        std::ostringstream text;
        text << "position " << i << " at " << asked[i] / toRadians << " deg: " << what;
        faults.push_back(text.str());
    };
    for (int i = 0; i <= m.N_Steps && i < static_cast<int>(asked.size()); ++i) {
        const Vector crankPin = std::polar(a, asked[i]);
        const double diagonal = std::abs(crankPin - d);
        if (!m.Assembled[i]) {
            if (!Only_In_Line(diagonal, b, c, margin)) fault(i, "refused, yet the linkage assembles there");
            continue;
        }
        if (Only_In_Line(diagonal, b, c, -margin)) {
            fault(i, "solved, yet the linkage cannot assemble there");
            continue;
        }
        auto unit = [&](int k) { return std::polar(1.0, (m.Theta[i][k] - m.Theta1_Deg) * toRadians); };
        const Vector e2 = unit(0), e3 = unit(1), e4 = unit(2), I(0, 1);
        if (std::abs(std::remainder((m.Theta[i][0] - m.Theta1_Deg) * toRadians - asked[i], 2 * M_PI)) > 1e-5)
            fault(i, "the crank stands at another angle than asked");
        if (std::abs(a * e2 + b * e3 - c * e4 - d) > 1e-5 * size) fault(i, "the loop does not close");

        const double w2 = m.Omega[i][0], w3 = m.Omega[i][1], w4 = m.Omega[i][2];
        const double velocityScale = a * std::fabs(w2) + b * std::fabs(w3) + c * std::fabs(w4);
        if (std::abs(I * (a * w2 * e2 + b * w3 * e3 - c * w4 * e4)) > 1e-5 * velocityScale)
            fault(i, "the speeds do not satisfy the loop's derivative");

        const double a2 = m.Alpha[i][0], a3 = m.Alpha[i][1], a4 = m.Alpha[i][2];
        const Vector acceleration = a * (I * a2 - w2 * w2) * e2 + b * (I * a3 - w3 * w3) * e3 - c * (I * a4 - w4 * w4) * e4;
        const double accelerationScale = a * (std::fabs(a2) + w2 * w2) + b * (std::fabs(a3) + w3 * w3) +
                                         c * (std::fabs(a4) + w4 * w4);
        if (std::abs(acceleration) > 1e-5 * accelerationScale)
            fault(i, "the accelerations do not satisfy the loop's second derivative");

        const Vector rockerPin(m.Pos[i][1][0], m.Pos[i][1][1]);
        if (!m.T_Ratio_Defined[i] && !Only_In_Line(std::abs(rockerPin), a, b, margin))
            fault(i, "no torque ratio, yet crank and coupler are not in line");
        if (m.T_Ratio_Defined[i] && std::fabs(double(m.T_Ratio[i][0]) * m.W_Ratio[i][0] - 1) > 1e-4)
            fault(i, "the torque ratio is not the inverse of the velocity ratio");
    }
    return faults;
}

}  // namespace vantrel::test
