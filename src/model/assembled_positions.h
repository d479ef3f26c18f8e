// The positions of a run the linkage could not be assembled in. Such a
// position has no result: plots and tables pass over it, and whatever is
// made from the whole cycle (a spectrum, flywheel pulses) needs none of them.
#pragma once

#include <string>

#include "model/model.h"

namespace vantrel {

// How many positions the run has: 0..N_Steps, within the result tables.
int Run_Positions(const Model& m);

// How many of the positions 0..N_Steps the linkage could not be assembled in.
int Unassembled_Positions(const Model& m);

// Whether the linkage was assembled at every position 0..N_Steps.
inline bool Every_Position_Assembled(const Model& m) { return Unassembled_Positions(m) == 0; }

// The first line of every message about them: "4 of the 25 positions could
// not be assembled."
std::string Unassembled_Text(const Model& m);

}  // namespace vantrel
