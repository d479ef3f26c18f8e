// The joint a shift-drag moves, from the drag-target options of the input and
// animation screens.
#pragma once

#include "model/model.h"

namespace vantrel {

// Drag_Target of the selected shift-drag option 0..4 ("Cplr Pt", "Crnk",
// "Rckr", "Grnd", "Cplr"); with none selected (-1) it stays as it was.
void Set_Drag_Target(Model& m, int selectedOption);

}  // namespace vantrel
