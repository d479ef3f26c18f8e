// The animation screen's option controls read into the model before every
// drawing: speed, cycles, coupler-line angle, what is shown, the drag target.
#pragma once

#include "app/ui.h"
#include "model/model.h"
#include "screens/data/data_form.h"

namespace vantrel {

// Drag_Target of the selected shift-drag option 0..4 ("Cplr Pt", "Crnk",
// "Rckr", "Grnd", "Cplr"); with none selected (-1) it stays as it was.
void Set_Drag_Target(Model& m, int selectedOption);

// Errors (a cycle count beyond 16 bits, an angle beyond range) are reported
// under its own name and end the reading.
void Check_Parameters(Model& m, Ui& ui, const AnimateForm& screen);

}  // namespace vantrel
