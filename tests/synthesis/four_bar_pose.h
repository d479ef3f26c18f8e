// An independent pose of a four-bar for the synthesis tests: the rocker pin
// as the intersection of two circles, so that expected values never come
// from the kinematic engine's own formulas.
#pragma once

#include <cmath>
#include <complex>
#include <optional>

namespace vantrel::test {

using Vec = std::complex<double>;

inline double Cross(Vec u, Vec v) { return std::imag(std::conj(u) * v); }
inline double DegreesOf(double radians) { return radians * 180 / M_PI; }
inline double RadiansOf(double degrees) { return degrees * M_PI / 180; }

// Difference of two angles in degrees, folded into -180..180.
inline double AngleGap(double a, double b) { return std::remainder(a - b, 360.0); }

struct FourBar {
    Vec O2, O4;
    double L2 = 0, L3 = 0, L4 = 0;
    Vec rho;       // A->P over A->B: the coupler point in the coupler's frame
    int side = 1;  // +1: B to the left of A->O4, -1: to the right
};

struct Pose {
    Vec A, B, P;
};

// The pose with the crank at `crank` radians (global frame), if it closes.
inline std::optional<Pose> PoseAt(const FourBar& f, double crank) {
    const Vec A = f.O2 + std::polar(f.L2, crank);
    const Vec toO4 = f.O4 - A;
    const double e = std::abs(toO4);
    if (e == 0) return std::nullopt;
    const double along = (f.L3 * f.L3 - f.L4 * f.L4 + e * e) / (2 * e);
    const double across2 = f.L3 * f.L3 - along * along;
    if (!(across2 > 0)) return std::nullopt;
    const Vec B = A + Vec(along, f.side * std::sqrt(across2)) * toO4 / e;
    return Pose{A, B, A + f.rho * (B - A)};
}

}  // namespace vantrel::test
