// A drop-down box showing the state its screen's model keeps for it.
#pragma once

#include "output/selection_model.h"

namespace vantrel {

class ComboBox;

// The list (refilled only when it changed), the text and the enabled state.
// The writes raise the box's events; the screen guards its own writes.
void Render_Box(ComboBox& box, const ComboBoxState& state);

}  // namespace vantrel
