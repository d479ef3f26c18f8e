// The cognate and synthesis screens, known to the program by name.
#pragma once

namespace vantrel {

class AppContext;

void Register_Synthesis_Screens(AppContext& ctx);

}  // namespace vantrel
