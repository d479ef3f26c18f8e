// Three-position dyad synthesis: the linear system of one dyad, and the
// rotations of a link about a specified fixed pivot from the closure condition.
#include "synthesis/three_position.h"

#include <array>
#include <cmath>

#include "base/angle_constants.h"
#include "base/math.h"
#include "synthesis/overflow_check.h"

namespace vantrel {
namespace {

double CosD(double degrees) { return std::cos(degrees * Deg2Rad); }
double SinD(double degrees) { return std::sin(degrees * Deg2Rad); }

// Whether two angles (degrees) point the same way to within `tolerance`.
bool SameDirection(double a, double b, double tolerance) {
    const double apart = std::fmod(std::abs(a - b), 360.0);
    return apart < tolerance || 360 - apart < tolerance;
}

double WrapOnce(double degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

// Unknowns Wx, Wy, Zx, Zy; rows: the x parts for positions 2 and 3, then the y parts.
bool ThreePos(Ui& ui, SynthesisState& s, float Beta2, float Beta3, float& Wx, float& Wy, float& Zx, float& Zy) {
    try {
        s.Simq_Answer = 0;
        const double b2 = Beta2 * Deg2Rad, b3 = Beta3 * Deg2Rad;
        const double a2 = s.Synth_Alpha2 * Deg2Rad, a3 = s.Synth_Alpha3 * Deg2Rad;
        std::array<std::array<double, 5>, 5> A{};
        std::array<double, 5> B{};
        A[1] = {0, std::cos(b2) - 1, -std::sin(b2), std::cos(a2) - 1, -std::sin(a2)};
        A[2] = {0, std::cos(b3) - 1, -std::sin(b3), std::cos(a3) - 1, -std::sin(a3)};
        A[3] = {0, std::sin(b2), std::cos(b2) - 1, std::sin(a2), std::cos(a2) - 1};
        A[4] = {0, std::sin(b3), std::cos(b3) - 1, std::sin(a3), std::cos(a3) - 1};
        B = {0, s.P21x, s.P31x, s.P21y, s.P31y};
        SimQ(ui, 4, A, B, s.Simq_Err);
        if (s.Simq_Err != 0) {
            s.Simq_Answer = ui.MsgBox("An error has occurred in Simq - check your data - matrix is singular - Threepos",
                                      MsgStyle::RetryCancel | MsgStyle::Exclamation | MsgStyle::DefaultButton2);
            return false;
        }
        RequireSingle({B[1], B[2], B[3], B[4]});
        Wx = float(B[1]);
        Wy = float(B[2]);
        Zx = float(B[3]);
        Zy = float(B[4]);
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "ThreePos");
        return false;
    }
}

// e^(i beta2) = [(C1 + iC2) + (-C5 + iC6) e^(i beta3)] (C3 + iC4) / A1, split
// into its cosine and sine; the two-argument arc tangent keeps the quadrant.
float Solve_Beta(float Beta3, const ClosureCoefficients& A) {
    if (A.A1 == 0) throw RunError(ErrorNumber::DivisionByZero);
    const double b3 = Beta3 * Deg2Rad;
    const double cosBeta2 = (A.A3 * std::cos(b3) + A.A5 * std::sin(b3) + A.A6) / A.A1;
    const double sinBeta2 = (A.A2 * std::cos(b3) + A.A3 * std::sin(b3) + A.A4) / A.A1;
    return float(std::atan2(sinBeta2, cosBeta2) * Rad2Deg);
}

// With Rj = Pj - O the dyad about O satisfies R1 = W + Z and
// Rj = W e^(i beta_j) + Z e^(i alpha_j), which has a solution only when
// (C1 + iC2) + (C3 - iC4) e^(i beta2) + (-C5 + iC6) e^(i beta3) = 0.
// Eliminating beta2 through |e^(i beta2)| = 1 leaves
// K1 cos beta3 + K2 sin beta3 = K3, solved by the half-angle substitution.
bool FixedPivots(Ui& ui, const SynthesisState& s, float Ox, float Oy, float& Beta2, float& Beta3) {
    try {
        float r1 = 0, q1 = 0, r2 = 0, q2 = 0, r3 = 0, q3 = 0;
        Cart_to_Polar(s.P1x - Ox, s.P1y - Oy, r1, q1);
        Cart_to_Polar(s.P1x + s.P21x - Ox, s.P1y + s.P21y - Oy, r2, q2);
        Cart_to_Polar(s.P1x + s.P31x - Ox, s.P1y + s.P31y - Oy, r3, q3);
        const double alpha2 = s.Synth_Alpha2, alpha3 = s.Synth_Alpha3;

        const double C1 = r3 * CosD(q3 + alpha2) - r2 * CosD(q2 + alpha3);
        const double C2 = r3 * SinD(q3 + alpha2) - r2 * SinD(q2 + alpha3);
        const double C3 = r1 * CosD(q1 + alpha3) - r3 * CosD(q3);
        const double C4 = r3 * SinD(q3) - r1 * SinD(q1 + alpha3);
        const double C5 = r1 * CosD(q1 + alpha2) - r2 * CosD(q2);
        const double C6 = r2 * SinD(q2) - r1 * SinD(q1 + alpha2);

        const ClosureCoefficients A{-C3 * C3 - C4 * C4, C3 * C6 - C4 * C5, -C4 * C6 - C3 * C5,
                                    C2 * C3 + C1 * C4,  C4 * C5 - C3 * C6, C1 * C3 - C2 * C4};
        const double K1 = A.A2 * A.A4 + A.A3 * A.A6;
        const double K2 = A.A3 * A.A4 + A.A5 * A.A6;
        const double K3 = (A.A1 * A.A1 - A.A2 * A.A2 - A.A3 * A.A3 - A.A4 * A.A4 - A.A6 * A.A6) / 2;
        const double D = K1 * K1 + K2 * K2 - K3 * K3;
        if (D < 0) {
            ui.MsgBox("Something is wrong - trying to take the square root of a negative number in FixedPivots",
                      MsgStyle::OkOnly);
            return false;
        }
        const double first = 2 * Atan2D(K1 + K3, K2 + std::sqrt(D));
        const double second = 2 * Atan2D(K1 + K3, K2 - std::sqrt(D));
        // The root beta3 = alpha3 is the dyad turning rigidly with the coupler.
        const float beta3 = float(SameDirection(first, alpha3, 0.05) ? second : first);
        const float beta2 = Solve_Beta(beta3, A);
        Beta3 = float(WrapOnce(beta3));
        Beta2 = beta2;
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "FixedPivots");
        return false;
    }
}

}  // namespace vantrel
