// Counting the positions of a run without a solution.
#include "model/assembled_positions.h"

#include <algorithm>

namespace vantrel {

int Run_Positions(const Model& m) { return std::clamp(m.N_Steps, 0, MaxStep) + 1; }

int Unassembled_Positions(const Model& m) {
    return static_cast<int>(std::count(m.Assembled.begin(), m.Assembled.begin() + Run_Positions(m), false));
}

std::string Unassembled_Text(const Model& m) {
    return std::to_string(Unassembled_Positions(m)) + " of the " + std::to_string(Run_Positions(m)) +
           " positions could not be assembled.";
}

}  // namespace vantrel
