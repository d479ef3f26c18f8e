// Counterweight and fluctuation boxes to and from the model.
#include "screens/data/counterweight_boxes.h"

#include <cmath>

#include "base/math.h"
#include "base/number_text.h"
#include "dynamics/balancing.h"
#include "model/units.h"

namespace vantrel {

namespace {

constexpr int MassLabel = 14, LengthLabel = 6;

// The name the screen gives the box of link k, for messages.
std::string Box_Name(CounterweightBox box, int k) {
    const char* names[] = {"Mass", "Radius", "MR Product"};
    return std::string(names[static_cast<int>(box)]) + " for Link " + std::to_string(k);
}

// Says why an edit is refused; returns false for the edit's result.
bool Refuse(Ui& ui) {
    ui.MsgBox("This value must be positive.  Please redo.", MsgStyle::Exclamation);
    return false;
}

// Whether a value the model keeps as a single is there once stored: finite,
// and zero only where zero is meant (a counterweight of no product).
bool Holds(double value, bool zeroMeant = false) {
    const float stored = float(value);
    return std::isfinite(stored) && (stored != 0 || zeroMeant);
}

// Whether the model can hold a counterweight and its box show its radius.
bool Counterweight_Holds(const Model& m, double mass, double radius) {
    const bool noProduct = mass * radius == 0;
    return Holds(mass, noProduct) && Holds(radius, noProduct) && Holds(radius * Length_Scale(m.Units), noProduct);
}

}  // namespace

CounterweightTexts Counterweight_Texts(const Model& m) {
    const double f = Length_Scale(m.Units);
    CounterweightTexts t;
    for (int k : {2, 4}) {
        t.Mass[k] = PlainFixedText(m.Bal_Mass[k], 3);
        t.Radius[k] = PlainFixedText(m.Bal_Radius[k] * f, 3);
        t.Product[k] = PlainFixedText(double(m.Bal_Mass[k]) * m.Bal_Radius[k] * f, 3);
    }
    return t;
}

std::string Needed_Product_Text(const Model& m, int k) {
    return PlainFixedText(m.Counterweight[k] * Length_Scale(m.Units), 3);
}

std::string Product_Unit(const Model& m) { return m.Unit_Label[MassLabel] + "-" + m.Unit_Label[LengthLabel]; }

bool Fill_Balance_Data(Model& m, Ui& ui) {
    if (!Berkof_Setup(m, ui)) return false;
    return m.Balance_Done || Default_Counterweights(m, ui);
}

bool Edit_Counterweight(Model& m, Ui& ui, int k, CounterweightBox box, const std::string& text) {
    const CounterweightTexts shown = Counterweight_Texts(m);
    const std::string& showing = box == CounterweightBox::Mass     ? shown.Mass[k]
                                 : box == CounterweightBox::Radius ? shown.Radius[k]
                                                                   : shown.Product[k];
    // The counterweight as the boxes show it, typed again: the model keeps its own.
    if (Box_Shows(text, showing)) return true;
    const double f = Length_Scale(m.Units);
    const std::optional<float> typed = Box_Number(ui, text, Box_Name(box, k), 0);
    if (!typed) return false;
    const double value = *typed;
    // A value typed too small for a single would be kept as no value at all.
    if (value == 0 && LeadingNumber(Without_Grouping(text)) != 0) return Refuse(ui);
    const double product = double(m.Bal_Mass[k]) * m.Bal_Radius[k];
    double mass = m.Bal_Mass[k], radius = m.Bal_Radius[k];
    switch (box) {
    case CounterweightBox::Mass:
        if (!(value > 0)) return Refuse(ui);
        mass = value;
        radius = product / value;
        break;
    case CounterweightBox::Radius:
        if (!(value > 0) || !Holds(value / f)) return Refuse(ui);
        radius = value / f;
        mass = product / radius;
        break;
    case CounterweightBox::Product:
        // A product may be zero: no counterweight.
        if (value < 0) return Refuse(ui);
        // A counterweight at the pivot has no radius to keep: it moves out to half the link.
        if (!(radius > 0)) radius = m.Link[k] / 2;
        mass = value / f / radius;
        break;
    }
    // A value that would leave the other infinite, or lose the product to a
    // zero, is beyond what the model can hold.
    if (!Counterweight_Holds(m, mass, radius)) return Refuse(ui);
    m.Bal_Mass[k] = float(mass);
    m.Bal_Radius[k] = float(radius);
    return true;
}

std::string Derived_Text(const Model& m, int k, CounterweightBox edited) {
    switch (edited) {
    case CounterweightBox::Mass: return PlainNumberText(float(m.Bal_Radius[k] * Length_Scale(m.Units)));
    case CounterweightBox::Radius: return PlainNumberText(m.Bal_Mass[k]);
    case CounterweightBox::Product: return Counterweight_Texts(m).Mass[k];
    }
    return {};
}

std::optional<float> Fluctuation_Entry(Ui& ui, const std::string& text) {
    // An empty box is a coefficient of 0, refused as any other outside (0, 1].
    const std::optional<float> value = Box_Number(ui, text, "Flywheel Coefficient of Fluctuation", 0);
    if (!value) return std::nullopt;
    if (*value > 0 && *value <= 1) return value;
    ui.MsgBox(" Coefficient of fluctuation must be between zero and one - Try .05 ", MsgStyle::OkOnly);
    return std::nullopt;
}

std::string Fluctuation_Text(float value) { return SignedNumberText(value); }

}  // namespace vantrel
