// The torque imported for link 4 holds one value for each position of the
// run it was imported for, positions 0..Torque_Steps, and applies to any run
// of as many positions and to no other.
#pragma once

#include "model/model.h"

namespace vantrel {

// The last position of the model's run: N_Steps, and position 0 alone for
// one position, whatever range the model still holds.
inline int Run_Last_Position(const Model& m) { return m.Calc_Type == 1 ? 0 : m.N_Steps; }

// Whether the imported rows are one for each position of the model's run.
inline bool Torque_Rows_Fit_Run(const Model& m) { return m.Torque_Steps == Run_Last_Position(m); }

}  // namespace vantrel
