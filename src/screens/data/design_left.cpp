// The design number raised and the figure's title taken as a screen is left.
#include "screens/data/design_left.h"

#include "base/number_text.h"
#include "kinematics/model_change.h"

namespace vantrel {

void Leave_Design(Model& m, Hooks& hooks, const std::string& figure) {
    if (m.Design_Changed) Renamed(m, hooks, Origin::Work, {.Design_No = RoundToInt16(m.Design_No + 1.0)});
    if (!figure.empty() && figure != "Figure") Edited_Description(m, hooks, figure);
}

}  // namespace vantrel
