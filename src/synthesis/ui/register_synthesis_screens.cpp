/*
 * Registers the cognate screen and the three synthesis screens with the application context, one
 * form type per call.
 */
#include "synthesis/ui/register_synthesis_screens.h"

#include "platform/app_context.h"
#include "synthesis/ui/frm_cayley.h"
#include "synthesis/ui/frm_synth2a.h"
#include "synthesis/ui/frm_synth2b.h"
#include "synthesis/ui/frm_synth3.h"

namespace vantrel {

void Register_Synthesis_Screens(AppContext& ctx) {
    ctx.registerForm<frm_Cayley>();
    ctx.registerForm<frm_Synth2A>();
    ctx.registerForm<frm_Synth2B>();
    ctx.registerForm<frm_Synth3>();
}

}  // namespace vantrel
