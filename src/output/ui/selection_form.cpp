// The shared selection events: each goes to the selection model, and the
// screen then shows the model again.
#include "output/ui/selection_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "output/ui/render_box.h"
#include "platform/app_context.h"
#include "platform/combo_box.h"
#include "platform/control_events.h"
#include "platform/qt_text.h"

namespace vantrel {

namespace {

// Element `index` of a control array, or none on a screen without it.
template <class W>
W* Element(const ControlArray<W>& array, int index) {
    // This is a linear search over the array's (index, control) pairs. An index the screen never
    // built yields nullptr, and each caller skips it.
    for (const auto& [k, control] : array)
        if (k == index) return control;
    return nullptr;
}

}  // namespace

SelectionForm::SelectionForm(AppContext& ctx, const char* formName, const SelectionScreen& screen)
    : Form(ctx, formName), selection_(screen) {}

// The selection is what Next plots or tabulates.
void SelectionForm::Wire_Selection_Events() {
    // Each handler captures its key by value, so it knows which option raised it.
    for (const auto& [k, option] : opt_PrintSet) On(option).Click([this, k] { opt_PrintSet_Click(k); }).ReadBy("Next");
    if (cmb_Preset) {
        if (selection_.screen().presetSelectedOnFocus) On(cmb_Preset).SelectAllOnFocus();
        On(cmb_Preset).Click([this] { cmb_Preset_Click(); })
            .DblClick([this] { cmb_Preset_DblClick(); })
            .Change([this] { cmb_Preset_Change(); })
            .ReadBy("Next");
    }
    if (cmd_ClearPreset) On(cmd_ClearPreset).Click([this] { cmd_ClearPreset_Click(); });
    // With PickOnly, variable boxes get no double-click handler at all.
    const bool doubleClickActs = selection_.screen().variableDoubleClick != VariableDoubleClick::PickOnly;
    // A typed name stays in its box until Enter, OK or leaving the box takes it.
    const auto wireTyping = [this](ComboBox* box, Control control) {
        // The Control passed to the handlers records whether the box is a variable or a component
        // box and its slot, and the typing handlers hand it on to the model.
        On(box).SelectAllOnFocus()
            .Change([this, control] { Box_Change(control); })
            .KeyPress([this, control](int& key) { Box_KeyPress(control, key); })
            .LostFocus([this, control] { Box_LostFocus(control); })
            .ReadBy("Next");
    };
    // The boxes are keyed 1..n, and that key becomes the slot in each Control and each handler.
    for (const auto& [K, box] : cmb_Var) {
        wireTyping(box, {Control::Variable, K});
        auto& events = On(box).Click([this, K] { cmb_Var_Click(K); });
        if (doubleClickActs) events.DblClick([this, K] { cmb_Var_DblClick(K); });
    }
    for (const auto& [K, box] : cmb_Com) {
        wireTyping(box, {Control::Component, K});
        On(box).Click([this, K] { cmb_Com_Click(K); });
    }
    for (const auto& [K, button] : cmd_OK) On(button).Click([this, K] { cmd_OK_Click(K); });
    for (const auto& [K, button] : cmd_Clear) On(button).Click([this, K] { cmd_Clear_Click(K); });
    for (const auto& [k, option] : opt_Coord) On(option).Click([this, k] { opt_Coord_Click(k); }).ReadBy("Next");
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
}

void SelectionForm::opt_PrintSet_Click(int index) {
    // Render's setChecked raises this event too, so the guard keeps the model from hearing its own
    // writes. Only the option that became checked acts.
    if (rendering_ || !opt_PrintSet[index]->isChecked()) return;
    // Index 0 maps to PresetFormats and index 1 to MixAndMatch, matching the order in which the
    // options were built.
    selection_.Setup_Method_Clicked(index == 0 ? SetupMethod::PresetFormats : SetupMethod::MixAndMatch);
    Render();
}

void SelectionForm::cmb_Preset_Click() {
    if (rendering_) return;
    selection_.Preset_Clicked(m, ctx.ui, FromQt(cmb_Preset->Text()));
    Render();
}

void SelectionForm::cmb_Preset_DblClick() {
    if (rendering_) return;
    const bool next = selection_.Preset_Double_Clicked(m, ctx.ui, FromQt(cmb_Preset->Text()));
    Render();
    // The controls are rendered before Next, so cmd_Done_Click reads controls that match the
    // model. Next runs only when the model reports that the double-click goes on.
    if (next) cmd_Done_Click();
}

void SelectionForm::cmb_Preset_Change() {
    if (rendering_) return;
    selection_.Preset_Typed(FromQt(cmb_Preset->Text()));
    Render();
}

// Render never clicks a button, so button handlers need no guard.
void SelectionForm::cmd_ClearPreset_Click() {
    selection_.Clear_Preset();
    Render();
}

void SelectionForm::cmb_Var_Click(int K) {
    if (rendering_) return;
    selection_.Variable_Clicked(m, K, FromQt(cmb_Var[K]->Text()));
    Render();
}

void SelectionForm::cmb_Var_DblClick(int K) {
    if (rendering_) return;
    // A variable double-click follows the same path as the preset one: the model decides, the
    // screen renders, and Next may follow.
    const bool next = selection_.Variable_Double_Clicked(m, ctx.ui, K, FromQt(cmb_Var[K]->Text()));
    Render();
    if (next) cmd_Done_Click();
}

void SelectionForm::cmb_Com_Click(int K) {
    if (rendering_) return;
    selection_.Component_Clicked(m, K, FromQt(cmb_Com[K]->Text()));
    Render();
}

ComboBox* SelectionForm::Box_Of(Control box) const {
    return Element(box.kind == Control::Component ? cmb_Com : cmb_Var, box.slot);
}

void SelectionForm::Box_Change(Control box) {
    if (rendering_) return;
    const std::string text = FromQt(Box_Of(box)->Text());
    if (box.kind == Control::Component) selection_.Component_Typed(box.slot, text);
    else selection_.Variable_Typed(box.slot, text);
    // The focus stays in the box being typed into.
    rendering_ = true;
    // Only the state is written, not the focus, so the caret stays in the box being typed into.
    // The flag is set around the write just as Render sets it.
    Render_State();
    rendering_ = false;
}

// Enter takes a typed name, and is then no double-click; Enter on a picked
// entry goes on to the box's double-click.
void SelectionForm::Box_KeyPress(Control box, int& key) {
    // Key 13 is Enter, and only a box holding typed text reacts to it. Setting key to 0 swallows
    // the key. The true flag marks the Enter path, while Box_LostFocus passes false.
    if (rendering_ || key != 13 || !Typed_In(box)) return;
    key = 0;
    selection_.Take_Typed(m, ctx.ui, box, true);
    Render();
}

// Only a name taken from the box changes the screen; a plain move of the
// focus is left alone.
void SelectionForm::Box_LostFocus(Control box) {
    if (rendering_ || !Typed_In(box)) return;
    selection_.Take_Typed(m, ctx.ui, box, false);
    // The screen is rendered only when the model has taken the name and cleared its typed flag. A
    // name the model kept leaves the controls and the focus as they are.
    if (!Typed_In(box)) Render();
}

bool SelectionForm::Typed_In(Control box) const {
    const SlotState& slot = selection_.slot(box.slot);
    // The typed flag lives on the variable or component half of the slot, chosen by the Control's
    // kind.
    return (box.kind == Control::Component ? slot.component : slot.variable).typed;
}

void SelectionForm::cmd_OK_Click(int K) {
    selection_.Ok_Clicked(m, ctx.ui, K);
    Render();
}

void SelectionForm::cmd_Clear_Click(int K) {
    selection_.Clear_Clicked(m, ctx.ui, K);
    Render();
}

void SelectionForm::opt_Coord_Click(int index) {
    if (rendering_ || !opt_Coord[index]->isChecked()) return;
    // Index 1 means Local Rotating. The model alone records this choice, and no Render follows.
    selection_.Coordinate_Clicked(index == 1);
}

void SelectionForm::Render() {
    // The flag covers both the state and the focus writes, so every guarded handler ignores events
    // those writes raise.
    rendering_ = true;
    Render_State();
    Render_Focus();
    rendering_ = false;
}

void SelectionForm::Render_State() {
    // Screens without method options find no element and skip this step.
    if (auto* method = Element(opt_PrintSet, selection_.method() == SetupMethod::PresetFormats ? 0 : 1))
        method->setChecked(true);
    if (cmb_Preset) Render_Box(*cmb_Preset, selection_.preset());
    if (fra_Preset) fra_Preset->setEnabled(selection_.presetEnabled());
    // Slots run 1..slotCount. The function frames, boxes and buttons use K, while the labels use K
    // - 1, as they were built.
    for (int K = 1; K <= selection_.slotCount(); ++K) {
        const SlotState& slot = selection_.slot(K);
        if (auto* frame = Element(fra_Function, K)) frame->setEnabled(slot.frameEnabled);
        if (auto* box = Element(cmb_Var, K)) Render_Box(*box, slot.variable);
        if (auto* box = Element(cmb_Com, K)) Render_Box(*box, slot.component);
        // Both headings of a slot follow the same headingsEnabled flag.
        for (const auto* headings : {&lbl_Var, &lbl_Comp})
            if (auto* heading = Element(*headings, K - 1)) heading->setEnabled(slot.headingsEnabled);
        if (auto* ok = Element(cmd_OK, K)) ok->setEnabled(slot.okEnabled);
        if (auto* clear = Element(cmd_Clear, K)) clear->setEnabled(slot.clearEnabled);
        if (auto* caption = Element(lbl_Function, K - 1)) caption->setText(ToQt(slot.functionCaption));
        if (auto* caption = Element(lbl_Component, K - 1)) caption->setText(ToQt(slot.componentCaption));
    }
    // The coordinate frame, its options and Next are used without a null check, so every screen
    // that renders must have built them.
    fra_coord->setEnabled(selection_.coordinateEnabled());
    opt_Coord[selection_.localRotating() ? 1 : 0]->setChecked(true);
    cmd_Done->setEnabled(selection_.nextEnabled());
}

void SelectionForm::Render_Focus() {
    const Control focus = selection_.focus();
    QWidget* target = nullptr;
    switch (focus.kind) {
    case Control::Preset: target = cmb_Preset; break;
    case Control::Variable: target = Element(cmb_Var, focus.slot); break;
    case Control::Component: target = Element(cmb_Com, focus.slot); break;
    case Control::Ok: target = Element(cmd_OK, focus.slot); break;
    case Control::Next: target = cmd_Done; break;
    case Control::None: break;
    }
    // The focus moves only to an enabled control. Control::None, or a control the screen lacks,
    // leaves the focus where it is.
    if (target && target->isEnabled()) target->setFocus();
}

}  // namespace vantrel
