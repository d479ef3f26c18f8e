// The flywheel pulse table of the balancing screen: the crank torque's
// pulses above and below its mean, as lines of text for the screen's picture
// area, and the flywheel-smoothed driving torque.
#pragma once

#include <string>
#include <vector>

#include "base/ui.h"
#include "base/math.h"
#include "model/model.h"

namespace vantrel {

struct PulseTable {
    std::vector<std::string> Lines;  // as printed, one entry per line
    bool Completed = false;          // false after a reported run-time error
};

// From column 0 of Crank_Torque (the balancing screen passes Torque_Balcd)
// over the positions 0..N_Steps of a crank-angle run: its mean over the
// crank angle the run covers, the energy of each pulse in order of
// occurrence (each interval over the crank angle it spans, split where the
// torque crosses the mean), and Flywheel_Torque, the
// unbalanced driving torque Torque(i, 0) with its fluctuation about that mean
// scaled by Fluct_Coef; the balancing it follows has withdrawn the spectrum
// that may have been taken of the torque before (New_Results). A run-time error
// is reported under "Fly" and ends the table where it stands. A run with
// positions the linkage could not be assembled in, which have no torque, is
// refused with its message: no lines, and Flywheel_Torque is not written
// (the plots and tables show none for such a run).
PulseTable Fly(Model& m, Ui& ui, float Fluct_Coef, TableView Crank_Torque);

}  // namespace vantrel
