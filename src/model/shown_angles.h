// Angles as the results hold and show them: turned from the ground link into
// the global frame and wrapped by Angle_Mode.
#pragma once

#include "model/model.h"

namespace vantrel {

// A link angle in degrees off the ground link, as the results store it:
// turned by the ground angle Theta1_Deg and wrapped once by Angle_Mode.
float Shown_Link_Angle(const Model& m, double degreesOffGround);

// The crank angle of position i of a crank-angle run, as its table row, axis
// mark, polar step or step caption shows it. A position the linkage could
// not be assembled in keeps only its crank angle off the ground link: it is
// shown turned and wrapped as an assembled position's is, so that the angles
// run on across it. Throws RunError for a position outside the tables.
float Crank_Angle(const Model& m, int i);

}  // namespace vantrel
