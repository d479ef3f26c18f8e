// The Units, Examples and Cognates menus: conversion, the calculated
// examples and the cognate switch.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "case_name.h"
#include "command_fixture.h"
#include "model/examples.h"
#include "model/linkage.h"
#include "model/units.h"
#include "screens/commands/model_commands.h"
#include "synthesis/cognates.h"

namespace vantrel {
namespace {

class ModelCommandTest : public test::CommandTest {};

// Forces and torques were solved in the old units: every result goes.
TEST_F(ModelCommandTest, AnotherUnitSystemConvertsAndOpensTheInputScreen) {
    m.Calc_Done = m.Dynamics_Done = m.Balance_Done = m.FFT_Done = m.Saved = true;
    Choose_Unit_System(m, ui, hooks, UnitSystem::MmKgS);
    EXPECT_EQ(m.Units, 5);
    EXPECT_FLOAT_EQ(m.L1, 2.667f * 0.0254f);
    for (bool flag : {m.Calc_Done, m.Dynamics_Done, m.Balance_Done, m.FFT_Done, m.Saved}) EXPECT_FALSE(flag);
    EXPECT_EQ(hooks.unitsTicked, 5);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"CheckUnitsMenu", "SetHomeButtons", "UpdateStatus",
                                                     "ShowInputScreenModeless"}));
}

// The default linkage's ground of 2.667 in is 0.0677 m, whichever cognate is loaded.
TEST_F(ModelCommandTest, ACognateLoadedAfterAUnitChangeIsInTheNewUnits) {
    Choose_Unit_System(m, ui, hooks, UnitSystem::MKgS);
    Choose_Cognate(m, ui, hooks, 1);
    EXPECT_NEAR(m.L1, 2.667 * 0.0254, 1e-6);
    EXPECT_NEAR(m.Rpa, 1.697 * 0.0254, 1e-6);
    Choose_Cognate(m, ui, hooks, 3);
    Choose_Unit_System(m, ui, hooks, UnitSystem::InLbS);
    Choose_Cognate(m, ui, hooks, 1);
    EXPECT_NEAR(m.L1, 2.667, 1e-5);
    EXPECT_NEAR(m.L2, 1.115, 1e-5);
}

// L1 5, L2 2, L3 3, L4 4 in: s + l = p + q = 7, a special case. In feet
// the single-precision sums part: 2/12 + 5/12 = 0.58333331 against 3/12 +
// 4/12 = 0.58333337, as a calculation in feet would find: Grashof.
TEST_F(ModelCommandTest, ConvertedLengthsAreClassifiedAgain) {
    m.L1 = 5, m.L2 = 2, m.L3 = 3, m.L4 = 4;
    m.O4x = 5, m.O4y = 0;
    LoadLinkArray(m);
    m.Grashof_Code = "SC";
    Choose_Unit_System(m, ui, hooks, UnitSystem::FtLbS);
    EXPECT_EQ(m.Grashof_Code, "Y");
}

TEST_F(ModelCommandTest, TheCurrentUnitSystemChangesNothing) {
    m.Calc_Done = true;
    Choose_Unit_System(m, ui, hooks, UnitSystem::InLbS);
    EXPECT_TRUE(m.Calc_Done);
    EXPECT_FLOAT_EQ(m.L1, 2.667f);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"CheckUnitsMenu"});
}

TEST_F(ModelCommandTest, OpeningTheExamplesMenuForgetsTheDiskFile) {
    m.From_DiskFile = true;
    Open_Examples_Menu(m, hooks);
    EXPECT_FALSE(m.From_DiskFile);
    EXPECT_TRUE(hooks.called("UpdateStatus"));
}

struct Example {
    const char* name;
    ExampleLoader load;
    int nSteps;
    bool fullTurn;  // the crank turns once, so the coupler point comes back
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class ExampleMenuTest : public test::CommandTest, public ::testing::WithParamInterface<Example> {};

TEST_P(ExampleMenuTest, CalculatesItsRangeInInches) {
    const Example& e = GetParam();
    Choose_Unit_System(m, ui, hooks, UnitSystem::MmKgS);
    hooks.calls.clear();
    // The converted model is the user's work: offered for saving, declined.
    ui.answers = {MsgAnswer::No};
    Calculated_Example(m, ui, hooks, e.load);

    EXPECT_EQ(m.N_Steps, e.nSteps);
    EXPECT_EQ(m.Calc_Type, 3);
    EXPECT_TRUE(m.Calc_Done);
    EXPECT_EQ(m.Units, 1);
    EXPECT_EQ(m.Unit_Label[6], "in");
    EXPECT_EQ(m.Current_Cognate, 1);
    EXPECT_EQ(hooks.cognateTicked, 1);
    EXPECT_EQ(hooks.unitsTicked, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].style, MsgStyle::YesNo);
    for (int i = 0; i <= m.N_Steps; ++i) EXPECT_TRUE(m.Assembled[i]) << "position " << i;
    if (e.fullTurn) {
        EXPECT_NEAR(m.Pos[m.N_Steps][2][0], m.Pos[0][2][0], 1e-3);
        EXPECT_NEAR(m.Pos[m.N_Steps][2][1], m.Pos[0][2][1], 1e-3);
    }
    // The input screen shows the result over the example's own status; the
    // home screen's buttons follow after it closes.
    const auto shown = std::find(hooks.calls.begin(), hooks.calls.end(), "ShowInputScreen");
    ASSERT_NE(shown, hooks.calls.end());
    EXPECT_EQ(*(shown - 1), "UpdateStatus");
    EXPECT_EQ(*(shown + 1), "SetHomeButtons");
    EXPECT_EQ(hooks.calls.back(), "CheckUnitsMenu");
}

// Step counts Int((max - min) / step + 0.5) of each example's range.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleMenuTest,
                         ::testing::Values(Example{"Grashof", Testlinkage_old, 36, true},
                                           Example{"Hoekens", Hoekens, 36, true},
                                           Example{"Roberts", Roberts, 10, false},
                                           Example{"Watts", Watts, 30, false},
                                           Example{"Chebychev", Chebychev, 53, false}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

TEST_F(ModelCommandTest, SynthesisTestLinkageIsReadyForSpecifiedPivots) {
    Choose_Unit_System(m, ui, hooks, UnitSystem::MmKgS);
    // The converted model is not to be saved.
    ui.answers = {MsgAnswer::No};
    ASSERT_TRUE(Synthesis_Test_Linkage(m, ui, hooks));
    EXPECT_EQ(m.Units, 1);
    EXPECT_FLOAT_EQ(m.L1, 9.375f);
    EXPECT_TRUE(m.Specified_Pivots);
    EXPECT_FLOAT_EQ(m.Cognate[1][1], 9.375f);
}

TEST_F(ModelCommandTest, CognateSwitchLoadsTheCognateAndClearsEveryResult) {
    SeedCognate(m, ui, hooks);
    const float l1 = m.L1, l2 = m.L2;
    m.Calc_Done = m.Dynamics_Done = m.Balance_Done = m.Synth_Done = true;
    hooks.calls.clear();
    Choose_Cognate(m, ui, hooks, 2);
    EXPECT_FLOAT_EQ(m.L1, m.Cognate[2][1]);
    EXPECT_FLOAT_EQ(m.L2, m.Cognate[2][2]);
    EXPECT_NE(m.L2, l2);
    EXPECT_TRUE(m.Is_Cognate);
    EXPECT_EQ(m.Current_Cognate, 2);
    EXPECT_FALSE(m.Calc_Done || m.Dynamics_Done || m.Balance_Done || m.Synth_Done);
    EXPECT_EQ(hooks.cognateTicked, 2);
    EXPECT_EQ(hooks.calls.back(), "ShowInputScreen");

    Choose_Cognate(m, ui, hooks, 1);
    EXPECT_FLOAT_EQ(m.L1, l1);
    EXPECT_FLOAT_EQ(m.L2, l2);
    EXPECT_FALSE(m.Is_Cognate);
}

TEST_F(ModelCommandTest, AParallelogramOnlyGetsTheNotice) {
    SeedCognate(m, ui, hooks);
    m.Is_Parallelogram = true;
    const float l2 = m.L2;
    hooks.calls.clear();
    Choose_Cognate(m, ui, hooks, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Information);
    EXPECT_EQ(ui.messages[0].text.substr(0, 40), "Your present linkage is a parallelogram,");
    EXPECT_EQ(m.L2, l2);
    EXPECT_TRUE(hooks.calls.empty());
}

}  // namespace
}  // namespace vantrel
