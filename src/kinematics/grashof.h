// Classifying a four-bar linkage by Grashof's law, and the toggle angle of a
// non-Grashof linkage. Both read the link lengths from Link (LoadLinkArray).
#pragma once

#include <optional>

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Sets Grashof_Code ("Y", "N", "SC", or "NL" for a linkage that cannot
// close) and shows the class on the screens; the toggle frame is shown for "N".
void Grashof(Model& m, Hooks& hooks);

// The crank angle (degrees, ground-link frame) at which coupler and rocker
// fall in line; the linkage rocks between plus and minus it. Shows it and
// disables time steps. A run-time error is reported under "Toggle" and gives nothing.
std::optional<float> Toggle(Model& m, Ui& ui, Hooks& hooks);

// Grashof, and Toggle for a non-Grashof linkage: lengths new to the model
// (calculated, synthesised, a cognate, an example) are shown with their own
// class and toggle angle, never with those of the linkage before.
void Classify_Linkage(Model& m, Ui& ui, Hooks& hooks);

}  // namespace vantrel
