#include "synthesis/ui/register_synthesis_screens.h"

#include "platform/app_context.h"

namespace vantrel {

void Register_Synthesis_Screens(AppContext& ctx) {
    (void)ctx;
}

}  // namespace vantrel
