// Flywheel energy lobes. An interval counts with the sign of the torque
// difference at its end; a lobe of one sign ends when an interval of the
// other sign begins, and its list then opens the next (still empty) lobe.
#include "kinematics/flywheel.h"

namespace vantrel {

namespace {

// The torque less its average at positions First..Last; entries below First stay 0.
template <class TorqueAt>
std::vector<float> Differences(TorqueAt torqueAt, int First, int Last, float Average) {
    if (First < 0 && First <= Last) throw MathError(ErrorNumber::SubscriptOutOfRange, "Flywheel");
    std::vector<float> difference(Last >= 0 ? Last + 1 : 0, 0.0f);
    for (int i = First; i <= Last; ++i) difference[i] = torqueAt(i) - Average;
    return difference;
}

FlywheelLobes Lobes(const std::vector<float>& difference, int First, int Last, float Step) {
    FlywheelLobes lobes;
    lobes.Positive.assign(1, 0.0f);
    lobes.Negative.assign(1, 0.0f);
    bool inPositive = false, inNegative = false;
    for (int i = First + 1; i <= Last; ++i) {
        const float area = (difference[i - 1] + difference[i]) / 2 * Step;
        if (difference[i] >= 0) {
            if (lobes.FirstSign == 0) lobes.FirstSign = 1;
            if (inNegative) lobes.Negative.push_back(0);
            inPositive = true;
            inNegative = false;
            lobes.Positive.back() += area;
        } else {
            if (lobes.FirstSign == 0) lobes.FirstSign = -1;
            if (inPositive) lobes.Positive.push_back(0);
            inNegative = true;
            inPositive = false;
            lobes.Negative.back() += area;
        }
    }
    lobes.Count = static_cast<int>(lobes.Positive.size() + lobes.Negative.size());
    return lobes;
}

}  // namespace

FlywheelLobes Flywheel(std::span<const float> T, int First, int Last, float Step, float Average) {
    auto torqueAt = [&](int i) {
        if (static_cast<std::size_t>(i) >= T.size()) throw MathError(ErrorNumber::SubscriptOutOfRange, "Flywheel");
        return T[i];
    };
    return Lobes(Differences(torqueAt, First, Last, Average), First, Last, Step);
}

FlywheelLobes Flywheel(TableView T, const std::string& Layout, int Column, int First, int Last, float Step,
                       float Average) {
    std::vector<float> difference(Last >= 0 ? Last + 1 : 0, 0.0f);
    if (Layout == "I_Pointer")
        difference = Differences([&](int i) { return T.at(i, Column, "Flywheel"); }, First, Last, Average);
    else if (Layout == "Pointer_I")
        difference = Differences([&](int i) { return T.at(Column, i, "Flywheel"); }, First, Last, Average);
    return Lobes(difference, First, Last, Step);
}

}  // namespace vantrel
