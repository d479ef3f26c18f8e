// A screen on which the user chooses functions: the controls the selection
// screens share, each event handed to the screen's selection model, and the
// model shown again in the controls afterwards. A screen builds the controls
// it has (the polar screen has no presets and no component box) and says
// what Next does.
#pragma once

#include "output/selection_model.h"
#include "output/ui/plot_screen.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantrel {

class ComboBox;

class SelectionForm : public Form, public LabelScreen {
    Q_OBJECT

public:
    const SelectionModel& Selection() const override { return selection_; }

    ControlArray<QRadioButton> opt_PrintSet;  // 0 Preset Formats, 1 Mix and Match
    QGroupBox* fra_Preset = nullptr;
    ComboBox* cmb_Preset = nullptr;
    QPushButton* cmd_ClearPreset = nullptr;
    ControlArray<QGroupBox> fra_Function;           // 1..n
    ControlArray<ComboBox> cmb_Var, cmb_Com;        // 1..n (cmb_Var1 ...)
    ControlArray<QLabel> lbl_Var, lbl_Comp;         // 0..n-1
    ControlArray<QPushButton> cmd_OK, cmd_Clear;    // 1..n
    ControlArray<QLabel> lbl_Function, lbl_Component;  // 0..n-1
    QGroupBox* fra_coord = nullptr;
    ControlArray<QRadioButton> opt_Coord;  // 0 Global, 1 Local Rotating
    QPushButton* cmd_Done = nullptr;

protected:
    SelectionForm(AppContext& ctx, const char* formName, const SelectionScreen& screen);

    // Connects the shared controls that were built to their handlers.
    void Wire_Selection_Events();
    // Writes the model's state into the controls; the writes raise no events.
    void Render();
    // The screen's Next, which also follows a double-click that goes on.
    virtual void cmd_Done_Click() = 0;

    SelectionModel selection_;
    bool rendering_ = false;

private:
    void opt_PrintSet_Click(int index);
    void cmb_Preset_Click();
    void cmb_Preset_DblClick();
    void cmb_Preset_Change();
    void cmd_ClearPreset_Click();
    void cmb_Var_Click(int K);
    void cmb_Var_DblClick(int K);
    void cmb_Com_Click(int K);
    ComboBox* Box_Of(Control box) const;
    void Box_Change(Control box);
    void Box_KeyPress(Control box, int& key);
    void Box_LostFocus(Control box);
    bool Typed_In(Control box) const;
    void cmd_OK_Click(int K);
    void cmd_Clear_Click(int K);
    void opt_Coord_Click(int index);

    // The controls without the focus, and the focus.
    void Render_State();
    void Render_Focus();
};

}  // namespace vantrel
