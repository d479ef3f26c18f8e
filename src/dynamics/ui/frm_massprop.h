// The dynamics screen: the mass properties and loads of links 2 to 4, the
// solution of the calculated run, the torque import for link 4 and the way to
// the matrix screen. Modeless, so it may outlive the run it was opened for.
#pragma once

#include <vector>

#include "model/hooks.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/typed_text.h"
#include "screens/data/mass_property_transfer.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class frm_MassProp : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_MassProp";
    explicit frm_MassProp(AppContext& ctx);

    QLabel* lbl_Header;
    ControlArray<QLineEdit> txt_Mass, txt_Inertia, txt_DistCG, txt_AngCG;
    ControlArray<QLineEdit> txt_MagForce, txt_AngForce, txt_DistP, txt_AngP, txt_Torque, txt_Frict;
    QLabel *lbl_MassUnit, *lbl_InertiaUnit, *lbl_TorqueUnit;
    ControlArray<QLabel> Lbl_DistUnit, lbl_AngUnit, lbl_ForceUnit;
    QCheckBox* chk_Torque;
    QPushButton *cmd_Solve, *cmd_Matrix, *cmd_Print, *cmd_Copy, *cmd_Done, *cmd_Cancel;
    QAction* mnu_Help;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;

private:
    void Build_Controls();
    void Wire_Events();

    // Procedures of the screen.
    void Disable_Results();
    void Show_Model();
    void Follow_Model();
    void Show_Results(bool on);
    void Put_Boxes(const MassPropBoxTexts& texts);
    MassPropBoxTexts Box_Texts() const;
    std::vector<QLineEdit*> All_Boxes() const;
    void Show_Torque_Source(bool imported);

    // Event handlers.
    void Box_Change();
    // False when the value typed was refused.
    bool Box_Commit(MassPropRow row, int link, QLineEdit* box);
    void cmd_Solve_Click();
    void chk_Torque_Click();
    void cmd_Matrix_Click();
    void cmd_Print_Click();
    void cmd_Copy_Click();
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void mnu_Help_Click();

    // Set while the screen itself writes boxes or the check box: such writes
    // are no edits by the user.
    bool Filling = false;
    // What the user typed, kept until the model takes it.
    TypedText typed_;
    // Every box in use, with the value it commits.
    struct CommittedBox {
        QLineEdit* box;
        MassPropRow row;
        int link;
    };
    std::vector<CommittedBox> committed_;
    // Set by Show Matrix, cleared by the next activation, which keeps the
    // results on offer only then.
    bool Matrix_Shown = false;
};

}  // namespace vantrel
