// The Fourier screen's events: each goes to the Fourier model, and the screen
// then shows the model and its spectrum again.
#include "output/ui/frm_fft.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "output/spectrum_charts.h"
#include "output/ui/render_box.h"
#include "platform/app_context.h"
#include "platform/chart_area.h"
#include "platform/combo_box.h"
#include "platform/control_events.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "screens/help_window.h"

namespace vantrel {

// The controls are built before the events are wired, because wireEvents and Follow_Header read
// the control pointers that buildControls sets.
frm_FFT::frm_FFT(AppContext& ctx) : Form(ctx, FormName), fourier_(ctx.hooks()) {
    buildControls();
    wireEvents();
    Follow_Header(ctx, *lbl_Header);
}

void frm_FFT::wireEvents() {
    // Turns a plain handler into a key-press handler that runs only on key 13, the carriage return
    // sent by Enter; any other key passes through untouched.
    const auto onEnter = [](std::function<void()> handler) {
        return [handler](int& key) {
            if (key == 13) handler();
        };
    };
    // The variable box is editable: a pick from its list goes through Click, typing through
    // Change, and the typed name is committed by Enter or by leaving the box.
    On(cmb_Var1)
        .SelectAllOnFocus()
        .Click([this] { cmb_Var1_Click(); })
        .Change([this] { cmb_Var1_Change(); })
        .KeyPress(onEnter([this] { cmb_Var1_Enter(); }))
        .LostFocus([this] { cmb_Var1_LostFocus(); })
        .ReadBy("Calculate");
    // The component box cannot be typed in, so Enter simply repeats the pick that a click makes.
    On(cmb_Com1).Click([this] { cmb_Com1_Click(); }).KeyPress(onEnter([this] { cmb_Com1_Click(); })).ReadBy("Calculate");
    // A count typed commits on Enter or on leaving the box, the screen included.
    On(cmb_Harmonics)
        .SelectAllOnFocus()
        .Click([this] { cmb_Harmonics_Click(); })
        .Change([this] { cmb_Harmonics_Change(); })
        .Commit([this] { return cmb_Harmonics_Commit(); })
        .Enter([this](auto committed) { cmb_Harmonics_Enter(committed); });
    On(cmd_Calc).Click([this] { cmd_Calc_Click(); });
    On(cmd_Clear1).Click([this] { cmd_Clear1_Click(); });
    // All four style boxes share one handler, which only redraws the charts from the ticks and
    // leaves the model alone.
    for (QCheckBox* check : {chk_HGrid, chk_VGrid, chk_Line, chk_Sticks})
        On(check).Click([this] { chk_Style_Click(); }).NotKept();
    On(cmd_Print).Click([this] { cmd_Print_Click(); });
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(cmd_Cancel).Click([this] { cmd_Cancel_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });
}

// busy_ stays set while the stored Spectrum_Boxes ticks are written, so chk_Style_Click ignores
// any click that these writes raise.
void frm_FFT::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
    busy_ = true;
    chk_HGrid->setChecked(Spectrum_Boxes.HGrid);
    chk_VGrid->setChecked(Spectrum_Boxes.VGrid);
    chk_Line->setChecked(Spectrum_Boxes.Line);
    chk_Sticks->setChecked(Spectrum_Boxes.Sticks);
    busy_ = false;
}

// Each activation resizes the screen and renders it, but fourier_.Activate runs only on the first
// activation after an opening; opened_ goes false again in hideEvent.
void frm_FFT::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    cmd_Print->setEnabled(true);
    cmd_Copy->setEnabled(true);
    Titlebox(ctx, *lbl_Header);
    if (!opened_) {
        fourier_.Activate(m);
        opened_ = true;
    }
    Render();
}

// However the screen is left, its next showing is an opening.
void frm_FFT::hideEvent(QHideEvent* event) {
    opened_ = false;
    Form::hideEvent(event);
}

// Ignored while busy_ is set, because then the click comes from Render writing the box, not from
// the user.
void frm_FFT::cmb_Var1_Click() {
    if (busy_) return;
    fourier_.Function_Picked(m, ctx.ui, FromQt(cmb_Var1->Text()));
    RestoreMousePointer();
    Render();
}

// Only records the text in the model; nothing is rendered, so the box keeps what is being typed.
void frm_FFT::cmb_Var1_Change() {
    if (!busy_) fourier_.Function_Typed(FromQt(cmb_Var1->Text()));
}

void frm_FFT::cmb_Var1_Enter() {
    if (busy_) return;
    fourier_.Function_Entered(m, ctx.ui);
    RestoreMousePointer();
    Render();
}

// Only a name taken from the box changes the screen; a plain move of the
// focus is left alone.
void frm_FFT::cmb_Var1_LostFocus() {
    // If the model still holds the name as typed after Function_Left, the name was not taken and
    // the box keeps the user's text unrendered.
    if (busy_ || !fourier_.function().variable.typed) return;
    fourier_.Function_Left(m, ctx.ui);
    if (fourier_.function().variable.typed) return;
    RestoreMousePointer();
    Render();
}

void frm_FFT::cmb_Com1_Click() {
    if (busy_) return;
    fourier_.Component_Picked(m, ctx.ui, FromQt(cmb_Com1->Text()));
    RestoreMousePointer();
    Render();
}

void frm_FFT::cmb_Harmonics_Click() {
    if (busy_) return;
    fourier_.Harmonics_Picked(m, ctx.ui, FromQt(cmb_Harmonics->Text()));
    RestoreMousePointer();
    Render();
}

void frm_FFT::cmb_Harmonics_Change() {
    if (busy_) return;
    fourier_.Harmonics_Typed(FromQt(cmb_Harmonics->Text()));
}

// Unlike the Click handler, this does not check busy_; it returns whether the model took the
// count, so the commit can tell the box whether it succeeded.
bool frm_FFT::cmb_Harmonics_Commit() {
    const bool taken = fourier_.Harmonics_Picked(m, ctx.ui, FromQt(cmb_Harmonics->Text()));
    RestoreMousePointer();
    Render();
    return taken;
}

// Enter on a count that was picked, not typed, takes it as a pick does.
void frm_FFT::cmb_Harmonics_Enter(ControlEvents::Committed committed) {
    if (committed == ControlEvents::Committed::NothingTyped) cmb_Harmonics_Click();
}

// The hourglass is shown for the length of the calculation and the pointer is restored before the
// screen is rendered.
void frm_FFT::cmd_Calc_Click() {
    ShowHourglass();
    fourier_.Calculate(m, ctx.ui);
    RestoreMousePointer();
    Render();
}

void frm_FFT::cmd_Clear1_Click() {
    fourier_.Clear(m);
    Render();
}

void frm_FFT::chk_Style_Click() {
    if (!busy_) Draw_Charts();
}

// Prints only when the warning is answered Yes.
void frm_FFT::cmd_Print_Click() {
    if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_FFT.PrintForm");
}

void frm_FFT::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

// Next hands the spectrum on through the model before the screen hides; Cancel instead calls Back
// with the run data.
void frm_FFT::cmd_Done_Click() {
    fourier_.Next(ctx.ui);
    Hide();
}

void frm_FFT::cmd_Cancel_Click() {
    fourier_.Back(m);
    Hide();
}

void frm_FFT::mnu_Help_Click() { Show_Help(ctx, *this, "fft.html", "frm_FFT.mnu_help_Click"); }

// busy_ is held while the model's state is written into the boxes, so the Click and Change
// handlers return early instead of feeding the model its own values.
void frm_FFT::Render() {
    busy_ = true;
    const SlotState& function = fourier_.function();
    Render_Box(*cmb_Var1, function.variable);
    Render_Box(*cmb_Com1, function.component);
    Render_Box(*cmb_Harmonics, fourier_.harmonics());
    lbl_Header2->setText(ToQt(fourier_.header()));
    cmd_Done->setEnabled(fourier_.nextEnabled());
    QWidget* focus = nullptr;
    switch (fourier_.focus()) {
    case FourierModel::Focus::Function: focus = cmb_Var1; break;
    case FourierModel::Focus::Harmonics: focus = cmb_Harmonics; break;
    case FourierModel::Focus::Next: focus = cmd_Done; break;
    case FourierModel::Focus::None: break;
    }
    // Focus moves only to an enabled control; for example, when nextEnabled is false and cmd_Done
    // was just disabled, the focus stays where it was.
    if (focus && focus->isEnabled()) focus->setFocus();
    busy_ = false;
    Draw_Charts();
}

// The ticks are read from the boxes as they stand, and Spectrum_Charts returns the four charts in
// grf_Plot order: real, imaginary, magnitude, phase.
void frm_FFT::Draw_Charts() {
    const GridStyleBoxes boxes{.HGrid = chk_HGrid->isChecked(), .VGrid = chk_VGrid->isChecked(),
                               .Line = chk_Line->isChecked(), .Sticks = chk_Sticks->isChecked()};
    const std::array<ChartData, 4> charts = Spectrum_Charts(m, boxes);
    for (int g = 0; g < 4; ++g) grf_Plot[g]->Show(charts[static_cast<std::size_t>(g)]);
}

}  // namespace vantrel
