// The print selection screen's events: each goes to the selection model, and
// the screen then shows the model again.
#include "output/ui/frm_printselect.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "base/error_report.h"
#include "base/run_error.h"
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

enum Target { Screen = 0, Printer = 1, DiskFile = 2 };

TableFacts Facts_Now(const Model& m) {
    const QDateTime now = QDateTime::currentDateTime();
    return Table_Facts(m, FromQt(now.toString("MM-dd-yyyy")), FromQt(now.toString("hh:mm:ss")));
}

}  // namespace

frm_PrintSelect::frm_PrintSelect(AppContext& ctx)
    : Form(ctx, FormName), selection_(selection_screens::PrintSelect) {
    buildControls();
    wireEvents();
}

void frm_PrintSelect::wireEvents() {
    for (int k = 0; k <= 1; ++k) On(opt_PrintSet[k]).Click([this, k] { opt_PrintSet_Click(k); });
    On(cmb_Preset).Click([this] { cmb_Preset_Click(); })
        .DblClick([this] { cmb_Preset_DblClick(); })
        .Change([this] { cmb_Preset_Change(); });
    On(cmd_ClearPreset).Click([this] { cmd_ClearPreset_Click(); });
    for (int K = 1; K <= 4; ++K) {
        // A typed text is a pick as much as a choice from the list.
        On(cmb_Var[K]).SelectAllOnFocus().Click([this, K] { cmb_Var_Click(K); }).Change([this, K] { cmb_Var_Click(K); });
        On(cmb_Com[K]).SelectAllOnFocus().Click([this, K] { cmb_Com_Click(K); }).Change([this, K] { cmb_Com_Click(K); });
        On(cmd_OK[K]).Click([this, K] { cmd_OK_Click(K); });
        On(cmd_Clear[K]).Click([this, K] { cmd_Clear_Click(K); });
    }
    for (int k = 0; k <= 1; ++k) On(opt_Coord[k]).Click([this, k] { opt_Coord_Click(k); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(cmd_Cancel).Click([this] { cmd_Cancel_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });
}

void frm_PrintSelect::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
    for (const char* step : {"1", "2", "3", "5", "10"}) cmb_Step->AddItem(step);
    for (const char* places : {"0", "1", "2", "3", "4", "5", "6"}) cmb_Decimal->AddItem(places);
    cmb_Step->SetListIndex(0);
    cmb_Decimal->SetListIndex(3);
    opt_PrintSet[0]->setChecked(true);
    opt_Coord[0]->setChecked(true);
    opt_Whereto[Screen]->setChecked(true);
}

void frm_PrintSelect::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    selection_.Activate(m);
    m.Plot_Type = 3;
    opt_Whereto[Screen]->setChecked(true);
    Render();
}

void frm_PrintSelect::opt_PrintSet_Click(int index) {
    if (rendering_ || !opt_PrintSet[index]->isChecked()) return;
    selection_.Setup_Method_Clicked(index == 0 ? SetupMethod::PresetFormats : SetupMethod::MixAndMatch);
    Render();
}

void frm_PrintSelect::cmb_Preset_Click() {
    if (rendering_) return;
    selection_.Preset_Clicked(m, ctx.ui, FromQt(cmb_Preset->Text()));
    Render();
}

void frm_PrintSelect::cmb_Preset_DblClick() {
    if (rendering_) return;
    const bool next = selection_.Preset_Double_Clicked(m, ctx.ui, FromQt(cmb_Preset->Text()));
    Render();
    if (next) cmd_Done_Click();
}

void frm_PrintSelect::cmb_Preset_Change() {
    if (rendering_) return;
    selection_.Preset_Typed(FromQt(cmb_Preset->Text()));
    Render();
}

void frm_PrintSelect::cmd_ClearPreset_Click() {
    selection_.Clear_Preset();
    Render();
}

void frm_PrintSelect::cmb_Var_Click(int K) {
    if (rendering_) return;
    selection_.Variable_Clicked(m, K, FromQt(cmb_Var[K]->Text()));
    Render();
}

void frm_PrintSelect::cmb_Com_Click(int K) {
    if (rendering_) return;
    selection_.Component_Clicked(m, K, FromQt(cmb_Com[K]->Text()));
    Render();
}

void frm_PrintSelect::cmd_OK_Click(int K) {
    selection_.Ok_Clicked(m, ctx.ui, K);
    Render();
}

void frm_PrintSelect::cmd_Clear_Click(int K) {
    selection_.Clear_Clicked(m, ctx.ui, K);
    Render();
}

void frm_PrintSelect::opt_Coord_Click(int index) {
    if (rendering_ || !opt_Coord[index]->isChecked()) return;
    selection_.Coordinate_Clicked(index == 1);
}

// Steps or decimals outside the lists' ranges make no table: the screen stays
// for another choice.
void frm_PrintSelect::cmd_Done_Click() {
    const std::optional<int> step = m.FFT_Selected ? 1 : Read_Print_Step(FromQt(cmb_Step->Text()));
    if (!step) {
        ctx.ui.MsgBox(Print_Step_Message, MsgStyle::Exclamation);
        return;
    }
    const std::optional<int> decimals = Read_Decimal_Places(FromQt(cmb_Decimal->Text()));
    if (!decimals) {
        ctx.ui.MsgBox(Decimal_Places_Message, MsgStyle::Exclamation);
        return;
    }
    m.Output_Target = Chosen_Target();
    selection_.Next_Pressed(m);
    Render();
    Hide();
    m.Print_Step = *step;
    m.Decimal_Places = *decimals;
    Set_Table_Headers(m, m.FFT_Function);
    const char* labels[] = {"Multiprint", "Print_to_Printer", "Print_to_File"};
    if (const auto table = Make_Result_Table(m, ctx.ui, Table_Request(m, selection_), labels[m.Output_Target]))
        Send_Table(*table);
    RestoreMousePointer();
}

void frm_PrintSelect::Send_Table(const ResultTable& table) {
    switch (m.Output_Target) {
    case Screen:
        ctx.form<frm_PrintData>().Show_Table(table);
        break;
    case Printer: {
        if (!ctx.ui.ShowPrinter()) return;
        std::vector<std::vector<std::string>> sheets;
        for (PrintedPage& page : Printed_Pages(table, Facts_Now(m))) sheets.push_back(std::move(page.lines));
        if (!PrintTextPages(ctx.printer(), sheets))
            Error_Report(ctx.ui, RunError(ErrorNumber::DeviceIoError), "frm_PrintSelect.PrintForm");
        break;
    }
    case DiskFile:
        Save_Table_File(ctx.ui, table, Facts_Now(m));
        break;
    }
}

void frm_PrintSelect::cmd_Cancel_Click() {
    selection_.Back_Pressed();
    Render();
    Hide();
}

void frm_PrintSelect::mnu_Help_Click() {
    Hide();
    Show_Help(ctx, "print.html", "frm_PrintSelect.mnu_Help_Click");
    Show(ShowMode::Modeless);
}

int frm_PrintSelect::Chosen_Target() const {
    for (int k : {Screen, Printer, DiskFile})
        if (opt_Whereto[k]->isChecked()) return k;
    return Screen;
}

void frm_PrintSelect::Render() {
    rendering_ = true;
    opt_PrintSet[selection_.method() == SetupMethod::PresetFormats ? 0 : 1]->setChecked(true);
    Render_Box(*cmb_Preset, selection_.preset());
    fra_Preset->setEnabled(selection_.presetEnabled());
    for (int K = 1; K <= 4; ++K) {
        const SlotState& slot = selection_.slot(K);
        fra_Function[K]->setEnabled(slot.frameEnabled);
        Render_Box(*cmb_Var[K], slot.variable);
        Render_Box(*cmb_Com[K], slot.component);
        lbl_Var[K - 1]->setEnabled(slot.headingsEnabled);
        lbl_Comp[K - 1]->setEnabled(slot.headingsEnabled);
        cmd_OK[K]->setEnabled(slot.okEnabled);
        cmd_Clear[K]->setEnabled(slot.clearEnabled);
        lbl_Function[K - 1]->setText(ToQt(slot.functionCaption));
        lbl_Component[K - 1]->setText(ToQt(slot.componentCaption));
    }
    fra_coord->setEnabled(selection_.coordinateEnabled());
    opt_Coord[selection_.localRotating() ? 1 : 0]->setChecked(true);
    cmd_Done->setEnabled(selection_.nextEnabled());
    Render_Focus();
    rendering_ = false;
}

void frm_PrintSelect::Render_Box(ComboBox& box, const ComboBoxState& state) {
    QStringList items;
    for (const std::string& item : state.items) items << ToQt(item);
    QStringList shown;
    for (int k = 0; k < box.count(); ++k) shown << box.itemText(k);
    if (shown != items) {
        box.Clear();
        for (const QString& item : items) box.AddItem(item);
    }
    const QString text = ToQt(state.text);
    const int index = items.indexOf(text);
    if (index >= 0 && box.ListIndex() != index) box.SetListIndex(index);
    else if (index < 0 && box.Text() != text) box.SetText(text);
    box.setEnabled(state.enabled);
}

void frm_PrintSelect::Render_Focus() {
    const Control focus = selection_.focus();
    QWidget* target = nullptr;
    switch (focus.kind) {
    case Control::Preset: target = cmb_Preset; break;
    case Control::Variable: target = cmb_Var[focus.slot]; break;
    case Control::Component: target = cmb_Com[focus.slot]; break;
    case Control::Ok: target = cmd_OK[focus.slot]; break;
    case Control::Next: target = cmd_Done; break;
    case Control::None: break;
    }
    if (target && target->isEnabled()) target->setFocus();
}

}  // namespace vantrel
