/*
 * Finds screens in the context's form registry by name and reaches them through the roles that
 * plot_screen.h declares.
 */
#include "output/ui/plot_screen.h"

#include "platform/app_context.h"
#include "platform/screen_services.h"

namespace vantrel {

const SelectionModel& Selection_Of(AppContext& ctx, const std::string& selectionScreen) {
    // A reference dynamic_cast throws std::bad_cast when the named screen is not a LabelScreen.
    return dynamic_cast<const LabelScreen&>(ctx.forms.get(selectionScreen)).Selection();
}

void Open_Plot_Screen(AppContext& ctx, const std::string& formName) {
    Form& screen = ctx.forms.get(formName);
    // Preparing before showing means the plot screen's activation already sees this run's setup.
    if (auto* plot = dynamic_cast<PreparedPlot*>(&screen)) plot->Prepare_Plot();
    Show_Centred(ctx, screen, ShowMode::Modal);
}

}  // namespace vantrel
