// Assembly of a synthesised linkage from its two dyads in position 1: W from
// O2 to the crank pin A, Z from A to the coupler point P, U from O4 to the
// rocker pin B, S from B to P.
#include "synthesis/assembly.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/angle_constants.h"
#include "base/math.h"
#include "base/number_text.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "model/units.h"
#include "kinematics/model_change.h"
#include "synthesis/cognates.h"

namespace vantrel {
namespace {

// The crank angles (global, degrees) of the precision positions.
struct CrankAngles {
    float first, second, last;
};

std::string ThetaLine(int position, float theta) {
    return " Theta2 at position " + std::to_string(position) + " in the global coord system is " +
           FNRoundStr(theta, 2) + " deg";
}

std::string Summary(const Model& m, bool twoPosition, const CrankAngles& crank) {
    const float factor = Length_Scale(m.Units);
    const std::string unit = " " + m.Unit_Label[6];
    const auto length = [&](float value) { return FNRoundStr(factor * value, m.Len_Decimals) + unit; };
    std::string text = " The resulting link lengths and coupler point location are:\r\r";
    text += "  L1 = " + length(m.L1) + " at an angle of " + FNRoundStr(m.Theta1_Deg, 2) + " deg\r";
    text += "  L2 = " + length(m.L2) + "\r";
    text += "  L3 = " + length(m.L3) + "\r";
    text += "  L4 = " + length(m.L4) + "\r\r";
    text += " The Precision (coupler) Point is at: " + length(m.Rpa) + " @ " + FNRoundStr(m.Delta3_Deg, 3) +
            " deg\r\r";
    text += ThetaLine(1, crank.first) + "\r";
    if (twoPosition) {
        text += ThetaLine(2, crank.last) + "\r\r";
    } else {
        text += ThetaLine(2, crank.second) + "\r";
        text += ThetaLine(3, crank.last) + "\r\r";
    }
    text += " These data have been transferred to the Input and Animate screens.\r\r";
    text += " Note that this synthesis procedure cannot predict which circuit (open \r";
    text += " or crossed) of the linkage is required to obtain the specified positions.\r";
    text += " You will have to try each circuit from the input sheet to find out.";
    return text;
}

// Links, coupler point and ground from the dyads; returns the crank's angle
// in position 1. Free pivots are placed with the coupler point of position 1
// at the origin.
float SetGeometry(Model& m, bool twoPosition) {
    float crankAngle = 0, rockerAngle = 0, couplerAngle = 0, pointAngle = 0;
    Cart_to_Polar(m.W1x, m.W1y, m.L2, crankAngle);
    Cart_to_Polar(m.U1x, m.U1y, m.L4, rockerAngle);
    Cart_to_Polar(m.Z1x - m.S1x, m.Z1y - m.S1y, m.L3, couplerAngle);
    Cart_to_Polar(m.Z1x, m.Z1y, m.Rpa, pointAngle);
    m.Delta3_Deg = pointAngle - couplerAngle;
    Deg_To_Rad_Str(m.Delta3_Deg, m.Delta3, m.Delta3_Str);

    if (twoPosition || !m.Specified_Pivots) {
        m.Synth_O2x = -(m.W1x + m.Z1x);
        m.Synth_O2y = -(m.W1y + m.Z1y);
        m.Synth_O4x = -(m.U1x + m.S1x);
        m.Synth_O4y = -(m.U1y + m.S1y);
    }
    m.O4x = m.Synth_O4x - m.Synth_O2x;
    m.O4y = m.Synth_O4y - m.Synth_O2y;
    Cart_to_Polar(m.O4x, m.O4y, m.L1, m.Theta1_Deg);
    m.Theta1_Rad = float(m.Theta1_Deg * Deg2Rad);
    m.O4x_Rot = m.L1;
    m.O4y_Rot = 0;
    m.Polar_Ground = true;
    return crankAngle;
}

// The crank's rotation to position 3 taken the way round that passes
// position 2: rotations held within a half turn may name the other way.
float ThroughPositionTwo(float beta2, float beta3) {
    if (beta2 > 0 && beta3 < beta2) return beta3 + 360;
    if (beta2 < 0 && beta3 > beta2) return beta3 - 360;
    return beta3;
}

// The crank turns from its angle in position 1 through the rotation to the
// last position; a negative rotation runs the range downwards.
CrankAngles SetCrankRange(Model& m, bool twoPosition, float thetaW) {
    const float rotation = twoPosition ? m.Beta2 : ThroughPositionTwo(m.Beta2, m.Beta3);
    const CrankAngles crank{thetaW, thetaW + m.Beta2, thetaW + rotation};
    // In hundredths of a degree, as the input screen shows the range and
    // reads it back, so that every later showing has the same texts.
    const auto hundredths = [](float degrees) { return float(FNRound(degrees, 2)); };
    m.Min_Theta_Deg = hundredths(std::min(crank.first, crank.last));
    m.Max_Theta_Deg = hundredths(std::max(crank.first, crank.last));
    // Three positions: the run visits positions 1 and 3 and the middle of the range.
    m.Delta_Theta_Deg = hundredths(std::abs(twoPosition ? rotation : rotation / 2));
    const float speed = std::abs(m.Omega2_Input);
    m.Omega2_Input = rotation < 0 ? -speed : speed;
    m.Omega2 = m.Omega2_Input;
    m.Min_Theta_Str = FNRoundStr(m.Min_Theta_Deg, 2);
    m.Max_Theta_Str = FNRoundStr(m.Max_Theta_Deg, 2);
    m.Delta_Theta_Str = FNRoundStr(m.Delta_Theta_Deg, 2);
    m.Min_Theta = float(m.Min_Theta_Deg * Deg2Rad);
    m.Max_Theta = float(m.Max_Theta_Deg * Deg2Rad);
    m.Delta_Theta = float(m.Delta_Theta_Deg * Deg2Rad);
    return crank;
}

// The first link with no length at the precision lengths are shown with
// ("L1" to "L4"), or nothing: such a linkage cannot be drawn or moved.
std::optional<std::string> LinkWithoutLength(const Model& m) {
    const float factor = Length_Scale(m.Units);
    const std::pair<const char*, float> links[] = {{"L1", m.L1}, {"L2", m.L2}, {"L3", m.L3}, {"L4", m.L4}};
    for (const auto& [name, length] : links)
        if (FNRound(double(factor) * length, m.Len_Decimals) == 0) return name;
    return std::nullopt;
}

}  // namespace

bool Assemblevtrl(Model& m, Ui& ui, Hooks& hooks) {
    try {
        // Built on a copy and stored whole, so that a linkage whose lengths or
        // summary cannot be written leaves the model's linkage as it was.
        auto built = std::make_unique<Model>(m);
        const bool twoPosition = built->Synth_Type == 1;
        const float thetaW = SetGeometry(*built, twoPosition);
        if (const auto link = LinkWithoutLength(*built)) {
            ui.MsgBox("Something is wrong - the synthesised linkage has a link of zero length (" + *link +
                          ") - check your data. The linkage is not changed.",
                      MsgStyle::Exclamation);
            return false;
        }
        const CrankAngles crank = SetCrankRange(*built, twoPosition, thetaW);
        const std::string summary = Summary(*built, twoPosition, crank);
        m = *built;
        Another_Linkage(m, ui, hooks, Origin::Work);
        hooks.PutCrankInputs(m);
        hooks.PutSynthesisOnInput(m);
        hooks.PutSynthesisLinkage(m);
        ui.MsgBox(summary, MsgStyle::OkOnly);
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Assemblevtrl");
        return false;
    }
}

}  // namespace vantrel
