// The print selection screen's controls at their design places (twips): the
// setup method and presets on top, the four function frames, the column
// captions, then step, decimals, coordinates, target and the two buttons.
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "output/ui/frm_printselect.h"
#include "output/ui/selection_layout.h"
#include "platform/combo_box.h"
#include "platform/placed_controls.h"

namespace vantrel {

void frm_PrintSelect::buildControls() {
    QWidget* c = Client();
    Build_Method_And_Presets(*this, "fra_Method");
    Build_Function_Slots(*this, 4, "Column");

    const int y = Below_Function_Slots;
    QGroupBox* every = Frame(c, "fra_Step", "Print Every", 120, y, 1600, 800);
    cmb_Step = Place_Box(every, "cmb_Step", 150, 330, 1300);
    QGroupBox* decimals = Frame(c, "fra_Decimal", "Decimal Plcs", 1900, y, 1600, 800);
    cmb_Decimal = Place_Box(decimals, "cmb_Decimal", 150, 330, 1300);

    Build_Coordinate_Frame(*this, c, 3700, y);

    QGroupBox* whereto = Frame(c, "fra_Whereto", "Direct Output to:", 6500, y, 2600, 1300);
    const char* targets[] = {"Screen", "Printer", "Disk File"};
    for (int k = 0; k <= 2; ++k)
        opt_Whereto.add(k, Option(whereto, Indexed("opt_Whereto", k), targets[k], 150, 280 + k * 320, 2300));

    cmd_Cancel = Place_Button(c, "cmd_Cancel", "< &Back", 8400, 7700, 1400);
    cmd_Done = Place_Button(c, "cmd_Done", "&Next >", 10000, 7700, 1400);
    mnu_Help = Named(menuBar()->addAction("Help"), "mnu_Help");
}

}  // namespace vantrel
