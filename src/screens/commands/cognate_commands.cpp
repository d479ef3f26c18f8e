// The cognate switch shared by the home and input screens.
#include "screens/commands/cognate_commands.h"

#include "kinematics/model_change.h"
#include "synthesis/cognates.h"

namespace vantrel {

void Parallelogram_Message(Ui& ui) {
    ui.MsgBox(
        "Your present linkage is a parallelogram,\r"
        "which has an infinity of cognates\r"
        "all of which have circular coupler curves.\r"
        "\r"
        "Cognate switching and the Cayley diagram are\r"
        "not available for parallelogram linkages\r"
        "as they have no value in this case.\r",
        MsgStyle::Information);
}

bool Switch_To_Cognate(Model& m, Ui& ui, Hooks& hooks, int index) {
    // A parallelogram is caught before GetCognates runs, so the model stays untouched and the
    // caller gets false.
    if (m.Is_Parallelogram) {
        Parallelogram_Message(ui);
        return false;
    }
    if (!GetCognates(m, ui, index)) return false;
    // Only once GetCognates succeeds is the linkage replaced, its cognates kept, and the crank
    // range boxes refilled from the switched model.
    Another_Linkage(m, ui, hooks, Origin::Work, Cognates::Kept);
    hooks.PutCrankInputs(m);
    return true;
}

void Tell_Cognate_Swing(const Model& m, Ui& ui) {
    // An empty notice means there is no swing to tell, and no message box appears.
    if (const std::string notice = Cognate_Swing_Notice(m); !notice.empty()) ui.MsgBox(notice, MsgStyle::Information);
}

}  // namespace vantrel
