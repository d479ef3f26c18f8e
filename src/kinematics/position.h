// Closed-form solution of the four-bar linkage at one position: angles,
// angular velocities and accelerations, the points A, B and P, transmission
// angle, velocity and torque ratios, and the centrodes.
#pragma once

#include "base/ui.h"
#include "model/model.h"

namespace vantrel {

enum class PositionOutcome {
    Solved,      // every result of the position written
    Unassembled, // the linkage cannot close there; Noconnect has cleared it
    Error,       // a run-time error was reported; the run must end
};

// Solves position i from Theta2, Omega2 and Alpha2 (Alpha2_Driven when the
// motion is imported). Answer carries the last reply to the cannot-connect
// question: 3 Abort, 4 Retry, 5 Ignore (no further questions).
PositionOutcome Calculate(Model& m, Ui& ui, int i, int& Answer);

// Marks position i as not assembled, clears its results, and asks whether to
// go on when a user is watching (the input screen, or an imported drive).
void Noconnect(Model& m, Ui& ui, float CrankAngle, int i, int Last_Column, int& Answer);

// The text of the cannot-connect question for a ground-link crank angle in radians.
std::string NoconnectText(float CrankAngle);

// Multiply columns From..To of Pos, Vel or Acc at position i by Factor (the cm/mm rule).
void Scale_Pos(Model& m, int i, float Factor, int From, int To);
void Scale_Vel(Model& m, int i, float Factor, int From, int To);
void Scale_Acc(Model& m, int i, float Factor, int From, int To);


}  // namespace vantrel
