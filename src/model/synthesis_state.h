// Synthesis inputs, the dyads found, and the cognate table: part of the
// shared model block.
#pragma once

#include <array>

#include "model/table.h"

namespace vantrel {

// A crank-angle range in degrees, global, as the crank-angle mode holds it.
struct CrankSpan {
    float Min_Deg = 0, Max_Deg = 0, Step_Deg = 0;
};

struct SynthesisState {
    // Precision positions: point 1 and the displacements to positions 2 and 3.
    float P1x = 0, P1y = 0;
    float P21x = 0, P21y = 0, P31x = 0, P31y = 0;
    // Rotations from position 1 (degrees): coupler, crank W, rocker U.
    float Synth_Alpha2 = 0, Synth_Alpha3 = 0;
    float Beta2 = 0, Beta3 = 0, Gamma2 = 0, Gamma3 = 0;
    // Specified fixed pivots.
    float Synth_O2x = 0, Synth_O2y = 0, Synth_O4x = 0, Synth_O4y = 0;
    // Dyads in position 1: W crank, Z crank pin to coupler point, U rocker,
    // S rocker pin to coupler point (angles in degrees).
    float Synth_Theta = 0, Phi = 0, Sigma = 0, Xi = 0;
    float W1x = 0, W1y = 0, Z1x = 0, Z1y = 0, U1x = 0, U1y = 0, S1x = 0, S1y = 0;
    float Wmag = 0, Zmag = 0, Umag = 0, Smag = 0;
    int Synth_Type = 0;
    int Simq_Err = 0;     // column of a zero pivot in the last three-position solve
    int Simq_Answer = 0;  // answer to its singular-matrix message: 4 Retry, 2 Cancel
    bool Specified_Pivots = false;

    // Cognates 1..3 by row; columns 1 L1, 2 L2, 3 L3, 4 L4, 5 Rpa, 6 Delta3 (rad).
    Table2<float, 4, 7> Cognate{};
    Table2<float, 4, 7> Cognate_Pts{};
    // The circuit (Assembly_Mode: 1 open, 2 crossed) each cognate is loaded
    // on: the one that traces the coupler curve of cognate 1 at the start of
    // cognate 1's crank range.
    std::array<int, 4> Cognate_Circuit{0, 1, 1, 1};
    // Row 1: cognate 1's crank range when the table was seeded. Rows 2, 3: for
    // a cognate that is a double-rocker (Cognate_Swings), the swing of its
    // crank over which it traces cognate 1's curve on its circuit; on the
    // swing back it would trace another curve.
    std::array<CrankSpan, 4> Cognate_Range{};
    std::array<bool, 4> Cognate_Swings{};
    int Current_Cognate = 1;
    bool Is_Cognate = false;
};

}  // namespace vantrel
