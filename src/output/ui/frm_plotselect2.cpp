/*
 * Sets up the two-window selection screen through a design record alone: plot type 2, two graph
 * slots, its chart and picture screens and its back button.
 */
#include "output/ui/frm_plotselect2.h"

namespace vantrel {

namespace {
const PlotSelectDesign Design{
    .screen = selection_screens::PlotSelect2,
    .plotType = 2,
    .numGraphs = 2,
    .layoutCaption = "Two Windows - Two Functions",
    .chartScreen = "frm_Plot2",
    .pictureScreen = "frm_Myplot2",
    .backName = "cmd_CancelPlotData"};
}  // namespace

frm_PlotSelect2::frm_PlotSelect2(AppContext& ctx) : PlotSelectForm(ctx, FormName, Design) {}

}  // namespace vantrel
