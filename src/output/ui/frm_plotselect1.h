// The single-window plot selection: one to four functions overlaid in one
// chart, without gaps between them.
#pragma once

#include "output/ui/plot_select_form.h"

namespace vantrel {

class frm_PlotSelect1 : public PlotSelectForm {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_PlotSelect1";
    explicit frm_PlotSelect1(AppContext& ctx);
};

}  // namespace vantrel
