// The "Aligned" plot of two functions, one picture each, chosen on frm_PlotSelect2.
#pragma once

#include "output/ui/picture_plot_screen.h"

namespace vantrel {

class frm_Myplot2 : public PicturePlotScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Myplot2";
    explicit frm_Myplot2(AppContext& ctx);
};

}  // namespace vantrel
