// The torque imported for link 4 holds one value for each position of the
// run it was imported for, positions 0..Torque_Steps, and applies to no run
// of another number of positions.
#pragma once

#include <string>

#include "model/model.h"

namespace vantrel {

// Whether the imported rows are one for each position of the run the model
// now has.
inline bool Torque_Rows_Fit_Run(const Model& m) { return m.Torque_Steps == m.N_Steps; }

// The first line of every message about rows that do not fit: "The torque
// imported for link 4 has 37 values, one for each position of the run it was
// imported for, and the linkage now runs through 73 positions."
std::string Torque_Rows_Text(const Model& m);

// As many values as the run has positions: "73 values".
std::string Run_Values_Text(const Model& m);

// The dynamics screen's check box with which the user imports a torque.
constexpr const char* Torque_Import_Box = "\"Import a Torque Function File to Apply to Link 4\"";

}  // namespace vantrel
