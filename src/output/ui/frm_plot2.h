// The chart screen of two charts one above the other, one function each, opened from frm_PlotSelect2.
#pragma once

#include "output/ui/chart_screen.h"

namespace vantrel {

class frm_Plot2 : public ChartScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Plot2";
    explicit frm_Plot2(AppContext& ctx);

private:
    void Draw(std::span<ChartData> charts, const ChannelCaptions& captions) override;
};

}  // namespace vantrel
