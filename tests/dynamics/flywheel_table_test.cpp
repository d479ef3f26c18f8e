// The flywheel pulse table as the picture area shows it, worked out by hand
// from the trapezoid rule, and the flywheel-smoothed torque.
#include "dynamics/flywheel_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dynamics/dynamics_solve.h"
#include "dynamics_fixture.h"
#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "model/initialize.h"
#include "model/linkage.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

const std::string Hyphens(46, '-');
// Rows print the order after three blanks, the first area from column 8 and
// the second from column 18, each number with its sign place and a blank after.

class FlywheelTable : public ::testing::Test {
protected:
    // A crank-torque table of the given values, of a crank-angle run from 0
    // in steps of 1 rad.
    void SetTorque(const std::vector<float>& values) {
        m->Calc_Type = 3;
        m->Omega2_Input = 10;
        m->N_Steps = static_cast<int>(values.size()) - 1;
        m->Min_Theta = 0;
        m->Max_Theta = static_cast<float>(m->N_Steps);
        m->Delta_Theta = 1;
        for (std::size_t i = 0; i < values.size(); ++i) crank->at(i)[0] = values[i];
    }
    std::vector<std::string> Titles() const {
        return {"", " Areas of Crank Torque", " Pulses in Order over 1 cycle ", "", "    in Energy Units of :",
                "     lb-in - radians", ""};
    }
    std::vector<std::string> Lines(std::vector<std::string> titles, const std::vector<std::string>& table,
                                   const std::string& mean) const {
        titles.insert(titles.end(), table.begin(), table.end());
        titles.insert(titles.end(), {"", "    Average Torque:", "   " + mean + "  lb-in"});
        return titles;
    }

    void SetUp() override {
        m->Unit_Label[9] = "lb-in";
        m->Assembled.fill(true);  // solved at every position
    }
    std::unique_ptr<Model> m = std::make_unique<Model>();
    std::unique_ptr<PerPosition<4>> crank = std::make_unique<PerPosition<4>>();
    ScriptedUi ui;
};

// The trapezoids give 3 + 4 + 3 + 1 + 0 + 1 = 12 over 6 rad: mean 2.
// Differences from it: 0, 2, 2, 0, -2, -2, 0. The intervals give +1, +2, +1
// (positive pulse 4), then -1, -2, -1 (negative pulse -4; the last ends at 0
// but lies below the mean), and the positive column has opened its second
// pulse.
TEST_F(FlywheelTable, PulsesAreListedInOrderWithTheMeanTorque) {
    SetTorque({2, 4, 4, 2, 0, 0, 2});
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_TRUE(table.Completed);
    EXPECT_EQ(table.Lines, Lines(Titles(),
                                 {" Order   Pos Area   Neg Area", Hyphens, "    1   4        -4 ", "    2   0         0 "},
                                 " 2 "));
    EXPECT_TRUE(ui.messages.empty());
}

// About the mean 0 (trapezoids -1 - 1 + 1 + 1) the intervals give -1, -1
// and then +1, +1: one negative pulse -2, one positive pulse 2.
TEST_F(FlywheelTable, ARunStartingBelowTheMeanListsTheNegativePulsesFirst) {
    SetTorque({0, -2, 0, 2, 0});
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_EQ(table.Lines, Lines(Titles(),
                                 {" Order   Neg Area   Pos Area", Hyphens, "    1  -2         2 ", "    2   0         0 "},
                                 " 0 "));
}

// The same torque, the crank turning backwards: the run goes down from the
// top of the range, and the areas are the same.
TEST_F(FlywheelTable, ACrankTurningBackwardsHasTheSamePulses) {
    SetTorque({0, -2, 0, 2, 0});
    m->Omega2_Input = -10;
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_EQ(table.Lines, Lines(Titles(),
                                 {" Order   Neg Area   Pos Area", Hyphens, "    1  -2         2 ", "    2   0         0 "},
                                 " 0 "));
}

// A range of 0 to 2.5 rad in steps of 1 holds four positions, the last at
// 2.5: T = 2 theta has the mean 2.5 and the pulses -1.5625 and 1.5625, each
// a triangle of base 1.25 and height 2.5.
TEST_F(FlywheelTable, TheLastIntervalOfARangeThatIsNotAWholeNumberOfStepsCountsByItsWidth) {
    SetTorque({0, 2, 4, 5});
    m->Max_Theta = 2.5f;
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_EQ(table.Lines, Lines(Titles(),
                                 {" Order   Neg Area   Pos Area", Hyphens, "    1  -1.6       1.6 ", "    2   0         0 "},
                                 " 2.5 "));
}

TEST_F(FlywheelTable, AConstantTorqueGivesTwoRowsOfZeroPulses) {
    SetTorque({3.5f, 3.5f, 3.5f, 3.5f});
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_EQ(table.Lines, Lines(Titles(),
                                 {" Order   Pos Area   Neg Area", Hyphens, "    1   0         0 ", "    2   0         0 "},
                                 " 3.5 "));
}

TEST_F(FlywheelTable, ARunOfOnePositionHasNoPulses) {
    SetTorque({-1.234f});
    EXPECT_EQ(Fly(*m, ui, 0.05f, *crank).Lines, Lines(Titles(), {}, "-1.23 "));
}

TEST_F(FlywheelTable, EveryPulseIsListedHoweverMany) {
    std::vector<float> torque;
    for (int i = 0; i < 48; ++i) torque.push_back(i % 4 < 2 ? 1.0f : -1.0f);
    SetTorque(torque);
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_TRUE(table.Completed);
    EXPECT_TRUE(ui.messages.empty());
    // 12 positive and 12 negative pulses: rows 1 to 12, then the empty 13th.
    EXPECT_EQ(table.Lines.size(), Titles().size() + 2 + 13 + 3);
}

// The smoothed torque keeps the mean of the analysed table and scales the
// unbalanced torque's fluctuation about it.
TEST_F(FlywheelTable, TheFlywheelScalesTheUnbalancedTorquesFluctuation) {
    SetTorque({1, 3, 5});
    m->Torque[0][0] = 2;
    m->Torque[1][0] = 7;
    m->Torque[2][0] = -1;
    Fly(*m, ui, 0.25f, *crank);
    EXPECT_FLOAT_EQ(m->Flywheel_Torque[0], 3 + (2 - 3) * 0.25f);
    EXPECT_FLOAT_EQ(m->Flywheel_Torque[1], 3 + (7 - 3) * 0.25f);
    EXPECT_FLOAT_EQ(m->Flywheel_Torque[2], 3 + (-1 - 3) * 0.25f);
    Fly(*m, ui, 1, *crank);
    EXPECT_FLOAT_EQ(m->Flywheel_Torque[1], 7);
    Fly(*m, ui, 0, *crank);
    EXPECT_FLOAT_EQ(m->Flywheel_Torque[1], 3);
}

TEST_F(FlywheelTable, ARunBeyondTheTableIsReportedUnderFly) {
    m->N_Steps = MaxStep + 1;
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_FALSE(table.Completed);
    EXPECT_NE(ui.lastText().find("has occurred in Fly"), std::string::npos);
}

// The table as printed: the pulse areas and the mean, read back as numbers.
struct PrintedTable {
    std::vector<double> positive, negative;
    double mean = 0;
};

PrintedTable ReadBack(const std::vector<std::string>& lines) {
    PrintedTable table;
    bool positiveFirst = true, inRows = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        if (line.find("Order") != std::string::npos) positiveFirst = line.find("Pos Area") < line.find("Neg Area");
        if (line == Hyphens) {
            inRows = true;
        } else if (line.empty()) {
            inRows = false;
        } else if (inRows) {
            std::istringstream row(line);
            double order = 0, first = 0, second = 0;
            row >> order >> first >> second;
            table.positive.push_back(positiveFirst ? first : second);
            table.negative.push_back(positiveFirst ? second : first);
        }
        if (line == "    Average Torque:") table.mean = std::stod(lines.at(k + 1));
    }
    return table;
}

// A linkage without loads turning at constant speed: the driving torque's
// work over a stretch of crank angle is the gain in kinetic energy, worked
// out here from the reference solver's motion of the centres of gravity.
// Over whole turns it is 0, so the mean is 0 and the pulses cancel; over any
// other range the mean is that gain over the angle.
class FlywheelEnergy : public ::testing::Test {
protected:
    ReferenceLinkage link = Scenario{}.link;

    std::vector<std::string> Table(const std::array<std::string, 4>& range) {
        Initialize(*m, hooks, ui);
        m->L1 = static_cast<float>(link.L1), m->L2 = static_cast<float>(link.L2);
        m->L3 = static_cast<float>(link.L3), m->L4 = static_cast<float>(link.L4);
        m->Rpa = static_cast<float>(link.Rpa), m->Delta3 = static_cast<float>(link.Delta3);
        m->Theta1_Deg = m->Theta1_Rad = 0;
        m->O4x = m->O4x_Rot = m->L1;
        m->O4y = m->O4y_Rot = 0;
        m->Assembly_Mode = 1;
        LoadLinkArray(*m);
        Set_Mass_Properties(*m);
        Read_Crank_Inputs(*m, range);
        int answer = 0;
        EXPECT_EQ(Calc_Setup(*m, ui, hooks, 3, answer), RunResult::Completed);
        EXPECT_TRUE(Solve_Dynamics(*m, ui, hooks));
        // The reference solver on the circuit the engine took.
        const double coupler = m->Theta[0][1] * M_PI / 180, crank = m->Theta[0][0] * M_PI / 180;
        link.branch = -1;
        if (std::fabs(std::remainder(link.At(crank).theta3 - coupler, 2 * M_PI)) > 1e-3) link.branch = 1;
        const PulseTable table = Fly(*m, ui, 0.05f, m->Torque);
        EXPECT_TRUE(table.Completed);
        EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
        return table.Lines;
    }

    double KineticEnergy(double theta2) const {
        const Crank crank{theta2, 10, 0};
        double energy = 0;
        for (int k = 2; k <= 4; ++k) {
            const Point v = link.Centre(k, m->CG[k][0], m->CG[k][1], crank).vel;
            const double omega = link.Angle(k, crank).omega;
            energy += (m->Mass[k] * dot(v, v) + m->Inertia[k] * omega * omega) / 2;
        }
        return energy;
    }

    std::unique_ptr<Model> m = std::make_unique<Model>();
    ScriptedUi ui;
    RecordingHooks hooks;
};

TEST_F(FlywheelEnergy, TheMeanIsTheWorkOverTheAngleAndThePulsesCancel) {
    struct Range {
        std::array<std::string, 4> boxes;
        double from, to;  // degrees
    };
    for (const Range& r : {Range{{"0", "360", "10", "10"}, 0, 360}, Range{{"0", "720", "10", "10"}, 0, 720},
                           Range{{"30", "390", "5", "10"}, 30, 390},
                           // 201 steps of 0.5 reach 100.5: the last position is at 100.3.
                           Range{{"0", "100.3", ".5", "10"}, 0, 100.3}}) {
        const std::string name = r.boxes[0] + " to " + r.boxes[1] + " by " + r.boxes[2];
        const double from = r.from * M_PI / 180, to = r.to * M_PI / 180;
        const PrintedTable table = ReadBack(Table(r.boxes));
        const double mean = (KineticEnergy(to) - KineticEnergy(from)) / (to - from);
        EXPECT_NEAR(table.mean, mean, 0.006) << name;
        ASSERT_FALSE(table.positive.empty()) << name;
        double sum = 0;
        for (double area : table.positive) {
            EXPECT_GE(area, 0) << name;
            sum += area;
        }
        for (double area : table.negative) {
            EXPECT_LE(area, 0) << name;
            sum += area;
        }
        // Each area is printed to 0.1.
        EXPECT_LE(std::fabs(sum), 0.05 * 2 * table.positive.size()) << name;
    }
}

}  // namespace
}  // namespace vantrel::test
