// The dynamics, matrix and balancing screens, known to the program by name.
#pragma once

namespace vantrel {

class AppContext;

void Register_Dynamics_Screens(AppContext& ctx);

}  // namespace vantrel
