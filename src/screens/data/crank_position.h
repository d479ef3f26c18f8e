// The position of a calculated crank-angle run nearest to a crank angle the
// user types, for the input screen's start-angle box.
#pragma once

#include "model/model.h"

namespace vantrel {

// The angle is first brought into the run's turn, [Min, Min + 360) for a
// crank turning up from Min (or (Max - 360, Max] for one turning down from
// Max); the index is the nearest whole number of steps from the start,
// kept within 0..N_Steps. An angle beyond the run's range picks the end
// nearer to it round the turn.
int Nearest_Crank_Position(const Model& m, float angleDeg);

}  // namespace vantrel
