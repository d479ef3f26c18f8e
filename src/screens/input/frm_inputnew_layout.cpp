// The controls of the input screen at their design positions (twips): the
// linkage data, initial conditions and options on the left, the figure title,
// picture and step bar on the right, the buttons along the bottom.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "platform/form_timer.h"
#include "platform/number_box.h"
#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

namespace {

// An editable box, yellow as every box that holds an entered value.
QLineEdit* Box(QWidget* parent, const QString& name, int x, int y, int w = 1100) {
    // Each box is 255 twips high, 15 less than the 270-twip row step used below, so stacked rows
    // keep a gap between them; the width defaults to 1100.
    auto* box = Named(new QLineEdit(parent), name);
    PlaceTwips(box, x, y, w, 255);
    Set_Back_Color(box, EnteredColor);
    return box;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int x) {
    auto* button = Named(new QPushButton(caption, parent), name);
    // Every button sits on the bottom row at y 7800, 1000 wide and 375 high, so callers give only
    // x; the left four step by 1100, which leaves 100 twips between them.
    PlaceTwips(button, x, 7800, 1000, 375);
    return button;
}

QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, int x, int y, bool checked, int w) {
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->setChecked(checked);
    PlaceTwips(box, x, y, w, 255);
    return box;
}

}  // namespace

void frm_Inputnew::Build_Controls() {
    QWidget* c = Client();

    auto* data = Frame(c, "fra_Linkage", "Linkage Data", 120, 60, 4560, 1650);
    const char* captions[] = {"Link 2 (Crank)", "Link 3 (Coupler)", "Link 4 (Rocker)", "Dist to Coupler Pt",
                              "Angle to Coupler Pt"};
    // Rows k = 1..5 land at y 240, 510, 780, 1050 and 1320; txt_Linkout is keyed by k, so the link
    // boxes keep their link numbers, while keys 0, 6, 15 and 16 are added in the frames below.
    for (int k = 1; k <= 5; ++k) {
        const int y = 240 + (k - 1) * 270;
        Label(data, Indexed("lbl_Link", k), captions[k - 1], 120, y, 1800);
        txt_Linkout.add(k, Box(data, Indexed("txt_Linkout", k), 1950, y));
        // Only the four length rows get a units label, created empty so its caption can be set
        // later; the fifth row is an angle and gets the fixed deg label below at the same y (240 +
        // 4 * 270 = 1320).
        if (k < 5) lbl_Units.add(k, Label(data, Indexed("lbl_Units", k), "", 3150, y, 900));
    }
    Label(data, "lbl_DegDelta", "deg", 3150, 240 + 4 * 270, 900);

    auto* ground = Frame(c, "fra_Link1", "Link 1 Coords", 120, 1750, 2240, 900);
    Label(ground, "lbl_Mag", "mag", 100, 270, 400);
    // Keys 0 and 6 hold the ground link's magnitude and angle; opt_Polar_Click always colours them
    // opposite to keys 15 and 16.
    txt_Linkout.add(0, Box(ground, "txt_Linkout(0)", 520, 270, 1000));
    lbl_Units.add(0, Label(ground, "lbl_Units(0)", "", 1560, 270, 620));
    Label(ground, "lbl_Ang", "ang", 100, 570, 400);
    txt_Linkout.add(6, Box(ground, "txt_Linkout(6)", 520, 570, 1000));
    Label(ground, "lbl_DegGround", "deg", 1560, 570, 620);

    auto* pivot = Frame(c, "fra_O4", "Pivot O4 Coords", 2440, 1750, 2240, 900);
    Label(pivot, "lbl_X", "x", 100, 270, 400);
    txt_Linkout.add(15, Box(pivot, "txt_Linkout(15)", 520, 270, 1000));
    // Units keys 11 and 12 follow key 0 and keys 1..4 of the linkage rows, so lbl_Units is keyed
    // sparsely, like txt_Linkout.
    lbl_Units.add(11, Label(pivot, "lbl_Units(11)", "", 1560, 270, 620));
    Label(pivot, "lbl_Y", "y", 100, 570, 400);
    txt_Linkout.add(16, Box(pivot, "txt_Linkout(16)", 520, 570, 1000));
    lbl_Units.add(12, Label(pivot, "lbl_Units(12)", "", 1560, 570, 620));

    // This frame has no caption and neither option is checked here; opt_Polar_Click takes index 0
    // as Cartesian and index 1 as Polar.
    auto* entry = Frame(c, "fra_Polar", "", 120, 2690, 2240, 420);
    opt_Polar.add(0, Option(entry, "opt_Polar(0)", "Cartesian", 100, 110, 1100));
    opt_Polar.add(1, Option(entry, "opt_Polar(1)", "Polar", 1250, 110, 900));
    auto* circuit = Frame(c, "fra_Circuit", "Circuit", 2440, 2690, 2240, 420);
    opt_OpenCross.add(0, Option(circuit, "opt_OpenCross(0)", "Open", 100, 150, 1000));
    opt_OpenCross.add(1, Option(circuit, "opt_OpenCross(1)", "X-ed", 1250, 150, 900));

    auto* initial = Frame(c, "fra_Initial", "Initial Conditions", 120, 3150, 4560, 1900);
    const char* rowCaptions[] = {"Min Theta", "Max Theta", "Delta Theta", "Omega2", "Alpha2", "Theta Zero"};
    const char* rowUnits[] = {"deg", "deg", "deg", "rad/s", "rad/s^2", "deg"};
    // Six rows at y 240 to 1590 each get a caption and a unit label, but txt_initial only has keys
    // 0..4; row 5's box is txt_Thetazero, made on its own so Set_Calc_Mode can colour and fill it
    // separately.
    for (int k = 0; k <= 5; ++k) {
        const int y = 240 + k * 270;
        lbl_Initial.add(k, Label(initial, Indexed("lbl_Initial", k), rowCaptions[k], 120, y, 1800));
        if (k < 5) txt_initial.add(k, Box(initial, Indexed("txt_initial", k), 1950, y));
        lbl_Unit.add(k, Label(initial, Indexed("lbl_Unit", k), rowUnits[k], 3150, y, 900));
    }
    txt_Thetazero = Box(initial, "txt_Thetazero", 1950, 240 + 5 * 270);
    // The imported-drive note takes the place of the range and speed rows,
    // above the rows the linkage-driven mode still shows.
    lbl_camdriven = Label(initial, "lbl_camdriven", "", 120, 240, 4320, 1050);
    // The note is 1050 high from y 240, so it ends at 1290; it covers rows 0..3 and stops above
    // row 4 at 1320. It starts hidden until Show_Initial_Conditions shows it.
    lbl_camdriven->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_camdriven->setWordWrap(true);
    lbl_camdriven->hide();

    fra_calcmode = Frame(c, "fra_calcmode", "Calculation Mode", 120, 5090, 2240, 950);
    const char* modes[] = {"&One Position", "&Time Steps", "&Angle Steps"};
    // Option keys 1..3 match m.Calc_Type 1..3, and both opt_Calctype_Click and Set_Calc_Mode rely
    // on this; the options step down by 220 from y 240.
    for (int k = 1; k <= 3; ++k)
        opt_Calctype.add(k, Option(fra_calcmode, Indexed("opt_Calctype", k), modes[k - 1], 100, 240 + (k - 1) * 220, 2000));

    auto* modulo = Frame(c, "fra_Modulo", "Modulo", 2440, 5090, 1100, 950);
    opt_Modulo.add(0, Option(modulo, "opt_Modulo(0)", "180", 100, 280, 900));
    opt_Modulo.add(1, Option(modulo, "opt_Modulo(1)", "360", 100, 560, 900));
    // 360 is the default; Read_Modulo turns it into the angle mode "abs" and turns option 0 into
    // "180".
    opt_Modulo[1]->setChecked(true);
    chk_autocalc = Check(c, "chk_autocalc", "Autocalc On", 3600, 5250, false, 1180);
    chk_autoscale = Check(c, "chk_autoscale", "Autoscale", 3600, 5600, true, 1180);

    auto* grashof = Frame(c, "fra_Grashof", "Grashof Condition", 120, 6080, 2240, 500);
    lbl_Grashof = Label(grashof, "lbl_Grashof", "", 100, 220, 2000);
    fra_toggle = Frame(c, "fra_toggle", "Toggles at +/-", 2440, 6080, 2240, 500);
    // Key 0 receives the toggle angle through Set_Toggle, and key 1 is its fixed unit.
    lbl_Toggle.add(0, Label(fra_toggle, "lbl_Toggle(0)", "", 100, 220, 1300));
    lbl_Toggle.add(1, Label(fra_toggle, "lbl_Toggle(1)", "deg", 1450, 220, 600));

    auto* drag = Frame(c, "fra_Drag", "", 120, 6620, 4560, 800);
    Label(drag, "pnl_DragOn", "Shift-Click-Drag on", 100, 40, 4300, 210);
    const char* targets[] = {"Cplr Pt", "Crnk", "Rckr", "Grnd", "Cplr"};
    // There are five options across the frame, at x 100, 980, 1860, 2740 and 3620, each 860 wide,
    // so the last one ends at 4480, inside the 4560-wide frame.
    for (int k = 0; k <= 4; ++k)
        opt_Shift_Drag.add(k, Option(drag, Indexed("opt_Shift_Drag", k), targets[k], 100 + k * 880, 280, 860));
    opt_Shift_Drag[0]->setChecked(true);
    Label(drag, "pnl_DragWhat", "to change coupler curve", 100, 540, 4300, 210);

    txt_Figure = Named(new QLineEdit("Figure", c), "txt_Figure");
    // The right column starts at x 4800 and is 6810 wide; the square picture below runs from y 400
    // to 7210, just above the step bar row at 7450.
    PlaceTwips(txt_Figure, 4800, 60, 6810, 285);
    Picture1 = Named(new PictureArea(c), "Picture1");
    PlaceTwips(Picture1, 4800, 400, 6810, 6810);
    // pnl_cw and pnl_time share one position; Set_Calc_Mode hides pnl_time whenever it shows
    // pnl_cw, and the other way round.
    pnl_cw = Label(c, "pnl_cw", "<-- Start", 4800, 7450, 900);
    pnl_time = Label(c, "pnl_time", "Time ---->", 4800, 7450, 900);
    // The step bar runs from x 5750 to 10660, between the start label and pnl_ccw at 10710.
    hsc_step = StepBar(c, "hsc_step", 5750, 7450, 4910);
    pnl_ccw = Label(c, "pnl_ccw", "End -->", 10710, 7450, 900);

    cmd_Calc = Button(c, "cmd_Calc", "&Calculate", 120);
    cmd_Step = Button(c, "cmd_Step", "&Step", 1220);
    cmd_Reset = Button(c, "cmd_Reset", "Rese&t", 2320);
    cmd_Animate = Button(c, "cmd_Animate", "&Animate", 3420);
    // Print lines up with the picture's left edge, and Next ends at 11610, the picture's right
    // edge (4800 + 6810).
    cmd_PlotPrint = Button(c, "cmd_PlotPrint", "&Print", 4800);
    cmd_Cancel = Button(c, "cmd_Cancel", "< Back", 9510);
    cmd_Done = Button(c, "cmd_Done", "Next >", 10610);

    QMenu* help = Named(menuBar()->addMenu("Help"), "mnu_Help");
    mnu_Linkage = Named(help->addAction("Linkage Data"), "mnu_Linkage");
    mnu_Calculations = Named(help->addAction("Calculations"), "mnu_Calculations");
    mnu_Zoomcontrol = Named(menuBar()->addMenu("Zoom"), "mnu_Zoomcontrol");
    mnu_Plus = Named(menuBar()->addAction("Zoom In"), "mnu_Plus");
    mnu_Normal = Named(menuBar()->addAction("Normal"), "mnu_Normal");
    mnu_Minus = Named(menuBar()->addAction("Zoom Out"), "mnu_Minus");
    mnu_Cognate = Named(menuBar()->addMenu("Cognates"), "mnu_Cognate");
    // The cognate items are checkable and keyed 1..3; CheckCognateMenu checks only the item whose
    // key equals the current cognate.
    for (int k = 1; k <= 3; ++k) {
        QAction* item = Named(mnu_Cognate->addAction(QString("Cognate %1").arg(k)), Indexed("mnu_Cog", k));
        item->setCheckable(true);
        mnu_Cog.add(k, item);
    }
    mnu_Cayley = Named(mnu_Cognate->addAction("Cayley Diagram"), "mnu_Cayley");
    mnu_Redraw = Named(menuBar()->addAction("Redraw"), "mnu_Redraw");

    Timer1 = Named(new FormTimer(this), "Timer1");
}

}  // namespace vantrel
