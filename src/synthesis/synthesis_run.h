// The calculation of the synthesis screens: both dyads, then the assembly,
// stopping at the first step that fails so that no linkage is assembled
// from stale dyads.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Two-position synthesis with TwoPos method 1 (assumed angles) or 2 (assumed
// Z and S): left dyad with Beta2, right dyad with Gamma2, then Assemblevtrl.
// Sets Synth_Type 1, and Synth_Done when the linkage was assembled (then true).
bool Two_Position_Synthesis(Model& m, Ui& ui, Hooks& hooks, int method);

// Its two steps, for a screen that shows the dyads before the assembly
// reports: both dyads (Synth_Type 1), then the assembly of the model's dyads
// (Synth_Done when assembled).
bool Two_Position_Dyads(Model& m, Ui& ui, int method);
bool Assemble_Synthesised(Model& m, Ui& ui, Hooks& hooks);

// Three-position synthesis: with Specified_Pivots the rotations come from
// the pivots first (FixedPivots); then both dyads (ThreePos) and the
// assembly. Sets Synth_Type (3 with specified pivots, else 2), and Synth_Done
// when the linkage was assembled (then true).
bool Three_Position_Synthesis(Model& m, Ui& ui, Hooks& hooks);
// Its first step, the rotations and both dyads, for the screen that shows
// the dyads before the assembly (Assemble_Synthesised) reports.
bool Three_Position_Dyads(Model& m, Ui& ui);

}  // namespace vantrel
