// The animation screen: the calculated linkage in its picture area, run as an
// animation, stepped, zoomed, edited in place and reshaped by dragging its
// joints. It owns the drawing module that the input screen draws with too.
#pragma once

#include <memory>

#include "animation/animation.h"
#include "animation/animation_run.h"
#include "animation/ui/picture_screen.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "model/hooks.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QShortcut;
class QTimer;

namespace vantrel {

class AnimateTransfer;
class FormTimer;
class PictureArea;

class frm_Animate : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Animate";
    explicit frm_Animate(AppContext& ctx);
    ~frm_Animate() override;

    // The drawing module, shared with the input screen: its frame, colours and
    // options are read from this screen whichever screen it draws on.
    Animation& Drawing() { return *drawing_; }
    // The link-data and initial-condition transfer; nothing is read or filled without it.
    void Set_Transfer(AnimateTransfer* transfer) { transfer_ = transfer; }
    // The animation options of this screen's controls, into the model.
    void Check_Parameters();
    // The options the model file keeps and this screen's controls show: the
    // speed, trace, links and centrodes, as the model holds them.
    void Show_Kept_Options();
    bool Animating() const { return run_->Running(); }

    PictureArea* Picture1;
    QPushButton *cmd_Animate, *cmd_Step, *cmd_Reset, *cmd_Recalc, *cmd_Back, *cmd_Done, *cmd_PlotPrint;
    QScrollBar* hsc_step;
    QLabel *pnl_cw, *pnl_ccw, *pnl_time;
    QLabel *lbl_StepLabel, *lbl_StepNumber, *lbl_StepUnit;
    QScrollBar* hsc_speed;
    QLabel* lbl_speed;
    QLineEdit* txt_Cycles;
    QComboBox* cmb_wait;
    QCheckBox *chk_autoscale, *chk_Trace, *chk_Showlinks, *chk_Coupler, *chk_Centrodes, *chk_CouplerLines;
    QLineEdit* txt_LineAngle;
    ControlArray<QRadioButton> opt_Shift_Drag;
    ControlArray<QLineEdit> txt_Linkout;
    ControlArray<QLabel> lbl_Units;
    ControlArray<QRadioButton> opt_Polar;
    ControlArray<QRadioButton> opt_OpenCross;
    QLabel* lbl_Grashof;
    QGroupBox* fra_toggle;
    QLabel* lbl_Toggle;
    QGroupBox* fra_Initial;
    ControlArray<QLineEdit> txt_initial;
    ControlArray<QLabel> lbl_Initial;
    ControlArray<QLabel> lbl_Unit;
    QLabel* lbl_Omega;
    QLabel* lbl_camdriven;
    QLineEdit* txt_Figure;
    QLabel* lbl_Header;
    QAction* mnu_Help;
    QMenu* mnu_Zoomcontrol;
    QAction *mnu_Plus, *mnu_Normal, *mnu_Minus;
    QAction* mnu_Redraw;
    FormTimer* Timer1;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void hideEvent(QHideEvent* event) override;

private:
    class DrawingHooks;

    void Build_Controls();
    void Wire_Events();

    // Procedures of the screen.
    void Data_Changed();
    // No result to show until Recalc: the picture empty, only Recalc on offer.
    void Show_No_Result();
    void Set_Buttons();
    void Focus_Run();
    void Recalculate();
    void Show_Initial_Conditions();

    // Event handlers.
    void cmd_Animate_Click();
    void cmd_Step_Click();
    void cmd_Reset_Click();
    void cmd_Recalc_Click();
    void cmd_Back_Click();
    void cmd_Done_Click();
    void cmd_PlotPrint_Click();
    void hsc_step_Change();
    void hsc_step_Scroll();
    void mnu_Redraw_Click();
    void mnu_Plus_Click();
    void mnu_Normal_Click();
    void mnu_Minus_Click();
    void mnu_Help_Click();
    void chk_autoscale_Click();
    void chk_Centrodes_Click();
    void chk_CouplerLines_Click();
    void chk_Trace_Click();
    void chk_Showlinks_Click();
    void hsc_speed_Change();
    void cmb_wait_Change();
    void opt_Shift_Drag_Click(int index);
    void opt_Polar_Click(int index);
    void opt_OpenCross_Click(int index);
    // Each false when the value typed was refused.
    bool txt_Linkout_Commit();
    bool txt_initial_Commit();
    bool txt_Cycles_Commit();
    bool txt_LineAngle_Commit();
    bool txt_Figure_Commit();
    void Timer1_Timer();
    void Picture1_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float x, float y);

    // The animation runs on a single-shot timer, one frame a tick; the
    // screen takes no input meanwhile, and Escape or hiding stops it.
    void Animation_Tick();
    void Stop_Animation();
    void Set_Running(bool running);
    // Leaving by Back or Next.
    void Leave_Screen();

    std::unique_ptr<DrawingHooks> drawingHooks_;
    std::unique_ptr<Animation> drawing_;
    std::unique_ptr<AnimationRun> run_;
    std::unique_ptr<PictureScreen> pictureScreen_;
    QTimer* frameTimer_;
    QShortcut* escape_;
    AnimateTransfer* transfer_ = nullptr;

    bool Stepping = false;
    bool Screen_Active = false;
    bool Show_Initial = true;
    bool Show_Camdriven = false;
};

}  // namespace vantrel
