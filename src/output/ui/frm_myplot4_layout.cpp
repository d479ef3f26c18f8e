// The controls of the polar plot screen at their design positions (twips):
// the picture with its scale labels on the left, the step and style options
// under it, the side panel, coordinate system and buttons on the right; and
// the screen as the polar drawing reaches it.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "output/ui/frm_myplot4.h"
#include "platform/form_timer.h"
#include "platform/picture_area.h"
#include "platform/picture_canvas.h"
#include "platform/placed_controls.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "platform/twips.h"
#include "screens/panels/result_side_panel.h"

namespace vantrel {

namespace {

// The picture's shape follows the window's, 2.2 R across by 2.23 R down.
constexpr int PlotLeft = 1300, PlotTop = 1580, PlotWidth = 5200, PlotHeight = 5271;

// Scale and value panels are sunken, centred labels 285 twips high.
QLabel* Panel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w) {
    QLabel* panel = Label(parent, name, text, x, y, w, 285);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// Buttons default to 1500 twips wide, which the right-hand column of buttons uses.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w = 1500) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, w, 375);
    return button;
}

// Unlike the Fourier screen's check helper, this one sets the starting tick and uses a fixed width
// of 1400.
QCheckBox* Check(QWidget* parent, const char* name, const QString& caption, int x, int y, bool checked) {
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->setChecked(checked);
    PlaceTwips(box, x, y, 1400, 255);
    return box;
}

}  // namespace

void frm_MyPlot4::Build_Controls() {
    QWidget* c = Client();
    // The model's header lines above the side panel, the plot's own at the left.
    lbl_Header = Label(c, "lbl_Header", "", 8100, 30, 3600, 1000);
    lbl_Header->setAlignment(Qt::AlignCenter);
    lbl_Header2 = Label(c, "lbl_Header2", "", 120, 150, 7800, 255);
    lbl_Header3 = Label(c, "lbl_Header3", "", 120, 450, 7800, 255);

    // pnl_PlotUnits is right-aligned to the picture's right edge: 1300+5200-2550=3950, so the two
    // title panels sit flush with the picture's two sides.
    pnl_LeftTitle.add(0, Panel(c, Indexed("pnl_LeftTitle", 0), "", PlotLeft, 980, 2550));
    pnl_PlotUnits = Panel(c, "pnl_PlotUnits", "", PlotLeft + PlotWidth - 2550, 980, 2550);
    // With integer division the centre is 1300+2600=3900 across and 1580+2635=4215 down; the
    // 1200-wide Y panels are centred on 3900, and the 285-high X panels start 142 above 4215,
    // about half their height, so they are centred on it.
    const int centreX = PlotLeft + PlotWidth / 2, centreY = PlotTop + PlotHeight / 2;
    pnl_Ymax.add(0, Panel(c, Indexed("pnl_Ymax", 0), "", centreX - 600, PlotTop - 300, 1200));
    // Ymax sits 300 twips above the picture and Ymin 30 below its bottom edge, at
    // 1580+5271+30=6881.
    pnl_Ymin.add(0, Panel(c, Indexed("pnl_Ymin", 0), "", centreX - 600, PlotTop + PlotHeight + 30, 1200));
    pnl_Xmin.add(0, Panel(c, Indexed("pnl_Xmin", 0), "", 100, centreY - 142, 1150));
    pnl_Xmax.add(0, Panel(c, Indexed("pnl_Xmax", 0), "", PlotLeft + PlotWidth + 50, centreY - 142, 1150));
    // The picture must exist as pct_Plot[0] by the time Build_Controls returns, because the
    // constructor then wraps that element in the EqualAspectCanvas.
    auto* picture = Named(new PictureArea(c), Indexed("pct_Plot", 0));
    PlaceTwips(picture, PlotLeft, PlotTop, PlotWidth, PlotHeight);
    pct_Plot.add(0, picture);

    QGroupBox* step = Frame(c, "fra_Step", "Step", 100, 7200, 3900, 1200);
    cmd_Step = Button(step, "cmd_Step", "S&tep", 120, 280, 1000);
    chk_Pause = Check(step, "chk_Pause", "Pause", 1300, 340, false);
    lbl_StepLabel = Label(step, "lbl_StepLabel", "", 120, 800, 900, 285);
    lbl_StepNumber = Label(step, "lbl_StepNumber", "", 1050, 800, 1200, 285);
    lbl_StepUnit = Label(step, "lbl_StepUnit", "", 2300, 800, 700, 285);
    // Index 0 of pnl_name and pnl_vector is the magnitude pair and index 1 the angle pair,
    // matching the Magnitude and Direction cases of Set_Text.
    pnl_name.add(0, Label(c, Indexed("pnl_name", 0), "Mag", 4150, 7350, 600, 285));
    pnl_vector.add(0, Panel(c, Indexed("pnl_vector", 0), "", 4800, 7350, 1300));
    pnl_name.add(1, Label(c, Indexed("pnl_name", 1), "Ang", 4150, 7800, 600, 285));
    pnl_vector.add(1, Panel(c, Indexed("pnl_vector", 1), "", 4800, 7800, 1300));

    QGroupBox* style = Frame(c, "fra_Style", "Style", 6250, 7200, 1650, 1200);
    // Both style boxes start ticked, so the first full drawing shows both the envelope and the
    // vectors.
    chk_Envelope = Check(style, "chk_Envelope", "Envelope", 150, 330, true);
    chk_Vectors = Check(style, "chk_Vectors", "Vectors", 150, 750, true);

    // The side panel shares lbl_Header's left edge of 8100 and width of 3600, so it hangs directly
    // under the model's header.
    pnl_Results = new ResultSidePanel(c);
    PlaceTwips(pnl_Results, 8100, 1080, 3600, 4150);
    QGroupBox* coord = Frame(c, "fra_Coord", "Coord System", 8100, 5320, 3600, 600);
    lbl_Coord = Label(coord, "lbl_Coord", "", 150, 260, 3300, 255);

    cmd_Replot = Button(c, "cmd_Replot", "&Replot", 8100, 6050);
    cmd_PlotPrint = Button(c, "cmd_PlotPrint", "&Print", 10100, 6050);
    cmd_Back = Button(c, "cmd_Back", "< &Back", 8100, 6600);
    cmd_PlotDone = Button(c, "cmd_PlotDone", "&Next >", 10100, 6600);
    cmd_Copy = Button(c, "cmd_Copy", "&Copy", 8100, 7150);
    Timer1 = Named(new FormTimer(this), "Timer1");
}

// The polar drawing gets the equal-aspect canvas rather than the raw picture, so its windows keep
// the same scale across and down.
Canvas& frm_MyPlot4::Plot_Picture() { return *picture_; }

ResultPanel& frm_MyPlot4::Side_Panel() { return *pnl_Results; }

void frm_MyPlot4::Fill_Titlebox() { Titlebox(ctx, *lbl_Header); }

// Maps each text the polar drawing produces to the label that shows it.
void frm_MyPlot4::Set_Text(PolarText label, const std::string& text) {
    QLabel* shown = nullptr;
    switch (label) {
    case PolarText::Header2: shown = lbl_Header2; break;
    case PolarText::Header3: shown = lbl_Header3; break;
    case PolarText::LeftTitle: shown = pnl_LeftTitle[0]; break;
    case PolarText::PlotUnits: shown = pnl_PlotUnits; break;
    case PolarText::Ymax: shown = pnl_Ymax[0]; break;
    case PolarText::Ymin: shown = pnl_Ymin[0]; break;
    case PolarText::Xmax: shown = pnl_Xmax[0]; break;
    case PolarText::Xmin: shown = pnl_Xmin[0]; break;
    case PolarText::StepLabel: shown = lbl_StepLabel; break;
    case PolarText::StepNumber: shown = lbl_StepNumber; break;
    case PolarText::StepUnit: shown = lbl_StepUnit; break;
    case PolarText::Magnitude: shown = pnl_vector[0]; break;
    case PolarText::Direction: shown = pnl_vector[1]; break;
    case PolarText::Coord: shown = lbl_Coord; break;
    }
    shown->setText(ToQt(text));
}

// Finds the side panel's child group box by its object name "fra_Initial", so the panel must
// contain a group box with that name.
void frm_MyPlot4::Show_Initial_Conditions(bool visible) {
    pnl_Results->findChild<QGroupBox*>("fra_Initial")->setVisible(visible);
}

// The ticks are read live from the boxes at the moment the drawing asks for them.
bool frm_MyPlot4::Envelope_Ticked() const { return chk_Envelope->isChecked(); }

bool frm_MyPlot4::Vectors_Ticked() const { return chk_Vectors->isChecked(); }

}  // namespace vantrel
