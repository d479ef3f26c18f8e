// The home screen's model menus as plain commands: the unit system, the
// example linkages (loaded and calculated) and the cognates.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Units > system `index` (1..5): ticks it; a new system converts the model,
// marks the results stale and opens the input screen on the converted linkage.
void Choose_Unit_System(Model& m, Ui& ui, Hooks& hooks, int index);

// Opening the Examples menu: the status panel refreshed, the model no longer
// counted as coming from its disk file.
void Open_Examples_Menu(Model& m, Hooks& hooks);

using ExampleLoader = void (*)(Model&, Hooks&, Ui&);

// After the unsaved-data question, an example loaded in the in-lb-s system
// and calculated over its crank range, its cognates seeded; then the input
// screen shows it and, after it closes, "&in-lb-s" is ticked. Results count
// as valid only when the run was completed. A save the user cancelled or
// that failed leaves the model as it was.
void Calculated_Example(Model& m, Ui& ui, Hooks& hooks, ExampleLoader load);

// After the unsaved-data question, the synthesis example in the in-lb-s
// system, its cognates seeded, ready for the three-position synthesis with
// specified pivots. False, with the model as it was, when the user cancelled
// the save offered first or it failed.
[[nodiscard]] bool Synthesis_Test_Linkage(Model& m, Ui& ui, Hooks& hooks);

// Cognates > Cognate `index`: the cognate becomes the linkage, ticked, and
// the input screen shows it for calculation, with the notice of a
// double-rocker's swing over it. A parallelogram gets a notice instead.
void Choose_Cognate(Model& m, Ui& ui, Hooks& hooks, int index);

}  // namespace vantrel
