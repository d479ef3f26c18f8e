// The print selection screen's events: each goes to the selection model, and
// the screen then shows the model again.
#include "output/ui/frm_printselect.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "kinematics/model_change.h"
#include "output/table_file.h"
#include "output/table_headers.h"
#include "output/table_pages.h"
#include "output/table_settings.h"
#include "output/ui/frm_printdata.h"
#include "platform/app_context.h"
#include "platform/combo_box.h"
#include "platform/control_events.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "platform/screen_services.h"
#include "screens/help_window.h"

namespace vantrel {

namespace {

// The values are the keys of opt_Whereto and the indices into the output labels of cmd_Done_Click,
// so their order must stay 0, 1, 2.
enum Target { Screen = 0, Printer = 1, DiskFile = 2 };

// The date and time in the forms the user's system shows them.
TableFacts Facts_Now(const Model& m) {
    // Called at output time, so printed and saved tables carry the moment they were made.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale system = QLocale::system();
    return Table_Facts(m, FromQt(system.toString(now.date(), QLocale::ShortFormat)),
                       FromQt(system.toString(now.time(), QLocale::ShortFormat)));
}

}  // namespace

frm_PrintSelect::frm_PrintSelect(AppContext& ctx)
    : SelectionForm(ctx, FormName, selection_screens::PrintSelect) {
    buildControls();
    wireEvents();
}

void frm_PrintSelect::wireEvents() {
    Wire_Selection_Events();
    for (QWidget* choice : {static_cast<QWidget*>(cmb_Step), static_cast<QWidget*>(cmb_Decimal)}) On(choice).ReadBy("Next");
    for (const auto& [k, option] : opt_Whereto) On(option).ReadBy("Next");
    On(cmd_Cancel).Click([this] { cmd_Cancel_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });
}

void frm_PrintSelect::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
    for (const char* step : {"1", "2", "3", "5", "10"}) cmb_Step->AddItem(step);
    for (const char* places : {"0", "1", "2", "3", "4", "5", "6"}) cmb_Decimal->AddItem(places);
    cmb_Step->SetListIndex(0);
    // The lists start at step "1" (index 0) and three decimal places (index 3).
    cmb_Decimal->SetListIndex(3);
    opt_PrintSet[0]->setChecked(true);
    opt_Coord[0]->setChecked(true);
    opt_Whereto[Screen]->setChecked(true);
}

void frm_PrintSelect::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    selection_.Activate(m);
    m.Plot_Type = 3;
    // The target goes back to Screen on every showing, whatever was chosen last time.
    opt_Whereto[Screen]->setChecked(true);
    Render();
}

// Steps or decimals outside the lists' ranges make no table: the screen stays
// for another choice. A spectrum lists every harmonic, whatever the step box
// holds, and leaves the step the model file keeps as it was.
void frm_PrintSelect::cmd_Done_Click() {
    const std::optional<int> step = m.FFT_Selected ? m.Print_Step : Read_Print_Step(ctx.ui, FromQt(cmb_Step->Text()));
    // Both entries are read before the model or the selection changes, so a rejected entry leaves
    // everything as it was.
    if (!step) return;
    const std::optional<int> decimals = Read_Decimal_Places(ctx.ui, FromQt(cmb_Decimal->Text()));
    if (!decimals) return;
    m.Output_Target = Chosen_Target();
    selection_.Next_Pressed(m);
    Render();
    Hide();
    // The step passes through Edited_Setting with the app's hooks, while the decimal count is
    // stored directly.
    Edited_Setting(m, ctx.hooks(), m.Print_Step, *step);
    m.Decimal_Places = *decimals;
    Set_Table_Headers(m, m.FFT_Function);
    const char* labels[] = {"Multiprint", "Print_to_Printer", "Print_to_File"};
    // The target indexes the labels, so Printer passes "Print_to_Printer"; when no table comes
    // back, nothing is sent.
    if (const auto table = Make_Result_Table(m, ctx.ui, Table_Request(m, selection_), labels[m.Output_Target]))
        Send_Table(*table);
    // Runs whether or not a table was made.
    RestoreMousePointer();
}

void frm_PrintSelect::Send_Table(const ResultTable& table) {
    switch (m.Output_Target) {
    case Screen:
        ctx.form<frm_PrintData>().Show_Table(table);
        break;
    case Printer: {
        std::vector<std::vector<std::string>> sheets;
        // Each page's lines move out of the temporary page list into one sheet per page.
        for (PrintedPage& page : Printed_Pages(table, Facts_Now(m))) sheets.push_back(std::move(page.lines));
        PrintTextPages(ctx, sheets, "frm_PrintSelect.PrintForm");
        break;
    }
    case DiskFile:
        Save_Table_File(m, ctx.ui, table, Facts_Now(m));
        break;
    }
}

void frm_PrintSelect::cmd_Cancel_Click() {
    // Drops the pending choice and only hides; no other screen is opened.
    selection_.Back_Pressed();
    Render();
    Hide();
}

void frm_PrintSelect::mnu_Help_Click() { Show_Help(ctx, *this, "print.html", "frm_PrintSelect.mnu_Help_Click"); }

int frm_PrintSelect::Chosen_Target() const {
    for (int k : {Screen, Printer, DiskFile})
        if (opt_Whereto[k]->isChecked()) return k;
    // With no target option checked, the screen is the target.
    return Screen;
}

}  // namespace vantrel
