// Leaving the input or the animation screen for the next one (Next, and the
// animation screen's Back): what the two screens do alike with the design.
#pragma once

#include <string>

#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// A design edited on the screen gets the next design number, once (a 16-bit
// number, as the model file holds it: past 32767 an overflow), and the
// figure's title shown there (`figure`) becomes the description unless it
// is empty or "Figure".
void Leave_Design(Model& m, Hooks& hooks, const std::string& figure);

}  // namespace vantrel
