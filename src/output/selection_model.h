// The state of a selection screen and the rules every selection screen
// shares: filling the lists, picking a variable or a component, confirming a
// slot, switching between presets and Mix and Match, applying and clearing a
// preset. A screen shows this state and forwards its events here; slot N
// chooses plot channel N of the model.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "model/model.h"
#include "output/selection_screens.h"

namespace vantrel {

// A drop-down box: its list, the text it shows, whether it is enabled.
struct ComboBoxState {
    std::vector<std::string> items;
    std::string text;
    bool enabled = true;
    // The text was typed and is not yet taken as a choice.
    bool typed = false;

    // The text is an entry of the list (the box holds a list selection).
    bool hasChoice() const;
    void clear() {
        text.clear();
        typed = false;
    }
};

// What the text typed into a box comes to: the entry of its list it names
// (the whole name, in any case), the empty text for an emptied box, or
// nothing for a name the list does not hold.
std::optional<std::string> Typed_Choice(const ComboBoxState& box);

struct SlotState {
    ComboBoxState variable, component;
    bool frameEnabled = true;     // the "Function N" frame
    bool headingsEnabled = true;  // "Variable" and "Component" above the boxes
    bool okEnabled = true;
    bool clearEnabled = true;
    // The component box holds the "Mag" a magnitude-only function fixed, not
    // a component the user chose.
    bool componentFixed = false;
    // What was confirmed, shown under "Plot N" or "Column N"; the tables and
    // plots read their captions from here.
    std::string functionCaption, componentCaption;

    bool confirmed() const { return !functionCaption.empty(); }
};

enum class SetupMethod { PresetFormats, MixAndMatch };

// A control of the screen, for enabling and for the focus.
struct Control {
    enum Kind { None, Preset, Variable, Component, Ok, Next };
    Kind kind = None;
    int slot = 0;  // 1..4 for the slot controls

    friend bool operator==(const Control&, const Control&) = default;
};

class SelectionModel {
public:
    explicit SelectionModel(const SelectionScreen& screen);

    const SelectionScreen& screen() const { return screen_; }
    int slotCount() const { return screen_.slotCount; }
    // Slot N (1..slotCount()).
    const SlotState& slot(int N) const;
    const ComboBoxState& preset() const { return preset_; }
    bool presetEnabled() const { return preset_.enabled; }  // the preset frame, box and Clear
    SetupMethod method() const { return method_; }
    bool coordinateEnabled() const { return coordinateEnabled_; }  // the frame and "Local Rotating"
    bool localRotating() const { return localRotating_; }
    bool nextEnabled() const { return nextEnabled_; }
    Control focus() const { return focus_; }

    // --- Screen events.

    // Every showing: Next off, the lists refilled while Reload_Lists is set,
    // "Global", the setup method applied afresh and the captions emptied.
    void Activate(Model& m);
    // Load_Var_And_Comp_Lists for every slot and Load_Presets.
    void Reload_Lists(const Model& m);
    // A click on "Preset Formats" or "Mix and Match".
    void Setup_Method_Clicked(SetupMethod method);
    // A preset picked from the list: applied to every slot.
    void Preset_Clicked(Model& m, Ui& ui, const std::string& caption);
    // Applies the preset as a click does; returns whether Next is to run now,
    // which it does only while Next is enabled.
    bool Preset_Double_Clicked(Model& m, Ui& ui, const std::string& caption);
    // Text typed into the preset box.
    void Preset_Typed(const std::string& text);
    // The variable or component box of slot N now shows `text` (picked from
    // the list, or typed).
    void Variable_Clicked(Model& m, int N, const std::string& text);
    void Component_Clicked(Model& m, int N, const std::string& text);
    // Text typed into slot N's variable or component box: kept as typed and
    // taken later (Take_Typed), so that typing never moves the focus.
    void Variable_Typed(int N, const std::string& text);
    void Component_Typed(int N, const std::string& text);
    // The text typed into `box` taken, on Enter, OK or leaving the box: a
    // name of its list is picked as from the list, an emptied box picks
    // nothing. A name not in the list stays in the box; when `confirming`
    // (Enter, OK) it is reported naming the box, the box gets the focus and
    // false comes back.
    bool Take_Typed(Model& m, Ui& ui, Control box, bool confirming);
    // The message for a name not in the list of `box`.
    void Report_Unknown_Name(Ui& ui, Control box) const;
    // Picks the entry and, on the screens that confirm on a double-click,
    // confirms the slot once it is complete. Returns whether Next is to run
    // now, which on those screens takes every slot confirmed.
    bool Variable_Double_Clicked(Model& m, Ui& ui, int N, const std::string& text);
    // Confirms slot N; a name typed into its boxes that is not in their
    // lists is reported and nothing is confirmed.
    void Ok_Clicked(Model& m, Ui& ui, int N);
    void Clear_Clicked(Model& m, Ui& ui, int N);
    void Coordinate_Clicked(bool localRotating) { localRotating_ = localRotating; }
    // Next: the coordinate choice goes to Local_Coords, and the screen is
    // left ready for the next visit with "Global"; Back leaves "Global" too.
    void Next_Pressed(Model& m);
    void Back_Pressed();

    // --- The shared procedures, also used by the presets.

    // Picks slot N's variable from its box; `next` is enabled once the slot
    // is complete (a magnitude-only function needs no component).
    void Variable_Picked(Model& m, int N, Control next);
    void Component_Picked(Model& m, int N, Control next);
    // Confirms slot N from its boxes. Only a catalogue function and, unless
    // it is a magnitude only, a component confirm it; otherwise the slot is
    // left unconfirmed and false comes back.
    bool Select_OK(Model& m, int N, Control next);
    void Setup_Method_Changed();
    void Preset_Picked(Model& m);
    // The preset "&Clear": the preset and every slot emptied, Next off.
    void Clear_Preset();
    void Clear_Function_Labels();
    void Clear_Variables();
    void Clear_Components();
    void Enable_Functions(bool on);
    void Enable_Preset(bool on) { preset_.enabled = on; }
    void Toggle_Coordinate(bool on) { coordinateEnabled_ = on; }

    // Writes slot N's boxes as a preset does (no pick is raised).
    void Set_Slot_Boxes(int N, std::string_view variable, std::string_view component);
    // The text of the preset box.
    const std::string& Preset_Text() const { return preset_.text; }

private:
    SlotState& Slot(int N);
    ComboBoxState& Box(Control box);
    bool All_Confirmed() const;
    void Enable(Control control, bool on);
    bool Mix_And_Match() const { return method_ == SetupMethod::MixAndMatch; }
    void Focus(Control control);
    void Polar_Variable_Picked(Model& m);
    // Whether the confirmed slots make a selection Next can go on with.
    bool Check_Selections(Model& m, Ui& ui);
    void Apply_Preset(Model& m, Ui& ui);

    SelectionScreen screen_;
    std::array<SlotState, 4> slots_;
    ComboBoxState preset_;
    SetupMethod method_ = SetupMethod::PresetFormats;
    bool coordinateEnabled_ = false;
    bool localRotating_ = false;
    bool nextEnabled_ = false;
    Control focus_;
};

// The message of a gap between confirmed slots on the single-window screen.
extern const char* const Gap_Message;

}  // namespace vantrel
