// The circuit of each cognate, and the swing of a double-rocker cognate, from
// the poses of cognate 1.
//
// With cognate 1 posed as a = O2->A, b = A->B, c = O4->B and the coupler ratio
// rho = AP/AB (complex), sigma = 1 - rho, the cognates' links are these
// vectors scaled by a common complex factor, and the third pivot is
// O6 = rho O4:
//   cognate 2: O2->C = rho b, C->D = rho a, O6->D = rho c;
//   cognate 3: O4->E = -sigma b, E->F = sigma c, O6->F = sigma a.
// The kinematic solution's circuit sign is minus the sign of
// coupler x rocker (crank pin to rocker pin, crossed with rocker pivot to
// rocker pin), and a common complex factor does not change that sign. A
// cognate posed this way traces cognate 1's curve; solved from its crank
// angle alone, it does so wherever its circuit sign is the one it is loaded with.
#include "synthesis/cognate_circuits.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <vector>

#include "base/angle_constants.h"

namespace vantrel {
namespace {

using Vec = std::complex<double>;

double Cross(Vec u, Vec v) { return std::imag(std::conj(u) * v); }

struct Pose {
    Vec a, b, c;  // O2->A, A->B, O4->B
};

// Cognate 1 at crank angle theta2 (ground-link frame) on the circuit whose
// rocker pin lies to the left of A->O4 when `side` is +1, to the right when -1.
std::optional<Pose> PoseAt(const Model& m, double theta2, int side) {
    const Vec A = std::polar(double(m.L2), theta2);
    const Vec O4 = double(m.L1);
    const Vec toO4 = O4 - A;
    const double e = std::abs(toO4);
    if (e == 0) return std::nullopt;
    const double L3 = m.L3, L4 = m.L4;
    const double along = (L3 * L3 - L4 * L4 + e * e) / (2 * e);
    const double across2 = L3 * L3 - along * along;
    if (!(across2 > 0)) return std::nullopt;
    const Vec B = A + Vec(along, side * std::sqrt(across2)) * toO4 / e;
    return Pose{A, B - A, B - O4};
}

// Coupler x rocker of a cognate in the given pose of cognate 1.
double CircuitCross(const Pose& p, int row, const CognateForms& forms) {
    if (row == 2) return forms.cognate2CrankAtO6 ? Cross(-p.a, p.b) : Cross(p.a, p.c);
    return forms.cognate3CrankAtO4 ? Cross(p.c, p.a) : Cross(p.c, p.b);
}

// The cognate's crank angle in its own ground-link frame, which runs from the
// pivot of its crank towards its other fixed pivot.
double CrankAngle(const Model& m, const Pose& p, int row, const CognateForms& forms) {
    const Vec rho = std::polar(double(m.Rpa) / m.L3, double(m.Delta3)), sigma = 1.0 - rho;
    Vec crank, axis;
    if (row == 2) {
        if (forms.cognate2CrankAtO6) crank = rho * p.c, axis = -rho;    // O6 towards O2
        else crank = rho * p.b, axis = rho;                             // O2 towards O6
    } else {
        if (forms.cognate3CrankAtO4) crank = -sigma * p.b, axis = -sigma;  // O4 towards O6
        else crank = sigma * p.a, axis = sigma;                            // O6 towards O4
    }
    return std::arg(crank / axis);
}

int ModeOf(double cross) { return cross > 0 ? 1 : 2; }

// Cognate 1's poses over one turn of its crank from the start of its range;
// nothing where it does not close.
constexpr int PosesPerTurn = 3600;

std::vector<std::optional<Pose>> PosesOverATurn(const Model& m) {
    // Open (Branch_Sign -1) puts B to the left of A->O4.
    const int side = -m.Branch_Sign;
    const double start = m.Min_Theta - m.Theta1_Rad;
    std::vector<std::optional<Pose>> poses;
    for (int k = 0; k < PosesPerTurn; ++k)
        poses.push_back(PoseAt(m, start + 2 * std::numbers::pi * k / PosesPerTurn, side));
    return poses;
}

// The crank angles (radians, the cognate's frame) of the poses on its loaded
// circuit, when it leaves that circuit somewhere in a whole turn of cognate 1.
std::optional<CrankSpan> Swing(const Model& m, const std::vector<std::optional<Pose>>& poses, int row,
                               const CognateForms& forms, int mode) {
    std::optional<double> first;
    double low = 0, high = 0;
    bool leaves = false;
    for (const auto& pose : poses) {
        const double cross = CircuitCross(*pose, row, forms);
        if (cross == 0) continue;
        if (ModeOf(cross) != mode) {
            leaves = true;
            continue;
        }
        const double angle = CrankAngle(m, *pose, row, forms);
        if (!first) first = angle;
        const double unwrapped = *first + std::remainder(angle - *first, 2 * std::numbers::pi);
        low = std::min(low, unwrapped - *first);
        high = std::max(high, unwrapped - *first);
    }
    if (!leaves || !first) return std::nullopt;
    // In the model's global crank angle, starting within the first turn.
    double from = (*first + low + m.Theta1_Rad) * Rad2Deg;
    const double span = (high - low) * Rad2Deg;
    from -= 360 * std::floor(from / 360);
    return CrankSpan{float(from), float(from + span), 0};
}

}  // namespace

CognateTracing Trace_Cognates(const Model& m, const CognateForms& forms) {
    CognateTracing tracing;
    tracing.circuit = {0, m.Assembly_Mode, m.Assembly_Mode, m.Assembly_Mode};
    const auto poses = PosesOverATurn(m);
    for (int row = 2; row <= 3; ++row) {
        for (const auto& pose : poses) {
            if (!pose) continue;
            const double cross = CircuitCross(*pose, row, forms);
            if (cross == 0) continue;
            tracing.circuit[row] = ModeOf(cross);
            break;
        }
    }
    // A cognate 1 that does not turn fully traces only part of its own curve.
    const bool turnsFully = std::all_of(poses.begin(), poses.end(), [](const auto& pose) { return bool(pose); });
    if (!turnsFully) return tracing;
    for (int row = 2; row <= 3; ++row) {
        if (const auto swing = Swing(m, poses, row, forms, tracing.circuit[row])) {
            tracing.swings[row] = true;
            tracing.swing[row] = *swing;
        }
    }
    return tracing;
}

}  // namespace vantrel
