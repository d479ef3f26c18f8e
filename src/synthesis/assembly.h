// Assembly of a synthesised linkage: the four-bar, its ground link and a
// crank range through the precision positions, from the dyads in position 1.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Builds the linkage from W1, Z1, U1, S1 and the crank rotation (Beta2 when
// Synth_Type is 1, two-position; otherwise Beta3, a whole turn added or taken
// away where needed for the range to pass Beta2) into the model, seeds its
// cognates, hands it to the input and three-position screens, and shows the
// summary. The results of the previous linkage are marked invalid and
// Synth_Done is left clear for the caller to set. Returns false, the model
// unchanged, after a reported error or when a link of the linkage would have
// no length (refused with a message).
bool Assemblevtrl(Model& m, Ui& ui, Hooks& hooks);

}  // namespace vantrel
