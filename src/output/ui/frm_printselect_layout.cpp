// The print selection screen's controls at their design places (twips): the
// setup method and presets on top, the four function frames, the column
// captions, then step, decimals, coordinates, target and the two buttons.
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "output/ui/frm_printselect.h"
#include "platform/combo_box.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w = 1000) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, y, w, 375);
    return button;
}

ComboBox* Box(QWidget* parent, const QString& name, int x, int y, int w, bool editable = true) {
    auto* box = Named(new ComboBox(parent, editable), name);
    PlaceTwips(box, x, y, w, 315);
    return box;
}

}  // namespace

void frm_PrintSelect::buildControls() {
    QWidget* c = Client();
    QGroupBox* method = Frame(c, "fra_Method", "Choose Setup Method", 120, 120, 2600, 1000);
    opt_PrintSet.add(0, Option(method, Indexed("opt_PrintSet", 0), "Preset Formats", 150, 280, 2300));
    opt_PrintSet.add(1, Option(method, Indexed("opt_PrintSet", 1), "Mix and Match", 150, 600, 2300));

    fra_Preset = Frame(c, "fra_Preset", "Select from Preset Formats", 2900, 120, 8700, 1000);
    cmb_Preset = Box(fra_Preset, "cmb_Preset", 150, 400, 6800);
    cmd_ClearPreset = Button(fra_Preset, "cmd_ClearPreset", "&Clear", 7200, 370);

    for (int K = 1; K <= 4; ++K) {
        const int x = 120 + (K - 1) * 2900;
        QGroupBox* frame = Frame(c, QString("fra_Function%1").arg(K), QString("Function %1").arg(K), x, 1300, 2750, 2300);
        fra_Function.add(K, frame);
        lbl_Var.add(K - 1, Label(frame, Indexed("lbl_Var", K - 1), "Variable", 150, 260, 2400));
        cmb_Var.add(K, Box(frame, QString("cmb_Var%1").arg(K), 150, 520, 2450));
        lbl_Comp.add(K - 1, Label(frame, Indexed("lbl_Comp", K - 1), "Component", 150, 940, 2400));
        cmb_Com.add(K, Box(frame, QString("cmb_Com%1").arg(K), 150, 1200, 2450));
        cmd_OK.add(K, Button(frame, QString("cmd_OK%1").arg(K), "&OK", 150, 1750, 1150));
        cmd_Clear.add(K, Button(frame, QString("cmd_Clear%1").arg(K), "&Clear", 1450, 1750, 1150));

        QGroupBox* column = Frame(c, Indexed("fra_Plot", K - 1), QString("Column %1").arg(K), x, 3750, 2750, 900);
        lbl_Function.add(K - 1, Label(column, Indexed("lbl_Function", K - 1), "", 150, 260, 2450));
        lbl_Component.add(K - 1, Label(column, Indexed("lbl_Component", K - 1), "", 150, 540, 2450));
    }

    QGroupBox* every = Frame(c, "fra_Step", "Print Every", 120, 4850, 1600, 800);
    cmb_Step = Box(every, "cmb_Step", 150, 330, 1300);
    QGroupBox* decimals = Frame(c, "fra_Decimal", "Decimal Plcs", 1900, 4850, 1600, 800);
    cmb_Decimal = Box(decimals, "cmb_Decimal", 150, 330, 1300);

    fra_coord = Frame(c, "fra_coord", "Coordinate System", 3700, 4850, 2600, 1000);
    opt_Coord.add(0, Option(fra_coord, Indexed("opt_Coord", 0), "Global", 150, 280, 2300));
    opt_Coord.add(1, Option(fra_coord, Indexed("opt_Coord", 1), "Local Rotating", 150, 600, 2300));

    QGroupBox* whereto = Frame(c, "fra_Whereto", "Direct Output to:", 6500, 4850, 2600, 1300);
    const char* targets[] = {"Screen", "Printer", "Disk File"};
    for (int k = 0; k <= 2; ++k)
        opt_Whereto.add(k, Option(whereto, Indexed("opt_Whereto", k), targets[k], 150, 280 + k * 320, 2300));

    cmd_Cancel = Button(c, "cmd_Cancel", "< &Back", 8400, 7700, 1400);
    cmd_Done = Button(c, "cmd_Done", "&Next >", 10000, 7700, 1400);
    mnu_Help = Named(menuBar()->addAction("Help"), "mnu_Help");
}

}  // namespace vantrel
