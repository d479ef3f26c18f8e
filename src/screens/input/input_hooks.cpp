// The engine's writes to the input screen, forwarded to its single instance
// (loaded by the first write, as any write to a screen loads it).
#include "screens/input/input_hooks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "animation/ui/frm_animate.h"
#include "platform/app_context.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "base/number_text.h"
#include "screens/data/linkage_transfer.h"
#include "screens/input/frm_inputnew.h"
#include "screens/input/qt_data_screens.h"

namespace vantrel {

void InputScreenHooks::ShowGrashofClass(const std::string&, const std::string& shortText) {
    // The long text is not used. The short one goes to both screens, and each form call loads its
    // screen if needed, so this hook loads the animation screen too.
    ctx_.form<frm_Inputnew>().Set_Grashof(shortText);
    ctx_.form<frm_Animate>().lbl_Grashof->setText(ToQt(shortText));
}

void InputScreenHooks::DisableStepAnimateNext() { ctx_.form<frm_Inputnew>().Disable_Step_Animate_Next(); }

// The animation screen recalculates too: its frame follows every classification,
// not only its activation.
void InputScreenHooks::ShowToggleFrame(bool toggles) {
    ctx_.form<frm_Inputnew>().Show_Toggle_Frame(toggles);
    frm_Animate& animate = ctx_.form<frm_Animate>();
    animate.fra_toggle->setVisible(toggles);
    // Without toggles, the animation screen's angle text is cleared; the input screen's side is
    // handled by Show_Toggle_Frame.
    if (!toggles) animate.lbl_Toggle->setText("");
}

void InputScreenHooks::ShowToggleAngle(const std::string& caption) {
    ctx_.form<frm_Inputnew>().Set_Toggle(caption);
    ctx_.form<frm_Animate>().lbl_Toggle->setText(ToQt(caption));
}

void InputScreenHooks::DisableTimeSteps() { ctx_.form<frm_Inputnew>().Disable_Time_Steps(); }

void InputScreenHooks::PutCrankInputs(const Model&) { ctx_.form<frm_Inputnew>().Put_Crank_Inputs(); }

void InputScreenHooks::PutThetaZero(const std::string& text) { ctx_.form<frm_Inputnew>().Put_Theta_Zero(text); }

void InputScreenHooks::ShowTimeInputs(const Model&) { ctx_.form<frm_Inputnew>().Show_Time_Inputs(); }

void InputScreenHooks::PutInputBoxes(const InputBoxTexts& boxes) { ctx_.form<frm_Inputnew>().Put_Input_Boxes(boxes); }

void InputScreenHooks::PutCircuit(const Model& m) { Put_Circuit(m, ctx_.form<frm_Inputnew>()); }

void InputScreenHooks::PutSynthesisOnInput(const Model& m) {
    frm_Inputnew& input = ctx_.form<frm_Inputnew>();
    QtDataScreens screens(ctx_);
    // The synthesised geometry goes through the same transfer routine as the screen's own boxes;
    // then polar ground entry is selected, and the model's crank speed is written into initial row
    // 3.
    Put_Linkage_Geometry(m, ctx_.ui, screens, input);
    input.opt_Polar[1]->setChecked(true);
    input.Set_Initial_Text(3, PlainNumberText(m.Omega2_Input));
}

void InputScreenHooks::ShowInputScreen() { Show_Centred(ctx_, ctx_.form<frm_Inputnew>(), ShowMode::Modal); }

void InputScreenHooks::ShowInputScreenWithNotice(const std::string& notice) {
    frm_Inputnew& input = ctx_.form<frm_Inputnew>();
    // The notice is handed to the screen before it is shown modally.
    input.Tell_When_Shown(notice);
    Show_Centred(ctx_, input, ShowMode::Modal);
}

void InputScreenHooks::ShowInputScreenModeless() {
    Show_Centred(ctx_, ctx_.form<frm_Inputnew>(), ShowMode::Modeless);
}

void InputScreenHooks::ClearInputPicture() { ctx_.form<frm_Inputnew>().Clear_Picture(); }

void InputScreenHooks::CheckCognateMenu(int currentCognate) {
    // Only the item keyed currentCognate is checked; a value outside 1..3 leaves every item
    // unchecked.
    for (auto [k, item] : ctx_.form<frm_Inputnew>().mnu_Cog) item->setChecked(k == currentCognate);
}

void InputScreenHooks::ModelReplaced(const Model&) { ctx_.form<frm_Inputnew>().Follow_Model(); }

void InputScreenHooks::LinkageEdited(const Model&) {
    // Unlike the other hooks, this one does not load the screen: an edit reaches the screen only
    // if it is already loaded.
    if (ctx_.isLoaded<frm_Inputnew>()) ctx_.form<frm_Inputnew>().Follow_Linkage_Edit();
}

}  // namespace vantrel
