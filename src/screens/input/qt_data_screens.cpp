// The transfer's screens in the program and the animation screen's transfer.
#include "screens/input/qt_data_screens.h"

#include <QLabel>
#include <QLineEdit>

#include "animation/ui/frm_animate.h"
#include "platform/app_context.h"
#include "platform/qt_text.h"
#include "screens/data/initial_conditions.h"
#include "screens/data/linkage_transfer.h"
#include "screens/input/frm_inputnew.h"
#include "screens/panels/result_side_panel.h"

namespace vantrel {

namespace {

// The result screens whose side panels show a range as soon as it is accepted.
constexpr const char* RangeScreens[] = {"frm_PrintData", "frm_Plot1", "frm_Plot2", "frm_Plot3", "frm_Plot4"};

}  // namespace

void AnimateScreenForm::Set_Line_Angle_Text(const std::string& text) { s_.txt_LineAngle->setText(ToQt(text)); }
void AnimateScreenForm::Set_Omega_Caption(const std::string& c) { s_.lbl_Omega->setText(ToQt(c)); }
void AnimateScreenForm::Set_Step_Label(const std::string& c) { s_.lbl_StepLabel->setText(ToQt(c)); }
void AnimateScreenForm::Set_Step_Unit(const std::string& c) { s_.lbl_StepUnit->setText(ToQt(c)); }

// The input screen is itself the transfer's DataForm, so no separate view is kept for it.
DataForm& QtDataScreens::Inputnew() { return ctx_.form<frm_Inputnew>(); }

AnimateForm* QtDataScreens::Animate() {
    // Writing to the animation screen loads it; a screen reloaded after its
    // close box gets a new view.
    frm_Animate& screen = ctx_.form<frm_Animate>();
    // The cached view is rebuilt when there is none, or when it points at a different screen
    // object from the one now loaded; the pointer returned stays valid only until a later call
    // rebuilds it.
    if (!animate_ || &animate_->Screen() != &screen) animate_ = std::make_unique<AnimateScreenForm>(screen);
    return animate_.get();
}

std::vector<ResultPanel*> QtDataScreens::Result_Panels() {
    std::vector<ResultPanel*> panels;
    for (const char* name : RangeScreens) {
        // Screens that are not loaded are skipped rather than loaded, and a loaded screen that is
        // not a ResultScreen is passed over; the panels come back in RangeScreens order.
        if (!ctx_.forms.has(name)) continue;
        if (auto* screen = dynamic_cast<ResultScreen*>(&ctx_.forms.get(name))) panels.push_back(&screen->Side_Panel());
    }
    return panels;
}

template <class Transfer>
auto AnimateScreenTransfer::Run(frm_Animate& screen, Transfer transfer) {
    // Each call wraps the screen in a fresh view for that one routine and returns whatever the
    // routine returns.
    AnimateScreenForm form(screen);
    return transfer(ctx_.m, ctx_.ui, screens_, form);
}

// This routine, Take_Circuit and Put_Circuit take different arguments from the ones Run passes, so
// each builds its own view.
bool AnimateScreenTransfer::Linkage_Boxes_Show_The_Model(frm_Animate& screen) {
    AnimateScreenForm form(screen);
    return vantrel::Linkage_Boxes_Show_The_Model(ctx_.m, form);
}
bool AnimateScreenTransfer::Get_Linkage_Geometry(frm_Animate& screen) {
    return Run(screen, vantrel::Get_Linkage_Geometry);
}
bool AnimateScreenTransfer::Take_Circuit(frm_Animate& screen) {
    AnimateScreenForm form(screen);
    return vantrel::Take_Circuit(ctx_.m, ctx_.ui, ctx_.hooks(), screens_, form);
}
void AnimateScreenTransfer::Put_Linkage_Geometry(frm_Animate& screen) { Run(screen, vantrel::Put_Linkage_Geometry); }
void AnimateScreenTransfer::Put_Circuit(frm_Animate& screen) {
    AnimateScreenForm form(screen);
    vantrel::Put_Circuit(ctx_.m, form);
}
bool AnimateScreenTransfer::Get_Initial_Conditions(frm_Animate& screen) {
    return Run(screen, vantrel::Get_Initial_Conditions);
}
void AnimateScreenTransfer::Put_Angle_Initial_Conditions(frm_Animate& screen) {
    Run(screen, vantrel::Put_Angle_Initial_Conditions);
}
void AnimateScreenTransfer::Put_Time_Initial_Conditions(frm_Animate& screen) {
    Run(screen, vantrel::Put_Time_Initial_Conditions);
}

void Register_Input_Screens(AppContext& ctx) {
    // One transfer serves every animation screen the factory makes. The lambda holds the shared
    // pointer, so the transfer lives as long as the factory, while each screen keeps only a raw
    // pointer. ctx is captured by reference and must outlive the factory.
    auto transfer = std::make_shared<AnimateScreenTransfer>(ctx);
    ctx.forms.add(frm_Animate::FormName, [&ctx, transfer] {
        auto screen = std::make_unique<frm_Animate>(ctx);
        screen->Set_Transfer(transfer.get());
        return screen;
    });
    ctx.registerForm<frm_Inputnew>();
}

}  // namespace vantrel
