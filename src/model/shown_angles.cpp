// The global-frame angles of the results.
#include "model/shown_angles.h"

#include "base/math.h"
#include "base/run_error.h"

namespace vantrel {

namespace {

// One wrap of a stored angle: "abs" lifts a negative angle by a turn, "180"
// lowers one above 180 by a turn; angles of a turn or more stay as they are.
float WrapAngle(float degrees, const std::string& Angle_Mode) {
    if (Angle_Mode == "abs" && degrees < 0) return degrees + 360;
    if (Angle_Mode == "180" && degrees > 180) return degrees - 360;
    return degrees;
}

}  // namespace

float Shown_Link_Angle(const Model& m, double degreesOffGround) {
    return WrapAngle(Single(degreesOffGround + m.Theta1_Deg), m.Angle_Mode);
}

float Crank_Angle(const Model& m, int i) {
    if (i < 0 || i > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
    const float stored = m.Theta[i][0];
    return m.Assembled[i] ? stored : Shown_Link_Angle(m, stored);
}

}  // namespace vantrel
