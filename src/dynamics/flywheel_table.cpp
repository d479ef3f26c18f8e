// The pulse table in the picture area's print layout: numbers with a leading
// blank (or "-") and a trailing blank, columns counted from 1 at the left.
#include "dynamics/flywheel_table.h"

#include <algorithm>
#include <cmath>

#include "kinematics/drives.h"
#include "kinematics/flywheel.h"
#include "base/number_text.h"
#include "model/assembled_positions.h"

namespace vantrel {

namespace {

// Lines printed one item after another; Tab(n) moves to print column n, on
// the next line when the line already reaches past it.
class PrintedLines {
public:
    explicit PrintedLines(std::vector<std::string>& lines) : lines_(lines) {}

    PrintedLines& text(const std::string& s) {
        current_ += s;
        return *this;
    }
    PrintedLines& number(double value) { return text(SignedNumberText(static_cast<float>(value)) + " "); }
    PrintedLines& tab(std::size_t column) {
        if (current_.size() > column - 1) endLine();
        current_.resize(column - 1, ' ');
        return *this;
    }
    void endLine() {
        lines_.push_back(current_);
        current_.clear();
    }
    void line(const std::string& s) { text(s).endLine(); }

private:
    std::vector<std::string>& lines_;
    std::string current_;
};

double lobe(const std::vector<double>& lobes, int k) {
    return static_cast<std::size_t>(k) <= lobes.size() ? lobes[k - 1] : 0.0;
}

// The crank angle each position of the run was solved at.
std::vector<double> Run_Crank_Angles(const Model& m) {
    const CrankSteps steps = Crank_Steps(m);
    std::vector<double> angles;
    for (int i = 0; i <= m.N_Steps; ++i) angles.push_back(steps.Solved(i));
    return angles;
}

void printLobes(PrintedLines& out, const FlywheelLobes& lobes) {
    if (lobes.FirstSign == 0) return;
    const bool positiveFirst = lobes.FirstSign > 0;
    out.line(positiveFirst ? " Order   Pos Area   Neg Area" : " Order   Neg Area   Pos Area");
    out.line(std::string(46, '-'));
    const auto& first = positiveFirst ? lobes.Positive : lobes.Negative;
    const auto& second = positiveFirst ? lobes.Negative : lobes.Positive;
    // Count is one more than the pulses found, so the last row may show zeros.
    const int rows = RoundToInt16((lobes.Count + 1) / 2.0);
    for (int k = 1; k <= rows; ++k) {
        out.text("   ").number(k);
        out.tab(8).number(FNRound(lobe(first, k), 1));
        out.tab(18).number(FNRound(lobe(second, k), 1));
        out.endLine();
    }
}

// The refusal of a run with positions that have no torque.
std::string Unassembled_Flywheel_Message(const Model& m) {
    return Unassembled_Text(m) + "\rThe flywheel table needs every position of the cycle: no pulses are calculated.";
}

}  // namespace

PulseTable Fly(Model& m, Ui& ui, float Fluct_Coef, TableView Crank_Torque) {
    PulseTable table;
    PrintedLines out(table.Lines);
    if (!Every_Position_Assembled(m)) {
        ui.MsgBox(Unassembled_Flywheel_Message(m), MsgStyle::Exclamation);
        return table;
    }
    try {
        const TorqueColumn torque(Crank_Torque, "I_Pointer", 0);
        const std::vector<double> angles = Run_Crank_Angles(m);
        const float mean = Crank_Mean(torque, 0, m.N_Steps, angles);
        const FlywheelLobes lobes = Flywheel(torque, 0, m.N_Steps, angles, mean);

        const std::string& torqueUnit = m.Unit_Label[9];
        for (const char* title : {"", " Areas of Crank Torque", " Pulses in Order over 1 cycle ", "",
                                  "    in Energy Units of :"})
            out.line(title);
        out.line("     " + torqueUnit + " - radians");
        out.line("");
        printLobes(out, lobes);
        out.line("");
        out.line("    Average Torque:");
        out.text("   ").number(FNRound(mean, 2)).text("  " + torqueUnit).endLine();

        for (int i = 0; i <= m.N_Steps; ++i) {
            const float smoothed = (m.Torque[i][0] - mean) * Fluct_Coef + mean;
            if (!std::isfinite(smoothed)) throw RunError(ErrorNumber::Overflow);
            m.Flywheel_Torque[i] = smoothed;
        }
        table.Completed = true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Fly");
    }
    return table;
}

}  // namespace vantrel
