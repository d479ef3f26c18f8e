// What the messages about an imported torque say of its rows.
#include "model/imported_torque.h"

namespace vantrel {

namespace {

// Positions 0..lastPosition counted, with the noun in the number it takes.
std::string Count(int lastPosition, const std::string& noun) {
    const int count = lastPosition + 1;
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

std::string Torque_Rows_Text(const Model& m) {
    return "The torque imported for link 4 has " + Count(m.Torque_Steps, "value") +
           ", one for each position of the run it was imported for, and the linkage now runs through " +
           Count(m.N_Steps, "position") + ".";
}

std::string Run_Values_Text(const Model& m) { return Count(m.N_Steps, "value"); }

}  // namespace vantrel
