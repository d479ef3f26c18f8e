// Reading and checking the crank-angle and time ranges, and writing them back
// with the captions of their mode.
#include "screens/data/initial_conditions.h"

#include <cmath>

#include "base/angle_constants.h"
#include "base/math.h"
#include "base/number_text.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "model/table.h"
#include "screens/data/label_sets.h"
#include "screens/data/linkage_transfer.h"

namespace vantrel {

namespace {

// Both angle refusals add this hint, because a clockwise run is made with a negative Omega2, not
// by swapping Min and Max or by a negative step.
const char* const CwHint = "To rotate CW from max to min, use a negative Omega2.";

// A range with more positions than the result arrays hold; the step is what to change.
void Refuse_Too_Many(Ui& ui, DataForm& screen, const char* message) {
    ui.MsgBox(message, MsgStyle::OkOnly);
    screen.Focus_Initial(2);
}

// Calls `update` (Update_AngleSteps or Update_TimeSteps) once for each result panel the program
// has, in the order Result_Panels gives them.
void Update_Result_Panels(const Model& m, DataScreens& screens, void (*update)(const Model&, ResultPanel&)) {
    for (ResultPanel* panel : screens.Result_Panels()) update(m, *panel);
}

// Reads the minimum and maximum first, and checks that minimum < maximum before the step box is
// read. If that check fails, both boxes get the model's values back and the model is unchanged.
bool Get_Angle_Range(Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    const auto a = Initial_Number(ui, screen, 0, m.Min_Theta_Deg, PlainNumberText(m.Min_Theta_Deg));
    if (!a) return false;
    const auto b = Initial_Number(ui, screen, 1, m.Max_Theta_Deg, PlainNumberText(m.Max_Theta_Deg));
    if (!b) return false;
    if (!(*a < *b)) {
        ui.MsgBox(std::string("Minimum angle must be smaller than maximum angle.\r") + CwHint, MsgStyle::Exclamation);
        screen.Set_Initial_Text(0, PlainNumberText(m.Min_Theta_Deg));
        screen.Set_Initial_Text(1, PlainNumberText(m.Max_Theta_Deg));
        return false;
    }
    const auto d = Initial_Number(ui, screen, 2, m.Delta_Theta_Deg, SignedNumberText(m.Delta_Theta_Deg));
    if (!d) return false;
    // Min and Max go into the model here, before the step is checked. A refused step therefore
    // leaves the new ends in place.
    m.Min_Theta_Deg = *a;
    m.Max_Theta_Deg = *b;
    if (*d <= 0) {
        ui.MsgBox(std::string("Cannot have a zero or negative step size\r") + CwHint, MsgStyle::Exclamation);
        screen.Set_Initial_Text(2, SignedNumberText(m.Delta_Theta_Deg));
        return false;
    }
    m.Delta_Theta_Deg = *d;
    m.Min_Theta_Str = SignedNumberText(m.Min_Theta_Deg);
    m.Max_Theta_Str = SignedNumberText(m.Max_Theta_Deg);
    m.Delta_Theta_Str = SignedNumberText(m.Delta_Theta_Deg);
    // The radian fields come from the degree fields just stored, so the two forms always agree
    // after an accepted range.
    m.Min_Theta = static_cast<float>(m.Min_Theta_Deg * Deg2Rad);
    m.Max_Theta = static_cast<float>(m.Max_Theta_Deg * Deg2Rad);
    m.Delta_Theta = static_cast<float>(m.Delta_Theta_Deg * Deg2Rad);

    // Refuses a step that is not clearly smaller than the span, with 2% slack. For a 0..10 deg
    // span, a 10.2 deg step passes (0.98 × 10.2 = 9.996 < 10). An 11 deg step is refused (10.78 ≥
    // 10).
    const float range = Single(std::abs(m.Max_Theta - m.Min_Theta));
    const float nearlyStep = m.Delta_Theta * 0.98f;
    if (nearlyStep >= range) {
        ui.MsgBox("Something is wrong. \rStart and end theta are too close together\r or delta theta is too large.",
                  MsgStyle::Exclamation);
        return false;
    }
    // Counted wide, so that no step is too small to refuse.
    const auto n = Run_Step_Count((m.Max_Theta - m.Min_Theta) / m.Delta_Theta);
    // Alpha2 is zeroed as soon as the span check passes, even if the step count is then refused.
    m.Alpha2 = 0;
    if (!n) {
        Refuse_Too_Many(ui, screen, "Your angle steps are too small - Have > 2880 Points - Increase Delta Theta");
        return false;
    }
    // This is the only write to N_Steps, so every refusal above leaves the previous count in
    // place.
    m.N_Steps = *n;

    // The animation screen, when there is one, gets the new geometry and angle boxes. The side
    // panels follow in either case.
    if (AnimateForm* animate = screens.Animate()) {
        Put_Linkage_Geometry(m, ui, screens, *animate);
        Put_Angle_Initial_Conditions(m, ui, screens, *animate);
    }
    Update_Result_Panels(m, screens, Update_AngleSteps);
    return true;
}

// Mirrors Get_Angle_Range for times. A failed order check resets boxes 0 and 1 with
// PlainNumberText, not the rounded Time_Text.
bool Get_Time_Range(Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    const auto a = Initial_Number(ui, screen, 0, m.Start_Time, Time_Text(m.Start_Time));
    if (!a) return false;
    const auto b = Initial_Number(ui, screen, 1, m.End_Time, Time_Text(m.End_Time));
    if (!b) return false;
    if (!(*a < *b)) {
        ui.MsgBox("Start time must be smaller than end time - will reset.", MsgStyle::Exclamation);
        screen.Set_Initial_Text(0, PlainNumberText(m.Start_Time));
        screen.Set_Initial_Text(1, PlainNumberText(m.End_Time));
        return false;
    }
    const auto d = Initial_Number(ui, screen, 2, m.Delta_Time, Time_Step_Text(m.Delta_Time));
    if (!d) return false;
    m.Start_Time = *a;
    m.End_Time = *b;
    // A time run keeps its start, end and step texts in the Theta string fields. The result
    // panel's rows 1..3 show those fields in both modes.
    m.Min_Theta_Str = SignedNumberText(m.Start_Time);
    m.Max_Theta_Str = SignedNumberText(m.End_Time);
    // A non-positive step is reported but not refused. A negative step is taken as its magnitude,
    // so -0.01 becomes 0.01. A zero step keeps the model's previous Delta_Time, and the run goes
    // on.
    if (*d <= 0) {
        ui.MsgBox("Time steps must be positive - will reset", MsgStyle::OkOnly);
        if (*d < 0) m.Delta_Time = -*d;
        screen.Set_Initial_Text(2, SignedNumberText(m.Delta_Time));
    } else {
        m.Delta_Time = *d;
    }
    m.Delta_Theta_Str = SignedNumberText(m.Delta_Time);
    // Reached only when zero was typed over a model step of zero. The RunError is caught and
    // reported by Get_Initial_Conditions.
    if (m.Delta_Time == 0) throw RunError(ErrorNumber::DivisionByZero);
    // Counted wide, so that no step is too small to refuse.
    const auto n = Run_Step_Count((m.End_Time - m.Start_Time) / m.Delta_Time);
    // Also catches a zero typed over a negative previous step, which leaves Delta_Time still not
    // positive.
    if (!(m.Delta_Time > 0) || !n) {
        Refuse_Too_Many(ui, screen, "Your time steps are too small - Have > 2880 Points - Increase Delta Time");
        return false;
    }
    m.N_Steps = *n;

    if (AnimateForm* animate = screens.Animate()) {
        Put_Linkage_Geometry(m, ui, screens, *animate);
        Put_Time_Initial_Conditions(m, ui, screens, *animate);
    }
    Update_Result_Panels(m, screens, Update_TimeSteps);
    return true;
}

}  // namespace

std::string Time_Text(float time) { return Rounded_Text(time, 3); }
std::string Time_Step_Text(float step) { return Rounded_Text(step, 4); }

// Returns the unrounded model value while the box still shows its own text. For example, a
// Start_Time of 0.12345 is shown as "0.123" and, if left alone, reads back as 0.12345, not 0.123.
// This way, merely revisiting a box does not round the model.
std::optional<float> Initial_Number(Ui& ui, DataForm& screen, int k, float exact, const std::string& previous) {
    if (Box_Shows(screen.Initial_Text(k), previous)) return exact;
    const std::optional<float> x = Box_Number(ui, screen.Initial_Text(k), screen.Initial_Caption(k));
    if (!x) screen.Set_Initial_Text(k, previous);
    return x;
}

// Calc_Type 1 reads a single crank angle, 2 a time range and 3 an angle range. Any other type
// reads no box but still counts as accepted.
bool Get_Initial_Conditions(Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    try {
        switch (m.Calc_Type) {
        case 1: {
            const auto crankAngle = Initial_Number(ui, screen, 0, m.Theta0, PlainNumberText(m.Theta0));
            if (!crankAngle) return false;
            m.Theta0 = *crankAngle;
            // In one-position mode, box 1 mirrors the crank angle typed in box 0.
            screen.Set_Initial_Text(1, screen.Initial_Text(0));
            break;
        }
        case 2:
            if (!Get_Time_Range(m, ui, screens, screen)) return false;
            break;
        case 3:
            if (!Get_Angle_Range(m, ui, screens, screen)) return false;
            break;
        default:
            break;
        }
        screens.Inputnew().Disable_Animate_And_Next();
        // Clear_Opt is set to "Y" on every path that returns true, including the types that read
        // no box.
        m.Clear_Opt = "Y";
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Get_Initial_Conditions");
        return false;
    }
}

// Boxes and captions 0..3 go to the passed screen. Box 5's caption and unit always go to the input
// screen, and the Omega and step labels go to the animation screen, whichever screen was passed.
void Put_Angle_Initial_Conditions(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    try {
        screen.Set_Initial_Text(0, m.Min_Theta_Str);
        screen.Set_Initial_Text(1, m.Max_Theta_Str);
        screen.Set_Initial_Text(2, m.Delta_Theta_Str);
        const char* const captions[] = {"Min Theta", "Max Theta", "Delta Theta", "Omega2"};
        for (int k = 0; k <= 3; ++k) screen.Set_Initial_Caption(k, captions[k]);
        for (int k = 0; k <= 2; ++k) screen.Set_Unit_Caption(k, "deg");
        DataForm& input = screens.Inputnew();
        input.Set_Unit_Caption(5, "deg");
        input.Set_Initial_Caption(5, "Theta2");
        if (AnimateForm* animate = screens.Animate()) {
            animate->Set_Unit_Caption(3, "rad/s");
            animate->Set_Omega_Caption(PlainNumberText(m.Omega2_Input));
            animate->Set_Initial_Caption(3, "Omega2");
            // The step label changes only for Calc_Type 1 (Alpha2) and 3 (Theta2). Other types
            // keep whatever label it had.
            if (m.Calc_Type == 1) {
                animate->Set_Step_Label("Alpha2");
                animate->Set_Step_Unit("rad/s^2");
            } else if (m.Calc_Type == 3) {
                animate->Set_Step_Label("Theta2");
                animate->Set_Step_Unit("deg");
            }
        }
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Put_Angle_Initial_Conditions");
    }
}

void Put_Time_Initial_Conditions(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    try {
        screen.Set_Initial_Text(0, Time_Text(m.Start_Time));
        screen.Set_Initial_Text(1, Time_Text(m.End_Time));
        screen.Set_Initial_Text(2, Time_Step_Text(m.Delta_Time));
        screen.Set_Initial_Caption(0, "Start Time");
        screen.Set_Initial_Caption(1, "End Time");
        screen.Set_Initial_Caption(2, "Delta Time");
        DataForm& input = screens.Inputnew();
        // In time mode the input screen's rows 3 and 5 take the starting speed and angle,
        // whichever screen was passed.
        input.Set_Initial_Caption(3, "Omega Zero");
        input.Set_Initial_Caption(5, "ThetaZero");
        AnimateForm* animate = screens.Animate();
        if (animate) {
            animate->Set_Initial_Caption(3, "Alpha2");
            // In time mode the animation screen shows the constant crank acceleration there.
            animate->Set_Omega_Caption(PlainNumberText(m.Alpha2));
            animate->Set_Step_Label("Time");
        }
        for (int k = 0; k <= 2; ++k) screen.Set_Unit_Caption(k, "sec");
        if (animate) {
            animate->Set_Step_Unit("sec");
            // Row 3 on the animation screen holds Alpha2 in time mode, hence an acceleration unit.
            animate->Set_Unit_Caption(3, "rad/s^2");
        }
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Put_Time_Initial_Conditions");
    }
}

// Unlike Time_Text and Time_Step_Text, these texts are unrounded, so the step is not cut to 4
// decimals here.
std::array<std::string, 6> Time_Input_Texts(const Model& m) {
    return {PlainNumberText(m.Start_Time), PlainNumberText(m.End_Time),    PlainNumberText(m.Delta_Time),
            PlainNumberText(m.Omega2_Input), PlainNumberText(m.Alpha2), PlainNumberText(m.Theta0)};
}

}  // namespace vantrel
