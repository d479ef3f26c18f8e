#include "synthesis/ui/register_synthesis_screens.h"

#include "platform/app_context.h"
#include "synthesis/ui/frm_cayley.h"

namespace vantrel {

void Register_Synthesis_Screens(AppContext& ctx) { ctx.registerForm<frm_Cayley>(); }

}  // namespace vantrel
