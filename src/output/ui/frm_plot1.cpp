#include "output/ui/frm_plot1.h"

#include <QAbstractScrollArea>

#include "platform/app_context.h"
#include "platform/chart_area.h"
#include "platform/control_events.h"

namespace vantrel {

frm_Plot1::frm_Plot1(AppContext& ctx) : ChartScreen(ctx, FormName, 1, "frm_PlotSelect1", "cmd_PlotPrint") {
    // A click on the screen or on its chart draws it again.
    On(Client()).Click([this] { Redraw(); });
    On(grf_Plot[0]->viewport()).Click([this] { Redraw(); });
}

void frm_Plot1::Draw(std::span<ChartData> charts, const ChannelCaptions& captions) {
    MultiPlot(m, ctx.ui, charts[0], captions);
}

}  // namespace vantrel
