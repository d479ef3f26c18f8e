#include "output/ui/register_output_screens.h"

#include "output/ui/frm_fft.h"
#include "output/ui/frm_myplot2.h"
#include "output/ui/frm_myplot3.h"
#include "output/ui/frm_myplot4.h"
#include "output/ui/frm_plot1.h"
#include "output/ui/frm_plot2.h"
#include "output/ui/frm_plot3.h"
#include "output/ui/frm_plotselect1.h"
#include "output/ui/frm_plotselect2.h"
#include "output/ui/frm_plotselect3.h"
#include "output/ui/frm_plotselect4.h"
#include "output/ui/frm_plottype.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/app_context.h"

namespace vantrel {

void Register_Output_Screens(AppContext& ctx) {
    // The plot road: the layout, then its selection screen.
    ctx.registerForm<frm_PlotType>();
    ctx.registerForm<frm_PlotSelect1>();
    ctx.registerForm<frm_PlotSelect2>();
    ctx.registerForm<frm_PlotSelect3>();
    ctx.registerForm<frm_PlotSelect4>();
    // Its chart screens, its "Aligned" plots of two and four functions and
    // the polar plot.
    ctx.registerForm<frm_Plot1>();
    ctx.registerForm<frm_Plot2>();
    ctx.registerForm<frm_Plot3>();
    ctx.registerForm<frm_Myplot2>();
    ctx.registerForm<frm_MyPlot3>();
    ctx.registerForm<frm_MyPlot4>();
    // The table road: the print selection screen and the output screen.
    ctx.registerForm<frm_PrintSelect>();
    ctx.registerForm<frm_PrintData>();
    // The Fourier screen, which leaves its spectrum to both roads.
    ctx.registerForm<frm_FFT>();
}

}  // namespace vantrel
