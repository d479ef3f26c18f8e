/*
 * Builds the plot-type screen: four framed layouts in a two-by-two grid, each with its sketch and
 * a Select option, all options in one exclusive button group. A click on an option or a sketch
 * checks that layout and enables Next, and a double click also runs Next. Next copies the checked
 * option into m.Plot_Type (option k is layout k + 1), hides the screen and opens that layout's
 * selection screen modally from Selection_Screen. Entry 0 of that table is never read, because
 * only types 1 to 4 are looked up.
 */
#include "output/ui/frm_plottype.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "output/ui/layout_sketch.h"
#include "output/ui/selection_layout.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "platform/screen_services.h"
#include "screens/help_window.h"

namespace vantrel {

namespace {

// The selection screen of each layout.
const char* const Selection_Screen[] = {"", "frm_PlotSelect1", "frm_PlotSelect2", "frm_PlotSelect3", "frm_PlotSelect4"};

}  // namespace

frm_PlotType::frm_PlotType(AppContext& ctx) : Form(ctx, FormName) {
    buildControls();
    wireEvents();
}

void frm_PlotType::buildControls() {
    QWidget* c = Client();
    const char* captions[] = {"Single Window - One to Four Functions", "Two Windows - Two Functions",
                              "Four Windows - Four Functions", "Polar Plot - One to Four Functions"};
    // One group of options across the four frames.
    auto* group = new QButtonGroup(this);
    for (int layout = 1; layout <= 4; ++layout) {
        // Layouts fill the grid row by row: layout 1 at (240, 240), 2 at (6000, 240), 3 at (240,
        // 3840) and 4 at (6000, 3840) twips.
        const int x = 240 + ((layout - 1) % 2) * 5760, y = 240 + ((layout - 1) / 2) * 3600;
        QGroupBox* frame = Frame(c, QString("fra_PlotType%1").arg(layout), captions[layout - 1], x, y, 5520, 3360);
        const std::vector<PictureArea*> sketches = Layout_Sketch(frame, layout, 360, 330, 4800, 2400);
        const std::vector<int> numbers = Sketch_Pictures(layout);
        // Sketches are keyed by picture number, so layout 3 adds Picture3 to Picture6.
        for (std::size_t k = 0; k < sketches.size(); ++k) Picture.add(numbers[k], sketches[k]);
        opt_PickPlot.add(layout - 1, Option(frame, Indexed("opt_PickPlot", layout - 1), "Select", 2260, 2880, 1200));
        group->addButton(opt_PickPlot[layout - 1]);
    }
    cmd_CancelPickPlot = Place_Button(c, "cmd_CancelPickPlot", "< &Back", 8400, 7700, 1400);
    cmd_PickPlotDone = Place_Button(c, "cmd_PickPlotDone", "&Next >", 10000, 7700, 1400);
    mnu_Help = Named(menuBar()->addAction("Help"), "mnu_Help");
}

void frm_PlotType::wireEvents() {
    for (const auto& [k, option] : opt_PickPlot)
        On(option).Click([this] { opt_PickPlot_Click(); }).DblClick([this] { opt_PickPlot_DblClick(); }).ReadBy("Next");
    for (int layout = 1; layout <= 4; ++layout) {
        for (int number : Sketch_Pictures(layout)) {
            // layout is captured by value, so each sketch reports its own layout.
            On(Picture[number]).Click([this, layout] { Picture_Click(layout); }).DblClick([this, layout] {
                Picture_DblClick(layout);
            });
        }
    }
    On(cmd_PickPlotDone).Click([this] { cmd_PickPlotDone_Click(); });
    On(cmd_CancelPickPlot).Click([this] { cmd_CancelPickPlot_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });
}

void frm_PlotType::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
    // Four windows until the user chooses another layout.
    opt_PickPlot[2]->setChecked(true);
}

void frm_PlotType::Form_Activate() { Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width); }

void frm_PlotType::opt_PickPlot_Click() { cmd_PickPlotDone->setEnabled(true); }

void frm_PlotType::opt_PickPlot_DblClick() { cmd_PickPlotDone_Click(); }

void frm_PlotType::Picture_Click(int layout) {
    opt_PickPlot[layout - 1]->setChecked(true);
    cmd_PickPlotDone->setEnabled(true);
}

void frm_PlotType::Picture_DblClick(int layout) {
    opt_PickPlot[layout - 1]->setChecked(true);
    cmd_PickPlotDone_Click();
}

void frm_PlotType::cmd_PickPlotDone_Click() {
    for (const auto& [k, option] : opt_PickPlot)
        if (option->isChecked()) m.Plot_Type = k + 1;
    Hide();
    // The screen is hidden even when the type is out of range, and in that case no screen opens.
    if (m.Plot_Type >= 1 && m.Plot_Type <= 4)
        Show_Centred(ctx, ctx.forms.get(Selection_Screen[m.Plot_Type]), ShowMode::Modal);
}

// Back only hides; no other screen is opened from here.
void frm_PlotType::cmd_CancelPickPlot_Click() { Hide(); }

void frm_PlotType::mnu_Help_Click() { Show_Help(ctx, *this, "plot.html", "frm_plottype.mnu_Help_Click"); }

}  // namespace vantrel
