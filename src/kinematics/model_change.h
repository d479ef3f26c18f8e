// The ways a command changes the model. Each withdraws what no longer holds,
// so that no command has to remember for itself what a change makes stale:
// results, Saved, the cognate table, edits typed for the model before, and
// what the open screens show.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"
#include "model/result_withdrawal.h"

namespace vantrel {

// What becomes of the cognate table when another linkage comes in.
enum class Cognates {
    Seeded,  // the new linkage is cognate 1, its cognates worked out from it
    Kept,    // the new linkage is a cognate of the table's own linkage
};

// Another linkage has taken the model's place: an example, a file read, an
// import that brings lengths, File > New, a synthesised linkage or a cognate.
// Every result and the spectrum are withdrawn, the model is no longer what a
// file holds, its lengths are classified and its cognates seeded (unless it
// came from the table), and every open screen drops its pending edits and
// shows the model as it now is.
void Another_Linkage(Model& m, Ui& ui, Hooks& hooks, Cognates cognates = Cognates::Seeded);

// Another drive for the same linkage (an imported motion): every result is
// withdrawn and the model is no longer what a file holds.
void Another_Drive(Model& m, Hooks& hooks);

// An input of the dynamics solution changed (a torque imported or given
// back): the dynamics, balancing and spectrum results are withdrawn and the
// model is no longer what a file holds; the kinematic run stays valid.
void Changed_Dynamics_Inputs(Model& m, Hooks& hooks);

// The model's own linkage edited in place: its lengths, coupler point or
// ground already written into the model. Used by the link-data boxes of the
// input screen (frm_Inputnew::txt_Linkout_Commit) and of the animation screen
// (frm_Animate::txt_Linkout_Commit), and by the animation screen's shift-drag
// of a joint (frm_Animate::Picture1_MouseMove).
// The edited linkage is the user's new design: it becomes cognate 1 with
// cognates worked out from it, ticked on both Cognates menus, so that no
// cognate choice brings back the linkage before the edit. Every result is
// withdrawn, the model is no longer what a file holds and its lengths are
// classified. The screens keep what is typed in them.
void Edited_Linkage(Model& m, Ui& ui, Hooks& hooks);

// --- New results

// New results are about to replace the model's own, from `replaced` on:
// those and every result built on them are withdrawn, every screen left open
// clears at once what the model no longer holds, and the home screen shows
// the model without them. The command then writes its results, raises their
// flag only when they are complete, and shows them on its own screen.
// The commands that come through here:
//   Run        Calc_Setup and Calc_Imported_Drive: the input screen's
//              Calculate, the animation screen's Recalc, the imported-drive run
//   Dynamics   Solve_Dynamics: the dynamics screen's Solve, solved or failed
//   Balancing  Berkof_Calc: the balancing screen's Calculate, and the
//              recalculation after a counterweight or fluctuation edit
//   Spectrum   FourierModel: the Fourier screen's transform, and its opening,
//              Clear and Back, which leave no spectrum in its place
void New_Results(Model& m, Hooks& hooks, ResultSet replaced);

}  // namespace vantrel
