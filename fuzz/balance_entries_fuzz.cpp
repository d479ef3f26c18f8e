// Feeds arbitrary box texts to the balancing screen's entries: the mass,
// radius and mass-radius product of a counterweight, and the coefficient of
// fluctuation. The first byte picks the entry, the link, the unit system and
// whether the counterweight sits at its pivot. A refused entry leaves the
// counterweights as they were, with a message; an accepted one that reads as
// what its box showed leaves them exactly as they were; any other accepted
// one stores a finite counterweight with a positive radius (and a positive
// mass unless the product is 0), and a coefficient in 0 < v <= 1.
#include <cstdint>
#include <memory>
#include <string>

#include "base/number_text.h"
#include "fuzz_support.h"
#include "model/units.h"
#include "screens/data/counterweight_boxes.h"

namespace {

using namespace vantrel;
using namespace vantrel::fuzz;

constexpr CounterweightBox Boxes[] = {CounterweightBox::Mass, CounterweightBox::Radius, CounterweightBox::Product};

void FuzzFluctuation(const std::string& text) {
    SilentUi ui;
    if (const auto value = Fluctuation_Entry(ui, text)) Require(*value > 0 && *value <= 1);
    else Require(ui.messages > 0);
}

void FuzzCounterweight(std::uint8_t setup, const std::string& text) {
    // The entries read the unit system, the links and the counterweights, all
    // set here, and write only the counterweights: one model serves every run.
    static const std::unique_ptr<Model> model = std::make_unique<Model>(StartModel());
    Model& m = *model;
    // Bits 3-5 only: bit 7 stays the pivot's alone.
    Select_Unit_System(m, 1 + ((setup >> 3) & 7) % 5);
    const int k = setup & 4 ? 4 : 2;
    m.Bal_Mass = StartModel().Bal_Mass;
    m.Bal_Radius = StartModel().Bal_Radius;
    m.Bal_Mass[k] = 1.5f;
    m.Bal_Radius[k] = setup & 128 ? 0.0f : 2.0f;
    const CounterweightBox box = Boxes[setup & 3];
    const auto massBefore = m.Bal_Mass, radiusBefore = m.Bal_Radius;
    const CounterweightTexts shown = Counterweight_Texts(m);
    const std::string& showing = box == CounterweightBox::Mass     ? shown.Mass[k]
                                 : box == CounterweightBox::Radius ? shown.Radius[k]
                                                                   : shown.Product[k];
    SilentUi ui;
    const bool accepted = Edit_Counterweight(m, ui, k, box, text);
    const bool unchanged = m.Bal_Mass == massBefore && m.Bal_Radius == radiusBefore;
    if (!accepted || Box_Shows(text, showing)) {
        Require(unchanged && (accepted || ui.messages > 0));
        return;
    }
    const float mass = m.Bal_Mass[k], radius = m.Bal_Radius[k];
    Require(Finite(mass) && Finite(radius) && mass >= 0 && radius >= 0);
    Require(box == CounterweightBox::Mass ? mass > 0 : radius > 0);
    Derived_Text(m, k, box);
    Counterweight_Texts(m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text = TextAfterSelector(data, size);
    if ((data[0] & 3) == 3) FuzzFluctuation(text);
    else FuzzCounterweight(data[0], text);
    return 0;
}
