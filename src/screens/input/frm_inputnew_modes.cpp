// The input screen's layout by calculation mode: which initial-condition rows,
// panels and colours each drive shows, and the mode, modulo and ground-link
// options.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "base/number_text.h"
#include "kinematics/grashof.h"
#include "kinematics/model_change.h"
#include "platform/app_context.h"
#include "platform/number_box.h"
#include "platform/qt_text.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

namespace {

// CStr(Val(CStr(x))): the degrees as plain text, as the range texts are rebuilt.
std::string RebuiltRangeText(float degrees) { return PlainNumberText(Typed_Single(PlainNumberText(degrees))); }

}  // namespace

void frm_Inputnew::Set_Calc_Mode() {
    // The option follows the mode; while activating without running its click.
    auto selectMode = [this](int option) {
        // A blocker on nullptr blocks nothing, so the option's signals are held only while
        // Activating; during that time, setting the mode as the screen is filled does not run
        // opt_Calctype_Click.
        const QSignalBlocker quiet(Activating ? opt_Calctype[option] : nullptr);
        opt_Calctype[option]->setChecked(true);
    };
    // showRows only records the visibility flags; Show_Initial_Conditions at the end applies them
    // to the controls.
    auto showRows = [this](bool camdriven, bool range, bool omega, bool alpha, bool thetazero) {
        Show_Camdriven = camdriven;
        Show_Range = range;
        Show_Omega = omega;
        Show_Alpha = alpha;
        Show_Thetazero = thetazero;
    };
    // Rows the linkage-imported mode relabels get their own captions back in
    // the computed modes.
    if (m.Calc_Type >= 1 && m.Calc_Type <= 3) {
        lbl_Initial[4]->setText("Alpha2");
        lbl_Unit[4]->setText("rad/s^2");
    }
    switch (m.Calc_Type) {
    // One position shows no range rows and no step-bar end labels; theta zero is entered here, so
    // its box is yellow.
    case 1:
        showRows(false, false, true, true, true);
        pnl_cw->hide();
        pnl_ccw->hide();
        pnl_time->hide();
        Set_Back_Color(txt_Thetazero, EnteredColor);
        txt_initial[4]->setText(ToQt(PlainNumberText(m.Alpha2)));
        selectMode(1);
        break;
    case 2:
        // Time steps read the range rows in seconds, and the crank speed, alpha and theta zero are
        // refilled from the model.
        showRows(false, true, true, true, true);
        pnl_time->show();
        pnl_cw->hide();
        pnl_ccw->hide();
        Set_Back_Color(txt_Thetazero, EnteredColor);
        txt_initial[3]->setText(ToQt(PlainNumberText(m.Omega2_Input)));
        txt_initial[4]->setText(ToQt(PlainNumberText(m.Alpha2)));
        txt_Thetazero->setText(ToQt(PlainNumberText(m.Theta0)));
        for (int k = 0; k <= 2; ++k) lbl_Unit[k]->setText("sec");
        selectMode(2);
        break;
    case 3:
        // Angle steps hide alpha and make theta zero derived, and the range units return to
        // degrees.
        showRows(false, true, true, false, true);
        pnl_cw->show();
        pnl_ccw->show();
        pnl_time->hide();
        Set_Back_Color(txt_Thetazero, DerivedColor);
        for (int k = 0; k <= 2; ++k) lbl_Unit[k]->setText("deg");
        // For Grashof code "N", Toggle works with the model, UI and hooks. Otherwise every
        // stepping mode is offered, and the three range texts are rebuilt from their degree
        // values.
        if (m.Grashof_Code == "N") {
            Toggle(m, ctx.ui, ctx.hooks());
        } else {
            Offer_Every_Stepping_Mode();
            m.Min_Theta_Str = RebuiltRangeText(m.Min_Theta_Deg);
            m.Max_Theta_Str = RebuiltRangeText(m.Max_Theta_Deg);
            m.Delta_Theta_Str = RebuiltRangeText(m.Delta_Theta_Deg);
        }
        selectMode(3);
        break;
    case 4:
        // With an imported drive only the note shows; theta zero is still written although its row
        // is hidden. In cases 4 and 5, pnl_cw and pnl_ccw are left as they were.
        showRows(true, false, false, false, false);
        pnl_time->hide();
        Set_Back_Color(txt_Thetazero, DerivedColor);
        txt_Thetazero->setText(ToQt(PlainNumberText(m.Theta0)));
        break;
    case 5:
        // This imported mode keeps the theta zero row and reuses row 4 for the arm angle, labelled
        // Delta 2 in degrees; the block for modes 1..3 above puts Alpha2 back.
        showRows(true, false, false, true, true);
        pnl_time->hide();
        Set_Back_Color(txt_Thetazero, DerivedColor);
        txt_Thetazero->setText(ToQt(PlainNumberText(m.Theta0)));
        lbl_Initial[4]->setText("Delta 2");
        lbl_Unit[4]->setText("deg");
        txt_initial[4]->setText(ToQt(PlainNumberText(m.Arm_Angle)));
        break;
    // Any other mode changes nothing here, but the flags already set are still applied below.
    default:
        break;
    }
    Show_Initial_Conditions();
}

void frm_Inputnew::Show_Initial_Conditions() {
    auto showRow = [this](int k, bool visible) {
        lbl_Initial[k]->setVisible(visible);
        lbl_Unit[k]->setVisible(visible);
        txt_initial[k]->setVisible(visible);
    };
    // Rows 0..2 share one flag. Row 5 uses txt_Thetazero because txt_initial has no key 5. The
    // note text is rebuilt with the current file name on every call, whether it is shown or not.
    for (int k = 0; k <= 2; ++k) showRow(k, Show_Range);
    showRow(3, Show_Omega);
    showRow(4, Show_Alpha);
    lbl_Initial[5]->setVisible(Show_Thetazero);
    lbl_Unit[5]->setVisible(Show_Thetazero);
    txt_Thetazero->setVisible(Show_Thetazero);
    lbl_camdriven->setVisible(Show_Camdriven);
    lbl_camdriven->setText(ToDisplayLines(" This linkage is being driven by s-v-a data imported from the file: \r\r" +
                                          m.SVA_File_Name));
}

void frm_Inputnew::Show_Toggles(bool visible) {
    lbl_Toggle[0]->setVisible(visible);
    lbl_Toggle[1]->setVisible(visible);
}

// Any state other than option 0 being checked, including neither being checked, reads as "abs".
void frm_Inputnew::Read_Modulo() { m.Angle_Mode = opt_Modulo[0]->isChecked() ? "180" : "abs"; }

void frm_Inputnew::opt_Calctype_Click(int) {
    // In mode 4, option clicks are ignored. Otherwise the first checked option of 3, 2, 1 becomes
    // Calc_Type, and if none is checked the mode stays as it was.
    if (m.Calc_Type == 4) return;
    for (int option : {3, 2, 1}) {
        if (opt_Calctype[option]->isChecked()) {
            m.Calc_Type = option;
            break;
        }
    }
    // A crank speed entered as negative becomes positive when a mode is chosen.
    if (const auto speed = Box_Single(Initial_Text(3)); speed && *speed < 0)
        Set_Initial_Text(3, SignedNumberText(-*speed));
    Set_Calc_Mode();
    // Results of another drive do not belong to this one. The model's own
    // mode, put in as the screen is filled, is no edit of the user's.
    if (Activating) Show_No_Result();
    else Data_Changed();
    Refresh_Inputs();
}

void frm_Inputnew::opt_Modulo_Click(int index) {
    // Indices other than 0 and 1 leave Angle_Mode unchanged.
    if (index == 0) m.Angle_Mode = "180";
    else if (index == 1) m.Angle_Mode = "abs";
}

void frm_Inputnew::opt_Polar_Click(int index) {
    if (index != 0 && index != 1) return;
    Edited_Setting(m, ctx.hooks(), m.Polar_Ground, index == 1);
    // Polar entry (index 1) makes the ground magnitude and angle boxes (keys 0 and 6) yellow and
    // entered, and the O4 x and y boxes (keys 15 and 16) derived; Cartesian swaps them.
    const QColor polar = m.Polar_Ground ? EnteredColor : DerivedColor;
    const QColor cartesian = m.Polar_Ground ? DerivedColor : EnteredColor;
    Set_Back_Color(txt_Linkout[0], polar);
    Set_Back_Color(txt_Linkout[6], polar);
    Set_Back_Color(txt_Linkout[15], cartesian);
    Set_Back_Color(txt_Linkout[16], cartesian);
}

}  // namespace vantrel
