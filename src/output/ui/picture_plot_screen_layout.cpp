// The picture plot screens' controls at their design places (twips): the
// plots stacked on the left, each picture with its titles on its left, its
// x labels below and its extremes on its right; header, side panel,
// coordinate system and buttons on the right.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "output/picture_plot_window.h"
#include "output/ui/picture_plot_screen.h"
#include "platform/form_timer.h"
#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"
#include "screens/panels/result_side_panel.h"

namespace vantrel {

namespace {

constexpr int PlotsTop = 60, PlotsBottom = 8500;
constexpr int TitleLeft = 60, TitleWidth = 1440;
constexpr int PictureLeft = 1560, PictureWidth = 5000;
constexpr int ExtremesLeft = 6700;
constexpr int RowHeight = 255;
constexpr int XLabelWidth = 800;

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, 1500, 375);
    return button;
}

QLabel* Panel(QWidget* parent, const char* name, int k, int x, int y, int w, Qt::Alignment align) {
    QLabel* label = Label(parent, Indexed(name, k), "", x, y, w, RowHeight);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

}  // namespace

void PicturePlotScreen::Lay_Out() {
    QWidget* c = Client();
    const int slot = (PlotsBottom - PlotsTop) / design_.plotCount;
    for (int k = 0; k < design_.plotCount; ++k) Lay_Out_Plot(k, PlotsTop + k * slot, slot - 2 * RowHeight - 50);

    lbl_Header = Label(c, "lbl_Header", "", 8100, 60, 3600, 1050);
    lbl_Header->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pnl_Results = new ResultSidePanel(c);
    PlaceTwips(pnl_Results, 8100, 1150, 3600, 4150);
    fra_Coord = Frame(c, "fra_Coord", "Coord System", 8100, 5380, 3600, 600);
    lbl_Coord = Label(fra_Coord, "lbl_Coord", "", 120, 270, 3300);
    cmd_Replot = Button(c, "cmd_Replot", "&Replot", 8100, 6100);
    cmd_PlotPrint = Button(c, "cmd_PlotPrint", "&Print", 10200, 6100);
    cmd_Copy = Button(c, "cmd_Copy", "&Copy", 8100, 6600);
    cmd_Back = Button(c, "cmd_Back", "< &Back", 8100, 7200);
    cmd_PlotDone = Button(c, "cmd_PlotDone", "&Next >", 10200, 7200);
    Timer1 = Named(new FormTimer(this), "Timer1");
}

// Picture k at `top`, `height` twips high; its labels stand where the
// window's lines fall: the y labels level with +-YMax, the x labels under
// the quarter lines.
void PicturePlotScreen::Lay_Out_Plot(int k, int top, int height) {
    QWidget* c = Client();
    pct_Plot.add(k, Named(new PictureArea(c), Indexed("pct_Plot", k)));
    PlaceTwips(pct_Plot[k], PictureLeft, top, PictureWidth, height);

    const UserWindow w = Picture_Window(design_.plotCount, 1, 0, 1);
    const auto levelOf = [&](float y) {
        const int centre = top + static_cast<int>((y - w.top) / w.height() * height);
        return std::max(top, centre - RowHeight / 2);
    };
    const Qt::Alignment right = Qt::AlignRight;
    pnl_Ymax.add(k, Panel(c, "pnl_Ymax", k, TitleLeft, levelOf(1), TitleWidth, right));
    pnl_Ymin.add(k, Panel(c, "pnl_Ymin", k, TitleLeft, levelOf(-1), TitleWidth, right));
    // The three title rows centred on the axis, yet clear of the scale
    // labels above and below them, which on four short plots come close.
    const int gap = 10;
    const int titles = std::max(std::min(levelOf(0) - 3 * RowHeight / 2, levelOf(-1) - 3 * RowHeight - gap),
                                levelOf(1) + RowHeight + gap);
    pnl_LeftTitle.add(k, Panel(c, "pnl_LeftTitle", k, TitleLeft, titles, TitleWidth, Qt::AlignHCenter));
    pnl_Comp.add(k, Panel(c, "pnl_Comp", k, TitleLeft, titles + RowHeight, TitleWidth, Qt::AlignHCenter));
    pnl_PlotUnits.add(k, Panel(c, "pnl_PlotUnits", k, TitleLeft, titles + 2 * RowHeight, TitleWidth, Qt::AlignHCenter));

    const int labels = top + height + 20;
    ControlArray<QLabel>* x[] = {&pnl_Xmin, &pnl_X1, &pnl_X2, &pnl_X3, &pnl_Xmax};
    const char* names[] = {"pnl_Xmin", "pnl_X1", "pnl_X2", "pnl_X3", "pnl_Xmax"};
    for (int j = 0; j < 5; ++j) {
        const int centre = PictureLeft + static_cast<int>((0.25f * j - w.left) / w.width() * PictureWidth);
        x[j]->add(k, Panel(c, names[j], k, centre - XLabelWidth / 2, labels, XLabelWidth, Qt::AlignHCenter));
    }
    pnl_BottomTitle.add(k, Panel(c, "pnl_BottomTitle", k, PictureLeft, labels + RowHeight, PictureWidth, Qt::AlignHCenter));

    const struct {
        const char *caption, *captionName, *valueName;
        ControlArray<QLabel>& values;
    } extremes[] = {{"Max", "lbl_MaxTitle", "lbl_Max", lbl_Max},
                    {"Min", "lbl_MinTitle", "lbl_Min", lbl_Min},
                    {"P to P", "lbl_PeakTitle", "lbl_Peak", lbl_Peak}};
    for (int r = 0; r < 3; ++r) {
        const int y = top + 120 + r * (RowHeight + 20);
        Label(c, Indexed(extremes[r].captionName, k), extremes[r].caption, ExtremesLeft, y, 500);
        extremes[r].values.add(k, Panel(c, extremes[r].valueName, k, ExtremesLeft + 500, y, 800, Qt::AlignRight));
    }
}

}  // namespace vantrel
