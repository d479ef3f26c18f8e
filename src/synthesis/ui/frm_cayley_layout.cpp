// The controls of the cognate screen at their design positions (twips): the
// square diagram on the left; the cognate choice, the link table, the
// Grashof class and the buttons on the right.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/menus.h"
#include "platform/number_box.h"
#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"
#include "synthesis/ui/frm_cayley.h"

namespace vantrel {

namespace {

// The side column starts 120 twips past the picture's right edge (120 + 7500 = 7620).
// SecondButtonX = 7740 + 3870 - 1800 = 9810, so a second-column button ends at the column's right
// edge, 11610.
constexpr int SideX = 7740, SideW = 3870, ButtonW = 1800, SecondButtonX = SideX + SideW - ButtonW;

// Every button here has the same size, ButtonW by 375 twips.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, ButtonW, 375);
    return button;
}

// A cognate's name on the colour it is drawn in.
QLabel* CognatePanel(QWidget* parent, int index, const char* background, const char* text) {
    // Panel k sits at y = 250 + 320k, level with option k at 260 + 320k. Index 0 is labelled
    // "Cognate #1".
    QLabel* panel = Label(parent, Indexed("pnl_CogLabel", index), QString("Cognate #%1").arg(index + 1), 560,
                          250 + index * 320, 1600, 270);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    // The style sheet sets both the background and the text colour: black on green for the first
    // cognate, white on blue and on red for the others.
    panel->setStyleSheet(QString("background: %1; color: %2;").arg(background, text));
    return panel;
}

}  // namespace

void frm_Cayley::Build_Controls() {
    QWidget* c = Client();
    Picture1 = Named(new PictureArea(c), "Picture1");
    // The picture is square, 7500 twips on each side.
    PlaceTwips(Picture1, 120, 120, 7500, 7500);

    auto* cognate = Frame(c, "fra_Cognate", "Cognate", SideX, 60, SideW, 1240);
    const char* backgrounds[] = {"rgb(0, 255, 0)", "rgb(0, 0, 255)", "rgb(255, 0, 0)"};
    const char* texts[] = {"black", "white", "white"};
    for (int k = 0; k <= 2; ++k) {
        // The option has no caption because its name is shown on the panel beside it; the
        // accessible name supplies that name to the option itself.
        QRadioButton* option = Option(cognate, Indexed("opt_Cognate", k), "", 200, 260 + k * 320, 300);
        option->setAccessibleName(QString("Cognate %1").arg(k + 1));
        opt_Cognate.add(k, option);
        pnl_CogLabel.add(k, CognatePanel(cognate, k, backgrounds[k], texts[k]));
    }

    auto* links = Frame(c, "fra_Links", "Cognate Data", SideX, 1400, SideW, 2160);
    const char* captions[] = {"Link 1 (Ground)", "Link 2 (Crank)", "Link 3 (Coupler)", "Link 4 (Rocker)",
                              "Dist. from I 2,3 to Coupler Pt", "Angle from Link 3 to Coupler Pt"};
    // There are six rows 300 twips apart, and each box sits 20 twips above its label. Only rows 0
    // to 4 get a units label, the rows Fill_Link_Table writes units into; row 5 gets the fixed
    // "deg" label below.
    for (int k = 0; k <= 5; ++k) {
        const int y = 300 + k * 300;
        Label(links, Indexed("lbl_Link", k), captions[k], 100, y, 2420);
        auto* box = Named(new QLineEdit(links), Indexed("txt_Linkout", k));
        PlaceTwips(box, 2540, y - 20, 820, 285);
        Make_Result_Box(box);
        txt_Linkout.add(k, box);
        if (k < 5) lbl_Units.add(k, Label(links, Indexed("lbl_Units", k), "", 3400, y, 420));
    }
    Label(links, "lbl_Deg", "deg", 3400, 300 + 5 * 300, 420);

    Pnl_Grashof = Label(c, "Pnl_Grashof", "", SideX, 3680, SideW, 375);
    Pnl_Grashof->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Pnl_Grashof->setAlignment(Qt::AlignCenter);

    cmd_Redraw = Button(c, "cmd_Redraw", "Redraw", SideX, 4200);
    cmd_Copy = Button(c, "cmd_Copy", "&Copy", SideX, 6780);
    cmd_Print = Button(c, "cmd_Print", "&Print", SecondButtonX, 6780);
    cmd_Back = Button(c, "cmd_Back", "< &Back", SideX, 7245);
    cmd_Done = Button(c, "cmd_Done", "&Next >", SecondButtonX, 7245);

    // The Zoom menu's items and the Help item are wired in Wire_Events; their texts here are only
    // captions.
    mnu_Zoom = AddMenu(menuBar(), "Zoom", "mnu_Zoom");
    mnu_Plus = AddItem(mnu_Zoom, "Zoom In", "mnu_Plus");
    mnu_Normal = AddItem(mnu_Zoom, "Normal", "mnu_Normal");
    mnu_Minus = AddItem(mnu_Zoom, "Zoom Out", "mnu_Minus");
    mnu_Redraw = AddItem(mnu_Zoom, "Redraw", "mnu_Redraw");
    mnu_Help = AddItem(menuBar(), "Help", "mnu_Help");
}

}  // namespace vantrel
