// The print selection screen: four table columns chosen from a preset or one
// by one, the step, the decimals, the coordinate system and the target. The
// choices live in the shared selection model; this screen shows the model and
// hands its events to it, and its Next makes the table for the chosen target.
#pragma once

#include "output/selection_model.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantrel {

class ComboBox;
struct ResultTable;

class frm_PrintSelect : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_PrintSelect";
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };
    explicit frm_PrintSelect(AppContext& ctx);

    const SelectionModel& Selection() const { return selection_; }

    ControlArray<QRadioButton> opt_PrintSet;
    QGroupBox* fra_Preset;
    ComboBox* cmb_Preset;
    QPushButton* cmd_ClearPreset;
    ControlArray<QGroupBox> fra_Function;  // 1..4
    ControlArray<ComboBox> cmb_Var, cmb_Com;  // 1..4 (cmb_Var1 ...)
    ControlArray<QLabel> lbl_Var, lbl_Comp;   // 0..3
    ControlArray<QPushButton> cmd_OK, cmd_Clear;  // 1..4
    ControlArray<QLabel> lbl_Function, lbl_Component;  // 0..3
    ComboBox *cmb_Step, *cmb_Decimal;
    QGroupBox* fra_coord;
    ControlArray<QRadioButton> opt_Coord;  // 0 Global, 1 Local Rotating
    ControlArray<QRadioButton> opt_Whereto;  // 0 Screen, 1 Printer, 2 Disk File
    QPushButton *cmd_Cancel, *cmd_Done;
    QAction* mnu_Help;

private:
    void buildControls();
    void wireEvents();

    void Form_Load() override;
    void Form_Activate() override;
    void opt_PrintSet_Click(int index);
    void cmb_Preset_Click();
    void cmb_Preset_DblClick();
    void cmb_Preset_Change();
    void cmd_ClearPreset_Click();
    void cmb_Var_Click(int K);
    void cmb_Com_Click(int K);
    void cmd_OK_Click(int K);
    void cmd_Clear_Click(int K);
    void opt_Coord_Click(int index);
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void mnu_Help_Click();

    // The table for the chosen target: the output screen, the printer or a file.
    void Send_Table(const ResultTable& table);
    // Writes the model's state into the controls; the writes raise no events here.
    void Render();
    void Render_Box(ComboBox& box, const ComboBoxState& state);
    void Render_Focus();
    int Chosen_Target() const;

    SelectionModel selection_;
    bool rendering_ = false;
};

}  // namespace vantrel
