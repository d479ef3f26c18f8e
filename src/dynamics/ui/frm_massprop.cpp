// The dynamics screen's events: activation fills the boxes from the model but
// for those the user typed into since the last Solve, Solve reads them all
// back and solves the run, and any edit makes the results on show stale.
#include "dynamics/ui/frm_massprop.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "base/error_report.h"
#include "base/number_text.h"
#include "dynamics/dynamics_solve.h"
#include "dynamics/ui/frm_matrix.h"
#include "files/torque_files.h"
#include "kinematics/model_change.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "screens/data/mass_property_transfer.h"
#include "screens/help_window.h"

namespace vantrel {

namespace {

constexpr int LinkWithTorqueFile = 4;

}  // namespace

frm_MassProp::frm_MassProp(AppContext& ctx) : Form(ctx, FormName) {
    Build_Controls();
    Wire_Events();
}

void frm_MassProp::Wire_Events() {
    for (QLineEdit* box : All_Boxes()) On(box).SelectAllOnFocus().Change([this] { Box_Change(); });
    // A box in use commits on Tab or Enter, as the input screen's do, so that
    // what the screen shows is what File > Save writes.
    using Row = MassPropRow;
    for (auto [row, boxes] : {std::pair{Row::Mass, &txt_Mass}, {Row::Inertia, &txt_Inertia},
                              {Row::DistCG, &txt_DistCG}, {Row::AngCG, &txt_AngCG}})
        for (int k = 2; k <= 4; ++k) committed_.push_back({(*boxes)[k], row, k});
    for (auto [row, boxes] : {std::pair{Row::MagForce, &txt_MagForce}, {Row::AngForce, &txt_AngForce},
                              {Row::DistP, &txt_DistP}, {Row::AngP, &txt_AngP}, {Row::Torque, &txt_Torque}})
        for (int k = 3; k <= 4; ++k) committed_.push_back({(*boxes)[k], row, k});
    committed_.push_back({txt_Frict[3], Row::Frict, 3});
    for (const CommittedBox& c : committed_)
        On(c.box).Commit([this, c] { return Box_Commit(c.row, c.link, c.box); });
    On(cmd_Solve).Click([this] { cmd_Solve_Click(); });
    On(chk_Torque).Click([this] { chk_Torque_Click(); }).Taken();
    On(cmd_Matrix).Click([this] { cmd_Matrix_Click(); });
    On(cmd_Print).Click([this] { cmd_Print_Click(); });
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(cmd_Cancel).Click([this] { cmd_Cancel_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });

    // A model read from a file fills the boxes; a torque import that ends
    // gives back the torque box and Solve, or takes back the tick.
    ctx.answers.PutMassPropBoxes.Register(this, [this](const MassPropBoxTexts& texts) { Put_Boxes(texts); });
    ctx.answers.EnableTorqueBox.Register(this, [this](int k) { txt_Torque[k]->setEnabled(true); });
    ctx.answers.EnableSolve.Register(this, [this] { cmd_Solve->setEnabled(true); });
    // Clearing the tick from code is a click: the user's torque comes back.
    ctx.answers.ClearTorqueCheck.Register(this, [this] { chk_Torque->setChecked(false); });
    ctx.answers.ResultsDiscarded.Register(this, [this] {
        if (!m.Dynamics_Done) Disable_Results();
    });
    ctx.answers.ModelReplaced.Register(this, [this] { Follow_Model(); });
    Follow_Header(ctx, *lbl_Header);
    // The first position's equations reach the matrix screen, shown or not.
    ctx.answers.PrintAmatrix.Register(this, [this](const Table2<double, 10, 10>& A, const std::array<double, 10>& B) {
        ctx.form<frm_Matrix>().Show_Matrix(A, B);
    });
}

void frm_MassProp::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_MassProp::Form_Activate() {
    try {
        Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
        for (QPushButton* button : {cmd_Print, cmd_Copy, cmd_Solve}) button->setEnabled(true);
        Show_Model();
        // Results stay on offer only for a user back from the matrix.
        if (!Matrix_Shown) Disable_Results();
        Matrix_Shown = false;
    } catch (const RunError& error) {
        ctx.ui.MsgBox("An error has occurred in the frm_massprop.activate routine", MsgStyle::Information);
        Error_Report(ctx.ui, error, "frm_massprop.activate");
    }
}

void frm_MassProp::Show_Model() {
    Titlebox(ctx, *lbl_Header);
    Put_Boxes(Mass_Property_Texts(m));
    Show_Torque_Source(m.Torque_Imported);
    lbl_MassUnit->setText(ToQt(m.Unit_Label[14]));
    lbl_InertiaUnit->setText(ToQt(m.Unit_Label[15]));
    lbl_TorqueUnit->setText(ToQt(m.Unit_Label[9]));
    for (int k : {1, 2}) Lbl_DistUnit[k]->setText(ToQt(m.Unit_Label[6]));
    for (int k : {1, 2}) lbl_ForceUnit[k]->setText(ToQt(m.Unit_Label[10]));
    for (int k : {1, 2, 3}) lbl_AngUnit[k]->setText(ToQt(m.Unit_Label[1]));
}

// Left open while a command replaced the model: the boxes show the new one.
void frm_MassProp::Follow_Model() {
    if (!isVisible()) return;
    Show_Model();
    Disable_Results();
}

std::vector<QLineEdit*> frm_MassProp::All_Boxes() const {
    std::vector<QLineEdit*> all;
    for (auto* boxes : {&txt_Mass, &txt_Inertia, &txt_DistCG, &txt_AngCG, &txt_MagForce, &txt_AngForce, &txt_DistP,
                        &txt_AngP, &txt_Torque, &txt_Frict})
        for (auto [k, box] : *boxes) all.push_back(box);
    return all;
}

void frm_MassProp::Disable_Results() { Show_Results(false); }

void frm_MassProp::Show_Results(bool on) {
    for (QPushButton* button : {cmd_Done, cmd_Matrix, cmd_Copy, cmd_Print}) button->setEnabled(on);
}

// A box the user typed into and not yet solved keeps its text: Solve reads it.
void frm_MassProp::Put_Boxes(const MassPropBoxTexts& t) {
    Filling = true;
    const auto put = [this](QLineEdit* box, const std::string& text) { typed_.Refill(box, ToQt(text)); };
    for (int k = 2; k <= 4; ++k) {
        put(txt_Mass[k], t.Mass[k]);
        put(txt_Inertia[k], t.Inertia[k]);
        put(txt_DistCG[k], t.DistCG[k]);
        put(txt_AngCG[k], t.AngCG[k]);
    }
    for (int k = 3; k <= 4; ++k) {
        put(txt_MagForce[k], t.MagForce[k]);
        put(txt_AngForce[k], t.AngForce[k]);
        put(txt_DistP[k], t.DistP[k]);
        put(txt_AngP[k], t.AngP[k]);
        put(txt_Torque[k], t.Torque[k]);
    }
    put(txt_Frict[3], t.Frict3);
    Filling = false;
}

MassPropBoxTexts frm_MassProp::Box_Texts() const {
    MassPropBoxTexts t;
    for (int k = 2; k <= 4; ++k) {
        t.Mass[k] = FromQt(txt_Mass[k]->text());
        t.Inertia[k] = FromQt(txt_Inertia[k]->text());
        t.DistCG[k] = FromQt(txt_DistCG[k]->text());
        t.AngCG[k] = FromQt(txt_AngCG[k]->text());
    }
    for (int k = 3; k <= 4; ++k) {
        t.MagForce[k] = FromQt(txt_MagForce[k]->text());
        t.AngForce[k] = FromQt(txt_AngForce[k]->text());
        t.DistP[k] = FromQt(txt_DistP[k]->text());
        t.AngP[k] = FromQt(txt_AngP[k]->text());
        t.Torque[k] = FromQt(txt_Torque[k]->text());
    }
    t.Frict3 = FromQt(txt_Frict[3]->text());
    return t;
}

// Shows the link-4 torque as the model has it, without running the import:
// an imported torque leaves the box at "0" and out of use.
void frm_MassProp::Show_Torque_Source(bool imported) {
    Filling = true;
    chk_Torque->setChecked(imported);
    if (imported) txt_Torque[LinkWithTorqueFile]->setText("0");
    txt_Torque[LinkWithTorqueFile]->setEnabled(!imported);
    Filling = false;
}

void frm_MassProp::Box_Change() {
    if (!Filling) Disable_Results();
}

// Only what the user typed is taken (the commit runs for typed text alone):
// a box showing the model's value, rounded as the screen shows it, leaves
// the exact value alone. A refused box shows the model's value again.
bool frm_MassProp::Box_Commit(MassPropRow row, int link, QLineEdit* box) {
    const BoxStored stored = Store_Mass_Property(m, ctx.ui, row, link, FromQt(box->text()));
    typed_.Taken(box);
    if (stored == BoxStored::Refused) Show_Model();
    if (stored == BoxStored::Changed) Changed_Dynamics_Inputs(m, ctx.hooks());
    return stored != BoxStored::Refused;
}

// Solves only the run that is on show: a screen left open across File > New
// or a new drive has nothing to solve.
void frm_MassProp::cmd_Solve_Click() {
    if (!m.Calc_Done) {
        ctx.ui.MsgBox("You must calculate the linkage before solving its dynamics.", MsgStyle::Information);
        return;
    }
    ShowHourglass();
    if (Store_Mass_Properties(m, ctx.ui, Box_Texts(), "cmd_solve_Click")) {
        for (QLineEdit* box : All_Boxes()) typed_.Taken(box);
        const bool solved = Solve_Dynamics(m, ctx.ui, ctx.hooks());
        Show_Results(solved);
        if (solved) cmd_Done->setFocus();
    }
    RestoreMousePointer();
}

// Every tick by the user imports, whether the model came from a file or not.
void frm_MassProp::chk_Torque_Click() {
    if (Filling) return;
    QLineEdit* torque = txt_Torque[LinkWithTorqueFile];
    if (chk_Torque->isChecked()) {
        torque->setText("0");
        torque->setEnabled(false);
        cmd_Solve->setEnabled(false);
        Import_Torque(m, ctx.ui, ctx.hooks(), LinkWithTorqueFile);
    } else {
        torque->setText(ToQt(PlainNumberText(m.Ext_Torque[LinkWithTorqueFile])));
        torque->setEnabled(true);
        cmd_Solve->setEnabled(true);
        // A torque given back changes what Solve found; a cancelled import changed nothing.
        if (std::exchange(m.Torque_Imported, false)) Changed_Dynamics_Inputs(m, ctx.hooks());
    }
}

void frm_MassProp::cmd_Matrix_Click() {
    Matrix_Shown = true;
    Show_Centred(ctx, ctx.forms.get("frm_Matrix"), ShowMode::Modeless);
}

void frm_MassProp::cmd_Print_Click() {
    if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_massprop.cmd_Print_Click");
}

void frm_MassProp::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

// The results stay valid only as Solve left them: Next marks the lists to
// reload and goes.
void frm_MassProp::cmd_Done_Click() {
    m.Reload_Lists = true;
    Hide();
}

void frm_MassProp::cmd_Cancel_Click() { Hide(); }

// The close box only hides the screen, as Back does (what was typed there
// is committed first, as for every screen).
bool frm_MassProp::Form_QueryUnload() {
    Hide();
    return true;
}

void frm_MassProp::mnu_Help_Click() { Show_Help(ctx, *this, "dynamics.html", "frm_massprop.mnu_Help_Click"); }

}  // namespace vantrel
