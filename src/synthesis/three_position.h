// Three-position synthesis of one dyad: the four components of its two
// vectors from the rotations of its links, and the rotations of a link that
// turns about a specified fixed pivot.
#pragma once

#include "base/ui.h"
#include "model/synthesis_state.h"

namespace vantrel {

// Solves W (e^(i beta_j) - 1) + Z (e^(i alpha_j) - 1) = Pj1, j = 2, 3, with
// P21, P31 and alpha2, alpha3 from `s`, for W and Z in position 1. For the
// right dyad pass gamma2, gamma3 and the rocker's U, S. Returns true when
// solved; a singular system shows its messages, records the answer in
// s.Simq_Answer and leaves the outputs as they were.
bool ThreePos(Ui& ui, SynthesisState& s, float Beta2, float Beta3, float& Wx, float& Wy, float& Zx, float& Zy);

// The coefficients of the closure condition of a dyad about a fixed pivot,
// from which beta2 follows once beta3 is known.
struct ClosureCoefficients {
    double A1, A2, A3, A4, A5, A6;
};

// beta2 (degrees, -180..180) from beta3 (degrees); A1 = 0 raises DivisionByZero.
float Solve_Beta(float Beta3, const ClosureCoefficients& A);

// The rotations from position 1 to positions 2 and 3 (degrees, -180..180)
// of a dyad whose fixed pivot is (Ox, Oy), for the precision points P1,
// P1 + P21, P1 + P31 and coupler rotations of `s`. The trivial root, the
// link turning with the coupler, is passed over. Returns true when solved;
// otherwise a message or a reported error, and the outputs as they were.
bool FixedPivots(Ui& ui, const SynthesisState& s, float Ox, float Oy, float& Beta2, float& Beta3);

}  // namespace vantrel
