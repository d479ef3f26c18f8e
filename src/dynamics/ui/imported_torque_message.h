// What the user is told of a torque imported for link 4 that does not fit
// the run: the message names the dynamics screen's check box with which the
// user ticked it, and says what to do there.
#pragma once

#include <string>

#include "model/hooks.h"

namespace vantrel {

// The check box's caption as the dynamics screen shows it.
constexpr const char* Torque_Import_Caption = "Import a Torque Function File to Apply to Link 4";

// "The torque imported for link 4 has 37 values, one for each position of
// the run it was imported for, and the linkage now runs through 73
// positions." and what became of it: withdrawn, or refused by Solve.
std::string Imported_Torque_Message(TorqueFate fate, int values, int positions);

}  // namespace vantrel
