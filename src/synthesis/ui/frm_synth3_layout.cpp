// The three-position screen's controls at their design places (twips): the
// left dyad and pivot O2 on the left, the given data, the linkage table and
// the diagram in the middle, the right dyad, pivot O4 and point 1 on the right.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/placed_controls.h"
#include "synthesis/ui/frm_synth3.h"

namespace vantrel {

namespace {

// Horizontal origins and widths of the three panels in twips, each panel starting 100 twips past
// the one before: 120+3100+100 gives the middle panel's 3320, and 3320+5190+100 gives the right
// panel's 8610.
constexpr int LeftX = 120, MiddleX = 3320, RightX = 8610, LeftW = 3100, MiddleW = 5190, RightW = 3000;
constexpr int TopY = 1150;
// Baselines of the rows inside a frame, 290 twips apart; Box_Row puts its box 20 twips above a
// baseline and Value_Row its label 10 above.
constexpr int Row[] = {270, 560, 850, 1140, 1430};

}  // namespace

void frm_Synth3::Build_Controls() {
    QWidget* c = Client();
    // One set of columns serves every row of both side panels, so captions, boxes and unit labels
    // line up across the left and right dyads.
    const RowColumns side{150, 850, 1050, 1150, 2300, 650};

    QGroupBox* leftAssumed = Frame(c, "fra_LeftAssumed", "Left Dyad Assumed", LeftX, TopY, LeftW, 950);
    txt_Beta2 = Box_Row(leftAssumed, side, Row[0], "Beta2", "txt_Beta2", Unit::Angle);
    txt_Beta3 = Box_Row(leftAssumed, side, Row[1], "Beta3", "txt_Beta3", Unit::Angle);
    QGroupBox* leftCalc = Frame(c, "fra_LeftCalc", "Calc for Left Dyad", LeftX, 2200, LeftW, 1600);
    // The frame copies of the dyad results take index 1; index 0 of each of these arrays is the
    // diagram's label, added in Build_Middle_Panel by key.
    lbl_Wmag.add(1, Value_Row(leftCalc, side, Row[0], "W", "lbl_Wmag(1)", Unit::Length));
    lbl_Theta.add(1, Value_Row(leftCalc, side, Row[1], "θ", "lbl_Theta(1)", Unit::Angle));
    lbl_Zmag.add(1, Value_Row(leftCalc, side, Row[2], "Z", "lbl_Zmag(1)", Unit::Length));
    lbl_Phi.add(1, Value_Row(leftCalc, side, Row[3], "φ", "lbl_Phi(1)", Unit::Angle));
    // The pivot frames go into fra_Pivot by index, 0 for O2, 1 for O4 and 2 for precision point 1,
    // so the index, not the frame name, picks the frame.
    fra_Pivot.add(0, Frame(c, "fra_Pivot(0)", "Coords of Pivot O2", LeftX, 3900, LeftW, 950));
    txt_O2.add(0, Box_Row(fra_Pivot[0], side, Row[0], "O2x", "txt_O2(0)", Unit::Length));
    txt_O2.add(1, Box_Row(fra_Pivot[0], side, Row[1], "O2y", "txt_O2(1)", Unit::Length));

    // The panels are made in reading order, left to right, so Tab reads them in it.
    Build_Middle_Panel();

    // The right panel mirrors the left one at RightX: the assumed rotations, the computed dyad
    // results, then the pivot frames.
    QGroupBox* rightAssumed = Frame(c, "fra_RightAssumed", "Right Dyad Assumed", RightX, TopY, RightW, 950);
    txt_Gamma2 = Box_Row(rightAssumed, side, Row[0], "Gamma2", "txt_Gamma2", Unit::Angle);
    txt_Gamma3 = Box_Row(rightAssumed, side, Row[1], "Gamma3", "txt_Gamma3", Unit::Angle);
    QGroupBox* rightCalc = Frame(c, "fra_RightCalc", "Calc for Right Dyad", RightX, 2200, RightW, 1600);
    lbl_Umag.add(1, Value_Row(rightCalc, side, Row[0], "U", "lbl_Umag(1)", Unit::Length));
    lbl_Sigma.add(1, Value_Row(rightCalc, side, Row[1], "σ", "lbl_Sigma(1)", Unit::Angle));
    lbl_Xi.add(1, Value_Row(rightCalc, side, Row[2], "ψ", "lbl_Xi(1)", Unit::Angle));
    lbl_Smag.add(1, Value_Row(rightCalc, side, Row[3], "S", "lbl_Smag(1)", Unit::Length));
    fra_Pivot.add(1, Frame(c, "fra_Pivot(1)", "Coords of Pivot O4", RightX, 3900, RightW, 950));
    txt_O4.add(0, Box_Row(fra_Pivot[1], side, Row[0], "O4x", "txt_O4(0)", Unit::Length));
    txt_O4.add(1, Box_Row(fra_Pivot[1], side, Row[1], "O4y", "txt_O4(1)", Unit::Length));
    // Point 1's frame sits below O4's, 3900+950+100 = 4950, in the same right column.
    fra_Pivot.add(2, Frame(c, "fra_Pivot(2)", "Coords of Prec. Pt. 1", RightX, 4950, RightW, 950));
    txt_P1.add(0, Box_Row(fra_Pivot[2], side, Row[0], "P1x", "txt_P1(0)", Unit::Length));
    txt_P1.add(1, Box_Row(fra_Pivot[2], side, Row[1], "P1y", "txt_P1(1)", Unit::Length));

    // The buttons come last, so they follow every box in the Tab order.
    Build_Buttons();
}

void frm_Synth3::Build_Middle_Panel() {
    QWidget* c = Client();
    // Two column sets place position 2's inputs on the left half of the frame and position 3's on
    // the right half, sharing the same five rows.
    const RowColumns position2{150, 700, 850, 1000, 1900, 550}, position3{2700, 700, 3400, 1000, 4450, 600};
    QGroupBox* given = Frame(c, "fra_Given", "Given Data Common to both Dyads", MiddleX, TopY, MiddleW, 1750);
    txt_P21x = Box_Row(given, position2, Row[0], "P21x", "txt_P21x", Unit::Length);
    txt_P21y = Box_Row(given, position2, Row[1], "P21y", "txt_P21y", Unit::Length);
    txt_Alpha2 = Box_Row(given, position2, Row[2], "α2", "txt_Alpha2", Unit::Angle);
    // Each displacement's magnitude and angle are labels beside its typed components, shown as
    // computed and never typed.
    lbl_P21mag = Value_Row(given, position2, Row[3], "P21", "lbl_P21mag", Unit::Length);
    lbl_Delta2 = Value_Row(given, position2, Row[4], "δ2", "lbl_Delta2", Unit::Angle);
    txt_P31x = Box_Row(given, position3, Row[0], "P31x", "txt_P31x", Unit::Length);
    txt_P31y = Box_Row(given, position3, Row[1], "P31y", "txt_P31y", Unit::Length);
    txt_Alpha3 = Box_Row(given, position3, Row[2], "α3", "txt_Alpha3", Unit::Angle);
    lbl_P31mag = Value_Row(given, position3, Row[3], "P31", "lbl_P31mag", Unit::Length);
    lbl_Delta3 = Value_Row(given, position3, Row[4], "δ3", "lbl_Delta3", Unit::Angle);
    // The displacements' angles keep their own unit caption.
    for (const char* unit : {"lbl_Delta2_Unit", "lbl_Delta3_Unit"}) given->findChild<QLabel*>(unit)->setText("Deg");

    // The table shows the assembled linkage: cyan, and nothing to type.
    const RowColumns links{150, 1300, 1450, 750, 2230, 350}, point{2650, 1450, 4150, 600, 4800, 350};
    // The table frame starts 80 twips below the given-data frame, whose bottom is 1150+1750 =
    // 2900.
    QGroupBox* fra_Links = Frame(c, "fra_Links", "Linkage Data", MiddleX, 2980, MiddleW, 1700);
    // Every table box is a read-only result box stored at index k of txt_Linkout; rows passed
    // Unit::None get only a caption, and their length unit comes from lbl_Units, which the link
    // table fills.
    const auto tableRow = [&](QGroupBox* frame, const RowColumns& columns, int y, const char* caption, int k,
                              Unit unit) {
        txt_Linkout.add(k, Result_Box_Row(frame, columns, y, caption, Indexed("txt_Linkout", k), unit));
    };
    // Indices 1 to 3 are the three moving links in the left columns of the table.
    tableRow(fra_Links, links, Row[0], "Link 2 (Crank)", 1, Unit::None);
    tableRow(fra_Links, links, Row[1], "Link 3 (Coupler)", 2, Unit::None);
    tableRow(fra_Links, links, Row[2], "Link 4 (Rocker)", 3, Unit::None);
    // Indices 4 and 5 describe the coupler point and stand in the right columns of rows 0 and 1.
    tableRow(fra_Links, point, Row[0], "Dist to Coupler Pt", 4, Unit::None);
    tableRow(fra_Links, point, Row[1], "Angle to Coupler Pt", 5, Unit::Angle);
    // Unit labels 1 to 3 sit beside links 1 to 3 on rows 0 to 2, and label 4 sits beside the
    // coupler-point distance on row 0 of the point columns; for example k = 2 takes the links
    // columns and Row[1] = 560.
    for (int k = 1; k <= 4; ++k) {
        const RowColumns& columns = k < 4 ? links : point;
        lbl_Units.add(k, Label(fra_Links, Indexed("lbl_Units", k), "", columns.unitX, Row[k < 4 ? k - 1 : 0],
                               columns.unitW));
    }
    // The inner frame's row stands clear of its border line below.
    auto* ground = Frame(fra_Links, "fra_Link1", "Link 1 Coords", 150, 1130, MiddleW - 300, 500);
    // The ground frame has a single row, magnitude on the left and angle on the right.
    const RowColumns mag{150, 450, 650, 900, 1600, 400}, ang{2400, 450, 2900, 900, 3850, 400};
    constexpr int groundRow = 190;
    // The ground link's magnitude is box 0 and its angle box 6, the last index the link table
    // writes.
    tableRow(ground, mag, groundRow, "Mag", 0, Unit::None);
    lbl_Units.add(0, Label(ground, "lbl_Units(0)", "", mag.unitX, groundRow, mag.unitW));
    tableRow(ground, ang, groundRow, "Ang", 6, Unit::Angle);

    // The ground angle is shown a second time below the table, as a computed label with its own
    // degree caption.
    Label(c, "lbl_GroundAngle", "Angle of ground link", MiddleX + 1200, 4720, 1650);
    lbl_Theta1 = Value_Label(c, "lbl_Theta1", MiddleX + 2900, 4710, 900, true);
    Label(c, "", "deg", MiddleX + 3900, 4720, 600);

    // Every value on this diagram is a summary of the frames: all cyan.
    Build_Diagram(ThreePositionDiagram, MiddleX, 5000, {"Wmag", "Theta", "Zmag", "Phi", "Umag", "Sigma", "Smag", "Xi"},
                  {"Wmag", "Theta", "Zmag", "Phi", "Umag", "Sigma", "Smag", "Xi", "Alpha2", "Alpha3", "Beta2", "Beta3",
                   "Gamma2", "Gamma3"});
    // The diagram labels were made by Build_Diagram; each is fetched by key, and a key missing
    // from the diagram raises the missing-control error.
    lbl_Wmag.add(0, Diagram_Label("Wmag"));
    lbl_Theta.add(0, Diagram_Label("Theta"));
    lbl_Zmag.add(0, Diagram_Label("Zmag"));
    lbl_Phi.add(0, Diagram_Label("Phi"));
    lbl_Umag.add(0, Diagram_Label("Umag"));
    lbl_Sigma.add(0, Diagram_Label("Sigma"));
    lbl_Smag.add(0, Diagram_Label("Smag"));
    lbl_Xi.add(0, Diagram_Label("Xi"));
    // These quantities appear only on the diagram, so each is a single label, not an array
    // element.
    lbl_Alpha2 = Diagram_Label("Alpha2");
    lbl_Alpha3 = Diagram_Label("Alpha3");
    lbl_Beta2 = Diagram_Label("Beta2");
    lbl_Beta3 = Diagram_Label("Beta3");
    lbl_Gamma2 = Diagram_Label("Gamma2");
    lbl_Gamma3 = Diagram_Label("Gamma3");
}

}  // namespace vantrel
