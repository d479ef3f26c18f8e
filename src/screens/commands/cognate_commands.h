// Switching the model to one of its cognates, as the Cognates menus of the
// home and input screens do, and the notice for a parallelogram.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// The notice that a parallelogram has no cognates worth switching to.
void Parallelogram_Message(Ui& ui);

// Makes cognate `index` (1..3) the current linkage and marks every result
// stale, refreshing the crank range boxes and the home screen. A parallelogram gets the notice instead
// and nothing changes. False when nothing was switched.
bool Switch_To_Cognate(Model& m, Ui& ui, Hooks& hooks, int index);

// Once the switched-to cognate is on show: the notice of a double-rocker
// cognate's swing, if it is one.
void Tell_Cognate_Swing(const Model& m, Ui& ui);

}  // namespace vantrel
