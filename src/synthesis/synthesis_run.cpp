// The synthesis screens' calculation as one sequence with a single outcome.
#include "synthesis/synthesis_run.h"

#include "synthesis/assembly.h"
#include "synthesis/three_position.h"
#include "synthesis/two_position.h"

namespace vantrel {

bool Assemble_Synthesised(Model& m, Ui& ui, Hooks& hooks) {
    if (!Assemblevtrl(m, ui, hooks)) return false;
    // Synth_Done is set only after Assemblevtrl succeeds, and UpdateStatus is called with the flag
    // already set.
    m.Synth_Done = true;
    hooks.UpdateStatus(m);
    return true;
}

bool Two_Position_Dyads(Model& m, Ui& ui, int method) {
    m.Synth_Type = 1;
    // The && short-circuits, so a failed left dyad leaves the right dyad's outputs as they were;
    // Synth_Type is already 1 either way.
    return TwoPos(ui, method, m.P21x, m.P21y, m.Synth_Alpha2, m.Beta2, m.Synth_Theta, m.Phi, m.Wmag, m.W1x,
                  m.W1y, m.Zmag, m.Z1x, m.Z1y) &&
           TwoPos(ui, method, m.P21x, m.P21y, m.Synth_Alpha2, m.Gamma2, m.Sigma, m.Xi, m.Umag, m.U1x, m.U1y,
                  m.Smag, m.S1x, m.S1y);
}

bool Two_Position_Synthesis(Model& m, Ui& ui, Hooks& hooks, int method) {
    return Two_Position_Dyads(m, ui, method) && Assemble_Synthesised(m, ui, hooks);
}

bool Three_Position_Dyads(Model& m, Ui& ui) {
    m.Synth_Type = m.Specified_Pivots ? 3 : 2;
    // FixedPivots must run first because it overwrites Beta2, Beta3, Gamma2 and Gamma3, which
    // ThreePos then reads; a failure of either pivot stops before any dyad is solved.
    if (m.Specified_Pivots && !(FixedPivots(ui, m, m.Synth_O2x, m.Synth_O2y, m.Beta2, m.Beta3) &&
                                FixedPivots(ui, m, m.Synth_O4x, m.Synth_O4y, m.Gamma2, m.Gamma3)))
        return false;
    // Without specified pivots, the rotations already in the model are used as they stand.
    return ThreePos(ui, m, m.Beta2, m.Beta3, m.W1x, m.W1y, m.Z1x, m.Z1y) &&
           ThreePos(ui, m, m.Gamma2, m.Gamma3, m.U1x, m.U1y, m.S1x, m.S1y);
}

bool Three_Position_Synthesis(Model& m, Ui& ui, Hooks& hooks) {
    return Three_Position_Dyads(m, ui) && Assemble_Synthesised(m, ui, hooks);
}

}  // namespace vantrel
