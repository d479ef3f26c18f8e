// The controls of the animation screen at their design positions (twips): the
// picture on the left with the step bar and step display under it, the
// linkage data, options and buttons on the right.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "animation/ui/frm_animate.h"
#include "platform/focus_scroll_bar.h"
#include "platform/form_timer.h"
#include "platform/number_box.h"
#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

// Boxes default to 285 twips high; the link-data, ground, pivot, Show and Cycles boxes pass 255
// instead.
QLineEdit* Box(QWidget* parent, const QString& name, int x, int y, int w, int h = 285) {
    auto* box = Named(new QLineEdit(parent), name);
    PlaceTwips(box, x, y, w, h);
    return box;
}

// A box for a value of the model the user enters, yellow as on the input screen.
QLineEdit* Entered_Box(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    QLineEdit* box = Box(parent, name, x, y, w, h);
    Set_Back_Color(box, EnteredColor);
    return box;
}

// Every button is 375 twips high and 1000 wide unless a width is given. Recalc and Next pass 1130,
// so 10480 + 1130 ends at 11610, the same right edge as the 7300 + 4310 frames.
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w = 1000) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, w, 375);
    return button;
}

// The states set here hold only until the constructor calls Show_Kept_Options, which sets trace,
// links and centrodes from the model.
QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, bool checked) {
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->setChecked(checked);
    PlaceTwips(box, x, y, w, 255);
    return box;
}

}  // namespace

void frm_Animate::Build_Controls() {
    QWidget* c = Client();
    // The header's lines (user, design, date, time, file) above the picture.
    lbl_Header = Label(c, "lbl_Header", "", 120, 30, 7000, 1050);

    Picture1 = Named(new PictureArea(c), "Picture1");
    PlaceTwips(Picture1, 470, 1120, 6300, 6300);

    // pnl_cw and pnl_time share one place. Activation shows pnl_time only for Calc_Type 2, and
    // pnl_cw (with pnl_ccw) for any type but 1 and 2.
    pnl_cw = Label(c, "pnl_cw", "<-- Start", 120, 7480, 900);
    pnl_time = Label(c, "pnl_time", "Time ---->", 120, 7480, 900);
    // The bar's maximum is set to the model's N_Steps at activation and after Recalc.
    hsc_step = StepBar(c, "hsc_step", 1050, 7480, 5100);
    pnl_ccw = Label(c, "pnl_ccw", "End -->", 6200, 7480, 920);
    // These three labels are the step display that DrawingHooks::ShowStepDisplay reveals.
    // lbl_StepNumber also takes the crank direction during a drag.
    lbl_StepLabel = Label(c, "lbl_StepLabel", "Theta2", 120, 7780, 800, 285);
    lbl_StepNumber = Label(c, "lbl_StepNumber", "", 950, 7780, 1100, 285);
    lbl_StepUnit = Label(c, "lbl_StepUnit", "deg", 2080, 7780, 800, 285);
    txt_Figure = Box(c, "txt_Figure", 3000, 7780, 4120);
    txt_Figure->setText("Figure");

    auto* data = Frame(c, "fra_Linkage", "Linkage Data", 7300, 420, 4310, 1650);
    const char* captions[] = {"Link 2 (Crank)", "Link 3 (Coupler)", "Link 4 (Rocker)", "Dist to Coupler Pt",
                              "Angle to Coupler Pt"};
    // Rows are 270 twips apart from y = 240, so row 5 sits at 1320. These boxes use keys 1 to 5;
    // the ground boxes are 0 and 6 and the pivot boxes 15 and 16, the keys opt_Polar_Click colours
    // by.
    for (int k = 1; k <= 5; ++k) {
        const int y = 240 + (k - 1) * 270;
        Label(data, Indexed("lbl_Link", k), captions[k - 1], 120, y, 1700);
        txt_Linkout.add(k, Entered_Box(data, Indexed("txt_Linkout", k), 1850, y, 1000, 255));
        // Row 5, the angle to the coupler point, takes a fixed "deg" label instead. Activation
        // fills lbl_Units 1 to 4, with 0, 11 and 12, with the model's length unit.
        if (k < 5) lbl_Units.add(k, Label(data, Indexed("lbl_Units", k), "", 2900, y, 900));
    }
    Label(data, "lbl_DegDelta", "deg", 2900, 240 + 4 * 270, 900);

    auto* ground = Frame(c, "fra_Link1", "Link 1 Coords", 7300, 2110, 2120, 900);
    Label(ground, "lbl_Mag", "mag", 100, 270, 400);
    // The ground and pivot boxes are plain boxes: opt_Polar_Click gives the pair in use the
    // entered colour and the other pair the derived one.
    txt_Linkout.add(0, Box(ground, "txt_Linkout(0)", 520, 270, 900, 255));
    lbl_Units.add(0, Label(ground, "lbl_Units(0)", "", 1450, 270, 620));
    Label(ground, "lbl_Ang", "ang", 100, 570, 400);
    txt_Linkout.add(6, Box(ground, "txt_Linkout(6)", 520, 570, 900, 255));
    Label(ground, "lbl_DegGround", "deg", 1450, 570, 620);

    auto* pivot = Frame(c, "fra_O4", "Pivot O4 Coords", 9490, 2110, 2120, 900);
    Label(pivot, "lbl_X", "x", 100, 270, 400);
    txt_Linkout.add(15, Box(pivot, "txt_Linkout(15)", 520, 270, 900, 255));
    lbl_Units.add(11, Label(pivot, "lbl_Units(11)", "", 1450, 270, 620));
    Label(pivot, "lbl_Y", "y", 100, 570, 400);
    txt_Linkout.add(16, Box(pivot, "txt_Linkout(16)", 520, 570, 900, 255));
    lbl_Units.add(12, Label(pivot, "lbl_Units(12)", "", 1450, 570, 620));

    auto* entry = Frame(c, "fra_Entry", "", 7300, 3010, 2120, 450);
    opt_Polar.add(0, Option(entry, "opt_Polar(0)", "Cartesian", 60, 120, 1100));
    opt_Polar.add(1, Option(entry, "opt_Polar(1)", "Polar", 1200, 120, 850));
    auto* circuit = Frame(c, "fra_Circuit", "Circuit", 9490, 3010, 2120, 450);
    opt_OpenCross.add(0, Option(circuit, "opt_OpenCross(0)", "Open", 60, 180, 900));
    opt_OpenCross.add(1, Option(circuit, "opt_OpenCross(1)", "Crossed", 1000, 180, 1050));
    // Open holds only until the transfer puts the model's circuit.
    opt_OpenCross[0]->setChecked(true);

    auto* grashof = Frame(c, "fra_Grashof", "Grashof Condition", 7300, 3500, 2120, 500);
    lbl_Grashof = Label(grashof, "lbl_Grashof", "", 100, 220, 1950);
    // Activation shows this frame only when the model's Grashof_Code is "N".
    fra_toggle = Frame(c, "fra_toggle", "Toggles at +/-", 9490, 3500, 2120, 500);
    lbl_Toggle = Label(fra_toggle, "lbl_Toggle", "", 100, 220, 1200);
    Label(fra_toggle, "lbl_DegToggle", "deg", 1350, 220, 600);

    fra_Initial = Frame(c, "fra_Initial", "Initial Conditions", 7300, 4040, 4310, 1200);
    // There are four rows 230 twips apart, but only the first three take boxes. The fourth row's
    // value column, at y = 920, is lbl_Omega. Activation disables boxes 1 and 2 for Calc_Type 1.
    for (int k = 0; k <= 3; ++k) {
        const int y = 230 + k * 230;
        lbl_Initial.add(k, Label(fra_Initial, Indexed("lbl_Initial", k), "", 120, y, 1700, 230));
        lbl_Unit.add(k, Label(fra_Initial, Indexed("lbl_Unit", k), "", 2900, y, 900, 230));
        if (k < 3) txt_initial.add(k, Entered_Box(fra_Initial, Indexed("txt_initial", k), 1850, y, 1000, 230));
    }
    lbl_Omega = Label(fra_Initial, "lbl_Omega", "", 1850, 230 + 3 * 230, 1000, 230);
    // The imported-drive note takes the place of the rows it hides.
    lbl_camdriven = Label(fra_Initial, "lbl_camdriven", "", 120, 280, 4070, 860);
    lbl_camdriven->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_camdriven->setWordWrap(true);

    auto* show = Frame(c, "fra_Show", "Show", 7300, 5280, 2120, 1150);
    chk_Showlinks = Check(show, "chk_Showlinks", "Links", 100, 220, 1900, true);
    chk_Coupler = Check(show, "chk_Coupler", "Coupler Path", 100, 440, 1900, true);
    chk_Centrodes = Check(show, "chk_Centrodes", "Centrodes", 100, 660, 1900, false);
    chk_CouplerLines = Check(show, "chk_CouplerLines", "Cplr Lines @", 100, 880, 1300, false);
    txt_LineAngle = Box(show, "txt_LineAngle", 1420, 860, 600, 255);
    // The initial 90 is shown until a commit takes an angle into the model's Line_Angle.
    txt_LineAngle->setText("90");

    auto* settings = Frame(c, "fra_Settings", "Animation Settings", 9490, 5280, 2120, 600);
    chk_autoscale = Check(settings, "chk_autoscale", "Autoscale", 100, 220, 1000, true);
    chk_Trace = Check(settings, "chk_Trace", "Trace", 1150, 220, 900, false);
    auto* cycles = Frame(c, "fra_Cycles", "Cycles", 9490, 5900, 1000, 530);
    txt_Cycles = Box(cycles, "txt_Cycles", 100, 210, 800, 255);
    // Activation replaces this with the model's Anim_Cycles.
    txt_Cycles->setText("1");
    auto* range = Frame(c, "fra_Range", "Range", 10550, 5900, 1060, 530);
    // The box is editable so that cmb_wait_Change reads a typed wait factor as well as one picked
    // from the list that Form_Load fills.
    cmb_wait = Named(new QComboBox(range), "cmb_wait");
    cmb_wait->setEditable(true);
    PlaceTwips(cmb_wait, 80, 200, 900, 285);

    auto* speed = Frame(c, "fra_Speed", "Animation Speed", 7300, 6470, 2120, 950);
    hsc_speed = Named(new FocusScrollBar(Qt::Horizontal, speed), "hsc_speed");
    // Check_Parameters stores the delay as 32767 minus this value, so the far right is a delay of
    // 0.
    hsc_speed->setRange(0, 32767);
    // An arrow key moves the speed visibly: 32 steps from slow to fast.
    hsc_speed->setSingleStep(1024);
    // A page step moves an eighth of the range: 32768 / 4096 = 8.
    hsc_speed->setPageStep(4096);
    PlaceTwips(hsc_speed, 100, 260, 1920, 255);
    lbl_speed = Label(speed, "lbl_speed", "<< Slow    Fast >>", 100, 580, 1920);

    auto* drag = Frame(c, "fra_Drag", "", 9490, 6470, 2120, 950);
    Label(drag, "pnl_DragOn", "Shift-Click-Drag on", 80, 40, 1960, 210);
    const char* targets[] = {"Cplr Pt", "Crnk", "Rckr", "Grnd", "Cplr"};
    const int columnLeft[] = {60, 820, 1460}, columnWidth[] = {760, 640, 640};
    // k % 3 picks the column and k / 3 the row. For example, k = 4 ("Cplr") lands in column 1 at x
    // = 820 on the second row, y = 480. opt_Shift_Drag_Click maps the index through its own table.
    for (int k = 0; k <= 4; ++k)
        opt_Shift_Drag.add(k, Option(drag, Indexed("opt_Shift_Drag", k), targets[k], columnLeft[k % 3],
                                     250 + (k / 3) * 230, columnWidth[k % 3]));
    // With one option always checked, Check_Parameters always finds a drag target to set.
    opt_Shift_Drag[0]->setChecked(true);
    Label(drag, "pnl_DragWhat", "to change coupler curve", 80, 720, 1960, 210);

    // Buttons step 1060 twips across (1000 wide plus a 60 gap). The "&" marks the Alt-key letter.
    cmd_Animate = Button(c, "cmd_Animate", "&Run", 7300, 7480);
    cmd_Step = Button(c, "cmd_Step", "&Step", 8360, 7480);
    cmd_Reset = Button(c, "cmd_Reset", "Rese&t", 9420, 7480);
    cmd_Recalc = Button(c, "cmd_Recalc", "&Recalc", 10480, 7480, 1130);
    cmd_Back = Button(c, "cmd_Back", "< Back", 7300, 7900);
    cmd_PlotPrint = Button(c, "cmd_PlotPrint", "&Print", 8360, 7900);
    cmd_Done = Button(c, "cmd_Done", "Next >", 10480, 7900, 1130);

    mnu_Help = Named(menuBar()->addAction("Help"), "mnu_Help");
    // chk_autoscale_Click and activation enable this menu only while Autoscale is checked.
    mnu_Zoomcontrol = Named(menuBar()->addMenu("Zoom"), "mnu_Zoomcontrol");
    mnu_Plus = Named(mnu_Zoomcontrol->addAction("Zoom In"), "mnu_Plus");
    mnu_Normal = Named(mnu_Zoomcontrol->addAction("Normal"), "mnu_Normal");
    mnu_Minus = Named(mnu_Zoomcontrol->addAction("Zoom Out"), "mnu_Minus");
    mnu_Redraw = Named(menuBar()->addAction("Redraw"), "mnu_Redraw");

    // Timer1_Timer stops this timer and redraws once the screen's Replot_Delay has passed without
    // an animation running.
    Timer1 = Named(new FormTimer(this), "Timer1");
}

}  // namespace vantrel
