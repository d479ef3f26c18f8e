/*
 * Builds and runs the polar-plot selection screen, a SelectionForm with a single function slot.
 * Each activation resets the shared model to one graph in global coordinates before the selection
 * model takes over. Next records the choice, fixes one data set and opens the polar picture screen
 * frm_MyPlot4 directly. Back drops the choice and returns to the plot-type screen.
 */
#include "output/ui/frm_plotselect4.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "output/ui/layout_sketch.h"
#include "output/ui/selection_layout.h"
#include "platform/app_context.h"
#include "platform/combo_box.h"
#include "platform/control_events.h"
#include "platform/placed_controls.h"
#include "platform/screen_services.h"
#include "screens/help_window.h"

namespace vantrel {

frm_PlotSelect4::frm_PlotSelect4(AppContext& ctx) : SelectionForm(ctx, FormName, selection_screens::PlotSelect4) {
    // Controls are built before wiring, since the wiring reads the control pointers that
    // buildControls fills in.
    buildControls();
    wireEvents();
}

void frm_PlotSelect4::buildControls() {
    QWidget* c = Client();
    QGroupBox* layout = Frame(c, "frm_Plotstyle", "Polar Plot - One Function", 120, 120, 5400, 3600);
    // Type 4 yields the single Picture8 with the polar sketch, so its one cell fills the whole
    // 3600 by 3000 twips rectangle.
    Layout_Sketch(layout, 4, 900, 330, 3600, 3000);

    QGroupBox* function = Frame(c, "fra_Function1", "Function 1", 5800, 120, 3400, 1800);
    // Only function slot 1 is built, matching the Num_Graphs of 1 set on every activation.
    fra_Function.add(1, function);
    Label(function, "Label1", "Variable", 150, 260, 3000);
    cmb_Var.add(1, Place_Box(function, "cmb_Var1", 150, 520, 3100));
    cmd_Clear.add(1, Place_Button(function, "cmd_Clear1", "&Clear", 150, 1150, 1150));

    Build_Coordinate_Frame(*this, c, 5800, 2100);

    QGroupBox* plot = Frame(c, Indexed("fra_Plot", 0), "Plot", 5800, 3300, 3400, 700);
    lbl_Function.add(0, Label(plot, Indexed("lbl_Function", 0), "", 150, 300, 3100));

    cmd_CancelPlotData = Place_Button(c, "cmd_CancelPlotData", "< &Back", 8400, 7700, 1400);
    cmd_Done = Place_Button(c, "cmd_Done", "&Next >", 10000, 7700, 1400);
    mnu_Help = Named(menuBar()->addAction("Help"), "mnu_Help");
}

void frm_PlotSelect4::wireEvents() {
    Wire_Selection_Events();
    On(cmd_CancelPlotData).Click([this] { cmd_CancelPlotData_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });
}

void frm_PlotSelect4::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
    opt_Coord[0]->setChecked(true);
}

// Every showing starts with no function and "Global".
void frm_PlotSelect4::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    // Both are set before the model reaches selection_.Activate.
    m.Num_Graphs = 1;
    m.Local_Coords = 0;
    selection_.Activate(m);
    Render();
}

void frm_PlotSelect4::cmd_Done_Click() {
    selection_.Next_Pressed(m);
    m.Num_Sets = 1;
    Render();
    Hide();
    Open_Plot_Screen(ctx, "frm_MyPlot4");
}

void frm_PlotSelect4::cmd_CancelPlotData_Click() {
    selection_.Back_Pressed();
    Render();
    Hide();
    Show_Centred(ctx, ctx.forms.get("frm_PlotType"), ShowMode::Modal);
}

void frm_PlotSelect4::mnu_Help_Click() { Show_Help(ctx, *this, "plot.html", "frm_PlotSelect4.mnu_Help_Click"); }

}  // namespace vantrel
