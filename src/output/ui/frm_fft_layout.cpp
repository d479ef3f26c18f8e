// The Fourier screen's controls at their design places (twips): the header,
// the function frame, grid and style boxes and the buttons on the left, the
// four charts on the right.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "output/spectrum_charts.h"
#include "output/ui/frm_fft.h"
#include "platform/chart_area.h"
#include "platform/combo_box.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

// Every button is named and placed with a fixed height of 375 twips; only its position and width
// vary.
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, w, 375);
    return button;
}

// Boxes are 315 twips high; editable decides whether text can be typed, so cmd_Var1 and
// cmb_Harmonics are typed in and cmb_Com1 is picked from its list only.
ComboBox* Box(QWidget* parent, const QString& name, int x, int y, int w, bool editable) {
    auto* box = Named(new ComboBox(parent, editable), name);
    PlaceTwips(box, x, y, w, 315);
    return box;
}

// Check boxes are 255 twips high.
QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    auto* check = Named(new QCheckBox(caption, parent), name);
    PlaceTwips(check, x, y, w, 255);
    return check;
}

}  // namespace

// Controls inside a frame are placed relative to that frame, so, for example, cmb_Var1 at 150,540
// sits inside fra_Function1, which itself starts at 120,1450.
void frm_FFT::buildControls() {
    QWidget* c = Client();
    lbl_Header = Label(c, "lbl_Header", "", 120, 60, 11490, 1000);
    lbl_Header2 = Label(c, "lbl_Header2", "", 120, 1100, 11490, 255);
    lbl_Header2->setAlignment(Qt::AlignCenter);

    QGroupBox* function = Frame(c, "fra_Function1", "Function for FFT", 120, 1450, 2600, 3000);
    Label(function, "lbl_Var", "Variable", 150, 280, 2300);
    cmb_Var1 = Box(function, "cmb_Var1", 150, 540, 2300, true);
    Label(function, "lbl_Comp", "Component", 150, 980, 2300);
    cmb_Com1 = Box(function, "cmb_Com1", 150, 1240, 2300, false);
    Label(function, "lbl_Harmonics", "No of Harmonics", 150, 1680, 2300);
    cmb_Harmonics = Box(function, "cmb_Harmonics", 150, 1940, 1300, true);
    cmd_Clear1 = Button(function, "cmd_Clear1", "&Clear", 150, 2450, 1100);

    QGroupBox* grid = Frame(c, "fra_Grid", "Grid", 120, 4550, 2600, 650);
    chk_HGrid = Check(grid, "chk_HGrid", "Horiz", 150, 290, 1100);
    chk_VGrid = Check(grid, "chk_VGrid", "Vertic", 1350, 290, 1100);
    QGroupBox* style = Frame(c, "fra_Style", "Style", 120, 5300, 2600, 950);
    chk_Line = Check(style, "chk_Line", "Envelope", 150, 290, 2300);
    chk_Sticks = Check(style, "chk_Sticks", "Spectral Lines", 150, 600, 2300);

    cmd_Calc = Button(c, "cmd_Calc", "&Calculate", 120, 6400, 2600);
    cmd_Print = Button(c, "cmd_Print", "&Print", 120, 6950, 1250);
    cmd_Copy = Button(c, "cmd_Copy", "C&opy", 1470, 6950, 1250);
    cmd_Cancel = Button(c, "cmd_Cancel", "< &Back", 120, 7500, 1250);
    cmd_Done = Button(c, "cmd_Done", "&Next >", 1470, 7500, 1250);

    // The charts form a 2 by 2 grid, with g%2 as the column and g/2 as the row; for example, g=3
    // lands at x=2850+4450=7300 and y=1450+3330=4780. The step of 4450 across and 3330 down,
    // against a size of 4350 by 3230, leaves a 100-twip gap between neighbours.
    for (int g = 0; g < 4; ++g) {
        auto* chart = Named(new ChartArea(c), Indexed("grf_Plot", g));
        // Each chart's accessible name comes from Spectrum_Captions at the same index, so the
        // names follow the real, imaginary, magnitude and phase order.
        chart->setAccessibleName(Spectrum_Captions[static_cast<std::size_t>(g)]);
        PlaceTwips(chart, 2850 + (g % 2) * 4450, 1450 + (g / 2) * 3330, 4350, 3230);
        grf_Plot.add(g, chart);
    }
    // Help is an action on the menu bar rather than a button.
    mnu_Help = Named(menuBar()->addAction("Help"), "mnu_Help");
}

}  // namespace vantrel
