// The four-window plot selection: four functions, one window each, as charts
// ("Annotated") or as plots aligned with the crank angle ("Aligned").
#pragma once

#include "output/ui/plot_select_form.h"

namespace vantrel {

class frm_PlotSelect3 : public PlotSelectForm {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_PlotSelect3";
    explicit frm_PlotSelect3(AppContext& ctx);
};

}  // namespace vantrel
