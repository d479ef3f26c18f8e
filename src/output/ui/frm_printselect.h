// The print selection screen: four table columns chosen from a preset or one
// by one, the step, the decimals, the coordinate system and the target. The
// choices live in the shared selection model; this screen shows the model and
// hands its events to it, and its Next makes the table for the chosen target.
#pragma once

#include "output/ui/selection_form.h"

class QAction;

namespace vantrel {

struct ResultTable;

class frm_PrintSelect : public SelectionForm {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_PrintSelect";
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };
    explicit frm_PrintSelect(AppContext& ctx);

    ComboBox *cmb_Step, *cmb_Decimal;
    ControlArray<QRadioButton> opt_Whereto;  // 0 Screen, 1 Printer, 2 Disk File
    QPushButton* cmd_Cancel;
    QAction* mnu_Help;

private:
    void buildControls();
    void wireEvents();

    void Form_Load() override;
    void Form_Activate() override;
    void cmd_Done_Click() override;
    void cmd_Cancel_Click();
    void mnu_Help_Click();

    // The table for the chosen target: the output screen, the printer or a file.
    void Send_Table(const ResultTable& table);
    int Chosen_Target() const;
};

}  // namespace vantrel
