// The default model the program starts with and returns to on File > New.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Sets the defaults, loads the default example linkage in the in-lb-s
// system, seeds its cognates and derives N_Steps from its crank range.
// A run-time error is reported under "Initialize" and brings up the home
// screen; the defaults set before it stay.
void Initialize(Model& m, Hooks& hooks, Ui& ui);

// File > New: the default model with its result arrays zeroed, neither read
// from a file, driven by imported motion nor a cognate. File > New takes it
// in as another linkage, which withdraws the results and tells the screens.
void New_Linkage(Model& m, Hooks& hooks, Ui& ui);

}  // namespace vantrel
