// The chart screen of one chart in which up to four functions are overlaid, opened from frm_PlotSelect1.
#pragma once

#include "output/ui/chart_screen.h"

namespace vantrel {

class frm_Plot1 : public ChartScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Plot1";
    explicit frm_Plot1(AppContext& ctx);

private:
    void Draw(std::span<ChartData> charts, const ChannelCaptions& captions) override;
};

}  // namespace vantrel
