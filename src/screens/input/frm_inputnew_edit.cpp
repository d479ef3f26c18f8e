// The input screen's editing and navigation: boxes that commit their value,
// the circuit and drag options, stepping, zoom, leaving the screen, printing,
// the cognate and help menus, and the deferred clearing of the picture.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "animation/animation.h"
#include "animation/ui/frm_animate.h"
#include "base/error_report.h"
#include "base/number_text.h"
#include "kinematics/model_change.h"
#include "platform/app_context.h"
#include "platform/form_timer.h"
#include "platform/number_box.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "screens/commands/cognate_commands.h"
#include "screens/data/crank_position.h"
#include "screens/data/design_left.h"
#include "screens/data/drag_target.h"
#include "screens/data/initial_conditions.h"
#include "screens/data/linkage_transfer.h"
#include "screens/help_window.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

namespace {

// Runs a handler's steps; a run-time error ends it and is reported under its label.
template <class Steps>
void Trapped(Ui& ui, const char* label, Steps steps) {
    try {
        steps();
    } catch (const RunError& error) {
        Error_Report(ui, error, label);
    }
}

}  // namespace

// Typing withdraws the result at once; the screen's own writes while it
// opens do not. The model's linkage changes only when the box commits.
void frm_Inputnew::txt_Linkout_Change() {
    if (AutoCalc || Activating) return;
    Edited_Run_Inputs(m, ctx.hooks(), Edit::Typed);
    Show_No_Result();
}

// The value the model holds typed again is no edit: the model and a result
// it still holds stay as they are.
bool frm_Inputnew::txt_Linkout_Commit() {
    if (Linkage_Boxes_Show_The_Model(m, *this)) return true;
    if (!Get_Linkage_Geometry(m, ctx.ui, Screens(), *this)) return false;
    {
        const QScopedValueRollback editing(Editing_Linkage, true);
        Edited_Linkage(m, ctx.ui, ctx.hooks());
    }
    if (AutoCalc) cmd_Calc_Click();
    return true;
}

bool frm_Inputnew::txt_initial_Commit() {
    const bool taken = Get_Initial_Conditions(m, ctx.ui, Screens(), *this);
    if (AutoCalc) cmd_Calc_Click();
    else Data_Changed();
    return taken;
}

bool frm_Inputnew::txt_Thetazero_Commit() {
    switch (m.Calc_Type) {
    case 1:
    case 2:
        // The angle is read by the next calculation.
        if (AutoCalc) cmd_Calc_Click();
        else Data_Changed();
        return true;
    case 3: {
        // In crank-angle mode the box picks the calculated position nearest to it.
        if (!m.Calc_Done) return true;
        const auto angle = Theta_Zero_Number();
        if (!angle) return false;
        m.Step_Index = Nearest_Crank_Position(m, *angle);
        Step_Here(m.Step_Index);
        hsc_step->setMaximum(m.N_Steps);
        hsc_step->setValue(m.Step_Index);
        m.Step_Index = m.Step_Index + 1;
        return true;
    }
    default:
        return true;
    }
}

bool frm_Inputnew::txt_Figure_Commit() {
    Edited_Description(m, ctx.hooks(), FromQt(txt_Figure->text()));
    return true;
}

void frm_Inputnew::chk_autocalc_Click() { AutoCalc = chk_autocalc->isChecked(); }

// An imported drive takes no circuit: the options show the model's again,
// so that no later edit reads the choice.
void frm_Inputnew::opt_OpenCross_Click(int) {
    if (m.Calc_Type >= 4) return Put_Circuit(m, *this);
    if (!m.From_DiskFile && !Take_Circuit(m, ctx.ui, ctx.hooks(), Screens(), *this)) return;
    // The circuit recalculates whether or not Autocalc is on.
    if (!Activating) cmd_Calc_Click();
}

void frm_Inputnew::hsc_step_Change() {
    if (Stepping || !m.Calc_Done) return;
    m.Step_Index = hsc_step->value();
    Step_Here(m.Step_Index);
}

void frm_Inputnew::hsc_step_Scroll() {
    if (!m.Calc_Done) return;
    m.Step_Index = hsc_step->sliderPosition();
    Step_Here(m.Step_Index);
}

// Step, Reset and Redraw show the results of the current model only.
void frm_Inputnew::cmd_Step_Click() {
    if (!m.Calc_Done) return;
    m.Cplr_Lines_Opt = "N";
    Drawing().Step_Setup(*pictureScreen_, Stepping);
}

void frm_Inputnew::cmd_Reset_Click() {
    if (m.Calc_Done) Drawing().Step_Reset(*pictureScreen_);
}

void frm_Inputnew::mnu_Redraw_Click() {
    m.Step_Index = 0;
    cmd_Step_Click();
}

void frm_Inputnew::mnu_Plus_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, m.Zoom / 1.1f);
    cmd_Calc_Click();
}

void frm_Inputnew::mnu_Normal_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, 1.0f);
    cmd_Calc_Click();
}

void frm_Inputnew::mnu_Minus_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, m.Zoom * 1.1f);
    cmd_Calc_Click();
}

void frm_Inputnew::opt_Shift_Drag_Click(int) {
    for (auto [k, option] : opt_Shift_Drag) {
        if (option->isChecked()) {
            Set_Drag_Target(m, k);
            break;
        }
    }
}

void frm_Inputnew::cmd_Cancel_Click() {
    m.Input_Active = false;
    Hide();
}

void frm_Inputnew::cmd_Done_Click() {
    Trapped(ctx.ui, "cmd_Done_Click", [this] {
        Leave_Design(m, ctx.hooks(), FromQt(txt_Figure->text()));
        Hide();
        Synthesis_Set_Aside(m, ctx.hooks());
        m.Step_Index = 0;
        m.Input_Active = false;
        if (m.Calc_Type == 2 || m.Calc_Type == 3) Show_Centred(ctx, ctx.form<frm_Animate>(), ShowMode::Modal);
    });
}

void frm_Inputnew::cmd_Animate_Click() {
    Trapped(ctx.ui, "frm_Input.cmd_Animate_Click", [this] {
        m.Input_Active = false;
        Hide();
        m.Step_Index = 0;
        Show_Centred(ctx, ctx.form<frm_Animate>(), ShowMode::Modal);
    });
}

void frm_Inputnew::cmd_PlotPrint_Click() {
    Trapped(ctx.ui, "frm_Input.Print", [this] {
        if (Print_Image_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_Input.Print");
    });
}

void frm_Inputnew::mnu_Cog_Click(int index) {
    if (Switch_To_Cognate(m, ctx.ui, ctx.hooks(), index)) Tell_Cognate_Swing(m, ctx.ui);
}

void frm_Inputnew::mnu_Cayley_Click() {
    if (m.Is_Parallelogram) Parallelogram_Message(ctx.ui);
    else if (ctx.forms.has("frm_Cayley")) Show_Centred(ctx, ctx.forms.get("frm_Cayley"), ShowMode::Modal);
}

void frm_Inputnew::mnu_Linkage_Click() { Show_Help(ctx, *this, "linkage_data.html", "frm_input.mnu_Linkage_Click"); }

void frm_Inputnew::mnu_Calculations_Click() {
    Show_Help(ctx, *this, "calculation.html", "frm_input.mnu_Calculations_Click");
}

// The deferred clearing leaves a shown result on the screen.
void frm_Inputnew::Timer1_Timer() {
    if (Timer1->SecondsSinceTag() < ctx.screen.Replot_Delay) return;
    Timer1->stop();
    if (!m.Calc_Done) Clear_Picture();
}

void frm_Inputnew::Refresh_Inputs() {
    Put_Linkage_Geometry(m, ctx.ui, Screens(), *this);
    if (m.Calc_Type == 1 || m.Calc_Type == 3) Put_Angle_Initial_Conditions(m, ctx.ui, Screens(), *this);
    if (m.Calc_Type == 2) Put_Time_Initial_Conditions(m, ctx.ui, Screens(), *this);
}

}  // namespace vantrel
