// The controls of the dynamics screen at their design positions (twips): the
// link columns 2, 3 and 4 with their units on the right, six framed groups
// of boxes, the torque check box, the buttons and the footnote.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "dynamics/ui/frm_massprop.h"
#include "dynamics/ui/imported_torque_message.h"
#include "platform/control_events.h"
#include "platform/menus.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

// Positions are in twips and relative to the frame a control sits in. Every frame starts at x =
// 120 on the client, so a control placed 120 to the left inside a frame lines up with a heading
// placed at the plain value on the client.
constexpr int RowLabelX = 120, RowLabelW = 3300, UnitX = 8100, UnitW = 1500;

// Each link gets a 1500-twip column. Link 2 is at 3600, link 3 at 5100 and link 4 at 6600.
int ColumnX(int link) { return 3600 + (link - 2) * 1500; }

// One row of a frame: its label, a box per link in the link's column and the unit label.
void BoxRow(QGroupBox* frame, const char* caption, const char* name, ControlArray<QLineEdit>& boxes, int y) {
    Label(frame, QString(name) + "_Label", caption, RowLabelX, y, RowLabelW);
    for (int k = 2; k <= 4; ++k) {
        auto* box = Named(new QLineEdit(frame), Indexed(name, k));
        // For link 3 the box sits at 4980 inside the frame, which is 5100 on the client. Its
        // 1300-twip width leaves a 200-twip gap before the next column, and it starts 20 twips
        // above the label so the two texts line up.
        PlaceTwips(box, ColumnX(k) - 120, y - 20, 1300, 285);
        boxes.add(k, box);
    }
}

// Placed at 7980 inside the frame, which is 8100 on the client, under the "Units" heading.
QLabel* UnitLabel(QGroupBox* frame, const QString& name, int y) { return Label(frame, name, "", UnitX - 120, y, UnitW); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, 1500, 375);
    return button;
}

}  // namespace

// Show_Model fills the unit labels by these indices: distance 1 and 2, angle 1 to 3, force 1 and
// 2. A new row that shares a unit needs its next index both here and there.
void frm_MassProp::Build_Controls() {
    QWidget* c = Client();
    // The header holds the user, design, date, time and file lines.
    lbl_Header = Label(c, "lbl_Header", "", 120, 60, 11490, 1000);
    Label(c, "lbl_Link", "Link", RowLabelX, 1220, 1000);
    // Each link number is 500 wide at ColumnX + 400, on the client. Its centre, ColumnX + 650, is
    // the centre of the 1300-wide box below it.
    for (int k = 2; k <= 4; ++k) Label(c, Indexed("lbl_Segment", k), QString::number(k), ColumnX(k) + 400, 1220, 500);
    Label(c, "lbl_Units", "Units", UnitX, 1220, UnitW);

    auto* mass = Frame(c, "fra_Mass", "Mass Properties", 120, 1500, 11490, 900);
    BoxRow(mass, "Mass of Link", "txt_Mass", txt_Mass, 280);
    lbl_MassUnit = UnitLabel(mass, "lbl_MassUnit", 280);
    BoxRow(mass, "Mass Moment of Inertia about CG", "txt_Inertia", txt_Inertia, 580);
    lbl_InertiaUnit = UnitLabel(mass, "lbl_InertiaUnit", 580);

    auto* cg = Frame(c, "fra_CG", "CG Locations", 120, 2450, 11490, 900);
    BoxRow(cg, "Distance to CG from Pivot", "txt_DistCG", txt_DistCG, 280);
    Lbl_DistUnit.add(1, UnitLabel(cg, "Lbl_DistUnit(1)", 280));
    BoxRow(cg, "Angle to CG in LRCS*", "txt_AngCG", txt_AngCG, 580);
    lbl_AngUnit.add(1, UnitLabel(cg, "lbl_AngUnit(1)", 580));

    auto* forces = Frame(c, "fra_Forces", "External Forces", 120, 3400, 11490, 900);
    BoxRow(forces, "Force Magnitude", "txt_MagForce", txt_MagForce, 280);
    lbl_ForceUnit.add(1, UnitLabel(forces, "lbl_ForceUnit(1)", 280));
    BoxRow(forces, "Angle of Force in GCS*", "txt_AngForce", txt_AngForce, 580);
    lbl_AngUnit.add(2, UnitLabel(forces, "lbl_AngUnit(2)", 580));

    auto* points = Frame(c, "fra_ForcePoints", "External Force Locations", 120, 4350, 11490, 900);
    BoxRow(points, "Distance to Force Point from CG", "txt_DistP", txt_DistP, 280);
    Lbl_DistUnit.add(2, UnitLabel(points, "Lbl_DistUnit(2)", 280));
    BoxRow(points, "Angle to Force Point in LRCS*", "txt_AngP", txt_AngP, 580);
    lbl_AngUnit.add(3, UnitLabel(points, "lbl_AngUnit(3)", 580));

    auto* torques = Frame(c, "fra_Torques", "External Torques", 120, 5300, 11490, 900);
    BoxRow(torques, "Torque on Link", "txt_Torque", txt_Torque, 280);
    lbl_TorqueUnit = UnitLabel(torques, "lbl_TorqueUnit", 280);
    chk_Torque = Named(new QCheckBox(QString(Torque_Import_Caption) + " ", torques), "chk_Torque");
    // Sits under the torque row, starting at the link-2 column. At 6000 wide it reaches across all
    // three link columns.
    PlaceTwips(chk_Torque, ColumnX(2) - 120, 580, 6000, 255);

    auto* friction = Frame(c, "fra_Friction", "Friction", 120, 6250, 11490, 600);
    BoxRow(friction, "Friction Force on Link", "txt_Frict", txt_Frict, 280);
    lbl_ForceUnit.add(2, UnitLabel(friction, "lbl_ForceUnit(2)", 280));

    // The links without loads keep a box that shows 0 and takes no input.
    for (auto* unused : {txt_MagForce[2], txt_AngForce[2], txt_DistP[2], txt_AngP[2], txt_Torque[2], txt_Frict[2],
                          txt_Frict[4]}) {
        unused->setText("0");
        unused->setEnabled(false);
        On(unused).NotKept();
    }

    // One row of six buttons, 1500 wide and 1980 twips apart.
    cmd_Solve = Button(c, "cmd_Solve", "&Solve", 120, 7050);
    cmd_Matrix = Button(c, "cmd_Matrix", "Show &Matrix", 2100, 7050);
    cmd_Print = Button(c, "cmd_Print", "&Print", 4080, 7050);
    cmd_Copy = Button(c, "cmd_Copy", "&Copy", 6060, 7050);
    cmd_Cancel = Button(c, "cmd_Cancel", "< &Back", 8040, 7050);
    cmd_Done = Button(c, "cmd_Done", "&Next >", 10020, 7050);
    Label(c, "lbl_Footnote", "*  LCRS = Local Rotating Coordinate System.    GCS = Global Coordinate System", 120, 7600,
          11490);

    mnu_Help = AddItem(menuBar(), "&Help", "mnu_Help");
}

}  // namespace vantrel
