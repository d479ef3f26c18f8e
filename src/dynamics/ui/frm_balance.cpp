// The balancing screen's events: activation shows the needed and the chosen
// counterweights, an accepted edit of a box recalculates, and Calculate
// balances the linkage, prints the pulse table and draws both charts.
#include "dynamics/ui/frm_balance.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/angle_constants.h"
#include "base/number_text.h"
#include "dynamics/balancing.h"
#include "dynamics/flywheel_table.h"
#include "output/chart_plots.h"
#include "platform/app_context.h"
#include "platform/chart_area.h"
#include "platform/control_events.h"
#include "platform/picture_area.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "screens/data/balance_charts.h"
#include "screens/help_window.h"
#include "screens/home_screen.h"

namespace vantrel {

frm_Balance::frm_Balance(AppContext& ctx) : Form(ctx, FormName) {
    Build_Controls();
    Wire_Events();
    Follow_Header(ctx, *lbl_Header);
}

void frm_Balance::Wire_Events() {
    // A box commits what was typed on Tab, Enter or leaving the screen. Leaving
    // a radius or product box recalculates even without an edit, and so does
    // Enter there; a balancing that Enter runs hands the user on to Next.
    for (int k : {2, 4}) {
        for (CounterweightBox kind : {CounterweightBox::Mass, CounterweightBox::Radius, CounterweightBox::Product}) {
            auto& events = On(Box(kind, k))
                               .Commit([this, k, kind] { return Commit_Counterweight(k, kind); })
                               .Enter([this, kind](auto committed) { Box_Enter(Recalculates(kind), committed); })
                               .Left([this, kind](auto committed) { Box_Left(Recalculates(kind), committed); });
            if (kind != CounterweightBox::Product) events.SelectAllOnFocus();
        }
    }
    On(txt_Fluct)
        .SelectAllOnFocus()
        .Commit([this] { return txt_Fluct_Commit(); })
        .Enter([this](auto committed) { Box_Enter(false, committed); });
    On(cmd_Calc).Click([this] { cmd_Calc_Click(); });
    for (auto [k, option] : opt_Back)
        On(option)
            .Click([this, option] {
                if (option->isChecked()) opt_Back_Click();
            })
            .NotKept();
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(cmd_Back).Click([this] { cmd_Back_Click(); });
    On(cmd_Print).Click([this] { cmd_Print_Click(); });
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });

    // Balanced results withdrawn are no longer shown.
    ctx.answers.ResultsDiscarded.Register(this, [this] {
        if (!m.Balance_Done) Show_Results(false);
    });
}

void frm_Balance::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_Balance::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    Titlebox(ctx, *lbl_Header);
    Fill_Balance_Data();
    Show_Results(false);
    for (int unit : {0, 2}) lbl_Unit[unit]->setText(ToQt(m.Unit_Label[14]));
    for (int unit : {1, 3}) lbl_Unit[unit]->setText(ToQt(m.Unit_Label[6]));
    for (int k : {2, 4}) {
        lbl_MRUnit[k]->setText(ToQt(Product_Unit(m)));
        lbl_ProductUnit[k]->setText(ToQt(Product_Unit(m)));
    }
    cmd_Back->setEnabled(true);
    cmd_Calc->setFocus();
}

// The needed counterweights and the boxes: the defaults, or the
// counterweights of the balanced result while it stands.
void frm_Balance::Fill_Balance_Data() {
    if (!vantrel::Fill_Balance_Data(m, ctx.ui)) return;
    lbl_MR2->setText(ToQt(Needed_Product_Text(m, 2)));
    lbl_MR4->setText(ToQt(Needed_Product_Text(m, 4)));
    lbl_Ang2->setText(ToQt(FNRoundStr(m.Bal_Ang[2] * Rad2Deg, 2)));
    lbl_Ang4->setText(ToQt(FNRoundStr(m.Bal_Ang[4] * Rad2Deg, 2)));
    Put_Counterweights();
}

// A box the user typed into and has not left keeps its text, to be taken
// when the user leaves it.
void frm_Balance::Put_Counterweights() {
    const CounterweightTexts t = Counterweight_Texts(m);
    for (int k : {2, 4}) {
        typed_.Refill(txt_BerkMass[k], ToQt(t.Mass[k]));
        typed_.Refill(txt_Radius[k], ToQt(t.Radius[k]));
        typed_.Refill(txt_MRproduct[k], ToQt(t.Product[k]));
    }
}

// The charts, the pulse table and the buttons that act on them follow
// whether a balanced result is on show.
void frm_Balance::Show_Results(bool on) {
    for (auto [k, chart] : grf_Plot) chart->setVisible(on);
    if (!on) pct_Pict1->Cls();
    pct_Pict1->setVisible(on);
    for (QPushButton* button : {cmd_Done, cmd_Print, cmd_Copy}) button->setEnabled(on);
}

// Balancing needs the dynamics of the run on show; a run that is not a
// crank-angle run is refused by the balancing itself.
bool frm_Balance::Balancing_Allowed() {
    if (m.Calc_Done && m.Dynamics_Done) return true;
    ctx.ui.MsgBox("You must solve the dynamics of the calculated linkage before balancing it.",
                  MsgStyle::Information);
    return false;
}

// Balances with the counterweights the model holds (full precision; an edit
// has already put the typed value there) and shows the results only when
// the balancing succeeded. The focus stays where it is: a recalculation
// after an edit runs while the user moves on to another box.
bool frm_Balance::Calculate() {
    Show_Results(false);
    if (!Balancing_Allowed()) return false;
    ShowHourglass();
    const bool balanced = Berkof_Calc(m, ctx.ui, ctx.hooks(), m.Bal_Mass, m.Bal_Radius);
    if (balanced) {
        Print_Pulse_Table(Fly(m, ctx.ui, Fluct_Value, m.Torque_Balcd).Lines);
        Show_Results(true);
        PlotForceTorque();
        Update_Status(ctx);
    }
    RestoreMousePointer();
    return balanced;
}

void frm_Balance::Print_Pulse_Table(const std::vector<std::string>& lines) {
    pct_Pict1->Cls();
    for (const std::string& line : lines) pct_Pict1->Print(ToQt(line));
}

void frm_Balance::PlotForceTorque() {
    std::array<ChartData, 2> charts = Shaking_Charts(m, ctx.ui, Background());
    for (int c = 0; c < 2; ++c) grf_Plot[c]->Show(charts[c]);
    RestoreMousePointer();
}

int frm_Balance::Background() const {
    for (auto [k, option] : opt_Back)
        if (option->isChecked()) return k;
    return BackOption::Blue;
}

QLineEdit* frm_Balance::Box(CounterweightBox box, int k) const {
    switch (box) {
    case CounterweightBox::Mass: return txt_BerkMass[k];
    case CounterweightBox::Radius: return txt_Radius[k];
    case CounterweightBox::Product: return txt_MRproduct[k];
    }
    return nullptr;
}

// An edit keeps the link's product (a product edit keeps the radius), shows
// the value it derived, and recalculates; a refused value leaves the model
// as it was and the user in the box.
bool frm_Balance::Commit_Counterweight(int k, CounterweightBox box) {
    QLineEdit* edited = Box(box, k);
    if (!Edit_Counterweight(m, ctx.ui, k, box, FromQt(edited->text()))) {
        edited->setText(Refused_Text);
        edited->setModified(true);  // leaving the box takes the value it shows
        return false;
    }
    typed_.Taken(edited);
    Box(box == CounterweightBox::Mass ? CounterweightBox::Radius : CounterweightBox::Mass, k)
        ->setText(ToQt(Derived_Text(m, k, box)));
    Recalculate();
    return true;
}

void frm_Balance::Recalculate() {
    cmd_Done->setEnabled(false);
    Calculate();
}

void frm_Balance::cmd_Calc_Click() {
    if (Calculate()) Hand_On_To_Next();
}

// A balanced result is there to pass on: Next takes the focus.
void frm_Balance::Hand_On_To_Next() { cmd_Done->setFocus(); }

void frm_Balance::opt_Back_Click() {
    if (grf_Plot[0]->isVisible()) PlotForceTorque();
}

// Leaving a radius or product box recalculates even without an edit (a box
// whose edit this leave committed has recalculated already); the
// counterweight then stays as the model holds it, not as the box rounds it.
// Leaving for Next passes on the balance on show, which a recalculation of
// the same counterweights would only take from under the user.
void frm_Balance::Box_Left(bool recalculates, ControlEvents::Committed committed) {
    if (recalculates && committed == ControlEvents::Committed::NothingTyped && focusWidget() != cmd_Done) Recalculate();
}

// Enter does at once what leaving the box does, the commit of what was typed
// included; a balancing it runs hands the user on to Next, as Calculate does.
void frm_Balance::Box_Enter(bool recalculates, ControlEvents::Committed committed) {
    using Committed = ControlEvents::Committed;
    if (committed == Committed::Refused || (committed == Committed::NothingTyped && !recalculates)) return;
    if (committed == Committed::NothingTyped) Recalculate();
    if (m.Balance_Done) Hand_On_To_Next();
}

bool frm_Balance::txt_Fluct_Commit() {
    if (const std::optional<float> value = Fluctuation_Entry(ctx.ui, FromQt(txt_Fluct->text()))) {
        Fluct_Value = *value;
        Recalculate();
        return true;
    }
    // The results on show follow the value the box now shows.
    Fluct_Value = Default_Fluctuation;
    txt_Fluct->setText(ToQt(Fluctuation_Text(Fluct_Value)));
    if (grf_Plot[0]->isVisible()) Calculate();
    return false;
}

// The plot and print selection screens offer the balanced functions next.
void frm_Balance::cmd_Done_Click() {
    m.Reload_Lists = true;
    Hide();
}

void frm_Balance::cmd_Back_Click() { Hide(); }

void frm_Balance::cmd_Print_Click() {
    if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_Balance.PrintForm");
}

void frm_Balance::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

void frm_Balance::mnu_Help_Click() { Show_Help(ctx, *this, "balance.html", "frm_balance.mnu_help_Click"); }

}  // namespace vantrel
