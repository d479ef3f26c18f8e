// The "Aligned" plot of four functions, one picture each, chosen on frm_PlotSelect3.
#pragma once

#include "output/ui/picture_plot_screen.h"

namespace vantrel {

class frm_MyPlot3 : public PicturePlotScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_MyPlot3";
    explicit frm_MyPlot3(AppContext& ctx);
};

}  // namespace vantrel
