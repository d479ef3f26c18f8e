/*
 * Defines the selection screen that the Cartesian plot screens share. The constructor builds the
 * controls and then wires them, and load sets the defaults. Each activation resets the model and
 * shows it again. Next hides this screen and opens either the chart screen or, for an Aligned
 * choice, the picture screen. The Aligned and Annotated radio buttons map to m.Plot_Style values 1
 * and 2, and the style handler and Next both keep that mapping.
 */
#include "output/ui/plot_select_form.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "output/ui/layout_sketch.h"
#include "output/ui/selection_layout.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/placed_controls.h"
#include "platform/screen_services.h"
#include "screens/help_window.h"

namespace vantrel {

namespace {
// These are the keys of opt_Plotstyle. m.Plot_Style uses 1 and 2 for the same two styles.
enum Style { Aligned = 0, Annotated = 1 };
}  // namespace

PlotSelectForm::PlotSelectForm(AppContext& ctx, const char* formName, const PlotSelectDesign& design)
    : SelectionForm(ctx, formName, design.screen), design_(design) {
    // buildControls must run first, because the wiring walks the control arrays and only connects
    // what was built.
    buildControls();
    wireEvents();
}

void PlotSelectForm::buildControls() {
    QWidget* c = Client();
    Build_Method_And_Presets(*this, "SSFrame3");
    Build_Function_Slots(*this, selection_.slotCount(), "Plot");

    const int y = Below_Function_Slots;
    Build_Coordinate_Frame(*this, c, 120, y);
    // Only a design with a picture screen gets the style frame. Elsewhere opt_Plotstyle stays
    // empty, so the loop over it in wireEvents connects nothing, and each indexing of it sits
    // behind the same test.
    if (design_.pictureScreen) {
        QGroupBox* style = Frame(c, "SSFrame1", "Choose Plot Style", 2900, y, 2600, 1000);
        opt_Plotstyle.add(Aligned, Option(style, Indexed("opt_Plotstyle", Aligned), "Aligned", 150, 280, 2300));
        opt_Plotstyle.add(Annotated, Option(style, Indexed("opt_Plotstyle", Annotated), "Annotated", 150, 600, 2300));
    }
    QGroupBox* layout = Frame(c, "frm_Plotstyle", design_.layoutCaption, 5700, y, 5900, 2600);
    Layout_Sketch(layout, design_.plotType, 1150, 330, 3600, 2100);

    // Back takes its control name from the design. Next is always cmd_Done, which
    // Wire_Selection_Events sends to cmd_Done_Click.
    cmd_Cancel = Place_Button(c, design_.backName, "< &Back", 8400, 7700, 1400);
    cmd_Done = Place_Button(c, "cmd_Done", "&Next >", 10000, 7700, 1400);
    mnu_Help = Named(menuBar()->addAction("Help"), "mnu_Help");
}

void PlotSelectForm::wireEvents() {
    Wire_Selection_Events();
    for (const auto& [k, option] : opt_Plotstyle) On(option).Click([this] { opt_Plotstyle_Click(); }).ReadBy("Next");
    On(cmd_Cancel).Click([this] { cmd_Cancel_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });
}

void PlotSelectForm::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
    m.Num_Graphs = design_.numGraphs;
    // These are the first defaults. Every later Render sets the method and coordinate options from
    // the model again.
    opt_PrintSet[0]->setChecked(true);
    opt_Coord[0]->setChecked(true);
    if (design_.pictureScreen) opt_Plotstyle[Aligned]->setChecked(true);
}

// Every showing - from the plot-type screen, from a plot screen's Back, after
// Help - starts with empty functions and "Global"; the setup method and, on
// crank-angle runs, the plot style stay as the user left them.
void PlotSelectForm::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    m.Num_Graphs = design_.numGraphs;
    m.Local_Coords = 0;
    // The model is reset before the style check below, so the Render at the end shows the emptied
    // functions.
    selection_.Activate(m);
    if (design_.pictureScreen) {
        // The aligned plots are drawn against the crank angle only.
        const bool crankAngles = m.Calc_Type == 3;
        // For example, with Calc_Type 2, Aligned is greyed out, Annotated is checked and
        // Plot_Style becomes 2, so Next opens the chart screen.
        opt_Plotstyle[Aligned]->setEnabled(crankAngles);
        if (!crankAngles) {
            opt_Plotstyle[Annotated]->setChecked(true);
            m.Plot_Style = 2;
        }
    }
    Render();
}

// The spectrum is charted against harmonic numbers, never aligned with the
// crank angle.
void PlotSelectForm::opt_Plotstyle_Click() {
    // With the spectrum chosen, Annotated is checked first, so the next line can only yield 2.
    if (m.FFT_Selected) opt_Plotstyle[Annotated]->setChecked(true);
    m.Plot_Style = opt_Plotstyle[Aligned]->isChecked() ? 1 : 2;
}

void PlotSelectForm::cmd_Done_Click() {
    // The model takes Next and the controls show the result before the screen hides.
    selection_.Next_Pressed(m);
    Render();
    Hide();
    const char* plotScreen = design_.chartScreen;
    if (design_.pictureScreen) {
        // The style is derived again from the buttons here, so a spectrum chosen after the style
        // was clicked still forces Annotated. For example, Aligned checked plus FFT_Selected gives
        // Plot_Style 2 and the chart screen.
        opt_Plotstyle_Click();
        if (m.Plot_Style == 1) plotScreen = design_.pictureScreen;
    }
    Open_Plot_Screen(ctx, plotScreen);
}

void PlotSelectForm::cmd_Cancel_Click() {
    // The model is told of Back before the plot-type screen is shown in place of this one.
    selection_.Back_Pressed();
    Render();
    Hide();
    Show_Centred(ctx, ctx.forms.get("frm_PlotType"), ShowMode::Modal);
}

void PlotSelectForm::mnu_Help_Click() {
    // The help label is the screen's name followed by ".mnu_Help_Click".
    const std::string label = Name() + ".mnu_Help_Click";
    Show_Help(ctx, *this, "plot.html", label.c_str());
}

}  // namespace vantrel
