// The circuit of each cognate, from one pose of cognate 1.
//
// With cognate 1 posed as a = O2->A, b = A->B, c = O4->B and the coupler ratio
// rho = AP/AB (complex), sigma = 1 - rho, the cognates' links are these
// vectors scaled by a common complex factor:
//   cognate 2: O2->C = rho b, C->D = rho a, O6->D = rho c;
//   cognate 3: O4->E = -sigma b, E->F = sigma c, O6->F = sigma a.
// The kinematic solution's circuit sign is minus the sign of
// coupler x rocker (crank pin to rocker pin, crossed with rocker pivot to
// rocker pin), and a common complex factor does not change that sign.
#include "synthesis/cognate_circuits.h"

#include <cmath>
#include <complex>
#include <optional>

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

int ModeOf(double cross) { return cross > 0 ? 1 : 2; }

}  // namespace

std::array<int, 4> Cognate_Circuits(const Model& m, const CognateForms& forms) {
    std::array<int, 4> circuits{0, m.Assembly_Mode, m.Assembly_Mode, m.Assembly_Mode};
    // Open (Branch_Sign -1) puts B to the left of A->O4.
    const int side = -m.Branch_Sign;
    const double start = m.Min_Theta - m.Theta1_Rad;
    for (int row = 2; row <= 3; ++row) {
        for (int degree = 0; degree < 360; ++degree) {
            const auto pose = PoseAt(m, start + degree * Deg2Rad, side);
            if (!pose) continue;
            const double cross = CircuitCross(*pose, row, forms);
            if (cross == 0) continue;
            circuits[row] = ModeOf(cross);
            break;
        }
    }
    return circuits;
}

}  // namespace vantrel
