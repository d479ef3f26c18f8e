// The balancing screen's counterweight boxes: mass, radius and mass-radius
// product of the counterweights on links 2 and 4, and the coefficient of
// fluctuation. The model holds the counterweights at full precision; the
// boxes show them in the units their labels name (radii and products x100 in
// the cm and x1000 in the mm system), and an edit goes back into the model
// keeping the link's product.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/ui.h"
#include "model/model.h"

namespace vantrel {

// Box texts by link number (2 and 4).
struct CounterweightTexts {
    std::array<std::string, 5> Mass, Radius, Product;
};

// The needed counterweights (Berkof_Setup) and, unless the linkage is
// balanced already, the default ones; a balanced linkage keeps the
// counterweights that produced its result. False after a reported error.
bool Fill_Balance_Data(Model& m, Ui& ui);

// What the boxes show for the model's counterweights.
CounterweightTexts Counterweight_Texts(const Model& m);

// The needed mass-radius product of link k as its label shows it.
std::string Needed_Product_Text(const Model& m, int k);

// The unit of a mass-radius product ("bl-in", "kg-cm", ...).
std::string Product_Unit(const Model& m);

enum class CounterweightBox { Mass, Radius, Product };

// An edit of link k's box: a mass or radius keeps the product and gives the
// other; a product gives a new mass at the radius. A text that is not a
// number by the number-box rule (an empty box reads 0), a mass or radius
// that is not positive, a negative product, or an entry that would leave a
// mass or radius (as stored or as its box shows it) infinite, or zero where
// the product is not, is refused with a message and changes nothing; the
// caller then shows `Refused_Text` and keeps the focus. A box typed back to
// the number it showed for the model's counterweight changes nothing.
// Returns whether the model took the edit.
bool Edit_Counterweight(Model& m, Ui& ui, int k, CounterweightBox box, const std::string& text);

inline constexpr const char* Refused_Text = "0.01";

// What the other box shows after an accepted edit of `edited`: after a mass
// the radius, after a radius the mass, both unrounded; after a product the
// mass to 3 decimals.
std::string Derived_Text(const Model& m, int k, CounterweightBox edited);

// A coefficient of fluctuation: accepted in 0 < v <= 1 as the single it is
// kept in; otherwise a message (naming the box for a text that is not a
// number) and nothing.
std::optional<float> Fluctuation_Entry(Ui& ui, const std::string& text);

// What the fluctuation box shows for a value (" .05").
std::string Fluctuation_Text(float value);

inline constexpr float Default_Fluctuation = 0.05f;

}  // namespace vantrel
