// The screens of the plot and table roads, known to the program by name.
#pragma once

namespace vantrel {

class AppContext;

void Register_Output_Screens(AppContext& ctx);

}  // namespace vantrel
