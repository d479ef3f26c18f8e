/*
 * Four-chart screen opened from frm_PlotSelect3, which passes every chart, one per function, to
 * Plot.
 */
#include "output/ui/frm_plot3.h"

#include "platform/app_context.h"

namespace vantrel {

frm_Plot3::frm_Plot3(AppContext& ctx) : ChartScreen(ctx, FormName, 4, "frm_PlotSelect3", "cmd_Print") {}

void frm_Plot3::Draw(std::span<ChartData> charts, const ChannelCaptions& captions) {
    Plot(m, ctx.ui, charts, captions);
}

}  // namespace vantrel
