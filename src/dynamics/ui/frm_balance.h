// The balancing screen: the counterweights links 2 and 4 need for complete
// shaking-force balance, the counterweights the user settles on, the
// flywheel's coefficient of fluctuation, and on Calculate the pulse table and
// the shaking force and moment without and with the counterweights.
#pragma once

#include <string>
#include <vector>

#include "platform/control_array.h"
#include "platform/control_events.h"
#include "platform/form.h"
#include "platform/typed_text.h"
#include "screens/data/counterweight_boxes.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantrel {

class ChartArea;
class PictureArea;

class frm_Balance : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Balance";
    explicit frm_Balance(AppContext& ctx);

    // Draws both charts from the balanced results.
    void PlotForceTorque();

    QLabel* lbl_Header;
    QLabel *lbl_MR2, *lbl_Ang2, *lbl_MR4, *lbl_Ang4;
    ControlArray<QLabel> lbl_MRUnit;       // the needed products' unit, by link
    ControlArray<QLineEdit> txt_BerkMass, txt_Radius, txt_MRproduct;
    ControlArray<QLabel> lbl_Unit;         // 0, 2 mass; 1, 3 length
    ControlArray<QLabel> lbl_ProductUnit;  // by link
    QLineEdit* txt_Fluct;
    PictureArea* pct_Pict1;
    ControlArray<ChartArea> grf_Plot;
    ControlArray<QRadioButton> opt_Back;
    QPushButton *cmd_Calc, *cmd_Back, *cmd_Done, *cmd_Print, *cmd_Copy;
    QAction* mnu_Help;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Build_Controls();
    void Wire_Events();

    // Procedures of the screen.
    void Fill_Balance_Data();
    void Put_Counterweights();
    bool Calculate();
    bool Balancing_Allowed();
    void Print_Pulse_Table(const std::vector<std::string>& lines);
    void Show_Results(bool on);
    int Background() const;
    QLineEdit* Box(CounterweightBox box, int k) const;
    // Leaving a radius or product box recalculates, typed into or not.
    static bool Recalculates(CounterweightBox box) { return box != CounterweightBox::Mass; }
    // False when the value typed was refused.
    bool Commit_Counterweight(int k, CounterweightBox box);
    void Recalculate();
    void Hand_On_To_Next();

    // Event handlers.
    void cmd_Calc_Click();
    void opt_Back_Click();
    void Box_Enter(bool recalculates, ControlEvents::Committed committed);
    void Box_Left(bool recalculates, ControlEvents::Committed committed);
    bool txt_Fluct_Commit();
    void cmd_Done_Click();
    void cmd_Back_Click();
    void cmd_Print_Click();
    void cmd_Copy_Click();
    void mnu_Help_Click();

    float Fluct_Value = Default_Fluctuation;
    // What the user typed, kept until the model takes it.
    TypedText typed_;
};

}  // namespace vantrel
