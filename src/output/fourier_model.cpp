// The Fourier screen's rules, in the order its events run them.
#include "output/fourier_model.h"

#include <algorithm>
#include <vector>

#include "base/error_report.h"
#include "base/run_error.h"
#include "kinematics/model_change.h"
#include "model/assembled_positions.h"
#include "output/channel_value.h"
#include "output/fourier.h"
#include "output/fourier_harmonics.h"
#include "output/plot_catalogue.h"
#include "output/selection_lists.h"

namespace vantrel {

const char* const Select_Function_Message = " Please select a function for FFT calculation";
const char* const Spectrum_Available_Message =
    " The FFT of the selected function is \r now available for output as \r"
    " 'Current FFT' from the Preset Format\r lists on the PRINT and PLOT screens";

namespace {
constexpr const char* CalcLabel = "frm_FFT_cmb_Calc_Click";

// The refusal of a run with positions that have no result: a spectrum of the
// cycle would be made from the zeros left there.
const char* const Whole_Cycle_Refusal = "\rThe FFT needs every position of the cycle: no spectrum is calculated.";

std::string Unassembled_Fourier_Message(const Model& m) { return Unassembled_Text(m) + Whole_Cycle_Refusal; }

// The same for a function without a value at some assembled positions (the
// torque ratio where the rocker stands still).
std::string Valueless_Fourier_Message(const Model& m, const std::string& function, int missing) {
    return function + " has no value at " + std::to_string(missing) + " of the " +
           std::to_string(Run_Positions(m)) + " positions." + Whole_Cycle_Refusal;
}
}  // namespace

FourierModel::FourierModel(Hooks& hooks) : hooks_(hooks), selection_(selection_screens::Fourier) {}

// Fills the harmonics box from Harmonics_List, whose first entry always exists, and starts at the
// highest harmonic; any spectrum left from an earlier visit is cleared.
void FourierModel::Activate(Model& m) {
    selection_.Activate(m);
    m.Plot_Type = 5;
    m.Num_Graphs = 4;
    m.Num_Sets = 1;
    const std::vector<int> counts = Harmonics_List(m.N_Steps);
    harmonics_.items.clear();
    for (int count : counts) harmonics_.items.push_back(Harmonics_Text(count));
    harmonics_.text = harmonics_.items.front();
    m.Num_Harmonics = counts.front();
    Clear_Spectrum(m);
    focus_ = Focus::Function;
}

// A pick with a function chosen recalculates at once; one without clears the previous spectrum.
void FourierModel::Function_Picked(Model& m, Ui& ui, const std::string& text) {
    focus_ = Focus::None;
    selection_.Variable_Clicked(m, 1, text);
    if (Function_Chosen(ui)) {
        Calculate(m, ui);
        return;
    }
    Clear_Spectrum(m);
}

void FourierModel::Function_Entered(Model& m, Ui& ui) {
    const ComboBoxState& box = function().variable;
    // A picked entry needs no name lookup; only typed text is matched against the list.
    if (!box.typed) {
        Function_Picked(m, ui, box.text);
        return;
    }
    if (const auto choice = Typed_Choice(box)) Function_Picked(m, ui, *choice);
    else Report_Unknown_Function(ui);
}

void FourierModel::Function_Left(Model& m, Ui& ui) {
    const ComboBoxState& box = function().variable;
    if (!box.typed) return;
    // An emptied box waits for a pick; a name not in the list, for Enter or Calculate.
    if (const auto choice = Typed_Choice(box); choice && !choice->empty()) Function_Picked(m, ui, *choice);
}

void FourierModel::Report_Unknown_Function(Ui& ui) {
    selection_.Report_Unknown_Name(ui, {Control::Variable, 1});
    focus_ = Focus::Function;
}

void FourierModel::Component_Picked(Model& m, Ui& ui, const std::string& text) {
    focus_ = Focus::None;
    selection_.Component_Clicked(m, 1, text);
    Calculate(m, ui);
}

// Returns true only with a positive count and a chosen function; it caps the count but leaves the
// calculation to the caller.
bool FourierModel::Harmonics_Picked(Model& m, Ui& ui, const std::string& text) {
    focus_ = Focus::None;
    harmonics_.text = text;
    const std::optional<int> count = Read_Harmonics(ui, text);
    if (!Harmonics_Positive(ui, count) || !Function_Chosen(ui)) return false;
    Accept_Harmonics(m, ui, *count);
    return true;
}

void FourierModel::Calculate(Model& m, Ui& ui) {
    focus_ = Focus::None;
    // A typed function name is resolved first, so an unknown name stops before the harmonics box
    // is read.
    if (const ComboBoxState& box = function().variable; box.typed) {
        const auto choice = Typed_Choice(box);
        if (!choice) {
            Report_Unknown_Function(ui);
            return;
        }
        selection_.Variable_Clicked(m, 1, *choice);
    }
    const std::optional<int> count = Read_Harmonics(ui, harmonics_.text);
    // An unreadable or non-positive count also clears the chosen functions.
    if (!Harmonics_Positive(ui, count)) {
        selection_.Clear_Variables();
        return;
    }
    if (!Function_Chosen(ui)) return;
    Accept_Harmonics(m, ui, *count);
    const SlotState& slot = function();
    // Channel 1 of the model now names the slot's function and component, which Calc_FFT samples.
    Set_Plot_Variable(m, slot.variable.text, 1);
    Set_Component(m, slot.component.text, 1);
    // The screen offers no coordinate choice: a vector is taken in the
    // ground frame, whatever frame the last plot or table used.
    m.Local_Coords = 0;
    // The spectrum before goes whether or not this one comes.
    Clear_Spectrum(m);
    // Assembly is checked before values, so a run with unassembled positions gets the position
    // message, not the count of valueless ones.
    if (!Every_Position_Assembled(m)) {
        ui.MsgBox(Unassembled_Fourier_Message(m), MsgStyle::Exclamation);
        return;
    }
    // Any nonzero count refuses the run; the message names how many positions lack a value.
    if (const int missing = Positions_Without_Value(m, 1)) {
        ui.MsgBox(Valueless_Fourier_Message(m, slot.variable.text, missing), MsgStyle::Exclamation);
        return;
    }
    try {
        // Samples positions 1..N_Steps, the full cycle, so the run's first position is taken from
        // its closing repeat.
        Calc_FFT(m, m.N_Steps);
    } catch (const RunError& error) {
        // On failure the spectrum stays cleared and Next stays disabled.
        Error_Report(ui, error, CalcLabel);
        return;
    }
    // Function name and unit are recorded only after a successful transform, for the plots' and
    // tables' headers.
    m.FFT_Function = slot.variable.text + " " + slot.component.text;
    m.FFT_Unit = m.Unit_Label[static_cast<std::size_t>(m.Var_Code[1])];
    header_ = "Fourier Transform of  " + m.FFT_Function;
    m.Header_1 = header_;
    // Next is enabled only here, after a spectrum exists; Clear_Spectrum disables it again.
    nextEnabled_ = true;
    focus_ = Focus::Next;
}

void FourierModel::Clear(Model& m) {
    focus_ = Focus::None;
    selection_.Clear_Variables();
    Clear_Spectrum(m);
}

void FourierModel::Back(Model& m) { Clear_Spectrum(m); }

void FourierModel::Next(Ui& ui) { ui.MsgBox(Spectrum_Available_Message, MsgStyle::Information); }

// Read_Harmonics has already told the user about unreadable text, so only a number at or below 0,
// a blank box included, gets this message.
bool FourierModel::Harmonics_Positive(Ui& ui, std::optional<int> count) {
    if (count && *count > 0) return true;
    if (count) ui.MsgBox(Harmonics_Positive_Message, MsgStyle::Exclamation);
    focus_ = Focus::Harmonics;
    return false;
}

// For 36 steps, a count of 25 keeps 18 harmonics, rewrites the box as " 18" and shows the cap
// message; a count at or below 18 is kept as typed.
void FourierModel::Accept_Harmonics(Model& m, Ui& ui, int count) {
    const int highest = Highest_Harmonic(m.N_Steps);
    m.Num_Harmonics = std::min(count, highest);
    if (count > highest) {
        harmonics_.text = Harmonics_Text(highest);
        ui.MsgBox(Harmonics_Cap_Message, MsgStyle::Question);
    }
}

// Without a choice the message asks for one and focus returns to the function box.
bool FourierModel::Function_Chosen(Ui& ui) {
    if (function().variable.hasChoice()) return true;
    ui.MsgBox(Select_Function_Message, MsgStyle::Question);
    focus_ = Focus::Function;
    return false;
}

void FourierModel::Clear_Spectrum(Model& m) {
    // Clears exactly the rows Calc_FFT would write for this run.
    Clear_FFT_Out(m, Highest_Harmonic(m.N_Steps));
    New_Results(m, hooks_, ResultSet::Spectrum);
    m.FFT_Function.clear();
    header_.clear();
    nextEnabled_ = false;
}

}  // namespace vantrel
