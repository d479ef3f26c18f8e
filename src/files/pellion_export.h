// The five-bar model export (.plx): the current four-bar with its coupler
// point, handed to the geared five-bar program Pellion as one of its models.
#pragma once

#include <string>

#include "base/ui.h"
#include "model/model.h"

namespace vantrel {

// The coupler triangle seen from the rocker pin B: the distance B to the
// coupler point and the angle at B from line BA to it (radians, the sign of
// Delta3), from the current linkage.
struct CouplerFromB {
    float BP = 0;
    double AngleB = 0;
};
CouplerFromB CouplerPointFromB(const Model& m);

// The 68 items of the export for a calculated model.
std::string PellionText(const Model& m);

// Writes the export and confirms it; false, with any earlier file kept, when
// the write failed.
bool Write_Pellion(const Model& m, const std::string& path, Ui& ui);

}  // namespace vantrel
