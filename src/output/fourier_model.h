// The state and rules of the Fourier screen: one function and component
// picked from the catalogue, the number of harmonics shown, the transform and
// what it leaves for the plot and table screens. The Qt screen shows this
// state and forwards its events here.
#pragma once

#include <optional>
#include <string>

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"
#include "output/selection_model.h"

namespace vantrel {

extern const char* const Select_Function_Message;
extern const char* const Spectrum_Available_Message;

class FourierModel {
public:
    enum class Focus { None, Function, Harmonics, Next };

    // The spectrum is replaced through `hooks`, so that no screen left open
    // shows the one before.
    explicit FourierModel(Hooks& hooks);

    // The function and component boxes (slot 1 of the shared selection rules).
    const SlotState& function() const { return selection_.slot(1); }
    const ComboBoxState& harmonics() const { return harmonics_; }
    // The line under the header: what the spectrum shown is of.
    const std::string& header() const { return header_; }
    bool nextEnabled() const { return nextEnabled_; }
    // The control the last event gives the focus to; None leaves it where it is.
    Focus focus() const { return focus_; }

    // --- Screen events.

    // An opening: the lists refilled, the spectrum of the last run cleared
    // and no longer offered, channel 1 the only one in use.
    void Activate(Model& m);
    // A function picked (or Enter in its box): transformed at once. No
    // function (an empty box or a name not in the list) clears the spectrum.
    void Function_Picked(Model& m, Ui& ui, const std::string& text);
    // Text typed into the function box, kept until it is taken.
    void Function_Typed(const std::string& text) { selection_.Variable_Typed(1, text); }
    // Enter in the function box: a typed name of the list (in any case) is
    // picked, one not in the list reported; Enter on a picked function
    // transforms it again.
    void Function_Entered(Model& m, Ui& ui);
    // Leaving the function box: a typed name of the list is picked.
    void Function_Left(Model& m, Ui& ui);
    // A component picked: the function transformed again.
    void Component_Picked(Model& m, Ui& ui, const std::string& text);
    // A count picked or typed (and Enter): the charts show that many
    // harmonics, at most the highest one computed. False when refused.
    bool Harmonics_Picked(Model& m, Ui& ui, const std::string& text);
    // The harmonics box's text as typed, before any Enter.
    void Harmonics_Typed(const std::string& text) { harmonics_.text = text; }
    // "&Calculate": the function in its box, transformed in the global frame;
    // a run with positions the linkage could not be assembled in is refused.
    void Calculate(Model& m, Ui& ui);
    // "&Clear": no function and no spectrum.
    void Clear(Model& m);
    // "< &Back" discards the spectrum; "&Next >" leaves it for the plots and
    // tables and says where to find it.
    void Back(Model& m);
    void Next(Ui& ui);

private:
    // A count of 0 or less is refused with its message, a box that held no
    // count (already told) without.
    bool Harmonics_Positive(Ui& ui, std::optional<int> count);
    // Num_Harmonics = count, capped at the highest harmonic computed; a
    // larger count is shown capped, with its message.
    void Accept_Harmonics(Model& m, Ui& ui, int count);
    bool Function_Chosen(Ui& ui);
    // A name typed into the function box and not in its list, reported.
    void Report_Unknown_Function(Ui& ui);
    // No spectrum, until a transform gives one (New_Results).
    void Clear_Spectrum(Model& m);

    Hooks& hooks_;
    SelectionModel selection_;
    ComboBoxState harmonics_;
    std::string header_;
    bool nextEnabled_ = false;
    Focus focus_ = Focus::None;
};

}  // namespace vantrel
