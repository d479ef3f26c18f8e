// The animation screen's events: activation, the Run, Step, Reset and Recalc
// buttons, the step bar, the option boxes, edits in place and the shift-drag
// of a joint.
#include "animation/ui/frm_animate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <optional>
#include <string>

#include "animation/joint_drag.h"
#include "animation/ui/animate_transfer.h"
#include "base/error_report.h"
#include "base/math.h"
#include "base/number_text.h"
#include "kinematics/drives.h"
#include "kinematics/grashof.h"
#include "kinematics/model_change.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/form_timer.h"
#include "platform/handler_guard.h"
#include "platform/number_box.h"
#include "platform/picture_area.h"
#include "platform/printing.h"
#include "platform/keyboard_habits.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "platform/screen_services.h"
#include "screens/data/design_left.h"
#include "screens/help_window.h"

namespace vantrel {

namespace {

const char* const RunWarning =
    "This linkage cannot connect at some positions\r"
    "and may not animate properly or at all.\r"
    "\r"
    "Use the Step button to move the linkage \r"
    "through all its possible (reachable) positions\r"
    "and note the useable range as reported in \r"
    "the (cyan) box labeled Theta2 at right.\r"
    "\r"
    "Reset Min and Max Theta values accordingly.  \r"
    " It will recalculate and then animate properly.\r";

constexpr int MaxCycles = 32767;

// A number of cycles to run: 1 to MaxCycles, halves to even.
std::optional<int> Cycles_Count(std::optional<float> cycles) {
    if (!cycles || !(*cycles > 0.5f && *cycles < MaxCycles + 0.5f)) return std::nullopt;
    return RoundToInt16(*cycles);
}

// The wait factor of the Range box: an empty box is 0 (no wait); a text
// that is not a number, or a number beyond 16 bits, gives none.
std::optional<int> Wait_Factor(const BoxReading& wait) {
    if (wait.kind == BoxText::Blank) return 0;
    if (wait.kind != BoxText::Number || !(wait.value > -32768.5f && wait.value < 32767.5f)) return std::nullopt;
    return RoundToInt16(wait.value);
}

// Str form of a whole number: a blank before a number that is not negative.
QString StrForm(int value) { return value < 0 ? QString::number(value) : " " + QString::number(value); }

}  // namespace

// What the drawing module asks of the animation screen, whichever screen it draws on.
class frm_Animate::DrawingHooks : public Hooks {
public:
    explicit DrawingHooks(frm_Animate& screen) : s_(screen) {}

    void CheckAnimationParameters(Model&) override { s_.Check_Parameters(); }
    void AnimationTitlebox(const Model&) override { Titlebox(s_.ctx, *s_.lbl_Header); }
    void PutAnimationSidePanels(const Model& m) override {
        if (!s_.transfer_) return;
        switch (m.Calc_Type) {
        case 2:
        case 4:
        case 5:
            s_.transfer_->Put_Linkage_Geometry(s_);
            s_.transfer_->Put_Time_Initial_Conditions(s_);
            break;
        case 3:
            s_.transfer_->Put_Linkage_Geometry(s_);
            s_.transfer_->Put_Angle_Initial_Conditions(s_);
            break;
        default:
            break;
        }
    }
    void ShowStepDisplay() override {
        s_.lbl_StepLabel->show();
        s_.lbl_StepUnit->show();
        s_.lbl_StepNumber->show();
    }
    void SetStepNumber(const std::string& text) override { s_.lbl_StepNumber->setText(ToQt(text)); }
    void PutThetaZero(const std::string& text) override { s_.ctx.hooks().PutThetaZero(text); }

private:
    frm_Animate& s_;
};

frm_Animate::frm_Animate(AppContext& context) : Form(context, FormName) {
    Build_Controls();
    Follow_Header(ctx, *lbl_Header);
    // Every drawing reads the options from this screen, shown or not, from
    // its first loading on: a model that comes in brings its own, which no
    // drawing may take for the user's.
    ctx.answers.ModelReplaced.Register(this, [this] { Show_Kept_Options(); });
    drawingHooks_ = std::make_unique<DrawingHooks>(*this);
    drawing_ = std::make_unique<Animation>(m, ctx.ui, *drawingHooks_);
    run_ = std::make_unique<AnimationRun>(*drawing_);
    pictureScreen_ = std::make_unique<PictureScreen>(*Picture1, *chk_autoscale, *hsc_step,
                                                     std::vector<QWidget*>{lbl_StepLabel, lbl_StepUnit, lbl_StepNumber});
    frameTimer_ = new QTimer(this);
    frameTimer_->setSingleShot(true);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    Wire_Events();
    Show_Kept_Options();
}

frm_Animate::~frm_Animate() = default;

void frm_Animate::Wire_Events() {
    On(cmd_Animate).Click([this] { cmd_Animate_Click(); });
    On(cmd_Step).Click([this] { cmd_Step_Click(); });
    On(cmd_Reset).Click([this] { cmd_Reset_Click(); });
    On(cmd_Recalc).Click([this] { cmd_Recalc_Click(); });
    On(cmd_Back).Click([this] { cmd_Back_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(cmd_PlotPrint).Click([this] { cmd_PlotPrint_Click(); });
    // What the user sets here: the model takes the settings the file keeps
    // at once, the drawing reads the others, the step bar only shows.
    On(hsc_step).Change([this] { hsc_step_Change(); }).NotKept();
    connect(hsc_step, &QScrollBar::sliderMoved, this, [this] { hsc_step_Scroll(); });
    On(mnu_Redraw).Click([this] { mnu_Redraw_Click(); });
    On(mnu_Plus).Click([this] { mnu_Plus_Click(); });
    On(mnu_Normal).Click([this] { mnu_Normal_Click(); });
    On(mnu_Minus).Click([this] { mnu_Minus_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });
    On(chk_autoscale).Click([this] { chk_autoscale_Click(); }).ReadBy("the drawing");
    On(chk_Centrodes).Click([this] { chk_Centrodes_Click(); }).Taken();
    On(chk_Trace).Click([this] { chk_Trace_Click(); }).Taken();
    On(chk_Showlinks).Click([this] { chk_Showlinks_Click(); }).Taken();
    On(hsc_speed).Change([this] { hsc_speed_Change(); }).Taken();
    On(chk_Coupler).ReadBy("the drawing");
    On(chk_CouplerLines).Click([this] { chk_CouplerLines_Click(); }).ReadBy("the drawing");
    On(cmb_wait).Change([this] { cmb_wait_Change(); }).ReadBy("Run");
    for (auto [k, option] : opt_Shift_Drag) On(option).Click([this, k = k] { opt_Shift_Drag_Click(k); }).Taken();
    for (auto [k, option] : opt_Polar) On(option).Click([this, k = k] { opt_Polar_Click(k); }).Taken();
    // The circuit that the transfer sets from the model is the model's own:
    // only the user's choice recalculates.
    for (auto [k, option] : opt_OpenCross) {
        On(option).Taken();
        connect(option, &QRadioButton::clicked, this, [this, k = k] {
            RunGuarded(ctx.ui, "frm_Animate.opt_OpenCross_Click", [this, k] { opt_OpenCross_Click(k); });
        });
    }
    for (auto [k, box] : txt_Linkout) On(box).SelectAllOnFocus().Commit([this] { return txt_Linkout_Commit(); });
    for (auto [k, box] : txt_initial) On(box).SelectAllOnFocus().Commit([this] { return txt_initial_Commit(); });
    On(txt_Cycles).SelectAllOnFocus().Commit([this] { return txt_Cycles_Commit(); });
    On(txt_LineAngle).SelectAllOnFocus().Commit([this] { return txt_LineAngle_Commit(); });
    On(txt_Figure).Commit([this] { return txt_Figure_Commit(); });
    connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded(ctx.ui, "frm_Animate.Timer1_Timer", [this] { Timer1_Timer(); }); });
    connect(Picture1, &PictureArea::MouseMove, this, [this](Qt::MouseButtons b, Qt::KeyboardModifiers k, float x, float y) {
        Picture1_MouseMove(b, k, x, y);
    });
    connect(frameTimer_, &QTimer::timeout, this,
            [this] { RunGuarded(ctx.ui, "frm_Animate.Animate", [this] { Animation_Tick(); }); });
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, [this] { Stop_Animation(); });
}

void frm_Animate::Form_Load() {
    for (const char* wait : {"10", "20", "40", "100", "500"}) cmb_wait->addItem(wait);
    cmb_wait->setEditText("10");
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_Animate::Form_Activate() {
    try {
        Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
        Start_Timer(ctx, *Timer1, 0);
        Titlebox(ctx, *lbl_Header);
        Screen_Active = true;
        cmd_Recalc->setEnabled(false);

        txt_Cycles->setText(StrForm(m.Anim_Cycles));
        hsc_step->setMaximum(m.N_Steps);
        hsc_step->setValue(0);
        fra_toggle->setVisible(m.Grashof_Code == "N");
        txt_initial[1]->setEnabled(m.Calc_Type != 1);
        txt_initial[2]->setEnabled(m.Calc_Type != 1);
        for (int k : {0, 1, 2, 3, 4, 11, 12}) lbl_Units[k]->setText(ToQt(m.Unit_Label[6]));
        Show_Kept_Options();
        opt_Polar[m.Polar_Ground ? 1 : 0]->setChecked(true);

        const bool imported = m.Calc_Type == 4 || m.Calc_Type == 5;
        if (transfer_) {
            transfer_->Put_Linkage_Geometry(*this);
            if (m.Calc_Type == 1 || m.Calc_Type == 3) transfer_->Put_Angle_Initial_Conditions(*this);
            if (m.Calc_Type == 2) transfer_->Put_Time_Initial_Conditions(*this);
        }
        pnl_cw->setVisible(m.Calc_Type != 1 && m.Calc_Type != 2);
        pnl_ccw->setVisible(m.Calc_Type != 1 && m.Calc_Type != 2);
        pnl_time->setVisible(m.Calc_Type == 2);
        Show_Initial = !imported;
        Show_Camdriven = imported;
        Show_Initial_Conditions();

        m.Step_Index = 0;
        // Without results of the current linkage there is nothing to show.
        if (!m.Calc_Done) Picture1->Cls();
        cmd_Reset_Click();
        if (m.Grashof_Code == "N") Toggle(m, ctx.ui, ctx.hooks());
        txt_Figure->setText(ToQt(m.Description));

        Set_Buttons();
        mnu_Zoomcontrol->setEnabled(chk_autoscale->isChecked());
        Focus_Run();
        Set_Buttons();
        m.Design_Changed = false;
    } catch (const RunError& e) {
        Report_Trapped(ctx.ui, e, "frm_animate.activate");
    }
}

// The close box only hides the screen: the drawing module it owns keeps its
// frame for the input screen.
bool frm_Animate::Form_QueryUnload() {
    Screen_Active = false;
    Hide();
    return true;
}

void frm_Animate::hideEvent(QHideEvent* event) {
    if (Animating()) Stop_Animation();
    Form::hideEvent(event);
}

// The options that the model file keeps are the user's work when they change.
void frm_Animate::Check_Parameters() {
    try {
        Hooks& hooks = ctx.hooks();
        Edited_Setting(m, hooks, m.Anim_Delay, 32767L - hsc_speed->value());
        m.Step_Inc = 1;
        // The cycles and the coupler-line angle are the model's: their boxes commit them.
        Edited_Setting(m, hooks, m.Hide_Links, chk_Showlinks->isChecked() ? "N" : "Y");
        m.Cplr_Curve_Opt = chk_Coupler->isChecked() ? "Y" : "N";
        m.Cplr_Lines_Opt = chk_CouplerLines->isChecked() ? "Y" : "N";
        Edited_Setting(m, hooks, m.Centrode_Opt, chk_Centrodes->isChecked() ? "Y" : "N");
        Edited_Setting(m, hooks, m.Trace_Opt, chk_Trace->isChecked() ? "Y" : "N");
        for (auto [k, option] : opt_Shift_Drag)
            if (option->isChecked()) opt_Shift_Drag_Click(k);
    } catch (const RunError& e) {
        Report_Trapped(ctx.ui, e, "Check_Parameters");
    }
}

void frm_Animate::Show_Kept_Options() {
    Clamp_Display_Settings(m);
    hsc_speed->setValue(static_cast<int>(32767 - m.Anim_Delay));
    chk_Trace->setChecked(m.Trace_Opt == "Y");
    chk_Showlinks->setChecked(m.Hide_Links == "N");
    chk_Centrodes->setChecked(m.Centrode_Opt == "Y");
}

void frm_Animate::Show_Initial_Conditions() {
    for (auto [k, label] : lbl_Initial) label->setVisible(Show_Initial);
    for (auto [k, label] : lbl_Unit) label->setVisible(Show_Initial);
    for (auto [k, box] : txt_initial) box->setVisible(Show_Initial);
    lbl_Omega->setVisible(Show_Initial);
    lbl_camdriven->setVisible(Show_Camdriven);
    lbl_camdriven->setText(ToDisplayLines(" This linkage is being driven by s-v-a data imported from the file: \r\r" +
                                          m.SVA_File_Name));
}

// Run, Step and Reset need the results of a completed calculation.
void frm_Animate::Set_Buttons() {
    cmd_Animate->setEnabled(m.Calc_Type >= 2 && m.Calc_Done);
    cmd_Step->setEnabled(m.Calc_Type >= 2 && m.Calc_Done);
    cmd_Reset->setEnabled(m.Calc_Done);
    cmd_Done->setEnabled(true);
    cmd_PlotPrint->setEnabled(true);
    cmd_Recalc->setEnabled(false);
}

// Run takes the focus, Next where the run has no motion to animate; with
// nothing to run (the linkage would not close) the screen's first control,
// never the way out.
void frm_Animate::Focus_Run() {
    QPushButton* start = m.Calc_Type > 1 ? cmd_Animate : cmd_Done;
    if (start->isEnabled())
        start->setFocus();
    else
        PlaceFirstFocus(*this);
}

// An initial condition edited: the results of the run before are withdrawn
// until Recalc.
void frm_Animate::Data_Changed() {
    Edited_Run_Inputs(m, ctx.hooks());
    Show_No_Result();
}

void frm_Animate::Show_No_Result() {
    Picture1->Cls();
    for (QPushButton* button : {cmd_Animate, cmd_Step, cmd_Reset, cmd_Done, cmd_PlotPrint}) button->setEnabled(false);
    cmd_Recalc->setEnabled(true);
}

void frm_Animate::Recalculate() {
    int answer = MsgAnswer::Retry;
    if (m.Calc_Type >= 4) {
        m.Problem_Flag = false;
        Calc_Imported_Drive(m, ctx.ui, ctx.hooks(), answer);
    } else {
        Calc_Setup(m, ctx.ui, ctx.hooks(), m.Calc_Type, answer);
    }
    // The drive raises Calc_Done for a finished run that solved a position.
    if (m.Calc_Done) {
        m.Step_Index = 0;
        cmd_Step_Click();
        m.From_DiskFile = false;
        // As after a calculation on the input screen: the cognates describe the linkage now shown.
        if (m.Calc_Type != 4 && m.Current_Cognate == 1) ctx.hooks().SeedCognate(m);
    }
    m.Reload_Lists = true;
    ctx.hooks().SetHomeButtons(m);
    ctx.hooks().UpdateStatus(m);
    RestoreMousePointer();
}

// The count of cycles typed was committed before Run: it runs the model's.
void frm_Animate::cmd_Animate_Click() {
    // The wait factor was taken as it was typed; a text that never read as one is told now.
    if (const BoxReading wait = Read_Box(FromQt(cmb_wait->currentText())); !Wait_Factor(wait)) {
        const BoxText fault = wait.kind == BoxText::Number ? BoxText::TooLarge : wait.kind;
        ctx.ui.MsgBox(Box_Refusal(fault, "Range"), MsgStyle::Exclamation);
        cmb_wait->setEditText(QString::number(m.Anim_Wait));
        return;
    }
    hsc_step->setValue(0);
    if (m.Problem_Flag) {
        drawingHooks_->ShowStepDisplay();
        ctx.ui.MsgBox(RunWarning, MsgStyle::Exclamation);
    }
    m.Clear_Opt = "N";
    run_->Animate(*pictureScreen_);
    Set_Running(true);
    Animation_Tick();
}

void frm_Animate::Animation_Tick() {
    const auto wait = run_->Tick();
    if (!wait) {
        Set_Running(false);
        return;
    }
    frameTimer_->start(std::chrono::duration_cast<std::chrono::milliseconds>(*wait));
}

void frm_Animate::Stop_Animation() {
    frameTimer_->stop();
    run_->Stop();
    Set_Running(false);
}

void frm_Animate::Set_Running(bool running) {
    Client()->setEnabled(!running);
    menuBar()->setEnabled(!running);
    escape_->setEnabled(running);
}

void frm_Animate::cmd_Step_Click() {
    if (m.Calc_Done) drawing_->Step_Setup(*pictureScreen_, Stepping);
}

void frm_Animate::cmd_Reset_Click() {
    if (m.Calc_Done) drawing_->Step_Reset(*pictureScreen_);
}

void frm_Animate::cmd_Recalc_Click() {
    hsc_step->setValue(0);
    Recalculate();
    Set_Buttons();
    // Recalc, disabled now, hands the focus on as activation places it.
    Focus_Run();
    hsc_step->setMaximum(m.N_Steps);
}

void frm_Animate::Leave_Screen() {
    Leave_Design(m, ctx.hooks(), FromQt(txt_Figure->text()));
    Screen_Active = false;
    Hide();
}

void frm_Animate::cmd_Back_Click() {
    Leave_Screen();
    if (ctx.forms.has("frm_Inputnew")) Show_Centred(ctx, ctx.forms.get("frm_Inputnew"), ShowMode::Modal);
}

void frm_Animate::cmd_Done_Click() { Leave_Screen(); }

void frm_Animate::cmd_PlotPrint_Click() {
    try {
        if (Print_Image_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_Animate.Print");
    } catch (const RunError& e) {
        Report_Trapped(ctx.ui, e, "frm_Animate.Print");
    }
}

void frm_Animate::hsc_step_Change() {
    if (Stepping || !m.Calc_Done) return;
    m.Step_Index = hsc_step->value();
    if (m.Step_Index > 0) drawing_->Step(*pictureScreen_, m.Step_Index);
}

void frm_Animate::hsc_step_Scroll() {
    if (!m.Calc_Done) return;
    try {
        m.Step_Index = hsc_step->sliderPosition();
        drawing_->Step(*pictureScreen_, m.Step_Index);
    } catch (const RunError& e) {
        Report_Trapped(ctx.ui, e, "hsc_step_scroll in frm_animate");
    }
}

void frm_Animate::mnu_Redraw_Click() {
    m.Step_Index = 0;
    cmd_Step_Click();
}

void frm_Animate::mnu_Plus_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, m.Zoom / 1.1f);
    cmd_Reset_Click();
}

void frm_Animate::mnu_Normal_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, 1.0f);
    cmd_Reset_Click();
}

void frm_Animate::mnu_Minus_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, m.Zoom * 1.1f);
    cmd_Reset_Click();
}

// The help window in front of this screen, which stays modal.
void frm_Animate::mnu_Help_Click() { Show_Help(ctx, *this, "animate.html", "frm_input.mnu_help_Click"); }

void frm_Animate::chk_autoscale_Click() { mnu_Zoomcontrol->setEnabled(chk_autoscale->isChecked()); }

void frm_Animate::chk_Centrodes_Click() {
    Edited_Setting(m, ctx.hooks(), m.Centrode_Opt, chk_Centrodes->isChecked() ? "Y" : "N");
}

void frm_Animate::chk_Trace_Click() { Edited_Setting(m, ctx.hooks(), m.Trace_Opt, chk_Trace->isChecked() ? "Y" : "N"); }

void frm_Animate::chk_Showlinks_Click() {
    Edited_Setting(m, ctx.hooks(), m.Hide_Links, chk_Showlinks->isChecked() ? "N" : "Y");
}

void frm_Animate::hsc_speed_Change() { Edited_Setting(m, ctx.hooks(), m.Anim_Delay, 32767L - hsc_speed->value()); }

void frm_Animate::chk_CouplerLines_Click() { cmd_Reset_Click(); }

// Read as it is typed: a text that is not a number, or one that does not
// fit 16 bits, keeps the previous wait factor.
void frm_Animate::cmb_wait_Change() {
    if (const auto wait = Wait_Factor(Read_Box(FromQt(cmb_wait->currentText())))) m.Anim_Wait = *wait;
}

void frm_Animate::opt_Shift_Drag_Click(int index) {
    constexpr int Target[] = {2, 0, 1, 3, 4};
    m.Drag_Target = Target[index];
}

void frm_Animate::opt_Polar_Click(int index) {
    Edited_Setting(m, ctx.hooks(), m.Polar_Ground, index == 1);
    const QColor polar = m.Polar_Ground ? EnteredColor : DerivedColor;
    const QColor cartesian = m.Polar_Ground ? DerivedColor : EnteredColor;
    for (int k : {0, 6}) Set_Back_Color(txt_Linkout[k], polar);
    for (int k : {15, 16}) Set_Back_Color(txt_Linkout[k], cartesian);
}

// The circuit is read with the link data: a refused box leaves the model as
// it was, and nothing to recalculate, as on the input screen. Until a model
// read from its file is recalculated the screen takes no circuit: the
// options show the model's again, so that no later edit reads the choice.
void frm_Animate::opt_OpenCross_Click(int) {
    if (!transfer_) return;
    if (m.From_DiskFile || !Screen_Active) return transfer_->Put_Circuit(*this);
    if (!transfer_->Take_Circuit(*this)) return;
    Recalculate();
    Set_Buttons();
}

// The value the model holds typed again is no edit: the result shown stays.
bool frm_Animate::txt_Linkout_Commit() {
    if (!transfer_) return true;
    if (transfer_->Linkage_Boxes_Show_The_Model(*this)) return true;
    // A refused box has its value back and the model is as it was.
    if (!transfer_->Get_Linkage_Geometry(*this)) return false;
    Edited_Linkage(m, ctx.ui, ctx.hooks());
    Show_No_Result();
    return true;
}

bool frm_Animate::txt_initial_Commit() {
    if (!transfer_) return true;
    const bool taken = transfer_->Get_Initial_Conditions(*this);
    Data_Changed();
    return taken;
}

// An empty Cycles box is no cycle, refused as any count out of range.
bool frm_Animate::txt_Cycles_Commit() {
    const std::optional<float> cycles = Read_Number(ctx.ui, txt_Cycles, "Cycles", 0);
    const std::optional<int> count = Cycles_Count(cycles);
    if (!count) {
        if (cycles)
            ctx.ui.MsgBox("The number of cycles must be from 1 to " + std::to_string(MaxCycles) + ".",
                          MsgStyle::Exclamation);
        txt_Cycles->setText(StrForm(m.Anim_Cycles));
        return false;
    }
    Edited_Setting(m, ctx.hooks(), m.Anim_Cycles, *count);
    return true;
}

// An empty box is a line at 0 degrees; a refused one shows the angle drawn.
bool frm_Animate::txt_LineAngle_Commit() {
    const std::optional<float> angle = Read_Number(ctx.ui, txt_LineAngle, "Cplr Lines @", 0);
    if (!angle) {
        txt_LineAngle->setText(ToQt(Rounded_Text(m.Line_Angle, 0)));
        return false;
    }
    Edited_Setting(m, ctx.hooks(), m.Line_Angle, *angle);
    return true;
}

bool frm_Animate::txt_Figure_Commit() {
    Edited_Description(m, ctx.hooks(), FromQt(txt_Figure->text()));
    return true;
}

void frm_Animate::Timer1_Timer() {
    if (Animating() || Timer1->SecondsSinceTag() < ctx.screen.Replot_Delay) return;
    Timer1->stop();
    mnu_Redraw_Click();
}

// Shift and the left button alone drag the chosen joint; each move commits
// the new value as an edit of its box would, recalculates and redraws.
void frm_Animate::Picture1_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float x, float y) {
    if (buttons != Qt::LeftButton || modifiers != Qt::ShiftModifier) return;
    try {
        const JointDrag drag = Drag_Joint(m, *drawing_, x, y);
        for (const DragBoxText& box : drag.boxes) txt_Linkout[box.index]->setText(ToQt(box.text));
        if (!drag.crankDirection.empty()) lbl_StepNumber->setText(ToQt(drag.crankDirection));
        if (transfer_ && !transfer_->Get_Linkage_Geometry(*this)) return;
        // Every box was read: a text typed into one is taken.
        ControlEvents::DropEdits(*this);
        Edited_Linkage(m, ctx.ui, ctx.hooks());
        Show_No_Result();
        Recalculate();
        Set_Buttons();
        // The crank's circle goes over the redrawn linkage, so it shows while dragging.
        if (m.Drag_Target == 0) Picture1->Circle(0, drawing_->Y_Flip, drag.crankRadius, ToQColor(Colors::Blue));
    } catch (const RunError& e) {
        Report_Trapped(ctx.ui, e, "Mousemove in frm_animate");
    }
}

}  // namespace vantrel
