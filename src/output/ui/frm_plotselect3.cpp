/*
 * Sets up the four-window selection screen through a design record alone: plot type 3, four graph
 * slots, its chart and picture screens and its back button.
 */
#include "output/ui/frm_plotselect3.h"

namespace vantrel {

namespace {
const PlotSelectDesign Design{
    .screen = selection_screens::PlotSelect3,
    .plotType = 3,
    .numGraphs = 4,
    .layoutCaption = "Four Windows - Four Functions",
    .chartScreen = "frm_Plot3",
    .pictureScreen = "frm_MyPlot3",
    .backName = "cmd_Cancel"};
}  // namespace

frm_PlotSelect3::frm_PlotSelect3(AppContext& ctx) : PlotSelectForm(ctx, FormName, Design) {}

}  // namespace vantrel
