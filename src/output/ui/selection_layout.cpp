/*
 * Places the controls the selection screens share onto a SelectionForm, in twips, and stores each
 * in the form's public field or control array under the name its handlers look up. The method and
 * preset frames, and the coordinate frame, stand at fixed places. Build_Function_Slots repeats one
 * column per slot, with the chosen function's frame below it.
 */
#include "output/ui/selection_layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "output/ui/selection_form.h"
#include "platform/combo_box.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"

namespace vantrel {

QPushButton* Place_Button(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    auto* button = Named(new QPushButton(caption, parent), name);
    // Every button built here is 375 twips high, and only its width varies.
    PlaceTwips(button, x, y, w, 375);
    return button;
}

ComboBox* Place_Box(QWidget* parent, const QString& name, int x, int y, int w) {
    auto* box = Named(new ComboBox(parent, true), name);
    // Boxes are a fixed 315 twips high and are created with true as their second argument.
    PlaceTwips(box, x, y, w, 315);
    return box;
}

void Build_Method_And_Presets(SelectionForm& form, const QString& methodFrame) {
    QWidget* c = form.Client();
    QGroupBox* method = Frame(c, methodFrame, "Choose Setup Method", 120, 120, 2600, 1000);
    // The option keys 0 and 1 match the mapping in opt_PrintSet_Click and Render_State.
    form.opt_PrintSet.add(0, Option(method, Indexed("opt_PrintSet", 0), "Preset Formats", 150, 280, 2300));
    form.opt_PrintSet.add(1, Option(method, Indexed("opt_PrintSet", 1), "Mix and Match", 150, 600, 2300));

    form.fra_Preset = Frame(c, "fra_Preset", "Select from Preset Formats", 2900, 120, 8700, 1000);
    form.cmb_Preset = Place_Box(form.fra_Preset, "cmb_Preset", 150, 400, 6800);
    // The preset Clear button sits inside the preset frame, to the right of the preset box.
    form.cmd_ClearPreset = Place_Button(form.fra_Preset, "cmd_ClearPreset", "&Clear", 7200, 370);
}

void Build_Function_Slots(SelectionForm& form, int n, const QString& captionStem) {
    QWidget* c = form.Client();
    for (int K = 1; K <= n; ++K) {
        // Columns are 2900 twips apart and hold frames 2750 wide. For example, K = 1, 2 and 3
        // start at 120, 3020 and 5920.
        const int x = 120 + (K - 1) * 2900;
        QGroupBox* frame = Frame(c, QString("fra_Function%1").arg(K), QString("Function %1").arg(K), x, 1300, 2750, 2300);
        form.fra_Function.add(K, frame);
        // The frames, boxes and buttons are keyed by K (1..n), and the labels by K - 1.
        // Render_State looks them up the same way.
        form.lbl_Var.add(K - 1, Label(frame, Indexed("lbl_Var", K - 1), "Variable", 150, 260, 2400));
        form.cmb_Var.add(K, Place_Box(frame, QString("cmb_Var%1").arg(K), 150, 520, 2450));
        form.lbl_Comp.add(K - 1, Label(frame, Indexed("lbl_Comp", K - 1), "Component", 150, 940, 2400));
        form.cmb_Com.add(K, Place_Box(frame, QString("cmb_Com%1").arg(K), 150, 1200, 2450));
        form.cmd_OK.add(K, Place_Button(frame, QString("cmd_OK%1").arg(K), "&OK", 150, 1750, 1150));
        form.cmd_Clear.add(K, Place_Button(frame, QString("cmd_Clear%1").arg(K), "&Clear", 1450, 1750, 1150));

        // The lower frame carries the captions of the chosen function and component. A captionStem
        // of "Plot" titles the frames "Plot 1", "Plot 2" and so on.
        QGroupBox* shown = Frame(c, Indexed("fra_Plot", K - 1), QString("%1 %2").arg(captionStem).arg(K), x, 3750, 2750, 900);
        form.lbl_Function.add(K - 1, Label(shown, Indexed("lbl_Function", K - 1), "", 150, 260, 2450));
        form.lbl_Component.add(K - 1, Label(shown, Indexed("lbl_Component", K - 1), "", 150, 540, 2450));
    }
}

void Build_Coordinate_Frame(SelectionForm& form, QWidget* parent, int x, int y) {
    // Key 1 is Local Rotating, which is why opt_Coord_Click passes index == 1.
    form.fra_coord = Frame(parent, "fra_coord", "Coordinate System", x, y, 2600, 1000);
    form.opt_Coord.add(0, Option(form.fra_coord, Indexed("opt_Coord", 0), "Global", 150, 280, 2300));
    form.opt_Coord.add(1, Option(form.fra_coord, Indexed("opt_Coord", 1), "Local Rotating", 150, 600, 2300));
}

}  // namespace vantrel
