// The four-picture "Aligned" plot screen.
#include "output/ui/frm_myplot3.h"

namespace vantrel {

frm_MyPlot3::frm_MyPlot3(AppContext& ctx)
    : PicturePlotScreen(ctx, {FormName, 4, "frm_PlotSelect3", "frm_myPlot3.PrintForm", "frm_myPlot3.Select Another"}) {}

}  // namespace vantrel
