// The drag-target options in screen order mapped to Drag_Target.
#include "screens/data/drag_target.h"

namespace vantrel {

void Set_Drag_Target(Model& m, int selectedOption) {
    // Options 0..4 in screen order; Drag_Target numbers the joints differently.
    constexpr int Targets[] = {2, 0, 1, 3, 4};
    if (selectedOption >= 0 && selectedOption <= 4) m.Drag_Target = Targets[selectedOption];
}

}  // namespace vantrel
