// The polar plot screen's events: the deferred full drawing, the options,
// the step mode, printing, copying and the way back.
#include "output/ui/frm_myplot4.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "output/selection_model.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/form_timer.h"
#include "platform/handler_guard.h"
#include "platform/picture_area.h"
#include "platform/picture_canvas.h"
#include "platform/printing.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"

namespace vantrel {

namespace {

// The polar selection screen: where the function comes from and Back goes to.
constexpr const char* PolarSelectionScreen = "frm_PlotSelect4";

}  // namespace

frm_MyPlot4::frm_MyPlot4(AppContext& ctx) : Form(ctx, FormName) {
    Build_Controls();
    Follow_Header(ctx, *lbl_Header);
    picture_ = std::make_unique<EqualAspectCanvas>(*pct_Plot[0]);
    Show_Step_Display(false);

    On(cmd_Replot).Click([this] { cmd_Replot_Click(); });
    On(chk_Envelope).Click([this] { chk_Envelope_Click(); }).NotKept();
    On(chk_Vectors).Click([this] { chk_Vectors_Click(); }).NotKept();
    On(chk_Pause).Click([this] { chk_Pause_Click(); }).NotKept();
    On(cmd_Step).Click([this] { cmd_Step_Click(); });
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    On(cmd_PlotPrint).Click([this] { cmd_PlotPrint_Click(); });
    On(cmd_Back).Click([this] { cmd_Back_Click(); });
    On(cmd_PlotDone).Click([this] { cmd_PlotDone_Click(); });
    connect(Timer1, &QTimer::timeout, this,
            [this] { RunGuarded(this->ctx.ui, "frm_MyPlot4.Timer1_Timer", [this] { Timer1_Timer(); }); });
}

frm_MyPlot4::~frm_MyPlot4() = default;

void frm_MyPlot4::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_MyPlot4::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    Drawn = false;
    Start_Timer(ctx, *Timer1, 0);
    Titlebox(ctx, *lbl_Header);
    chk_Pause->setChecked(false);  // its click ends step mode
    cmd_PlotPrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
}

void frm_MyPlot4::Prepare_Plot() { MyPolarPlotSetup(m, plot_, *this); }

void frm_MyPlot4::Timer1_Timer() {
    if (Timer1->SecondsSinceTag() < ctx.screen.Replot_Delay) return;
    Timer1->stop();
    Polar_Replot();
}

void frm_MyPlot4::Polar_Replot() {
    MyPolarPlotSetup(m, plot_, *this);
    const std::string& function = Selection_Of(ctx, PolarSelectionScreen).slot(1).functionCaption;
    Drawn = MyPolarPlot(m, ctx.ui, plot_, *this, function);
}

void frm_MyPlot4::cmd_Replot_Click() { Polar_Replot(); }

void frm_MyPlot4::chk_Envelope_Click() {
    plot_.Show_Envelope = chk_Envelope->isChecked();
    Polar_Replot();
}

void frm_MyPlot4::chk_Vectors_Click() {
    plot_.Show_Vectors = chk_Vectors->isChecked();
    Polar_Replot();
}

void frm_MyPlot4::chk_Pause_Click() {
    if (chk_Pause->isChecked()) Enter_Step_Mode();
    else Leave_Step_Mode();
}

void frm_MyPlot4::cmd_Step_Click() {
    if (!Paused) {
        Polar_Replot();
        return;
    }
    ++Polar_Step;
    if (Polar_Step > m.N_Steps) chk_Pause->setChecked(false);  // its click leaves step mode
    else Draw_Step();
}

void frm_MyPlot4::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

void frm_MyPlot4::cmd_PlotPrint_Click() {
    RunGuarded(ctx.ui, "frm_MyPlot4.PrintForm", [this] {
        if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_MyPlot4.PrintForm");
    });
}

void frm_MyPlot4::cmd_Back_Click() {
    RunGuarded(ctx.ui, "frm_MyPlot4.Select Another", [this] {
        Hide();
        Show_Centred(ctx, ctx.forms.get(PolarSelectionScreen), ShowMode::Modal);
    });
}

void frm_MyPlot4::cmd_PlotDone_Click() {
    m.Reload_Lists = true;
    Hide();
}

// Vectors only, one position at a time, on a cleared picture.
void frm_MyPlot4::Enter_Step_Mode() {
    Paused = true;
    cmd_Step->setText("Step");
    cmd_Step->setEnabled(true);
    Show_Step_Display(true);
    chk_Envelope->setChecked(false);
    chk_Vectors->setChecked(true);
    chk_Envelope->setEnabled(false);
    chk_Vectors->setEnabled(false);
    // The steps draw the tips of this showing's full drawing: make it now if
    // it has not come yet, and keep the timer from drawing over the steps.
    Timer1->stop();
    if (!Drawn) Polar_Replot();
    picture_->Clear();
    Polar_Step = 0;
    Draw_Step();
}

// The picture keeps the steps until the next full drawing.
void frm_MyPlot4::Leave_Step_Mode() {
    Paused = false;
    cmd_Step->setText("Plot");
    cmd_Step->setEnabled(true);
    Show_Step_Display(false);
    chk_Envelope->setEnabled(true);
    chk_Vectors->setEnabled(true);
}

void frm_MyPlot4::Show_Step_Display(bool visible) {
    for (QLabel* label : {lbl_StepLabel, lbl_StepNumber, lbl_StepUnit, pnl_LeftTitle[0], pnl_PlotUnits, pnl_name[0],
                          pnl_name[1], pnl_vector[0], pnl_vector[1]})
        label->setVisible(visible);
}

void frm_MyPlot4::Draw_Step() {
    if (Drawn) MyPolarStep(m, ctx.ui, plot_, *this, Polar_Step);
}

}  // namespace vantrel
