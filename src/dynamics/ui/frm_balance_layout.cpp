// The controls of the balancing screen at their design positions (twips): the
// two charts side by side across the top (wide enough for both legends);
// below them the header, the needed counterweights and the counterweight
// boxes of links 2 and 4 in two columns with the coefficient of fluctuation,
// the background options and the buttons, and on the right the pulse table.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "dynamics/ui/frm_balance.h"
#include "platform/chart_area.h"
#include "platform/keyboard_habits.h"
#include "platform/menus.h"
#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

constexpr int ColumnW = 3600, Column2X = 3800, Below = 3720;  // the band below the charts
constexpr int CaptionX = 120, CaptionW = 1150, ValueX = 1300, ValueW = 1300, UnitX = 2650, UnitW = 900;

int ColumnX(int link) { return link == 2 ? 120 : Column2X; }

QLineEdit* BoxRow(QGroupBox* frame, const char* caption, const char* name, int k, int y) {
    Label(frame, Indexed(name, k) + "_Label", caption, CaptionX, y, CaptionW);
    auto* box = Named(new QLineEdit(frame), Indexed(name, k));
    PlaceTwips(box, ValueX, y - 20, ValueW, 285);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, 1700, 375);
    return button;
}

}  // namespace

void frm_Balance::Build_Controls() {
    QWidget* c = Client();
    for (int k = 0; k < 2; ++k) {
        auto* chart = Named(new ChartArea(c), Indexed("grf_Plot", k));
        PlaceTwips(chart, 120 + k * 5775, 60, 5715, 3600);
        grf_Plot.add(k, chart);
    }
    lbl_Header = Label(c, "lbl_Header", "", 120, Below, ColumnW, 1000);

    // What each link needs: the mass-radius product and its angle in the link's frame.
    QLabel* needed[5][2] = {};
    for (int k : {2, 4}) {
        auto* frame = Frame(c, Indexed("fra_Need", k), QString("Needed for Complete Link %1 Balance").arg(k),
                            ColumnX(k), k == 2 ? Below + 1060 : Below, ColumnW, 800);
        Label(frame, Indexed("lbl_MRCaption", k), "MR product", CaptionX, 280, CaptionW);
        needed[k][0] = Label(frame, k == 2 ? "lbl_MR2" : "lbl_MR4", "", ValueX, 280, ValueW);
        lbl_MRUnit.add(k, Label(frame, Indexed("lbl_MRUnit", k), "", UnitX, 280, UnitW));
        Label(frame, Indexed("lbl_AngCaption", k), "at Angle", CaptionX, 530, CaptionW);
        needed[k][1] = Label(frame, k == 2 ? "lbl_Ang2" : "lbl_Ang4", "", ValueX, 530, ValueW);
        Label(frame, Indexed("lbl_Deg", k), "deg", UnitX, 530, UnitW);
    }
    lbl_MR2 = needed[2][0];
    lbl_Ang2 = needed[2][1];
    lbl_MR4 = needed[4][0];
    lbl_Ang4 = needed[4][1];

    // The counterweights chosen; unit labels 0, 1 belong to link 2 and 2, 3 to link 4.
    QGroupBox* chosen[5] = {};
    for (int k : {2, 4}) {
        const int unit = k == 2 ? 0 : 2;
        auto* frame = chosen[k] = Frame(c, Indexed("fra_Link", k), QString("Balance Mass and Radius for Link %1").arg(k),
                            ColumnX(k), k == 2 ? Below + 1920 : Below + 860, ColumnW, 1180);
        txt_BerkMass.add(k, BoxRow(frame, "Mass", "txt_BerkMass", k, 280));
        lbl_Unit.add(unit, Label(frame, Indexed("lbl_Unit", unit), "", UnitX, 280, UnitW));
        txt_Radius.add(k, BoxRow(frame, "Radius", "txt_Radius", k, 580));
        lbl_Unit.add(unit + 1, Label(frame, Indexed("lbl_Unit", unit + 1), "", UnitX, 580, UnitW));
        txt_MRproduct.add(k, BoxRow(frame, "MR Product", "txt_MRproduct", k, 880));
        lbl_ProductUnit.add(k, Label(frame, Indexed("lbl_ProductUnit", k), "", UnitX, 880, UnitW));
    }

    auto* fluct = Frame(c, "fra_Fluct", "Flywheel Coefficient of Fluctuation", 120, Below + 3160, ColumnW, 620);
    txt_Fluct = Named(new QLineEdit("0.05", fluct), "txt_Fluct");
    PlaceTwips(txt_Fluct, ValueX, 260, ValueW, 285);

    auto* back = Frame(c, "fra_Back", "Background", Column2X, Below + 2100, ColumnW, 620);
    const char* backgrounds[] = {"White", "Blue", "Gray"};
    for (int k = 0; k < 3; ++k)
        opt_Back.add(k, Option(back, Indexed("opt_Back", k), backgrounds[k], 120 + k * 1150, 280, 1100));
    opt_Back[1]->setChecked(true);

    cmd_Calc = Button(c, "cmd_Calc", "&Calculate", Column2X, Below + 2840);
    cmd_Print = Button(c, "cmd_Print", "&Print", Column2X, Below + 3320);
    // Alt+C is Calculate's: a key two buttons share would only move the focus between them.
    cmd_Copy = Button(c, "cmd_Copy", "C&opy", Column2X, Below + 3800);
    cmd_Back = Button(c, "cmd_Back", "&< Back", Column2X + 1900, Below + 2840);
    cmd_Done = Button(c, "cmd_Done", "&Next >", Column2X + 1900, Below + 3320);

    pct_Pict1 = Named(new PictureArea(c), "pct_Pict1");
    PlaceTwips(pct_Pict1, 7480, Below, 4130, 8500 - Below);
    pct_Pict1->SetFixedPitch(true);

    mnu_Help = AddItem(menuBar(), "Help", "mnu_Help");

    // Tab reads the left column, then the right, each from the top; the
    // buttons row by row.
    TabThrough({chosen[2], fluct, chosen[4], back, cmd_Calc, cmd_Back, cmd_Print, cmd_Done, cmd_Copy});
}

}  // namespace vantrel
