// The chart screens' layout, options and buttons.
#include "output/ui/chart_screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "output/ui/plot_screen.h"
#include "platform/app_context.h"
#include "platform/chart_area.h"
#include "platform/control_events.h"
#include "platform/handler_guard.h"
#include "platform/picture_canvas.h"
#include "platform/placed_controls.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

// The picture frame and the charts in it (twips).
constexpr int FrameWidth = 7800, FrameHeight = 7000, Margin = 60;

// Every button has the same 1740 by 375 twips size; only its position varies.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, 1740, 375);
    return button;
}

// The check boxes sit 100 twips in from their frame's left edge, 1000 by 255.
QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption, int y, bool ticked) {
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->setChecked(ticked);
    PlaceTwips(box, 100, y, 1000, 255);
    return box;
}

}  // namespace

ChartScreen::ChartScreen(AppContext& ctx, const char* formName, int count, const char* selectionScreen,
                         const char* printButton)
    : Form(ctx, formName), selectionScreen_(selectionScreen), charts_(count) {
    QWidget* c = Client();
    // The header's five lines above the side panel, the plot's two beside them.
    lbl_Header = Label(c, "lbl_Header", "", 8100, 60, 3600, 1000);
    lbl_Header->setAlignment(Qt::AlignCenter);
    Follow_Header(ctx, *lbl_Header);
    lbl_Header2 = Label(c, "lbl_Header2", "", 120, 250, 7800, 255);
    lbl_Header3 = Label(c, "lbl_Header3", "", 120, 600, 7800, 255);

    pct_Frame = Named(new QFrame(c), "pct_Frame");
    // Without auto-fill, the Window colour that Apply_Background sets on the palette would not be
    // painted.
    pct_Frame->setAutoFillBackground(true);
    PlaceTwips(pct_Frame, 120, 1100, FrameWidth, FrameHeight);
    // The charts are made only after pct_Frame exists and is placed, since they are its children
    // and are placed inside it.
    Lay_Out_Charts(count);

    pnl_Results = new ResultSidePanel(c);
    PlaceTwips(pnl_Results, 8100, 1100, 3600, 4150);
    QGroupBox* coord = Frame(c, "fra_Coord", "Coord System", 8100, 5300, 3600, 520);
    lbl_Coord = Label(coord, "lbl_Coord", "", 120, 230, 3360, 240);

    QGroupBox* grid = Frame(c, "fra_Grid", "Grid", 8100, 5880, 1160, 1000);
    chk_HGrid = CheckBox(grid, "chk_HGrid", "Horiz", 300, false);
    chk_VGrid = CheckBox(grid, "chk_VGrid", "Vertic", 620, false);
    QGroupBox* style = Frame(c, "fra_Style", "Style", 9320, 5880, 1160, 1000);
    chk_Line = CheckBox(style, "chk_Line", "Lines", 300, true);
    chk_Sticks = CheckBox(style, "chk_Sticks", "Fills", 620, false);
    QGroupBox* back = Frame(c, "fra_Back", "Background", 10540, 5880, 1160, 1000);
    const char* backs[] = {"White", "Blue", "Gray"};
    for (int k = 0; k < 3; ++k) opt_Back.add(k, Option(back, Indexed("opt_Back", k), backs[k], 100, 240 + k * 240, 1000));
    // Blue is ticked at the start, the same option Apply_Background falls back to when none is
    // ticked.
    opt_Back[BackOption::Blue]->setChecked(true);

    cmd_Replot = Button(c, "cmd_Replot", "< &Back", 8100, 7000);
    cmd_Done = Button(c, "cmd_Done", "&Next >", 9960, 7000);
    cmd_PlotPrint = Button(c, printButton, "&Print", 8100, 7500);
    cmd_Copy = Button(c, "cmd_Copy", "&Copy", 9960, 7500);

    for (const auto& [k, option] : opt_Back) On(option).Click([this, k] { opt_Back_Click(k); }).NotKept();
    // Any grid or style tick redraws at once with the boxes' new state.
    for (QCheckBox* box : {chk_HGrid, chk_VGrid, chk_Line, chk_Sticks}) On(box).Click([this] { Redraw(); }).NotKept();
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    On(cmd_PlotPrint).Click([this] { cmd_PlotPrint_Click(); });
    On(cmd_Replot).Click([this] { cmd_Replot_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
}

// One chart fills the frame; two stand one above the other; four in two rows.
void ChartScreen::Lay_Out_Charts(int count) {
    // For four charts: columns 2, rows 2, w = 7740 / 2 - 60 = 3810, h = 6940 / 2 - 60 = 3410.
    // Chart 3 then sits at (3930, 3530) and ends 60 twips short of the frame's edges.
    const int columns = count == 4 ? 2 : 1;
    const int rows = count / columns;
    const int w = (FrameWidth - Margin) / columns - Margin;
    const int h = (FrameHeight - Margin) / rows - Margin;
    for (int g = 0; g < count; ++g) {
        auto* chart = Named(new ChartArea(pct_Frame), Indexed("grf_Plot", g));
        PlaceTwips(chart, Margin + (g % columns) * (w + Margin), Margin + (g / columns) * (h + Margin), w, h);
        grf_Plot.add(g, chart);
    }
}

void ChartScreen::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void ChartScreen::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    // Print and Copy are enabled again on each activation.
    cmd_PlotPrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
    // The style captions are set again on each activation from whether channel 1 is a spectrum
    // channel, so returning from another selection relabels them.
    const StyleCaptions captions = Style_Captions(Is_Spectrum_Channel(m, 1));
    chk_Line->setText(captions.Line);
    chk_Sticks->setText(captions.Sticks);
    // The background goes into charts_ before Redraw, so the charts are drawn with it.
    Apply_Background();
    Redraw();
}

void ChartScreen::opt_Back_Click(int index) {
    // Checking one option also unchecks another, and both report a click. Only the checked one
    // goes on, so a change redraws once.
    if (!opt_Back[index]->isChecked()) return;  // the option left behind
    Apply_Background();
    Redraw();
}

void ChartScreen::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

void ChartScreen::cmd_PlotPrint_Click() {
    RunGuarded(ctx.ui, Name() + ".PrintForm", [this] {
        // Printing happens only after Yes to the warning. RunGuarded reports failures under the
        // form's name and ".PrintForm".
        if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, Name() + ".PrintForm");
    });
}

void ChartScreen::cmd_Replot_Click() {
    RunGuarded(ctx.ui, Name() + ".Select Another", [this] {
        // The chart screen is hidden before its selection screen is shown modally.
        Hide();
        Show_Centred(ctx, ctx.forms.get(selectionScreen_), ShowMode::Modal);
    });
}

void ChartScreen::cmd_Done_Click() {
    // Next only sets Reload_Lists and hides the screen. It neither redraws nor returns to the
    // selection screen.
    m.Reload_Lists = true;
    Hide();
}

void ChartScreen::Apply_Background() {
    int option = BackOption::Blue;
    for (const auto& [k, button] : opt_Back)
        if (button->isChecked()) option = k;
    const ChartBackdrop backdrop = Backdrop_Of(option);
    // One backdrop gives two colours: the charts' background and the frame's Window colour.
    for (ChartData& chart : charts_) chart.BackColor = backdrop.ChartColor;
    QPalette palette = pct_Frame->palette();
    palette.setColor(QPalette::Window, ToQColor(backdrop.FrameColor));
    pct_Frame->setPalette(palette);
}

GridStyleBoxes ChartScreen::Boxes() const {
    return {chk_HGrid->isChecked(), chk_VGrid->isChecked(), chk_Line->isChecked(), chk_Sticks->isChecked()};
}

void ChartScreen::Redraw() {
    // The order matters. Plot_Setup prepares charts_ and the frame texts, the labels and side
    // panel follow, the subclass's Draw writes into the prepared charts, and only then is each
    // chart shown.
    const PlotFrame frame = Plot_Setup(m, ctx.ui, charts_, Boxes());
    Titlebox(ctx, *lbl_Header);
    lbl_Header2->setText(ToQt(frame.Header2));
    lbl_Header3->setText(ToQt(frame.Header3));
    lbl_Coord->setText(ToQt(frame.Coord));
    Fill_Side_Panel(frame);
    Draw(charts_, Captions_Of(Selection_Of(ctx, selectionScreen_)));
    for (const auto& [g, chart] : grf_Plot) chart->Show(charts_[g]);
}

void ChartScreen::Fill_Side_Panel(const PlotFrame& frame) {
    Update_Run_Panel(m, ctx.ui, *pnl_Results);
    // The initial-conditions frame in the side panel is shown or hidden as the plot frame says.
    pnl_Results->findChild<QWidget*>("fra_Initial")->setVisible(frame.InitialConditionsVisible);
}

}  // namespace vantrel
