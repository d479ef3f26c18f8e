// The input screen: construction, loading and activation, the boxes the
// transfer reads and writes, and what other parts of the program write here.
#include "screens/input/frm_inputnew.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <utility>
#include <vector>

#include "animation/ui/frm_animate.h"
#include "animation/ui/picture_screen.h"
#include "base/number_text.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/form_timer.h"
#include "platform/handler_guard.h"
#include "platform/number_box.h"
#include "platform/picture_area.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "model/crank_range.h"
#include "screens/data/initial_conditions.h"
#include "screens/data/linkage_transfer.h"
#include "screens/input/qt_data_screens.h"

namespace vantrel {

namespace {

// Str form of a whole number: a blank before a number that is not negative.
QString StrForm(int value) { return value < 0 ? QString::number(value) : " " + QString::number(value); }

}  // namespace

frm_Inputnew::frm_Inputnew(AppContext& context) : Form(context, FormName), ScreenDataForm(*this) {
    Build_Controls();
    pictureScreen_ = std::make_unique<PictureScreen>(*Picture1, *chk_autoscale, *hsc_step, std::vector<QWidget*>{});
    screens_ = std::make_unique<QtDataScreens>(ctx);
    Wire_Events();
    // Left open, the screen shows no result the model no longer holds.
    ctx.answers.ResultsDiscarded.Register(this, [this] {
        if (!m.Calc_Done) Show_No_Result();
    });
}

frm_Inputnew::~frm_Inputnew() = default;

void frm_Inputnew::Wire_Events() {
    for (auto [k, box] : txt_Linkout)
        On(box).SelectAllOnFocus().Change([this] { txt_Linkout_Change(); }).Commit([this] {
            return txt_Linkout_Commit();
        });
    for (auto [k, box] : txt_initial) On(box).SelectAllOnFocus().Commit([this] { return txt_initial_Commit(); });
    On(txt_Thetazero).SelectAllOnFocus().Commit([this] { return txt_Thetazero_Commit(); });
    On(txt_Figure).Commit([this] { return txt_Figure_Commit(); });
    // The options go to the model as they are chosen; the drawing reads the
    // scaling, Autocalc steers this screen, the step bar only shows.
    On(chk_autocalc).Click([this] { chk_autocalc_Click(); }).NotKept();
    On(chk_autoscale).ReadBy("the drawing");
    for (auto [k, option] : opt_Calctype) On(option).Click([this, k = k] { opt_Calctype_Click(k); }).Taken();
    for (auto [k, option] : opt_Modulo) On(option).Click([this, k = k] { opt_Modulo_Click(k); }).Taken();
    for (auto [k, option] : opt_Polar) On(option).Click([this, k = k] { opt_Polar_Click(k); }).Taken();
    for (auto [k, option] : opt_OpenCross) On(option).Click([this, k = k] { opt_OpenCross_Click(k); }).Taken();
    for (auto [k, option] : opt_Shift_Drag) On(option).Click([this, k = k] { opt_Shift_Drag_Click(k); }).Taken();
    On(hsc_step).Change([this] { hsc_step_Change(); }).NotKept();
    connect(hsc_step, &QScrollBar::sliderMoved, this,
            [this] { RunGuarded(hsc_step, "Scroll", [this] { hsc_step_Scroll(); }); });
    On(cmd_Calc).Click([this] { cmd_Calc_Click(); });
    On(cmd_Step).Click([this] { cmd_Step_Click(); });
    On(cmd_Reset).Click([this] { cmd_Reset_Click(); });
    On(cmd_Animate).Click([this] { cmd_Animate_Click(); });
    On(cmd_PlotPrint).Click([this] { cmd_PlotPrint_Click(); });
    On(cmd_Cancel).Click([this] { cmd_Cancel_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(mnu_Linkage).Click([this] { mnu_Linkage_Click(); });
    On(mnu_Calculations).Click([this] { mnu_Calculations_Click(); });
    On(mnu_Plus).Click([this] { mnu_Plus_Click(); });
    On(mnu_Normal).Click([this] { mnu_Normal_Click(); });
    On(mnu_Minus).Click([this] { mnu_Minus_Click(); });
    for (auto [k, item] : mnu_Cog) On(item).Click([this, k = k] { mnu_Cog_Click(k); });
    On(mnu_Cayley).Click([this] { mnu_Cayley_Click(); });
    On(mnu_Redraw).Click([this] { mnu_Redraw_Click(); });
    connect(Timer1, &QTimer::timeout, this,
            [this] { RunGuarded(ctx.ui, "frm_Inputnew.Timer1_Timer", [this] { Timer1_Timer(); }); });
}

void frm_Inputnew::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_Inputnew::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    Start_Timer(ctx, *Timer1, 0);
    m.Input_Active = true;
    Show_Model(Results::CalculatedOnActivation);
    if (!noticeWhenShown_.empty()) ctx.ui.MsgBox(std::exchange(noticeWhenShown_, {}), MsgStyle::Information);
}

void frm_Inputnew::Show_Model(Results results) {
    Activating = true;
    if (ctx.forms.has(frm_Animate::FormName))
        ctx.form<frm_Animate>().txt_Cycles->setText(StrForm(m.Anim_Cycles));

    Clear_Picture();
    cmd_PlotPrint->setEnabled(true);
    m.Cplr_Curve_Opt = "Y";
    // The centrodes are off on this screen. The animation screen's box, which
    // every drawing reads, shows them off too, so that the reset is no edit of
    // the user's for the next drawing to take back.
    m.Centrode_Opt = "N";
    if (ctx.forms.has(frm_Animate::FormName)) ctx.form<frm_Animate>().Show_Kept_Options();
    hsc_step->setMaximum(m.N_Steps);
    hsc_step->setValue(0);
    for (int k : {0, 1, 2, 3, 4, 11, 12}) lbl_Units[k]->setText(ToQt(m.Unit_Label[6]));
    txt_initial[1]->setEnabled(true);
    txt_initial[2]->setEnabled(true);
    fra_calcmode->show();
    // The cognate screen's command waits for the screen.
    mnu_Cayley->setEnabled(ctx.forms.has("frm_Cayley"));

    if (m.Calc_Type >= 1 && m.Calc_Type <= 5) {
        Put_Linkage_Geometry(m, ctx.ui, Screens(), *this);
        if (m.Calc_Type == 1 || m.Calc_Type == 3) Put_Angle_Initial_Conditions(m, ctx.ui, Screens(), *this);
        if (m.Calc_Type == 2) Put_Time_Initial_Conditions(m, ctx.ui, Screens(), *this);
        const bool crankAngles = m.Calc_Type >= 3;
        pnl_cw->setVisible(crankAngles);
        pnl_ccw->setVisible(crankAngles);
        pnl_time->setVisible(m.Calc_Type == 2);
        Set_Back_Color(txt_Thetazero, crankAngles ? DerivedColor : EnteredColor);
        if (m.Calc_Type >= 4) {
            fra_calcmode->hide();
            lbl_Initial[5]->setText("Thetazero");
        }
        if (m.Calc_Type == 5) {
            lbl_Initial[4]->setText("Delta 2");
            lbl_Initial[4]->show();
            lbl_Unit[4]->setText("deg");
            lbl_Unit[4]->show();
            txt_initial[4]->show();
            txt_initial[4]->setText(ToQt(PlainNumberText(m.Arm_Angle)));
        }
    }
    // The crank range belongs in the boxes only where they hold angles: time
    // steps keep their own range.
    if (m.Calc_Type == 1 || m.Calc_Type == 3) Put_Crank_Inputs();
    Show_Toggles(m.Grashof_Code != "Y");
    // Only a non-Grashof linkage toggles, as its classification shows it.
    Show_Toggle_Frame(m.Grashof_Code == "N");
    Set_Calc_Mode();
    // A result the model still holds (an example's, or one calculated before)
    // is shown again; otherwise there is none to step through.
    if (AutoCalc && results == Results::CalculatedOnActivation) cmd_Calc_Click();
    else if (m.Calc_Done) Show_Result();
    else Show_No_Result();
    txt_Figure->setText(ToQt(m.Description));
    opt_Polar[m.Polar_Ground ? 1 : 0]->setChecked(true);
    m.Design_Changed = false;
    Activating = false;
}

void frm_Inputnew::Tell_When_Shown(const std::string& notice) { noticeWhenShown_ = notice; }

void frm_Inputnew::Follow_Model() {
    if (isVisible()) Show_Model(Results::AsTheModelHolds);
}

void frm_Inputnew::Follow_Linkage_Edit() {
    if (Editing_Linkage || !isVisible()) return;
    std::vector<std::pair<QLineEdit*, QString>> typed;
    for (auto [k, box] : txt_Linkout)
        if (ControlEvents::EditPending(*box)) typed.emplace_back(box, box->text());
    // The screen's own writes are no edit: they withdraw nothing, and the
    // model's circuit shown is no choice to read back.
    const QScopedValueRollback activating(Activating, true);
    const QSignalBlocker open(opt_OpenCross[0]), crossed(opt_OpenCross[1]);
    Put_Linkage_Geometry(m, ctx.ui, Screens(), *this);
    // Put back as the user's typing, still to be committed.
    for (const auto& [box, text] : typed) {
        box->setText(text);
        box->setModified(true);
    }
}

void frm_Inputnew::Put_Crank_Inputs() {
    const auto texts = Crank_Input_Texts(m);
    for (int k = 0; k <= 3; ++k) Set_Initial_Text(k, texts[k]);
}

void frm_Inputnew::Show_Time_Inputs() {
    const auto texts = Time_Input_Texts(m);
    for (int k = 0; k <= 4; ++k) Set_Initial_Text(k, texts[k]);
    Put_Theta_Zero(texts[5]);
}

void frm_Inputnew::Put_Theta_Zero(const std::string& text) { Put_Number_Text(txt_Thetazero, text); }

std::optional<float> frm_Inputnew::Theta_Zero_Number() {
    return Box_Number(ctx.ui, FromQt(txt_Thetazero->text()), FromQt(lbl_Initial[5]->text()));
}

// The model's own values, as a file gives them: no edit of the user's.
void frm_Inputnew::Put_Input_Boxes(const InputBoxTexts& boxes) {
    const QScopedValueRollback<bool> filling(Activating, true);
    for (int k = 0; k <= 6; ++k) Set_Linkout_Text(k, boxes.Linkout[k]);
    for (int k = 0; k <= 4; ++k) Set_Initial_Text(k, boxes.Initial[k]);
    Put_Theta_Zero(boxes.Thetazero);
    if (boxes.CalcTypeOption >= 1 && boxes.CalcTypeOption <= 3) opt_Calctype[boxes.CalcTypeOption]->setChecked(true);
}
void frm_Inputnew::Set_Grashof(const std::string& shortText) { lbl_Grashof->setText(ToQt(shortText)); }
void frm_Inputnew::Set_Toggle(const std::string& caption) { lbl_Toggle[0]->setText(ToQt(caption)); }

// Only a linkage that toggles is kept from time steps: any other, classified
// by a calculation or loaded, offers every stepping mode at once. A frame
// shown shows its angle, whether or not a run follows the classification.
void frm_Inputnew::Show_Toggle_Frame(bool toggles) {
    fra_toggle->setVisible(toggles);
    if (toggles) Show_Toggles(true);
    else Offer_Every_Stepping_Mode();
}

void frm_Inputnew::Offer_Every_Stepping_Mode() {
    lbl_Toggle[0]->setText("");
    opt_Calctype[3]->setEnabled(true);
    opt_Calctype[2]->setEnabled(true);
}

void frm_Inputnew::Disable_Time_Steps() { opt_Calctype[2]->setEnabled(false); }

void frm_Inputnew::Disable_Step_Animate_Next() {
    cmd_Done->setEnabled(false);
    cmd_Step->setEnabled(false);
    cmd_Animate->setEnabled(false);
}

void frm_Inputnew::Clear_Picture() { Picture1->Cls(); }

Animation& frm_Inputnew::Drawing() { return ctx.form<frm_Animate>().Drawing(); }

void frm_Inputnew::Step_Here(int& index) { Drawing().Step(*pictureScreen_, index); }

DataScreens& frm_Inputnew::Screens() { return *screens_; }

}  // namespace vantrel
