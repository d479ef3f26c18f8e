// The two-window plot selection: two functions, one window each, as charts
// ("Annotated") or as plots aligned with the crank angle ("Aligned").
#pragma once

#include "output/ui/plot_select_form.h"

namespace vantrel {

class frm_PlotSelect2 : public PlotSelectForm {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_PlotSelect2";
    explicit frm_PlotSelect2(AppContext& ctx);
};

}  // namespace vantrel
