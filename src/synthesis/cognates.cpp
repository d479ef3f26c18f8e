// The cognate table: seeding it from the current linkage, the Cayley
// construction of cognates 2 and 3, and loading a cognate into the model.
#include "synthesis/cognates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/math.h"
#include "base/number_text.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "synthesis/cognate_circuits.h"

namespace vantrel {
namespace {

using CognateRow = std::array<float, 7>;

CognateRow Row(float ground, float crank, float coupler, float rocker, float rpa, float angle) {
    return {0, ground, crank, coupler, rocker, rpa, angle};
}

// A cognate's coupler-point angle as the program shows angles, in (-180, 180]
// degrees: the triangle's angle negated may have come out a turn away, or
// as a negative zero.
CognateRow Shown_In_Usual_Range(CognateRow row) {
    double angle = std::remainder(double(row[6]), 2 * Pi) + 0.0;
    if (angle <= -Pi) angle += 2 * Pi;
    row[6] = float(angle);
    return row;
}

// The crank range becomes the swing of cognate n in whole hundredths of a
// degree, as the input screen shows the range and reads it back: the ends
// rounded inwards, then the end drawn in by the fewest hundredths that give
// equal steps of whole hundredths, no longer than those of the seeded range.
void RunOverTheSwing(Model& m, int n) {
    const CrankSpan& swing = m.Cognate_Range[n];
    const int from = int(std::ceil(swing.Min_Deg * 100)), to = int(std::floor(swing.Max_Deg * 100));
    const float seededStep = std::abs(m.Cognate_Range[1].Step_Deg) * 100;
    const int fewest = seededStep > 0 ? std::max(1, int(std::ceil((to - from) / seededStep))) : 36;
    for (int span = to - from; span > 0; --span) {
        for (int steps = fewest; steps <= 2 * fewest; ++steps) {
            if (span % steps == 0) {
                Store_Crank_Range(m, float(from) / 100, float(from + span) / 100, float(span / steps) / 100,
                                  m.Omega2_Input);
                return;
            }
        }
    }
}

}  // namespace

// Cognate 1 has the coupler triangle A, B, P with AB = L3, AP = Rpa and the
// angle delta at A. Cognate 2 turns about O2 and the third pivot O6, cognate 3
// about O4 and O6; their links are cognate 1's scaled by Rpa/L3 and BP/L3.
// Each is driven by the shorter of its two fixed-pivot links. The diagram
// rows measure the coupler point's angle at the pin where the Cayley diagram
// has it; a row driven from the coupler's other pin measures it the other way
// round, so its angle is the triangle's angle negated.
std::optional<CognateForms> Cayley(Ui& ui, CognateTable& cognate, CognateTable& diagram) {
    try {
        for (int row = 2; row <= 3; ++row)
            for (int col = 1; col <= 6; ++col) cognate[row][col] = 0;
        const float L1 = cognate[1][1], L2 = cognate[1][2], L3 = cognate[1][3], L4 = cognate[1][4];
        const float Rpa = cognate[1][5], delta = cognate[1][6];
        for (int col = 1; col <= 6; ++col) diagram[1][col] = cognate[1][col];

        float BP = 0;
        CosineLaw_Angle(ui, L3, Rpa, delta, BP);
        float a2 = 0, a4 = 0, b2 = 0, b4 = 0;
        if (L3 != 0) {
            a2 = Rpa * L2 / L3;
            a4 = Rpa * L4 / L3;
            b2 = BP * L2 / L3;
            b4 = BP * L4 / L3;
        }
        float magnitude = 0, angleAtB = 0;
        Cart_to_Polar(L3 - Rpa * std::cos(delta), Rpa * std::sin(delta), magnitude, angleAtB);
        const float betaB = float(angleAtB * Deg2Rad);
        const float gamma = float(Pi - (delta + betaB));
        const float driven = L2 + L3 + L4;
        if (driven == 0) throw RunError(ErrorNumber::DivisionByZero);
        const float k = L1 / driven;
        const float D26 = (a2 + Rpa + a4) * k;
        const float D46 = (b4 + BP + b2) * k;

        CognateForms forms;
        diagram[2] = Row(D26, a4, a2, Rpa, b2, gamma);
        forms.cognate2CrankAtO6 = a4 < Rpa;
        cognate[2] = Shown_In_Usual_Range(forms.cognate2CrankAtO6 ? diagram[2] : Row(D26, Rpa, a2, a4, L2, -delta));
        diagram[3] = Row(D46, BP, b4, b2, L4, betaB);
        forms.cognate3CrankAtO4 = BP < b2;
        cognate[3] = Shown_In_Usual_Range(forms.cognate3CrankAtO4 ? diagram[3] : Row(D46, b2, b4, BP, a4, -gamma));
        return forms;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Cayley");
        return std::nullopt;
    }
}

void SeedCognate(Model& m, Ui& ui, Hooks& hooks) {
    try {
        m.Cognate[1] = Row(m.L1, m.L2, m.L3, m.L4, m.Rpa, m.Delta3);
        m.Delta3_Deg = float(m.Delta3 * Rad2Deg);
        m.Delta3_Str = SignedNumberText(float(FNRound(m.Delta3_Deg, 1)));
        m.Current_Cognate = 1;
        m.Is_Cognate = false;
        m.Cognate_Range[1] = {m.Min_Theta_Deg, m.Max_Theta_Deg, m.Delta_Theta_Deg};
        m.Cognate_Swings = {};
        if (const auto forms = Cayley(ui, m.Cognate, m.Cognate_Pts)) {
            const CognateTracing tracing = Trace_Cognates(m, *forms);
            m.Cognate_Circuit = tracing.circuit;
            m.Cognate_Swings = tracing.swings;
            for (int row = 2; row <= 3; ++row) m.Cognate_Range[row] = tracing.swing[row];
        }
        hooks.CheckCognateMenu(m.Current_Cognate);
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "SeedCognate");
    }
}

bool GetCognates(Model& m, Ui& ui, int n) {
    try {
        if (n < 1 || n > 3) throw RunError(ErrorNumber::SubscriptOutOfRange);
        const int current = m.Current_Cognate;
        const bool leavingASwing = current >= 1 && current <= 3 && m.Cognate_Swings[current];
        const CognateRow& row = m.Cognate[n];
        m.L1 = row[1];
        m.L2 = row[2];
        m.L3 = row[3];
        m.L4 = row[4];
        const double ground = m.Theta1_Deg * Deg2Rad;
        m.O4x = float(m.L1 * std::cos(ground));
        m.O4y = float(m.L1 * std::sin(ground));
        m.O4x_Rot = m.L1;
        m.O4y_Rot = 0;
        m.Rpa = row[5];
        m.Delta3 = row[6];
        m.Delta3_Deg = float(m.Delta3 * Rad2Deg);
        m.Delta3_Str = FNRoundStr(m.Delta3_Deg, 1);
        m.Assembly_Mode = m.Cognate_Circuit[n];
        Set_Assembly(m.Assembly_Mode, m.Branch_Sign, m.Assembly_Str);
        LoadLinkArray(m);
        m.Current_Cognate = n;
        m.Is_Cognate = n != 1;
        if (m.Cognate_Swings[n]) {
            RunOverTheSwing(m, n);
        } else if (leavingASwing) {
            const CrankSpan& seeded = m.Cognate_Range[1];
            Store_Crank_Range(m, seeded.Min_Deg, seeded.Max_Deg, seeded.Step_Deg, m.Omega2_Input);
        }
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "GetCognates");
        return false;
    }
}

std::string Cognate_Swing_Notice(const Model& m) {
    const int n = m.Current_Cognate;
    if (n < 1 || n > 3 || !m.Cognate_Swings[n]) return {};
    return "Cognate " + std::to_string(n) +
           " is a Grashof double-rocker. On its circuit it traces the coupler curve of the original linkage "
           "only while its crank swings from " +
           PlainNumberText(m.Min_Theta_Deg) + " to " + PlainNumberText(m.Max_Theta_Deg) +
           " deg, which is only part of that curve; on the swing back it traces another curve. "
           "Its crank range has been set to that swing.";
}

}  // namespace vantrel
