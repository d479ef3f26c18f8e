// Applying a preset: the row whose caption the preset box shows fills the
// slots' boxes, and every slot is confirmed as if its OK had been pressed.
#pragma once

#include "model/model.h"
#include "output/selection_model.h"

namespace vantrel {

// The four-slot table: Num_Sets and Print_Columns become 4. Returns the row
// applied, 0 when the caption matched none (the boxes are then confirmed as
// they stand).
int Choose_Preset(SelectionModel& screen, Model& m);

// The two-slot table: Num_Sets becomes 2; Print_Columns is left alone.
int Choose_Preset_2(SelectionModel& screen, Model& m);

}  // namespace vantrel
