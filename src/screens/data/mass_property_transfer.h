// The dynamics screen's boxes and the model's mass properties and loads: the
// texts the boxes show, and the reading of what the user typed back into the
// model. Lengths are shown x100 in the cm and x1000 in the mm system, angles
// to centres of gravity in degrees.
#pragma once

#include <string>

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// What the boxes show for the model's stored values.
MassPropBoxTexts Mass_Property_Texts(const Model& m);

// Reads every box by the number-box rule (an empty box is 0, but the
// friction box's), and only then stores them all, so a box that cannot be
// stored leaves the model as it was. A text that is not a number is refused
// with a message naming the box; other faults are reported under `label`.
// Returns false after either.
bool Store_Mass_Properties(Model& m, Ui& ui, const MassPropBoxTexts& texts, const std::string& label);

// A row of the dynamics screen's boxes; each has a box per link.
enum class MassPropRow { Mass, Inertia, DistCG, AngCG, MagForce, AngForce, DistP, AngP, Torque, Frict };

// What a box committed on its own did to the model.
enum class BoxStored { Refused, Unchanged, Changed };

// Stores one box's text, read as Solve reads it, into the value of `row` for
// link `link`; every other value stays exactly as the model holds it, not as
// its box rounds it. A refused text leaves the model as it was, with the
// message Solve gives.
BoxStored Store_Mass_Property(Model& m, Ui& ui, MassPropRow row, int link, const std::string& text);

}  // namespace vantrel
