// The input screen: the linkage and its drive typed in, the calculation mode
// chosen, the kinematic calculation run, and position 0 of the result drawn
// and stepped through in its picture area.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/control_array.h"
#include "platform/form.h"
#include "kinematics/drives.h"
#include "model/hooks.h"
#include "screens/data/data_form.h"
#include "screens/input/screen_data_form.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vantrel {

class FormTimer;
class PictureArea;
class PictureScreen;
class Animation;

class frm_Inputnew : public Form, public ScreenDataForm<DataForm, frm_Inputnew> {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Inputnew";
    explicit frm_Inputnew(AppContext& ctx);
    ~frm_Inputnew() override;

    // What other parts of the program write here.
    void Put_Crank_Inputs();
    void Show_Time_Inputs();
    void Put_Theta_Zero(const std::string& text);
    void Put_Input_Boxes(const InputBoxTexts& boxes);
    void Set_Grashof(const std::string& shortText);
    void Set_Toggle(const std::string& caption);
    void Show_Toggle_Frame(bool toggles);
    void Disable_Time_Steps();
    void Disable_Step_Animate_Next();
    void Clear_Picture();
    // `notice` is told over the screen once its next activation has shown the model.
    void Tell_When_Shown(const std::string& notice);
    // The model as it now is, on a screen left open while a command replaced
    // it: boxes, class, modes and the result it holds, if any.
    void Follow_Model();
    // The linkage as another screen edited it, on a screen left open: the
    // link boxes show it, but for text typed here and not yet committed.
    void Follow_Linkage_Edit();

    // Controls, named as the screen names them.
    ControlArray<QLineEdit> txt_Linkout;  // 0..6, 15, 16
    ControlArray<QLabel> lbl_Units;       // 0..4, 11, 12
    ControlArray<QRadioButton> opt_Polar;
    ControlArray<QLabel> lbl_Initial;     // 0..5
    ControlArray<QLineEdit> txt_initial;  // 0..4
    ControlArray<QLabel> lbl_Unit;        // 0..5
    QLineEdit* txt_Thetazero;
    QLabel* lbl_camdriven;
    QGroupBox* fra_calcmode;
    ControlArray<QRadioButton> opt_Calctype;  // 1..3
    QCheckBox *chk_autocalc, *chk_autoscale;
    QGroupBox* fra_toggle;
    ControlArray<QLabel> lbl_Toggle;
    QLabel* lbl_Grashof;
    ControlArray<QRadioButton> opt_OpenCross;
    ControlArray<QRadioButton> opt_Modulo;
    QPushButton *cmd_Calc, *cmd_Step, *cmd_Reset, *cmd_Animate, *cmd_PlotPrint, *cmd_Cancel, *cmd_Done;
    QScrollBar* hsc_step;
    QLabel *pnl_cw, *pnl_ccw, *pnl_time;
    PictureArea* Picture1;
    QLineEdit* txt_Figure;
    ControlArray<QRadioButton> opt_Shift_Drag;
    QAction *mnu_Linkage, *mnu_Calculations;
    QMenu *mnu_Zoomcontrol, *mnu_Cognate;
    QAction *mnu_Plus, *mnu_Normal, *mnu_Minus, *mnu_Cayley, *mnu_Redraw;
    ControlArray<QAction> mnu_Cog;  // 1..3
    FormTimer* Timer1;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Build_Controls();
    void Wire_Events();

    // Activation calculates when Autocalc is on; following a change shows
    // the model as it holds.
    enum class Results { CalculatedOnActivation, AsTheModelHolds };
    void Show_Model(Results results);

    // Layout by calculation mode.
    void Set_Calc_Mode();
    void Show_Initial_Conditions();
    void Show_Toggles(bool visible);
    void Offer_Every_Stepping_Mode();
    void Read_Modulo();
    void opt_Calctype_Click(int index);
    void opt_Modulo_Click(int index);
    void opt_Polar_Click(int index);

    // Calculation.
    void cmd_Calc_Click();
    RunResult AngleStepDone(int& answer);
    RunResult TimeStepDone(int& answer);
    void Show_Range_On_Result_Screens();
    void Data_Changed();
    void Show_No_Result();
    void Enable_Result_Commands();
    void Show_Result();
    std::optional<float> Theta_Zero_Number();

    // Editing, stepping, leaving.
    void txt_Linkout_Change();
    // Each false when the value typed was refused.
    bool txt_Linkout_Commit();
    bool txt_initial_Commit();
    bool txt_Thetazero_Commit();
    bool txt_Figure_Commit();
    void chk_autocalc_Click();
    void opt_OpenCross_Click(int index);
    void hsc_step_Change();
    void hsc_step_Scroll();
    void cmd_Step_Click();
    void cmd_Reset_Click();
    void mnu_Redraw_Click();
    void mnu_Plus_Click();
    void mnu_Normal_Click();
    void mnu_Minus_Click();
    void opt_Shift_Drag_Click(int index);
    void cmd_Cancel_Click();
    void cmd_Done_Click();
    void cmd_Animate_Click();
    void cmd_PlotPrint_Click();
    void mnu_Cog_Click(int index);
    void mnu_Cayley_Click();
    void mnu_Linkage_Click();
    void mnu_Calculations_Click();
    void Timer1_Timer();
    void Refresh_Inputs();

    // The drawing module the animation screen owns, drawing here.
    Animation& Drawing();
    void Step_Here(int& index);
    DataScreens& Screens();

    std::unique_ptr<PictureScreen> pictureScreen_;
    std::unique_ptr<DataScreens> screens_;

    std::string noticeWhenShown_;
    bool Stepping = false;
    bool AutoCalc = false;
    bool Activating = false;
    // This screen's own commit edits the linkage: its boxes already show it.
    bool Editing_Linkage = false;
    bool Show_Camdriven = false;
    bool Show_Range = false;
    bool Show_Omega = false;
    bool Show_Alpha = false;
    bool Show_Thetazero = false;
};

}  // namespace vantrel
