// The output screen's events and its grid, written from the table's text.
#include "output/ui/frm_printdata.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "output/ui/frm_printselect.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/handler_guard.h"
#include "platform/placed_controls.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "platform/twips.h"
#include "screens/data/label_sets.h"

namespace vantrel {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, 1500, 375);
    return button;
}

}  // namespace

frm_PrintData::frm_PrintData(AppContext& ctx) : Form(ctx, FormName) {
    QWidget* c = Client();
    // The model header's lines stand above the side panel, as on the chart screens.
    lbl_Header = Label(c, "lbl_Header", "", 8100, 60, 3600, 1000);
    lbl_Header->setAlignment(Qt::AlignCenter);
    lbl_Header2 = Label(c, "lbl_Header2", "", 120, 420, 7800, 255);
    lbl_Header3 = Label(c, "lbl_Header3", "", 120, 700, 7800, 255);
    grd_Data = Named(new QTableWidget(c), "grd_Data");
    grd_Data->horizontalHeader()->hide();
    grd_Data->verticalHeader()->hide();
    grd_Data->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between the cells; Tab leaves the grid.
    grd_Data->setTabKeyNavigation(false);
    // The columns share the width the vertical scroll bar leaves, and grow
    // with the window.
    grd_Data->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    PlaceTwips(grd_Data, 120, 1000, 7800, 6500);
    pnl_Results = new ResultSidePanel(c);
    PlaceTwips(pnl_Results, 8100, 1100, 3600, 4150);
    cmd_Reprint = Button(c, "cmd_Reprint", "< &Back", 8100, 5600);
    cmd_Done = Button(c, "cmd_Done", "&Next >", 10000, 5600);
    cmd_PrintForm = Button(c, "cmd_PrintForm", "&Print Form", 8100, 6200);
    cmd_Copy = Button(c, "cmd_Copy", "&Copy", 10000, 6200);

    On(cmd_Reprint).Click([this] { cmd_Reprint_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(cmd_PrintForm).Click([this] { cmd_PrintForm_Click(); });
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    ctx.answers.ResultsDiscarded.Register(this, [this] { Results_Discarded(); });
    Follow_Header(ctx, *lbl_Header);
}

void frm_PrintData::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_PrintData::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    Titlebox(ctx, *lbl_Header);
    cmd_PrintForm->setEnabled(true);
    cmd_Copy->setEnabled(true);
}

void frm_PrintData::Show_Table(const ResultTable& table) {
    shown_ = table;
    grid_ = Grid_Contents(table);
    Show_Centred(ctx, *this, ShowMode::Modeless);
    Titlebox(ctx, *lbl_Header);
    lbl_Header2->setText(ToQt(table.headers.header1));
    lbl_Header3->setText(ToQt(table.headers.header2));
    Update_Run_Panel(m, ctx.ui, *pnl_Results);
    Render_Grid();
}

// Another table: this screen waits hidden until the next one replaces its grid.
void frm_PrintData::cmd_Reprint_Click() {
    RunGuarded(ctx.ui, "frm_PrintData.Select Another", [this] {
        Hide();
        Show_Centred(ctx, ctx.form<frm_PrintSelect>(), ShowMode::Modal);
    });
}

void frm_PrintData::cmd_Done_Click() {
    m.Reload_Lists = true;
    Hide();
}

void frm_PrintData::cmd_PrintForm_Click() {
    if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_Printdata.PrintForm");
}

void frm_PrintData::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

// Numbers the model no longer holds stay on show nowhere; a table of
// results the model still holds stays as it is. The run panel shows the
// model as it now is.
void frm_PrintData::Results_Discarded() {
    if (!Table_Results_Held(m, shown_)) {
        shown_ = {};
        grid_.clear();
        lbl_Header2->clear();
        lbl_Header3->clear();
        Render_Grid();
    }
    Update_Run_Panel(m, ctx.ui, *pnl_Results);
}

void frm_PrintData::Render_Grid() {
    grd_Data->clear();
    grd_Data->setRowCount(grid_.rows());
    grd_Data->setColumnCount(grid_.cols());
    for (int c = 0; c < grid_.cols(); ++c) {
        for (int r = 0; r < grid_.rows(); ++r) {
            auto* item = new QTableWidgetItem(ToQt(grid_.cell(r, c)));
            // Values right-aligned; the head rows and the label column centred.
            const bool fixed = r < GridHeadRows || c == 0;
            item->setTextAlignment(fixed ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
            grd_Data->setItem(r, c, item);
        }
    }
}

}  // namespace vantrel
