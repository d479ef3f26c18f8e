// Grashof's law compares the shortest plus the longest link with the other
// two; the toggle angle follows from the law of cosines in triangle O2-A-O4.
#include "kinematics/grashof.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/math.h"
#include "base/number_text.h"

namespace vantrel {

void Grashof(Model& m, Hooks& hooks) {
    std::array<float, 4> sorted = {m.Link[1], m.Link[2], m.Link[3], m.Link[4]};
    std::sort(sorted.begin(), sorted.end());
    const float s = sorted[0], p = sorted[1], q = sorted[2], l = sorted[3];
    const float middleSum = p + q, extremeSum = s + l;

    std::string longText, shortText;
    if (middleSum > extremeSum) {
        m.Grashof_Code = "Y";
        const bool couplerShortest = s == m.Link[3];
        longText = couplerShortest ? "Grashof Double-Rocker" : "Linkage is Grashof";
        shortText = couplerShortest ? "Grashof Double-Rocker" : "Grashof";
    } else if (middleSum < extremeSum) {
        m.Grashof_Code = "N";
        longText = "Linkage is Non-Grashof";
        shortText = "Non-Grashof";
    } else {
        m.Grashof_Code = "SC";
        longText = "Special-Case Grashof Linkage";
        shortText = "Special Case";
    }
    // The three shorter links together cannot span the longest.
    if (s + p + q <= l) {
        m.Grashof_Code = "NL";
        longText = "Can't Connect";
        shortText = "No Linkage";
    }
    hooks.ShowGrashofClass(longText, shortText);
    hooks.ShowToggleFrame(m.Grashof_Code == "N");
}

std::optional<float> Toggle(Model& m, Ui& ui, Hooks& hooks) {
    try {
        const double L1 = m.Link[1], L2 = m.Link[2], L3 = m.Link[3], L4 = m.Link[4];
        if (L1 * L2 == 0) throw RunError(ErrorNumber::DivisionByZero);
        const double X = (L1 * L1 + L2 * L2 - L3 * L3 - L4 * L4) / (2 * L2 * L1);
        const double Y = L4 * L3 / (L1 * L2);
        // cos of the crank angle with coupler and rocker folded, and stretched.
        const double folded = X + Y, stretched = X - Y;
        const double toggle = std::fabs(folded) <= 1 ? FNArcCos(folded) : FNArcCos(stretched);
        const float degrees = static_cast<float>(toggle * Rad2Deg);
        hooks.ShowToggleAngle(FNRoundStr(degrees, 1));
        hooks.DisableTimeSteps();
        return degrees;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Toggle");
        return std::nullopt;
    }
}

void Classify_Linkage(Model& m, Ui& ui, Hooks& hooks) {
    Grashof(m, hooks);
    if (m.Grashof_Code == "N") Toggle(m, ui, hooks);
}

}  // namespace vantrel
