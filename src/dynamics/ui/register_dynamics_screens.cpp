/*
 * Makes the mass properties, matrix and balancing forms known to the application context, one
 * registerForm call per form type.
 */
#include "dynamics/ui/register_dynamics_screens.h"

#include "dynamics/ui/frm_balance.h"
#include "dynamics/ui/frm_massprop.h"
#include "dynamics/ui/frm_matrix.h"
#include "platform/app_context.h"

namespace vantrel {

void Register_Dynamics_Screens(AppContext& ctx) {
    ctx.registerForm<frm_MassProp>();
    ctx.registerForm<frm_Matrix>();
    ctx.registerForm<frm_Balance>();
}

}  // namespace vantrel
