// The crank range in its three forms and its passage to and from the input
// screen's boxes.
#include "model/crank_range.h"

#include <cmath>
#include <limits>

#include "base/run_error.h"
#include "base/angle_constants.h"
#include "base/number_text.h"
#include "model/table.h"

namespace vantrel {

namespace {

// The product is narrowed back to float, the type of every radian field the model holds.
float ToRadians(float degrees) { return static_cast<float>(degrees * Deg2Rad); }

}  // namespace

std::optional<int> Run_Step_Count(double quotient) {
    // This rounds half up, so a quotient of 35.6 gives floor(36.1) = 36. A slightly negative
    // quotient such as -0.4 gives floor(0.1) = 0, which is accepted as zero steps.
    const double count = std::floor(quotient + 0.5);
    // The test is negated so that a NaN quotient, for which every comparison is false, is refused
    // along with counts outside 0..MaxStep.
    if (!(count >= 0 && count <= MaxStep)) return std::nullopt;
    return static_cast<int>(count);
}

void Deg_To_Rad_Str(float degrees, float& radians, std::string& text) {
    radians = ToRadians(degrees);
    text = SignedNumberText(degrees);
}

void Set_Crank_Range(Model& m, const std::string& minText, const std::string& maxText,
                     const std::string& stepText) {
    // The texts are kept exactly as given. The degrees are read from them, and the radians come
    // from those degrees, so all three forms agree. N_Steps is left untouched.
    m.Min_Theta_Str = minText;
    m.Max_Theta_Str = maxText;
    m.Delta_Theta_Str = stepText;
    m.Min_Theta_Deg = Typed_Single(minText);
    m.Max_Theta_Deg = Typed_Single(maxText);
    m.Delta_Theta_Deg = Typed_Single(stepText);
    m.Min_Theta = ToRadians(m.Min_Theta_Deg);
    m.Max_Theta = ToRadians(m.Max_Theta_Deg);
    m.Delta_Theta = ToRadians(m.Delta_Theta_Deg);
}

void Store_Crank_Range(Model& m, float minDeg, float maxDeg, float stepDeg, float omega) {
    m.Min_Theta_Deg = minDeg;
    m.Max_Theta_Deg = maxDeg;
    m.Delta_Theta_Deg = stepDeg;
    m.Omega2_Input = omega;
    m.Min_Theta_Str = SignedNumberText(minDeg);
    m.Max_Theta_Str = SignedNumberText(maxDeg);
    m.Delta_Theta_Str = SignedNumberText(stepDeg);
    m.Min_Theta = ToRadians(minDeg);
    m.Max_Theta = ToRadians(maxDeg);
    m.Delta_Theta = ToRadians(stepDeg);
}

// A speed of exactly 0 counts as turning down, so the run starts from Max_Theta_Deg.
float Run_Start_Deg(const Model& m) { return m.Omega2_Input <= 0 ? m.Max_Theta_Deg : m.Min_Theta_Deg; }

std::array<std::string, 4> Crank_Input_Texts(const Model& m) {
    // Each range text is read back as a number and written plainly, so a stored " 45" shows as
    // "45".
    return {PlainNumberText(Typed_Single(m.Min_Theta_Str)), PlainNumberText(Typed_Single(m.Max_Theta_Str)),
            PlainNumberText(Typed_Single(m.Delta_Theta_Str)), PlainNumberText(m.Omega2_Input)};
}

void Read_Crank_Inputs(Model& m, const std::array<std::string, 4>& boxes) {
    const float minDeg = Typed_Single(boxes[0]), maxDeg = Typed_Single(boxes[1]), stepDeg = Typed_Single(boxes[2]);
    const float omega = Typed_Single(boxes[3]);
    const float minRad = ToRadians(minDeg), maxRad = ToRadians(maxDeg), stepRad = ToRadians(stepDeg);
    // The zero test is made on the converted radians, the divisor in the next step.
    if (stepRad == 0) throw RunError(ErrorNumber::DivisionByZero);
    // The result arrays hold 0..MaxStep steps: a reversed range or a finer step is refused.
    const std::optional<int> steps = Run_Step_Count((maxRad - minRad) / stepRad);
    if (!steps) throw RunError(ErrorNumber::Overflow);

    // The store comes only after both checks, so a throw leaves the model as it was. The stored
    // texts are rewritten as signed number text rather than kept as typed.
    Store_Crank_Range(m, minDeg, maxDeg, stepDeg, omega);
    m.N_Steps = *steps;
    m.Alpha2 = 0;
}

}  // namespace vantrel
