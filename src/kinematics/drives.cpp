// The calculation set-up and the drives. Each drive visits positions
// 0..N_Steps in order and ends early only on Abort, on a run-time error, or
// (crank angles) on a last step that overshoots the end of the range.
#include "kinematics/drives.h"

#include <cmath>
#include <optional>

#include "kinematics/grashof.h"
#include "kinematics/model_change.h"
#include "base/math.h"
#include "base/number_text.h"
#include "kinematics/position.h"
#include "model/linkage.h"

namespace vantrel {

namespace {

constexpr int AnswerAbort = MsgAnswer::Abort;
constexpr int AnswerRetry = MsgAnswer::Retry;

// Solves position i and says why the run must stop there, if it must.
std::optional<RunResult> SolveOrStop(Model& m, Ui& ui, int i, int& Answer) {
    const PositionOutcome outcome = Calculate(m, ui, i, Answer);
    if (outcome == PositionOutcome::Error) return RunResult::Failed;
    if (Answer == AnswerAbort) return RunResult::Aborted;
    return std::nullopt;
}

// The run reached its end: its results are in when a position was solved.
// An unfinished run raises nothing, and the results it replaced were
// withdrawn before it began.
RunResult Finished(Model& m) {
    for (int i = 0; i <= m.N_Steps; ++i) {
        if (m.Assembled[i]) {
            m.Calc_Done = true;
            Results_In(m, ResultSet::Run);
            break;
        }
    }
    return RunResult::Completed;
}

// A new run: no position failed yet, and the centrode reference is taken afresh.
void StartRun(Model& m, int& Answer) {
    m.Problem_Flag = false;
    m.Centrode_Reference_Set = false;
    Answer = AnswerRetry;
}

RunResult Trapped(Ui& ui, const RunError& error, const char* label) {
    Report_Trapped(ui, error, label);
    return RunResult::Failed;
}

void Refuse_Linkage(Model& m, Ui& ui, Hooks& hooks, const std::string& text) {
    m.Message = text;
    ui.MsgBox(m.Message);
    hooks.DisableStepAnimateNext();
}

// Every result an imported run writes, for positions 0..N_Steps; the imported
// speed and acceleration in column 0 of Omega and Alpha stay.
void Clear_Imported_Results(Model& m) {
    for (int i = 0; i <= m.N_Steps; ++i) {
        m.Theta[i] = {};
        m.Omega[i][1] = m.Omega[i][2] = 0;
        m.Alpha[i][1] = m.Alpha[i][2] = 0;
        m.Pos[i] = {};
        for (int point = 0; point <= 3; ++point) m.Vel[i][point] = {};
        for (int point = 0; point <= 4; ++point) m.Acc[i][point] = {};
        m.W_Ratio[i][0] = m.T_Ratio[i][0] = 0;
        m.Fixed_Centrode[i] = {};
        m.Moving_Centrode[i] = {};
        m.Centrode_Defined[i] = false;
        m.T_Ratio_Defined[i] = false;
        m.Assembled[i] = false;
    }
}

const char* const CannotCloseText =
    "Your link lengths are incompatible\r"
    "and cannot reach to close the linkage \r\r"
    "The computation will now be aborted.\r"
    "Please correct your link lengths.\r\r"
    "If you were shift-click-dragging a joint,just \r"
    "shift-click in a new location until linkage reappears.";

}  // namespace

bool Check_Solvable_Lengths(const Model& m, Ui& ui) {
    bool finite = std::isfinite(m.L1) && std::isfinite(m.L2) && std::isfinite(m.L3) && std::isfinite(m.L4) &&
                  std::isfinite(m.Rpa);
    if (finite && m.L1 > 0 && m.L2 > 0 && m.L3 > 0 && m.L4 > 0) return true;
    ui.MsgBox("Every link length must be a number, and the ground, crank, coupler and\r"
              "rocker lengths (L1, L2, L3 and L4) must be greater than zero.\r\r"
              "The computation will not be done.\r"
              "Please correct your link lengths.",
              MsgStyle::Exclamation);
    return false;
}

RunResult Calc_Setup(Model& m, Ui& ui, Hooks& hooks, int Mode, int& Answer) {
    New_Results(m, hooks, ResultSet::Run);
    Set_Assembly(m.Assembly_Mode, m.Branch_Sign, m.Assembly_Str);
    if (!Check_Solvable_Lengths(m, ui)) {
        hooks.DisableStepAnimateNext();
        return RunResult::Refused;
    }
    Classify_Linkage(m, ui, hooks);
    if (m.Grashof_Code == "NL") {
        Refuse_Linkage(m, ui, hooks, CannotCloseText);
        return RunResult::Refused;
    }
    if (Mode < 1 || Mode > 3) return RunResult::Completed;

    New_Run_Positions(m, hooks);
    if (Mode == 1) return Oneposition(m, ui, Answer);
    if (Mode == 2) return Timestep(m, ui, Answer);
    return Crankangle(m, ui, Answer);
}

RunResult Oneposition(Model& m, Ui& ui, int& Answer) {
    try {
        StartRun(m, Answer);
        m.N_Steps = 0;
        m.Omega2 = m.Omega2_Input;
        m.Theta2 = Single((double(m.Theta0) - m.Theta1_Deg) * Deg2Rad);
        m.Min_Theta_Str = SignedNumberText(static_cast<float>(FNRound(m.Theta0, 1)));
        m.Max_Theta_Str = m.Min_Theta_Str;
        m.Delta_Theta_Str = std::string("0");
        Clear_Arrays(m);
        if (auto stop = SolveOrStop(m, ui, 0, Answer)) return *stop;
        return Finished(m);
    } catch (const RunError& error) {
        return Trapped(ui, error, "Oneposition");
    }
}

double Theta2_At_Time(const Model& m, double t) {
    return m.Alpha2 * t * t / 2 + m.Omega2_Input * t + m.Theta0 * Deg2Rad;
}

float Omega2_At_Time(const Model& m, double t) {
    return Single(m.Alpha2 * t + m.Omega2_Input);
}

RunResult Timestep(Model& m, Ui& ui, int& Answer) {
    try {
        StartRun(m, Answer);
        m.Cam_Driven = false;
        Clear_Arrays(m);
        for (int i = 0; i <= m.N_Steps; ++i) {
            // Counted from the start, not summed: no rounding gathers over the run.
            const double t = m.Start_Time + i * double(m.Delta_Time);
            m.Omega2 = Omega2_At_Time(m, t);
            m.Theta2 = Single(Theta2_At_Time(m, t) - m.Theta1_Rad);
            if (auto stop = SolveOrStop(m, ui, i, Answer)) return *stop;
        }
        return Finished(m);
    } catch (const RunError& error) {
        return Trapped(ui, error, "Timestep");
    }
}

CrankSteps Crank_Steps(const Model& m) {
    // A crank turning backwards runs the range from its top.
    const bool downwards = m.Omega2_Input <= 0;
    const double start = double(downwards ? m.Max_Theta : m.Min_Theta) - m.Theta1_Rad;
    const double end = double(downwards ? m.Min_Theta : m.Max_Theta) - m.Theta1_Rad;
    const int direction = m.Omega2_Input > 0 ? 1 : m.Omega2_Input < 0 ? -1 : 0;
    return {start, end, m.Delta_Theta, direction};
}

RunResult Crankangle(Model& m, Ui& ui, int& Answer) {
    try {
        StartRun(m, Answer);
        m.Cam_Driven = false;
        m.Alpha2 = 0;
        m.Omega2 = m.Omega2_Input;
        const CrankSteps steps = Crank_Steps(m);
        Clear_Arrays(m);
        for (int i = 0; i <= m.N_Steps; ++i) {
            const double angle = steps.Stepped(i);
            m.Theta2 = Single(angle);
            if (auto stop = SolveOrStop(m, ui, i, Answer)) return *stop;
            if (steps.Past_End(angle)) {  // solved where the step lands, then again at the end
                m.Theta2 = Single(steps.end);
                if (auto stop = SolveOrStop(m, ui, i, Answer)) return *stop;
                return Finished(m);
            }
        }
        return Finished(m);
    } catch (const RunError& error) {
        return Trapped(ui, error, "Crankangle");
    }
}

RunResult Calc_Imported_Drive(Model& m, Ui& ui, Hooks& hooks, int& Answer) {
    try {
        New_Results(m, hooks, ResultSet::Run);
        if (!Check_Solvable_Lengths(m, ui)) return RunResult::Refused;
        // The lengths may be new (an import, an edit, a drag): the screens show
        // their class, and a linkage that cannot close is refused before every
        // position fails to assemble.
        Classify_Linkage(m, ui, hooks);
        if (m.Grashof_Code == "NL") {
            Refuse_Linkage(m, ui, hooks, CannotCloseText);
            return RunResult::Refused;
        }
        if (m.N_Steps > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
        New_Run_Positions(m, hooks);
        Clear_Imported_Results(m);
        for (int i = 0; i <= m.N_Steps; ++i) {
            const double degrees =
                m.Calc_Type == 4
                    ? double(m.Drive_Factor) * m.Drive_Pos[i] + m.Drive_Offset + m.Theta0 - m.Arm_Angle
                    : double(m.Drive_Pos[i]) - m.Theta1_Deg + m.Arm_Angle;
            m.Theta2 = Single(Single(degrees) * Deg2Rad);
            m.Omega2 = m.Omega[i][0];
            m.Alpha2_Driven = m.Alpha[i][0];
            if (auto stop = SolveOrStop(m, ui, i, Answer)) return *stop;
        }
        return Finished(m);
    } catch (const RunError& error) {
        return Trapped(ui, error, "Calc_Imported_Drive");
    }
}

}  // namespace vantrel
