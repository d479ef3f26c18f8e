// The shared selection rules, in the order the screens' events run them.
#include "output/selection_model.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/run_error.h"
#include "output/plot_catalogue.h"
#include "output/preset_choice.h"
#include "output/selection_lists.h"

namespace vantrel {

// Check_Selections shows this under NoGaps when the highest confirmed slot number differs from the
// count of confirmed slots. Each \r\r pair separates paragraphs.
const char* const Gap_Message =
    "Something is wrong. \r\rYou are missing a plot selection.\r\rPlease leave no gaps between selections. \r"
    "Two functions should use Plots 1 and 2. \rThree functions should use Plots 1, 2, and 3.";

// An exact, case-sensitive match against the list. Typed text in another case only counts once
// Typed_Choice has replaced it with the list's own spelling.
bool ComboBoxState::hasChoice() const { return std::find(items.begin(), items.end(), text) != items.end(); }

namespace {
// The names are ASCII: compared in any case whatever the user's locale.
bool Same_Name(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Ascii_Lower, Ascii_Lower); }
}  // namespace

// An emptied box gives the empty string rather than nullopt, so clearing a box counts as a valid
// pick of nothing. A match gives back the list's entry, not the typed text.
std::optional<std::string> Typed_Choice(const ComboBoxState& box) {
    if (box.text.empty()) return std::string();
    const auto entry = std::ranges::find_if(box.items, [&](const std::string& item) { return Same_Name(item, box.text); });
    if (entry == box.items.end()) return std::nullopt;
    return *entry;
}

// Only screens with a component box get the four component names. Every slot then starts with its
// functions disabled until Activate or a setup method enables them.
SelectionModel::SelectionModel(const SelectionScreen& screen) : screen_(screen) {
    for (SlotState& s : slots_) {
        if (screen_.componentBox) s.component.items = Load_Components();
    }
    // The Fourier screen starts on the first component.
    if (screen_.fourier) slots_[0].component.text = slots_[0].component.items.front();
    Enable_Functions(false);
}

const SlotState& SelectionModel::slot(int N) const {
    // The bound is the screen's slotCount, not the array size of 4. Slot 3 on a two-slot screen
    // throws RunError.
    if (N < 1 || N > screen_.slotCount) throw RunError(ErrorNumber::SubscriptOutOfRange);
    return slots_[static_cast<std::size_t>(N - 1)];
}

// Reuses the range check of the const overload. The object itself is non-const here, so the
// returned reference may be written.
SlotState& SelectionModel::Slot(int N) { return const_cast<SlotState&>(std::as_const(*this).slot(N)); }

ComboBoxState& SelectionModel::Box(Control box) {
    SlotState& s = Slot(box.slot);
    return box.kind == Control::Component ? s.component : s.variable;
}

bool SelectionModel::All_Confirmed() const {
    for (int N = 1; N <= screen_.slotCount; ++N)
        if (!slot(N).confirmed()) return false;
    return true;
}

// Kind None is accepted and does nothing, so a caller may pass an empty Control as `next`.
void SelectionModel::Enable(Control control, bool on) {
    switch (control.kind) {
        case Control::Preset: preset_.enabled = on; break;
        case Control::Variable: Slot(control.slot).variable.enabled = on; break;
        case Control::Component: Slot(control.slot).component.enabled = on; break;
        case Control::Ok: Slot(control.slot).okEnabled = on; break;
        case Control::Next: nextEnabled_ = on; break;
        case Control::None: break;
    }
}

void SelectionModel::Focus(Control control) { focus_ = control; }

// --- Lists and activation.

void SelectionModel::Reload_Lists(const Model& m) {
    // Both boxes lose their text because the refilled list need not hold the old entry. The
    // Fourier screen keeps its component text, which the constructor set to the first component.
    for (int N = 1; N <= screen_.slotCount; ++N) {
        SlotState& s = Slot(N);
        s.variable.items = screen_.polarList ? Load_Polar_Variables(m) : Load_Variables(m);
        s.variable.clear();
        if (!screen_.fourier) s.component.clear();
    }
    if (screen_.presets) {
        preset_.items = Load_Presets(m, *screen_.presets);
        preset_.clear();
    }
}

void SelectionModel::Activate(Model& m) {
    nextEnabled_ = false;
    // Screens without presets refill their one list at every showing.
    if (m.Reload_Lists || !screen_.presets) Reload_Lists(m);
    localRotating_ = false;
    Toggle_Coordinate(false);
    if (screen_.presets) {
        Setup_Method_Changed();
        // Setup_Method_Changed may have enabled OK on slot 1. In Mix and Match, OK is switched off
        // again from slot firstOkDisabledOnActivation onward; a value of 0 or less skips this.
        if (screen_.firstOkDisabledOnActivation > 0 && Mix_And_Match()) {
            for (int N = screen_.firstOkDisabledOnActivation; N <= screen_.slotCount; ++N) Slot(N).okEnabled = false;
        }
    } else {
        Enable_Functions(true);
        Focus({Control::Variable, 1});
    }
    Clear_Function_Labels();
}

// --- Setup method.

void SelectionModel::Setup_Method_Changed() {
    // On screens marked keepsBoxesOnMixAndMatch, the boxes and the preset text survive here.
    // Setup_Method_Clicked empties them itself when switching back to presets.
    const bool clearBoxes = !screen_.keepsBoxesOnMixAndMatch;
    if (clearBoxes) {
        Clear_Variables();
        Clear_Components();
    }
    if (!Mix_And_Match()) {
        Enable_Preset(true);
        Enable_Functions(false);
        Focus({Control::Preset});
    } else {
        Enable_Preset(false);
        Enable_Functions(true);
        if (clearBoxes) preset_.clear();
        Focus({Control::Variable, 1});
        const SlotState& first = Slot(1);
        // This is reachable with list entries in both boxes only when the boxes were kept. OK is
        // then offered and focused so slot 1 can be confirmed without picking again.
        if (first.variable.hasChoice() && first.component.hasChoice()) {
            Slot(1).okEnabled = true;
            Focus({Control::Ok, 1});
        }
    }
    Clear_Function_Labels();
    nextEnabled_ = false;
}

void SelectionModel::Setup_Method_Clicked(SetupMethod method) {
    method_ = method;
    // The shared change runs first and the click then adds its own steps. The later Focus and
    // okEnabled writes override what Setup_Method_Changed set.
    Setup_Method_Changed();
    if (!Mix_And_Match()) {
        if (screen_.keepsBoxesOnMixAndMatch) {
            Clear_Variables();
            Clear_Components();
        }
        Focus({Control::Preset});
    } else {
        Toggle_Coordinate(false);
        localRotating_ = false;
        Focus({Control::Variable, 1});
        // Enable_Functions(true) turned every OK on. Slots from firstOkDisabledOnMixAndMatch
        // onward are turned off again until their boxes are filled.
        for (int N = screen_.firstOkDisabledOnMixAndMatch; N <= screen_.slotCount; ++N) Slot(N).okEnabled = false;
    }
    nextEnabled_ = false;
}

// --- Presets.

void SelectionModel::Preset_Picked(Model& m) {
    Clear_Function_Labels();
    // The screen's PresetKind selects one of the two choosers. Afterwards Enable_Functions(false)
    // locks the boxes the preset filled.
    if (screen_.presets == PresetKind::Two) Choose_Preset_2(*this, m);
    if (screen_.presets == PresetKind::Four) Choose_Preset(*this, m);
    Enable_Functions(false);
    // Next goes on only with every slot of the preset confirmed: an empty or
    // unknown caption leaves nothing to show.
    bool complete = true;
    for (int N = 1; N <= screen_.slotCount; ++N) complete = complete && Slot(N).confirmed();
    // An empty preset text keeps Next off even when every slot is confirmed.
    nextEnabled_ = !preset_.text.empty() && complete;
    if (nextEnabled_) Focus({Control::Next});
}

void SelectionModel::Apply_Preset(Model& m, Ui& ui) {
    Preset_Picked(m);
    // A positive presetPrintColumns overrides the model's Print_Columns; 0 leaves it unchanged.
    if (screen_.presetPrintColumns > 0) m.Print_Columns = screen_.presetPrintColumns;
    // Only AllSlots and AllColumns screens check here. NoGaps and None screens rely on the
    // nextEnabled_ that Preset_Picked computed.
    if (screen_.check == Completeness::AllSlots || screen_.check == Completeness::AllColumns) Check_Selections(m, ui);
}

void SelectionModel::Preset_Clicked(Model& m, Ui& ui, const std::string& caption) {
    preset_.text = caption;
    Clear_Function_Labels();
    Apply_Preset(m, ui);
}

bool SelectionModel::Preset_Double_Clicked(Model& m, Ui& ui, const std::string& caption) {
    Preset_Clicked(m, ui, caption);
    return nextEnabled_;
}

// With presetTypingErased, typed text is discarded and the box accepts list picks only. Otherwise
// the text is stored unchecked and no pick is raised.
void SelectionModel::Preset_Typed(const std::string& text) {
    if (!screen_.presetTypingErased) {
        preset_.text = text;
        return;
    }
    preset_.clear();
    if (!Mix_And_Match()) Focus({Control::Preset});
}

void SelectionModel::Clear_Preset() {
    Clear_Function_Labels();
    Clear_Variables();
    Clear_Components();
    Enable_Functions(false);
    preset_.clear();
    nextEnabled_ = false;
}

// Clearing `typed` makes a later Take_Typed treat these texts as picks. Clearing componentFixed
// lets a "Mag" written by a preset count as the user's choice.
void SelectionModel::Set_Slot_Boxes(int N, std::string_view variable, std::string_view component) {
    Slot(N).variable.text = variable;
    Slot(N).component.text = component;
    Slot(N).variable.typed = Slot(N).component.typed = false;
    Slot(N).componentFixed = false;
}

// --- Slots.

void SelectionModel::Variable_Picked(Model& m, int N, Control next) {
    SlotState& s = Slot(N);
    // The captions are cleared first, so the slot counts as unconfirmed until Select_OK succeeds
    // again.
    s.functionCaption.clear();
    s.componentCaption.clear();
    nextEnabled_ = false;
    Set_Plot_Variable(m, s.variable.text, N);
    // The coordinate choice is offered only for vector functions, and never on the Fourier screen.
    Toggle_Coordinate(m.Vector_Var && !screen_.fourier);
    const bool focusMoves = !screen_.fourier && Mix_And_Match();
    if (m.Mag_Only) {
        // Selecting "Mag" raises the component box's own pick.
        s.component.enabled = false;
        // Component::Mag counts from 0 like Var_Component; the +1 indexes the 1-based name table.
        s.component.text = Component_Name[Component::Mag + 1];
        s.componentFixed = true;
        // The component pick enables this slot's OK. `next` is then enabled as well, because a
        // magnitude-only function needs no component choice.
        Component_Picked(m, N, {Control::Ok, N});
        Enable(next, true);
        if (focusMoves) Focus(next);
    } else {
        s.component.enabled = true;
        if (focusMoves) Focus({Control::Component, N});
        Enable(next, false);
    }
}

void SelectionModel::Component_Picked(Model& m, int N, Control next) {
    // The Fourier screen ignores component picks, so Set_Component is never called from here on
    // that screen.
    if (screen_.fourier) return;
    SlotState& s = Slot(N);
    Enable(next, true);
    s.componentCaption.clear();
    // Text that names no component, including an empty box, leaves Var_Component(N) as it was.
    Set_Component(m, s.component.text, N);
    if (Mix_And_Match()) Focus(next);
}

bool SelectionModel::Select_OK(Model& m, int N, Control next) {
    // Both picks are re-run before the slot is judged, so channel N in the model follows the boxes
    // even when the slot ends unconfirmed.
    Variable_Picked(m, N, next);
    Component_Picked(m, N, next);
    SlotState& s = Slot(N);
    const bool known = Find_Variable(s.variable.text) != 0;
    // For example, a vector function with an empty component box gives Component_Index -1 and
    // Mag_Only false. The slot is refused and the focus goes to the Component box, because the
    // function is known.
    const bool complete = m.Mag_Only || Component_Index(s.component.text) >= 0;
    if (!known || !complete) {
        if (Mix_And_Match()) Focus({known ? Control::Component : Control::Variable, N});
        return false;
    }
    s.functionCaption = s.variable.text;
    s.componentCaption = s.component.text;
    Enable(next, true);
    nextEnabled_ = true;
    return true;
}

void SelectionModel::Polar_Variable_Picked(Model& m) {
    SlotState& s = Slot(1);
    s.functionCaption.clear();
    nextEnabled_ = false;
    Set_Plot_Variable(m, s.variable.text, 1);
    Toggle_Coordinate(m.Vector_Var);
    // "Coupler Pt" and the balanced forces have no local frame.
    if (!m.Vector_Var) localRotating_ = false;
    // The box must hold a list entry. After Clear_Clicked empties it, the caption stays empty and
    // Next stays off.
    if (s.variable.hasChoice()) {
        s.functionCaption = s.variable.text;
        nextEnabled_ = true;
    }
}

void SelectionModel::Variable_Clicked(Model& m, int N, const std::string& text) {
    Slot(N).variable.text = text;
    Slot(N).variable.typed = false;
    // Screens without a component box take the polar path, which confirms on the pick itself.
    if (screen_.componentBox) Variable_Picked(m, N, {Control::Ok, N});
    else Polar_Variable_Picked(m);
}

void SelectionModel::Component_Clicked(Model& m, int N, const std::string& text) {
    Slot(N).component.text = text;
    Slot(N).component.typed = false;
    Slot(N).componentFixed = false;
    Component_Picked(m, N, {Control::Ok, N});
}

// OK is offered at once: it takes the typed name, or reports it.
void SelectionModel::Variable_Typed(int N, const std::string& text) {
    Slot(N).variable.text = text;
    Slot(N).variable.typed = true;
    Slot(N).okEnabled = true;
}

void SelectionModel::Component_Typed(int N, const std::string& text) {
    Slot(N).component.text = text;
    Slot(N).component.typed = true;
    Slot(N).componentFixed = false;
    Slot(N).okEnabled = true;
}

bool SelectionModel::Take_Typed(Model& m, Ui& ui, Control box, bool confirming) {
    const ComboBoxState& state = Box(box);
    // An untyped box already holds a pick, or is empty, and needs nothing taken.
    if (!state.typed) return true;
    if (const auto choice = Typed_Choice(state)) {
        if (box.kind == Control::Component) Component_Clicked(m, box.slot, *choice);
        else Variable_Clicked(m, box.slot, *choice);
        return true;
    }
    // Leaving a box with an unknown name returns true and keeps `typed` set, so the next Enter or
    // OK reports it.
    if (!confirming) return true;
    Report_Unknown_Name(ui, box);
    Focus(box);
    return false;
}

void SelectionModel::Report_Unknown_Name(Ui& ui, Control box) const {
    const SlotState& s = slot(box.slot);
    const bool component = box.kind == Control::Component;
    std::string name = component ? "Component" : "Variable";
    name += " box";
    if (screen_.slotCount > 1) name += " of Function " + std::to_string(box.slot);
    ui.MsgBox("\"" + (component ? s.component : s.variable).text + "\" is not in the list of the " + name +
                  ".\r\rType a name as the list shows it, or pick one from the list.",
              MsgStyle::Exclamation);
}

bool SelectionModel::Variable_Double_Clicked(Model& m, Ui& ui, int N, const std::string& text) {
    Variable_Clicked(m, N, text);
    switch (screen_.variableDoubleClick) {
        case VariableDoubleClick::PickOnly: return false;
        case VariableDoubleClick::PickThenNext: return nextEnabled_;
        case VariableDoubleClick::PickConfirmThenNext:
            // A vector waits for a component the user chose; the function
            // double-clicked is then part of what Next shows, never left out.
            if (!m.Mag_Only && (Slot(N).componentFixed || !Slot(N).component.hasChoice())) return false;
            Ok_Clicked(m, ui, N);
            // Next runs only once every slot is confirmed, not just this one.
            return All_Confirmed();
    }
    return false;
}

void SelectionModel::Ok_Clicked(Model& m, Ui& ui, int N) {
    for (Control::Kind kind : {Control::Variable, Control::Component})
        if (!Take_Typed(m, ui, {kind, N}, true)) return;
    // A slot below the last passes the following slot's variable box as `next`. The last slot
    // passes slot 1's.
    if (N < screen_.slotCount) {
        const bool confirmed = Select_OK(m, N, {Control::Variable, N + 1});
        SlotState& following = Slot(N + 1);
        // The following slot's variable box is enabled whether or not this slot was confirmed.
        following.variable.enabled = true;
        // A slot left unconfirmed keeps the focus on the box it lacks.
        if (confirmed && Mix_And_Match()) Focus({Control::Variable, N + 1});
        if (screen_.okOpensNextSlot) {
            following.headingsEnabled = true;
            following.clearEnabled = true;
            if (following.variable.hasChoice() && following.component.hasChoice()) following.okEnabled = true;
        }
    } else {
        Select_OK(m, N, {Control::Variable, 1});
    }
    Toggle_Coordinate(m.Vector_Var && !screen_.fourier);
    // Check_Selections runs even when Select_OK refused the slot, so Next and Num_Sets or
    // Print_Columns follow the confirmed slots that remain.
    Check_Selections(m, ui);
}

void SelectionModel::Clear_Clicked(Model& m, Ui& ui, int N) {
    SlotState& s = Slot(N);
    s.variable.clear();
    if (!screen_.componentBox) {
        // The polar screen has only a variable box; re-picking it with empty text clears the
        // caption and turns Next off.
        Polar_Variable_Picked(m);
        return;
    }
    // Removing each box's choice raises its pick, which takes the slot out
    // of the selection.
    Variable_Picked(m, N, {Control::Ok, N});
    s.component.clear();
    // The empty component text leaves Var_Component unchanged, but the pick still removes the
    // component caption.
    Component_Picked(m, N, {Control::Ok, N});
    s.okEnabled = false;
    Focus({Control::Variable, N});
    // Variable_Picked has turned Next off. AllColumns screens leave it off; the others switch it
    // on and let Check_Selections decide, and a None screen keeps it on.
    if (screen_.check != Completeness::AllColumns) {
        nextEnabled_ = true;
        Check_Selections(m, ui);
    }
}

bool SelectionModel::Check_Selections(Model& m, Ui& ui) {
    // For example, with slots 1 and 3 confirmed, count is 2 and highest is 3. NoGaps then sets
    // Num_Sets to 3, shows the gap message and turns Next off.
    int count = 0, highest = 0;
    for (int N = 1; N <= screen_.slotCount; ++N) {
        if (!Slot(N).confirmed()) continue;
        ++count;
        highest = N;
    }
    switch (screen_.check) {
        // Under None, the selection is whatever the callers left in nextEnabled_.
        case Completeness::None: return nextEnabled_;
        case Completeness::NoGaps:
            m.Num_Sets = highest;
            if (highest == 0) nextEnabled_ = false;
            if (highest != count) {
                ui.MsgBox(Gap_Message, MsgStyle::Exclamation);
                nextEnabled_ = false;
            }
            return highest > 0 && highest == count;
        case Completeness::AllSlots:
        case Completeness::AllColumns:
            // AllSlots writes Num_Sets and AllColumns writes Print_Columns even when the selection
            // is incomplete.
            nextEnabled_ = count == screen_.slotCount;
            if (nextEnabled_) Focus({Control::Next});
            if (screen_.check == Completeness::AllSlots) m.Num_Sets = screen_.slotCount;
            else m.Print_Columns = 4;
            return nextEnabled_;
    }
    return false;
}

void SelectionModel::Next_Pressed(Model& m) {
    // Local_Coords becomes 2 for "Local Rotating" and 0 for "Global".
    m.Local_Coords = localRotating_ ? 2 : 0;
    Toggle_Coordinate(false);
    localRotating_ = false;
}

void SelectionModel::Back_Pressed() {
    Toggle_Coordinate(false);
    localRotating_ = false;
}

// --- Groups of controls.

void SelectionModel::Clear_Function_Labels() {
    for (int N = 1; N <= screen_.slotCount; ++N) {
        Slot(N).functionCaption.clear();
        Slot(N).componentCaption.clear();
    }
}

void SelectionModel::Clear_Variables() {
    for (int N = 1; N <= screen_.slotCount; ++N) Slot(N).variable.clear();
}

void SelectionModel::Clear_Components() {
    for (int N = 1; N <= screen_.slotCount; ++N) Slot(N).component.clear();
}

// Every flag of every slot is set, including okEnabled. Callers that need some OK buttons off
// disable them after this call, as Activate and Setup_Method_Clicked do.
void SelectionModel::Enable_Functions(bool on) {
    for (int N = 1; N <= screen_.slotCount; ++N) {
        SlotState& s = Slot(N);
        s.frameEnabled = s.headingsEnabled = s.okEnabled = s.clearEnabled = on;
        s.variable.enabled = s.component.enabled = on;
    }
}

}  // namespace vantrel
