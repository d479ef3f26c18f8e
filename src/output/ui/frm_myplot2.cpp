// The two-picture "Aligned" plot screen.
#include "output/ui/frm_myplot2.h"

namespace vantrel {

frm_Myplot2::frm_Myplot2(AppContext& ctx)
    : PicturePlotScreen(ctx, {FormName, 2, "frm_PlotSelect2", "frm_MyPlot2.PrintForm", "frm_Myplot2.Select Another"}) {}

}  // namespace vantrel
