// The closed-form position, velocity and acceleration solution of one
// position. The loop-closure equations are solved in double precision and
// every stored result is checked to fit a single before it is kept.
#include "kinematics/position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kinematics/centrodes.h"
#include "base/math.h"
#include "base/number_text.h"
#include "model/shown_angles.h"
#include "model/units.h"

namespace vantrel {

namespace {

constexpr int AnswerIgnore = MsgAnswer::Ignore;

// How far apart two distances may be and still be the same as far as the
// linkage can tell. Its lengths are singles, known to a relative 2^-24 of
// the longest, and so is the crank angle, which on a run of many turns
// places the crank pin only to a |theta2| 2^-24. A few such units: a
// position that close to a toggle or a dead point is that position,
// whatever the geometry then makes of the rounding.
double LengthResolution(double a, double b, double c, double d, double theta2) {
    return 4 * 0x1p-24 * (std::max({a, b, c, d}) + a * std::fabs(theta2));
}

// True when links of lengths p and q joining two pins a squared distance
// apart can lie only in line, stretched (p + q) or folded (|p - q|), or
// cannot reach at all. Squared, so that no root is taken at every position.
bool OnlyInLine(double squaredDistance, double p, double q, double resolution) {
    const double stretched = p + q - resolution, folded = std::fabs(p - q) + resolution;
    return stretched <= 0 || squaredDistance >= stretched * stretched || squaredDistance <= folded * folded;
}

double divide(double numerator, double denominator) {
    if (denominator == 0) throw RunError(ErrorNumber::DivisionByZero);
    return numerator / denominator;
}

// The acute angle between coupler and rocker, from their stored angles.
float TransmissionAngle(float theta3, float theta4) {
    float angle = std::fabs(theta4 - theta3);
    if (angle > 180) angle = 360 - angle;
    if (angle > 90) angle = 180 - angle;
    return angle;
}

struct Angle {
    double theta, sin, cos;
};

// The root on the circuit of the given sign of the half-angle quadratic
// A t^2 + B t + C = 0, t = tan(theta / 2): theta in (-pi, pi] with its sine
// and cosine, which follow from t without further trigonometry. The root
// (-B + sign s) / 2A, s = sqrt(disc), is also 2C / (-B - sign s); of the two
// the one whose sum does not cancel is taken, so that a leading coefficient
// A of 0 (or a rounding remainder of it) gives the half turn on one circuit
// and the root of the linear equation on the other, exactly.
Angle HalfAngleRoot(double A, double B, double C, double disc, int sign) {
    const double s = sign * std::sqrt(disc);
    const bool cancels = sign * B > 0;
    const double numerator = cancels ? 2 * C : -B + s, denominator = cancels ? -B - s : 2 * A;
    if (denominator == 0) return {std::numbers::pi, 0, -1};  // t is infinite
    const double t = numerator / denominator;
    if (std::fabs(t) <= 1) {
        const double scale = 1 / (1 + t * t);
        return {2 * std::atan(t), 2 * t * scale, (1 - t * t) * scale};
    }
    const double u = 1 / t, scale = 1 / (u * u + 1);  // near a half turn t grows without bound
    return {2 * std::atan(t), 2 * u * scale, (u * u - 1) * scale};
}

PositionOutcome SolvePosition(Model& m, Ui& ui, int i, int& Answer) {
    auto fail = [&] {
        Noconnect(m, ui, m.Theta2, i, 3, Answer);
        return PositionOutcome::Unassembled;
    };
    const double a = m.L2, b = m.L3, c = m.L4, d = m.L1;
    const double theta2 = m.Theta2, omega2 = m.Omega2;
    m.Assembled[i] = true;
    m.Centrode_Defined[i] = false;
    m.T_Ratio_Defined[i] = false;
    m.Sin2 = std::sin(theta2);
    m.Cos2 = std::cos(theta2);
    const double sin2 = m.Sin2, cos2 = m.Cos2;

    const double K1 = divide(d, a), K2 = divide(d, c), K4 = divide(d, b);
    const double K3 = divide(a * a - b * b + c * c + d * d, 2 * a * c);
    const double K5 = divide(c * c - d * d - a * a - b * b, 2 * a * b);

    // Coupler and rocker reach from the crank pin to O4 only in line: a
    // toggle, or the two circuits meeting; and with the crank pin on O4 and
    // coupler = rocker every rocker angle fits. None of these has a solution.
    const double resolution = LengthResolution(a, b, c, d, theta2);
    const double diagonal2 = (a * cos2 - d) * (a * cos2 - d) + (a * sin2) * (a * sin2);  // |A - O4|^2
    if (OnlyInLine(diagonal2, b, c, resolution)) return fail();

    // Rocker: Freudenstein's equation as a quadratic in tan(theta4 / 2).
    const double A = K3 + cos2 - K1 - K2 * cos2;
    const double B = -2 * sin2;
    const double C = K1 + K3 - (K2 + 1) * cos2;
    const double disc4 = B * B - 4 * A * C;
    if (disc4 < 0) return fail();
    const Angle rocker = HalfAngleRoot(A, B, C, disc4, m.Branch_Sign);
    const double theta4 = rocker.theta, sin4 = rocker.sin, cos4 = rocker.cos;
    m.Theta4 = Single(theta4);
    m.Sin4 = sin4;
    m.Cos4 = cos4;

    // Coupler: the same quadratic in tan(theta3 / 2).
    const double D = (K4 + 1) * cos2 + K5 - K1;
    const double E = -2 * sin2;
    const double F = (K4 - 1) * cos2 + K5 + K1;
    const double disc3 = E * E - 4 * D * F;
    if (disc3 < 0) return fail();
    m.Ax = Single(a * cos2);
    m.Ay = Single(a * sin2);
    const Angle coupler = HalfAngleRoot(D, E, F, disc3, m.Branch_Sign);
    const double theta3 = coupler.theta, sin3 = coupler.sin, cos3 = coupler.cos;
    m.Theta3 = Single(theta3);
    m.Sin3 = sin3;
    m.Cos3 = cos3;
    const double delta3 = m.Delta3, rpa = m.Rpa;
    const double sinDelta3 = std::sin(delta3), cosDelta3 = std::cos(delta3);
    const double sin3d = sin3 * cosDelta3 + cos3 * sinDelta3, cos3d = cos3 * cosDelta3 - sin3 * sinDelta3;
    m.Sin3_Delta3 = sin3d;
    m.Cos3_Delta3 = cos3d;

    m.Px = Single(rpa * cos3d + a * cos2);
    m.Py = Single(rpa * sin3d + a * sin2);
    const double bx = c * cos4 + d, by = c * sin4;
    m.Bx = Single(bx);
    m.By = Single(by);

    // The speeds divide by the sine of the coupler-rocker angle.
    const double sin34 = sin3 * cos4 - cos3 * sin4;  // sin(theta3 - theta4)
    if (sin34 == 0) return fail();

    const double sin42 = sin4 * cos2 - cos4 * sin2, sin23 = sin2 * cos3 - cos2 * sin3;
    // The velocity ratio is the geometry's: omega4 at unit crank speed, which
    // holds for a crank at rest too.
    const double unitOmega4 = -a * sin23 / (c * sin34);
    const double crankRate = omega2 * a / sin34;
    const double omega3 = crankRate * sin42 / b;
    const double omega4 = -crankRate * sin23 / c;
    m.Omega3 = Single(omega3);
    m.Omega4 = Single(omega4);
    m.Omega2_Sq = Single(omega2 * omega2);
    m.Omega3_Sq = Single(omega3 * omega3);
    m.Omega4_Sq = Single(omega4 * omega4);

    // The imported acceleration drives this position only; the user's Alpha2 stays.
    const double alpha2 = m.Calc_Type > 3 ? m.Alpha2_Driven : m.Alpha2;

    // Accelerations from the derivative of the two loop-closure equations.
    const double w2sq = omega2 * omega2, w3sq = omega3 * omega3, w4sq = omega4 * omega4;
    const double Ap = c * sin4, Bp = b * sin3;
    const double Cp = a * alpha2 * sin2 + a * w2sq * cos2 + b * w3sq * cos3 - c * w4sq * cos4;
    const double Dp = c * cos4, Ep = b * cos3;
    const double Fp = a * alpha2 * cos2 - a * w2sq * sin2 - b * w3sq * sin3 + c * w4sq * sin4;
    const double det = Ap * Ep - Bp * Dp;
    if (det == 0) return fail();
    const double alpha3 = (Cp * Dp - Ap * Fp) / det;
    const double alpha4 = (Cp * Ep - Bp * Fp) / det;
    m.Alpha3 = Single(alpha3);
    m.Alpha4 = Single(alpha4);

    auto& vel = m.Vel[i];
    vel[0] = {Single(-a * omega2 * sin2), Single(a * omega2 * cos2)};
    vel[1] = {Single(-c * omega4 * sin4), Single(c * omega4 * cos4)};
    vel[2] = {Single(-a * omega2 * sin2 - rpa * omega3 * sin3d), Single(a * omega2 * cos2 + rpa * omega3 * cos3d)};

    auto& acc = m.Acc[i];
    const double accAx = -a * alpha2 * sin2 - a * w2sq * cos2, accAy = -a * w2sq * sin2 + a * alpha2 * cos2;
    acc[0] = {Single(accAx), Single(accAy)};
    acc[1] = {Single(-c * alpha4 * sin4 - c * w4sq * cos4), Single(-c * w4sq * sin4 + c * alpha4 * cos4)};
    acc[2] = {Single(accAx - rpa * w3sq * cos3d - rpa * alpha3 * sin3d),
              Single(accAy - rpa * w3sq * sin3d + rpa * alpha3 * cos3d)};
    // B along and across the rocker: normal and tangential parts.
    acc[3] = {Single(-c * w4sq), Single(c * alpha4)};
    // P in the coupler's own frame: its acceleration turned back by theta3.
    const double accPx = acc[2][0], accPy = acc[2][1];
    acc[4] = {Single(accPx * cos3 + accPy * sin3), Single(-accPx * sin3 + accPy * cos3)};

    auto& theta = m.Theta[i];
    const double linkAngles[3] = {theta2, theta3, theta4};
    for (int k = 0; k < 3; ++k) theta[k] = Shown_Link_Angle(m, linkAngles[k] * Rad2Deg);
    if (m.Angle_Mode == "abs" && m.Theta[0][0] == 360) m.Theta[0][0] = 0;
    theta[3] = TransmissionAngle(theta[1], theta[2]);

    m.W_Ratio[i][0] = Single(unitOmega4);
    // T4 / T2 = omega2 / omega4 is infinite where the rocker stands, with
    // crank and coupler in line: no value.
    const bool rockerStands = OnlyInLine(bx * bx + by * by, a, b, resolution);
    m.T_Ratio[i][0] = rockerStands ? 0 : Single(1 / unitOmega4);
    m.T_Ratio_Defined[i] = !rockerStands;

    if (m.Calc_Type < 4) {
        m.Omega[i][0] = m.Omega2;
        m.Alpha[i][0] = Single(alpha2);
    }
    m.Omega[i][1] = m.Omega3;
    m.Omega[i][2] = m.Omega4;
    m.Alpha[i][1] = m.Alpha3;
    m.Alpha[i][2] = m.Alpha4;

    m.Pos[i][0] = {m.Ax, m.Ay};
    m.Pos[i][1] = {m.Bx, m.By};
    m.Pos[i][2] = {m.Px, m.Py};

    bool centrodesWritten = m.Calc_Type < 4 && !m.Is_Parallelogram && Centrodes(m, i);

    // Lengths are held in metres in the cm and mm systems; results are kept in the shown unit.
    const float factor = Length_Scale(m.Units);
    if (factor != 1) {
        Scale_Pos(m, i, factor, 0, 2);
        Scale_Vel(m, i, factor, 0, 2);
        Scale_Acc(m, i, factor, 0, 4);
        if (centrodesWritten) {
            for (int k = 0; k < 2; ++k) {
                m.Fixed_Centrode[i][k] = Single(double(m.Fixed_Centrode[i][k]) * factor);
                m.Moving_Centrode[i][k] = Single(double(m.Moving_Centrode[i][k]) * factor);
            }
        }
    }

    return PositionOutcome::Solved;
}

void ScalePoints(auto& table, int i, float Factor, int From, int To) {
    if (i < 0 || i > MaxStep || From < 0 || To >= static_cast<int>(table[i].size()))
        throw RunError(ErrorNumber::SubscriptOutOfRange);
    for (int k = 0; k < 2; ++k)
        for (int j = From; j <= To; ++j) table[i][j][k] = Single(double(table[i][j][k]) * Factor);
}

}  // namespace

PositionOutcome Calculate(Model& m, Ui& ui, int i, int& Answer) {
    try {
        if (i < 0 || i > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
        return SolvePosition(m, ui, i, Answer);
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Calculate");
        return PositionOutcome::Error;
    }
}

std::string NoconnectText(float CrankAngle) {
    const std::string twoLines = "\r\r";
    return "Linkage cannot connect or is indeterminate at Theta2 =  " +
           PlainNumberText(static_cast<float>(FNRound(CrankAngle * Rad2Deg, 2))) + " Deg." + "\r\r\r" +
           " ABORT - terminates further calculations beyond current position." + twoLines +
           " RETRY - continues calculating and reports new problem positions." + twoLines +
           "IGNORE - continues calculating with no further messages." + twoLines;
}

void Noconnect(Model& m, Ui& ui, float CrankAngle, int i, int Last_Column, int& Answer) {
    try {
        if (i < 0 || i > MaxStep || Last_Column >= static_cast<int>(m.Vel[i].size()))
            throw RunError(ErrorNumber::SubscriptOutOfRange);
        m.Problem_Flag = true;
        m.Assembled[i] = false;
        m.Centrode_Defined[i] = false;
        m.T_Ratio_Defined[i] = false;
        const float crankDegrees = Single(FNRound(CrankAngle * Rad2Deg, 2));
        if (Answer != AnswerIgnore && (m.Input_Active || m.Cam_Driven || m.Link_Driven)) {
            Answer = ui.MsgBox(NoconnectText(CrankAngle),
                               MsgStyle::AbortRetryIgnore | MsgStyle::Exclamation | MsgStyle::DefaultButton3);
        }
        // An imported drive keeps its speed and acceleration in column 0.
        const int firstColumn = m.Calc_Type >= 4 ? 1 : 0;
        for (int j = firstColumn; j <= 2; ++j) m.Theta[i][j] = m.Omega[i][j] = m.Alpha[i][j] = 0;
        m.Theta[i][0] = crankDegrees;
        for (int j = 0; j <= 2; ++j) m.Pos[i][j] = m.Vel[i][j] = m.Acc[i][j] = {};
        for (int j = 3; j <= Last_Column; ++j) m.Vel[i][j] = m.Acc[i][j] = {};
        m.Theta[i][3] = 0;
        m.W_Ratio[i][0] = 0;
        m.T_Ratio[i][0] = 0;
        m.Fixed_Centrode[i] = {};
        m.Moving_Centrode[i] = {};
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Noconnect");
    }
}

void Scale_Pos(Model& m, int i, float Factor, int From, int To) { ScalePoints(m.Pos, i, Factor, From, To); }
void Scale_Vel(Model& m, int i, float Factor, int From, int To) { ScalePoints(m.Vel, i, Factor, From, To); }
void Scale_Acc(Model& m, int i, float Factor, int From, int To) { ScalePoints(m.Acc, i, Factor, From, To); }

}  // namespace vantrel
