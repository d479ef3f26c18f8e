// The ways a command changes the model, one for each kind of change. Each
// withdraws what no longer holds, so that no command has to remember for
// itself what a change makes stale: results, Saved, the synthesis result,
// the cognate table, edits typed for the model before, and what the open
// screens show. Each also says whether the model now holds work of the
// user's that no file holds: a committed change that the model file would
// keep, or a new result. Only these lower a result flag, clear or raise Saved
// and write Changed_Since_Loaded; a command raises its own flag once its
// results are in, and hands them in (Results_In).
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// What becomes of the cognate table when another linkage comes in.
enum class Cognates {
    Seeded,  // the new linkage is cognate 1, its cognates worked out from it
    Kept,    // the new linkage is a cognate of the table's own linkage
};

// Where another linkage comes from: given whole, it is nothing the user
// would lose, whether a model file gave it (the model then came from that
// file: From_DiskFile) or New or the synthesis test linkage; the user's work
// (an import, a synthesised linkage, a cognate, an example calculated as it
// loads) is new work not in any file.
enum class Origin { File, Given, Work };

// Whether an edit reached the model: stored, or only typed into a box not
// yet committed, the model's inputs as they were.
enum class Edit { Stored, Typed };

// The results the model holds, each built on those before it: the run of the
// linkage, its dynamics solution, its balancing, and the spectrum of one
// function, which may be of any of them.
enum class ResultSet { Run, Dynamics, Balancing, Spectrum };

// Another linkage has taken the model's place. Every result, the spectrum
// and the synthesis result are withdrawn, the model is no longer what a file
// holds, and it came from a file only when a model file gave it; its lengths
// are classified and its cognates seeded (unless it came from the table);
// then every open screen drops its pending edits and shows the model as it
// now is, without results, its headers naming the model that came in. A
// linkage given whole holds no work to offer for saving; one of
// `Origin::Work` does. A torque imported for link 4 whose rows are
// not one for each position of the model's run is withdrawn, and the user
// told.
void Another_Linkage(Model& m, Ui& ui, Hooks& hooks, Origin origin, Cognates cognates = Cognates::Seeded);

// Another drive for the same linkage: every result is withdrawn and the model
// is no longer what a file holds; then every open screen drops its pending
// edits and shows the model as it now is. An imported link-4 torque whose
// rows do not fit the drive's number of positions is withdrawn, and the user
// told.
void Another_Drive(Model& m, Hooks& hooks);

// A run is about to lay its positions, the run before withdrawn
// (New_Results). A torque imported for link 4 holds one value for each
// position of the run it was imported for, and the model file keeps it with
// the model: it applies to any run through as many positions, computed or
// imported, and a run of another number of positions withdraws it with the
// dynamics screen's tick, the user, who ticked it, told why, whether the
// positions are computed or imported.
void New_Run_Positions(Model& m, Hooks& hooks);

// What the screens' headers name: the model's user, its design number, its
// name and its file. An item not given stays as it is.
struct Naming {
    std::optional<std::string> User_Name = std::nullopt;
    std::optional<int> Design_No = std::nullopt;
    std::optional<std::string> Model_Name = std::nullopt;
    std::optional<std::string> File_Path = std::nullopt;
};

// The model named anew. Every header, on a screen shown or not, shows it at
// once. Named by the user (`Origin::Work`: the user screen, a design number
// raised as an edited design is left) it holds work of the user's that the
// model file keeps; named after the file it was read from or written to
// (`Origin::Given`) it holds none. The same names again change nothing.
void Renamed(Model& m, Hooks& hooks, Origin origin, const Naming& naming);

// The model converted to another unit system (1..5). Lengths, forces and
// masses change their numbers, so every result is withdrawn (forces and
// torques were solved in the old units), the model is no longer what a file
// holds, the converted lengths are classified, and every open screen drops
// what was typed in the old units and shows the converted model. Returns
// false, with nothing changed, when the system is already current or outside
// 1..5, or when the conversion failed (the old system stays current).
bool Another_Unit_System(Model& m, Ui& ui, Hooks& hooks, int system);

// An input of the dynamics solution changed: the dynamics, balancing and
// spectrum results are withdrawn and the model is no longer what a file
// holds; the kinematic run stays valid.
void Changed_Dynamics_Inputs(Model& m, Hooks& hooks);

// The model's own linkage edited in place: its lengths, coupler point or
// ground already written into the model. The edited linkage is the user's
// new design: it becomes cognate 1 with cognates worked out from it, ticked
// on both Cognates menus, so that no cognate choice brings back the linkage
// before the edit. Every result and the synthesis result are withdrawn, the
// model is no longer what a file holds and its lengths are classified. The
// other screens left open show the edited link data; every screen keeps
// what is typed in it.
void Edited_Linkage(Model& m, Ui& ui, Hooks& hooks);

// What the run is worked out from is being edited on a screen, with the
// linkage's lengths themselves unchanged: its crank range, time range, speed
// or start angle, its circuit, or the drive mode. Every result and the
// synthesis result are withdrawn and the model is no longer what a file
// holds. The screens keep what is typed in them. Text only typed
// (`Edit::Typed`) leaves the model's inputs as they were: the results go,
// but it is no work of the user's and leaves Saved as it was.
void Edited_Run_Inputs(Model& m, Hooks& hooks, Edit edit = Edit::Stored);

// The model's description (the caption under its figure) typed anew: nothing
// is withdrawn, but the model is no longer what a file holds. The same text
// again changes nothing.
void Edited_Description(Model& m, Hooks& hooks, const std::string& description);

// A given or assumed value of a synthesis committed from its box: the model
// is no longer what a file holds. Nothing is withdrawn: the linkage, its
// results and the synthesis result stay until the next Calculate, as when
// that Calculate fails.
void Edited_Synthesis_Inputs(Model& m, Hooks& hooks);

// A setting that the model file keeps given another value: the model is no
// longer what a file holds. Edited_Setting calls it once the value changed.
void Setting_Changed(Model& m, Hooks& hooks);

// A setting that the model file keeps and nothing is worked out from (how
// the linkage is animated and shown, its zoom, whether its ground link is
// entered polar) set to `value`: work of the user's when it differs from the
// setting before. Nothing is withdrawn.
template <class T>
void Edited_Setting(Model& m, Hooks& hooks, T& setting, const std::type_identity_t<T>& value) {
    if (setting == value) return;
    setting = value;
    Setting_Changed(m, hooks);
}

// New results are about to replace the model's own, from `replaced` on:
// those and every result built on them are withdrawn, whether the command
// then succeeds or fails, every screen left open clears at once what the
// model no longer holds, and the home screen shows the model without them;
// a new run also sets the synthesis result aside. A command refused or
// failed leaves no work of the user's: the model's inputs are as they were.
// The command then writes its results, raises their flag only when they are
// complete, hands them in (Results_In), and shows them on its own screen.
void New_Results(Model& m, Hooks& hooks, ResultSet replaced);

// The results of a run, a dynamics solution or a balancing are in, their
// flag raised: work no file holds, since a model file keeps the inputs and
// not the results, so Save asks for a name. A spectrum is never saved: it is
// no work.
void Results_In(Model& m, ResultSet done);

// The synthesis result no longer stands for the model: a synthesis screen
// starts one anew, or the user takes the synthesised linkage on as a design
// of their own. Only Synth_Done goes, and the home status shows it; the
// linkage and its results stay.
void Synthesis_Set_Aside(Model& m, Hooks& hooks);

// The model written to its own file, the one File > Save writes: Saved
// raised, and the model holds no work of the user's until the next change.
void Work_Saved(Model& m, Hooks& hooks);

// The model holds work of the user's that no file holds: a committed change
// that the model file would keep, or a new result, since a file, New or a
// save gave the model. Typing into a box, and a command refused with the
// model's inputs as they were, are no work.
bool Unsaved_Work(const Model& m);

}  // namespace vantrel
