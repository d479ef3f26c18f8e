// The flywheel pulse table as the picture area shows it, worked out by hand
// from the trapezoid rule, and the flywheel-smoothed torque.
#include "dynamics/flywheel_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_ui.h"

namespace vantrel::test {
namespace {

const std::string Hyphens(46, '-');
// Rows print the order after three blanks, the first area from column 8 and
// the second from column 18, each number with its sign place and a blank after.

class FlywheelTable : public ::testing::Test {
protected:
    // A crank-torque table of the given values, one step of 1 rad apart.
    void SetTorque(const std::vector<float>& values) {
        m->N_Steps = static_cast<int>(values.size()) - 1;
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

// Differences from the mean 2: 0, 2, 2, 0, -2, -2, 0. The intervals give
// +1, +2, +1 (positive pulse 4), -1, -2 (negative pulse -3), and -1, which
// ends at 0 and so opens the second positive pulse.
TEST_F(FlywheelTable, PulsesAreListedInOrderWithTheMeanTorque) {
    SetTorque({2, 4, 4, 2, 0, 0, 2});
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_TRUE(table.Completed);
    EXPECT_EQ(table.Lines, Lines(Titles(),
                                 {" Order   Pos Area   Neg Area", Hyphens, "    1   4        -3 ", "    2  -1         0 "},
                                 " 2 "));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FlywheelTable, ARunStartingBelowTheMeanListsTheNegativePulsesFirst) {
    // About the mean 0 the intervals give -1 (negative), then -1, +1, +1, all
    // ending at or above 0: one negative pulse -1, one positive pulse 1.
    SetTorque({0, -2, 0, 2, 0});
    const PulseTable table = Fly(*m, ui, 0.05f, *crank);
    EXPECT_EQ(table.Lines, Lines(Titles(),
                                 {" Order   Neg Area   Pos Area", Hyphens, "    1  -1         1 ", "    2   0         0 "},
                                 " 0 "));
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

}  // namespace
}  // namespace vantrel::test
