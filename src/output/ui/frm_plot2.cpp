/*
 * Two-chart screen opened from frm_PlotSelect2, which passes every chart, one per function, to
 * Plot.
 */
#include "output/ui/frm_plot2.h"

#include "platform/app_context.h"

namespace vantrel {

frm_Plot2::frm_Plot2(AppContext& ctx) : ChartScreen(ctx, FormName, 2, "frm_PlotSelect2", "cmd_PlotPrint") {}

void frm_Plot2::Draw(std::span<ChartData> charts, const ChannelCaptions& captions) {
    Plot(m, ctx.ui, charts, captions);
}

}  // namespace vantrel
