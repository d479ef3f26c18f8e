/*
 * Single-window selection screen whose design sets plot type 1 with one graph and sends Next to
 * frm_Plot1, with no picture screen.
 */
#include "output/ui/frm_plotselect1.h"

namespace vantrel {

namespace {
const PlotSelectDesign Design{
    .screen = selection_screens::PlotSelect1,
    .plotType = 1,
    .numGraphs = 1,
    .layoutCaption = "Single Window - Up to Four Functions",
    .chartScreen = "frm_Plot1",
    .pictureScreen = nullptr,
    .backName = "cmd_Cancel"};
}  // namespace

frm_PlotSelect1::frm_PlotSelect1(AppContext& ctx) : PlotSelectForm(ctx, FormName, Design) {}

}  // namespace vantrel
