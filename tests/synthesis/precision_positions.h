// Random four-bars taken through three precision positions, the data a
// synthesis must turn back into the same linkage: the dyads in position 1,
// the coupler point's displacements and the rotations of crank, coupler and
// rocker, all worked out from the poses of four_bar_pose.h.
#pragma once

#include <optional>
#include <random>

#include "four_bar_pose.h"

namespace vantrel::test {

struct Design {
    Vec W, Z, U, S;        // position 1: O2->A, A->P, O4->B, B->P
    Vec O2, O4;
    FourBar linkage;       // global frame
    double crank = 0;      // crank angle in position 1, radians
    Vec P[4];              // precision points 1..3
    double alpha[4]{}, beta[4]{}, gamma[4]{};  // rotations from position 1 to 2 and 3, degrees
};

// Positions 2 and 3 lie on the circuit of position 1 with crank rotations
// beta2, beta3; nothing is returned for a linkage that cannot reach them
// with a fair transmission angle or whose rotations nearly coincide (an
// ill-conditioned synthesis).
inline std::optional<Design> MakeDesign(std::mt19937& random, Vec P1, double beta2, double beta3) {
    std::uniform_real_distribution<double> length(1, 5), direction(-M_PI, M_PI);
    Design d;
    d.W = std::polar(length(random), direction(random));
    d.Z = std::polar(length(random), direction(random));
    d.U = std::polar(length(random), direction(random));
    d.S = std::polar(length(random), direction(random));
    d.O2 = P1 - d.W - d.Z;
    d.O4 = P1 - d.U - d.S;
    const Vec A1 = d.O2 + d.W, B1 = d.O4 + d.U;
    if (std::abs(B1 - A1) < 1) return std::nullopt;
    d.linkage = FourBar{d.O2, d.O4, std::abs(d.W), std::abs(B1 - A1), std::abs(d.U), d.Z / (d.Z - d.S),
                        Cross(d.O4 - A1, B1 - A1) > 0 ? 1 : -1};
    d.crank = std::arg(d.W);
    d.P[1] = P1;
    d.beta[2] = beta2;
    d.beta[3] = beta3;
    for (int j = 1; j <= 3; ++j) {
        const auto pose = PoseAt(d.linkage, d.crank + RadiansOf(d.beta[j]));
        if (!pose) return std::nullopt;
        const Vec coupler = pose->B - pose->A, rocker = pose->B - d.O4;
        if (std::abs(Cross(coupler, rocker)) < 0.3 * std::abs(coupler) * std::abs(rocker)) return std::nullopt;
        d.P[j] = pose->P;
        d.alpha[j] = DegreesOf(std::arg(coupler / (B1 - A1)));
        d.gamma[j] = DegreesOf(std::arg(rocker / d.U));
    }
    for (int j = 2; j <= 3; ++j) {
        if (std::abs(d.alpha[j]) < 3 || std::abs(AngleGap(d.alpha[j], d.beta[j])) < 5 ||
            std::abs(AngleGap(d.alpha[j], d.gamma[j])) < 5 || std::abs(d.gamma[j]) < 3)
            return std::nullopt;
    }
    if (std::abs(AngleGap(d.alpha[2], d.alpha[3])) < 3) return std::nullopt;
    return d;
}

}  // namespace vantrel::test
