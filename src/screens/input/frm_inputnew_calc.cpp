// The input screen's Calculate: the boxes read into the model, the crank-angle
// or time range checked, the run, and the result shown; a result the model
// holds shown again; and the withdrawal of a result when the input changes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

#include "base/math.h"
#include "base/number_text.h"
#include "kinematics/model_change.h"
#include "platform/app_context.h"
#include "platform/number_box.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "model/crank_range.h"
#include "screens/data/initial_conditions.h"
#include "screens/data/label_sets.h"
#include "screens/data/linkage_transfer.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/cognates.h"

namespace vantrel {

void frm_Inputnew::cmd_Calc_Click() {
    // The result shown so far goes first: whatever this run gives, nothing of
    // the old one is drawn again. The run withdraws it from the model.
    Show_No_Result();
    hsc_step->setValue(0);
    Read_Modulo();
    int answer = 0;
    RunResult result = RunResult::Refused;
    switch (m.Calc_Type) {
    case 1:
    case 2:
    case 3:
        // The range procedure reads the boxes again, as the checks left them.
        Get_Initial_Conditions(m, ctx.ui, Screens(), *this);
        if (Get_Linkage_Geometry(m, ctx.ui, Screens(), *this))
            result = m.Calc_Type == 3 ? AngleStepDone(answer) : TimeStepDone(answer);
        break;
    case 4:
    case 5:
        Put_Theta_Zero(PlainNumberText(m.Theta0));
        if (m.From_DiskFile || Get_Linkage_Geometry(m, ctx.ui, Screens(), *this)) {
            m.Problem_Flag = false;
            result = Calc_Imported_Drive(m, ctx.ui, ctx.hooks(), answer);
        }
        break;
    default:
        return;
    }

    if (result == RunResult::Refused || result == RunResult::Failed || m.Grashof_Code == "NL") {
        // Refused before its run began, the command withdraws the run all the
        // same. The boxes it read hold what the user committed: it is no work.
        if (m.Calc_Done) New_Results(m, ctx.hooks(), ResultSet::Run);
        Disable_Step_Animate_Next();
        RestoreMousePointer();
        return;
    }
    if (result == RunResult::Aborted) {
        m.Reload_Lists = true;
        RestoreMousePointer();
        return;
    }

    // A run that solved no position raised no Calc_Done: there is nothing to show.
    if (!m.Calc_Done) {
        Disable_Step_Animate_Next();
        m.Reload_Lists = true;
        RestoreMousePointer();
        return;
    }
    Show_Toggles(m.Grashof_Code == "N");
    m.Step_Index = 0;
    cmd_Step_Click();
    Enable_Result_Commands();
    // Single stepping draws the position in hand and moves on: crank-angle runs
    // are left showing position 1.
    if (m.Calc_Type == 3) cmd_Step_Click();
    // Single stepping draws nothing for one position; Reset draws it.
    if (m.Calc_Type == 1) cmd_Reset_Click();
    if (!m.Cam_Driven && !m.Is_Cognate) SeedCognate(m, ctx.ui, ctx.hooks());
    m.Reload_Lists = true;
    hsc_step->setMaximum(m.N_Steps);
    ctx.hooks().UpdateStatus(m);
    ctx.hooks().SetHomeButtons(m);
    RestoreMousePointer();
}

RunResult frm_Inputnew::AngleStepDone(int& answer) {
    try {
        const auto minDeg = Initial_Number(ctx.ui, *this, 0, m.Min_Theta_Deg, PlainNumberText(m.Min_Theta_Deg));
        if (!minDeg) return RunResult::Refused;
        const auto maxDeg = Initial_Number(ctx.ui, *this, 1, m.Max_Theta_Deg, PlainNumberText(m.Max_Theta_Deg));
        if (!maxDeg) return RunResult::Refused;
        const auto stepDeg = Initial_Number(ctx.ui, *this, 2, m.Delta_Theta_Deg, SignedNumberText(m.Delta_Theta_Deg));
        if (!stepDeg) return RunResult::Refused;
        const auto omega = Initial_Number(ctx.ui, *this, 3, m.Omega2_Input, PlainNumberText(m.Omega2_Input));
        if (!omega) return RunResult::Refused;
        Store_Crank_Range(m, *minDeg, *maxDeg, *stepDeg, *omega);
        if (m.Delta_Theta == 0) {
            ctx.ui.MsgBox("Cannot have a zero step size - Please check your data.", MsgStyle::Exclamation);
            return RunResult::Refused;
        }
        // Counted wide, so that no step is too small to refuse; a negative
        // count (a step against the range) is no run either.
        const auto n = Run_Step_Count((m.Max_Theta - m.Min_Theta) / m.Delta_Theta);
        m.Alpha2 = 0;
        if (!n) {
            ctx.ui.MsgBox("Your angle steps are too small - Have > 2880 Points - Increase Delta Theta");
            return RunResult::Refused;
        }
        m.N_Steps = *n;
        const RunResult result = Calc_Setup(m, ctx.ui, ctx.hooks(), m.Calc_Type, answer);
        Show_Range_On_Result_Screens();
    return result;
    } catch (const RunError& error) {
        Report_Trapped(ctx.ui, error, "frm_Input.AngleStepDone");
        return RunResult::Failed;
    }
}

RunResult frm_Inputnew::TimeStepDone(int& answer) {
    const auto theta0 = Theta_Zero_Number();
    if (!theta0) {
        Put_Theta_Zero(PlainNumberText(m.Theta0));
        return RunResult::Refused;
    }
    const auto omega = Initial_Number(ctx.ui, *this, 3, m.Omega2_Input, PlainNumberText(m.Omega2_Input));
    if (!omega) return RunResult::Refused;
    const auto alpha = Initial_Number(ctx.ui, *this, 4, m.Alpha2, PlainNumberText(m.Alpha2));
    if (!alpha) return RunResult::Refused;
    float start = m.Start_Time, end = m.End_Time, step = m.Delta_Time;
    if (m.Calc_Type == 2) {
        const auto typedStart = Initial_Number(ctx.ui, *this, 0, m.Start_Time, Time_Text(m.Start_Time));
        if (!typedStart) return RunResult::Refused;
        const auto typedEnd = Initial_Number(ctx.ui, *this, 1, m.End_Time, Time_Text(m.End_Time));
        if (!typedEnd) return RunResult::Refused;
        const auto typedStep = Initial_Number(ctx.ui, *this, 2, m.Delta_Time, Time_Step_Text(m.Delta_Time));
        if (!typedStep) return RunResult::Refused;
        start = *typedStart;
        end = *typedEnd;
        step = *typedStep;
    }
    m.Theta0 = *theta0;
    m.Omega2_Input = *omega;
    m.Alpha2 = *alpha;
    // One position runs no time range, so it has none to check.
    if (m.Calc_Type == 2) {
        m.Start_Time = start;
        m.End_Time = end;
        m.Delta_Time = step;
        m.Min_Theta_Str = SignedNumberText(start);
        m.Max_Theta_Str = SignedNumberText(end);
        m.Delta_Theta_Str = SignedNumberText(step);
        const auto n = m.Delta_Time > 0 ? Run_Step_Count((double(end) - start) / step) : std::nullopt;
        if (!n) {
            ctx.ui.MsgBox(
                "Your time steps are too small - Have > 2880 Points - Increase Delta Time or Reduce Finish Time");
            return RunResult::Refused;
        }
        m.N_Steps = *n;
    }
    const RunResult result = Calc_Setup(m, ctx.ui, ctx.hooks(), m.Calc_Type, answer);
    Show_Range_On_Result_Screens();
    return result;
}

void frm_Inputnew::Show_Range_On_Result_Screens() {
    DataScreens& screens = Screens();
    const bool angles = m.Calc_Type == 3;
    if (AnimateForm* animate = screens.Animate()) {
        Put_Linkage_Geometry(m, ctx.ui, screens, *animate);
        if (angles) Put_Angle_Initial_Conditions(m, ctx.ui, screens, *animate);
        else Put_Time_Initial_Conditions(m, ctx.ui, screens, *animate);
    }
    for (ResultPanel* panel : screens.Result_Panels()) {
        if (angles) Update_AngleSteps(m, *panel);
        else Update_TimeSteps(m, *panel);
    }
}

void frm_Inputnew::Data_Changed() {
    Edited_Run_Inputs(m, ctx.hooks());
    Show_No_Result();
}

void frm_Inputnew::Show_No_Result() {
    cmd_Animate->setEnabled(false);
    cmd_Step->setEnabled(false);
    cmd_Done->setEnabled(false);
    Clear_Picture();
    // In crank-angle mode the box shows the angle of the position drawn: with
    // none drawn, where the range starts, never an angle of a run withdrawn.
    if (m.Calc_Type == 3) Put_Theta_Zero(FNRoundStr(Run_Start_Deg(m), 1));
}

void frm_Inputnew::Enable_Result_Commands() {
    cmd_Done->setEnabled(true);
    cmd_Animate->setEnabled(m.Calc_Type != 1);
    cmd_Step->setEnabled(m.Calc_Type != 1);
}

void frm_Inputnew::Show_Result() {
    Show_Toggles(m.Grashof_Code == "N");
    hsc_step->setMaximum(m.N_Steps);
    cmd_Reset_Click();
    Enable_Result_Commands();
}

}  // namespace vantrel
