// Complete shaking-force balance of the four-bar linkage by the Berkof-Lowen
// method: counterweights on the crank and the rocker that keep the total
// centre of mass fixed, and the pin forces and torques with them added.
#pragma once

#include <array>

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// From Mass, CG and Link: the mass-radius product (Counterweight) and the
// direction in the link's own frame (Bal_Ang, rad) of the counterweight that
// links 2 and 4 each need besides their own mass. A coupler of length 0 or
// a result beyond single range is reported under "Berkof_Setup"; false, with
// nothing changed.
bool Berkof_Setup(Model& m, Ui& ui);

// The counterweights the balancing screen starts from: radius half the link
// length, mass the needed product over that radius, both at full precision.
// A crank or rocker of length 0 is reported, with nothing changed.
bool Default_Counterweights(Model& m, Ui& ui);

// Adds counterweights of mass Masses(k) at radius Radii(k) and angle Bal_Ang(k)
// to links 2 and 4 of a crank-angle run whose Force and Torque hold the
// unbalanced solution, giving Force_Balcd and Torque_Balcd (and the
// counterweights' own share in Bal_Mass_Force, Bal_Mass_Torque). Other runs
// are refused with a message and change nothing. Otherwise the balancing
// before and the spectrum are withdrawn first (New_Results), and
// Balance_Done is set, and the balancing is the user's unsaved work, only
// when every position was solved; the linkage's centre-of-gravity motion and
// the matrix screen stay as the dynamics solution left them.
bool Berkof_Calc(Model& m, Ui& ui, Hooks& hooks, std::array<float, 5>& Masses, const std::array<float, 5>& Radii);

}  // namespace vantrel
