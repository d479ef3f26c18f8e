// What the selection screens' boxes list: the catalogue functions offered for
// the results that exist, the vector functions of the polar plot, and the
// four components; and the component a slot's box names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"

namespace vantrel {

// Functions 1..19, 1..37 with dynamics results, 1..42 with balancing results.
// The spectrum is reached through its presets only.
std::vector<std::string> Load_Variables(const Model& m);

// The vector functions the polar plot can show, by the same flags.
std::vector<std::string> Load_Polar_Variables(const Model& m);

// "X", "Y", "Mag", "Ang": list position 2 is "Mag".
std::vector<std::string> Load_Components();

// The catalogue number of a function name (exact text), 0 for none.
int Find_Variable(std::string_view name);

// The Var_Component a component name stands for (0..3), -1 for any other text.
int Component_Index(std::string_view name);

// Var_Component(N) from a component name; any other text leaves it as it
// was. Throws RunError for a channel outside 0..4.
void Set_Component(Model& m, std::string_view name, int N);

}  // namespace vantrel
