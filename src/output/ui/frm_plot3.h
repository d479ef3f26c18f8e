// The chart screen of four charts, one function each, opened from frm_PlotSelect3.
#pragma once

#include "output/ui/chart_screen.h"

namespace vantrel {

class frm_Plot3 : public ChartScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Plot3";
    explicit frm_Plot3(AppContext& ctx);

private:
    void Draw(std::span<ChartData> charts, const ChannelCaptions& captions) override;
};

}  // namespace vantrel
