// Small operations on the linkage block that every writer of the geometry and
// every drive relies on: the Link copy, the circuit, and clearing old results.
#pragma once

#include <string>

#include "model/model.h"

namespace vantrel {

// Copies the scalar geometry into Link: 0 Rpa, 1..4 L1..L4, 5, 6 O4,
// 7, 8 O4 turned into the ground-link frame.
void LoadLinkArray(Model& m);

// Whether crank and rocker, and coupler and ground, are exactly equal: a
// parallelogram, which has no distinct cognates.
bool IsParallelogram(const Model& m);

// Mode 1 (open) gives sign -1 and "Open", mode 2 (crossed) +1 and "Crossed";
// any other mode leaves both as they were.
void Set_Assembly(int mode, int& sign, std::string& name);

// Zeroes the kinematic results of positions 0..N_Steps and forgets the arm
// angle. An imported link-4 torque stays: whether it applies to the run
// about to be laid is the run's to say (New_Run_Positions). Throws
// RunError(SubscriptOutOfRange), changing nothing, when N_Steps exceeds MaxStep.
void Clear_Arrays(Model& m);

}  // namespace vantrel
