// Two-position dyad synthesis. Split into real and imaginary parts the dyad
// equation reads
//   Wx (cos b - 1) - Wy sin b + Zx (cos a - 1) - Zy sin a = P21x
//   Wx sin b + Wy (cos b - 1) + Zx sin a + Zy (cos a - 1) = P21y.
#include "synthesis/two_position.h"

#include <cmath>
#include <limits>

#include "base/angle_constants.h"
#include "base/math.h"
#include "synthesis/overflow_check.h"

namespace vantrel {
namespace {

// Assumed directions of W and Z: two real magnitudes by Cramer's rule.
bool AssumedAngles(Ui& ui, float Px, float Py, double alpha, double beta, float Theta, float Phi,
                   float& Wmag, float& Wx, float& Wy, float& Zmag, float& Zx, float& Zy) {
    const double theta = Theta * Deg2Rad, phi = Phi * Deg2Rad;
    const double A11 = (std::cos(beta) - 1) * std::cos(theta) - std::sin(theta) * std::sin(beta);
    const double A12 = (std::cos(alpha) - 1) * std::cos(phi) - std::sin(alpha) * std::sin(phi);
    const double A21 = (std::cos(beta) - 1) * std::sin(theta) + std::cos(theta) * std::sin(beta);
    const double A22 = (std::cos(alpha) - 1) * std::sin(phi) + std::sin(alpha) * std::cos(phi);
    const float det = float(A22 * A11 - A21 * A12);
    // The coefficients come from single-precision angles: a determinant below
    // their rounding is no determinant at all.
    const double terms = std::abs(A22 * A11) + std::abs(A21 * A12);
    if (!(std::abs(det) > std::numeric_limits<float>::epsilon() * terms)) {
        ui.MsgBox(" Attempting to divide by zero in TwoPosition, Method 1", MsgStyle::OkOnly);
        return false;
    }
    const double w = (A22 * Px - Py * A12) / det;
    const double z = (Py * A11 - A21 * Px) / det;
    RequireSingle({w, z});
    Wmag = float(w);
    Zmag = float(z);
    Wx = float(w * std::cos(theta));
    Wy = float(w * std::sin(theta));
    Zx = float(z * std::cos(phi));
    Zy = float(z * std::sin(phi));
    return true;
}

// Assumed Z: W = R / (e^(i beta) - 1) with R = P21 - Z (e^(i alpha2) - 1).
bool AssumedVector(Ui& ui, float Px, float Py, double alpha, double beta, float& Theta, float Phi,
                   float& Wmag, float& Wx, float& Wy, float Zmag, float& Zx, float& Zy) {
    const double phi = Phi * Deg2Rad;
    Zx = float(Zmag * std::cos(phi));
    Zy = float(Zmag * std::sin(phi));
    // |e^(i beta) - 1|^2
    const float d = float(-2 * (std::cos(beta) - 1));
    if (d == 0) {
        ui.MsgBox(" Attempting to divide by zero in TwoPosition, Method 2", MsgStyle::OkOnly);
        return false;
    }
    const double Rx = -(std::cos(alpha) - 1) * Zx + Zy * std::sin(alpha) + Px;
    const double Ry = -(std::cos(alpha) - 1) * Zy - Zx * std::sin(alpha) + Py;
    const double x = (Rx * (std::cos(beta) - 1) + Ry * std::sin(beta)) / d;
    const double y = (Ry * (std::cos(beta) - 1) - Rx * std::sin(beta)) / d;
    RequireSingle({x, y, std::hypot(x, y)});
    Wx = float(x);
    Wy = float(y);
    Cart_to_Polar(Wx, Wy, Wmag, Theta);
    return true;
}

// An angle in radians with its whole turns taken off first, so that a
// rotation by whole turns is no rotation exactly.
double Rotation(float degrees) { return std::remainder(double(degrees), 360.0) * Deg2Rad; }

}  // namespace

bool TwoPos(Ui& ui, int Method, float Px, float Py, float Alpha2, float Beta, float& Theta, float& Phi,
            float& Wmag, float& Wx, float& Wy, float& Zmag, float& Zx, float& Zy) {
    try {
        const double alpha = Rotation(Alpha2), beta = Rotation(Beta);
        if (Method == 1) return AssumedAngles(ui, Px, Py, alpha, beta, Theta, Phi, Wmag, Wx, Wy, Zmag, Zx, Zy);
        if (Method == 2) return AssumedVector(ui, Px, Py, alpha, beta, Theta, Phi, Wmag, Wx, Wy, Zmag, Zx, Zy);
        return false;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "TwoPos");
        return false;
    }
}

}  // namespace vantrel
