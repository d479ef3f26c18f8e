// The dynamics screen and the matrix screen, known to the program by name.
#pragma once

namespace vantrel {

class AppContext;

void Register_Dynamics_Screens(AppContext& ctx);

}  // namespace vantrel
