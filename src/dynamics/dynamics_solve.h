// What the dynamics screen's Solve does once it has read its boxes into the
// model: the force components, the solution of the run and the result flags.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Forms Fx3, Fy3, Fx4, Fy4 in the ground-link frame from Force_Mag and
// Force_Ang (typed in the global frame, so the ground angle comes off), then
// solves every position with the linkage's own masses and loads into Force
// and Torque. The solution before and the balanced and Fourier results built
// on it are withdrawn first (New_Results); Dynamics_Done is set, and the
// solution is the user's unsaved work, only when every position was solved.
// The imported link-4 torque leaves Ext_Torque(4) at 0 and the home status
// is refreshed either way. An imported torque without a value for each
// position of the run is refused (ImportedTorqueDoesNotFit, which tells the
// user), and nothing is solved or withdrawn.
bool Solve_Dynamics(Model& m, Ui& ui, Hooks& hooks);

}  // namespace vantrel
