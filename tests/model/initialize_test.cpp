// The default model at start-up and after File > New.
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "model/initialize.h"
#include "model/units.h"
#include "recording_hooks.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

class InitializeTest : public ::testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::RecordingHooks hooks;
    test::ScriptedUi ui;
};

TEST_F(InitializeTest, SetsTheDefaultsOverWhateverModelWasLoaded) {
    m->Model_Name = "Other";
    m->Theta1_Deg = 30;
    m->Theta1_Rad = 0.5235988f;
    m->Calc_Type = 5;
    m->Angle_Mode = "180";
    Select_Unit_System(*m, 3);
    Initialize(*m, hooks, ui);

    EXPECT_EQ(m->Model_Name, "Model_1");
    EXPECT_EQ(m->Units, 1);
    EXPECT_EQ(m->Calc_Type, 3);
    EXPECT_EQ(m->Angle_Mode, "abs");
    EXPECT_EQ(m->Theta1_Rad, 0);
    EXPECT_TRUE(m->Reload_Lists);
    EXPECT_EQ(m->Omega2, 10);
    EXPECT_EQ(m->Alpha2, -5);
    EXPECT_EQ(m->Delta_Time, 0.05f);
    EXPECT_EQ(m->Anim_Delay, 16383);
    EXPECT_EQ(m->Unit_Label_Count, 18);
    EXPECT_EQ(m->Design_No, 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(InitializeTest, LoadsTheDefaultExampleAndCountsItsSteps) {
    Initialize(*m, hooks, ui);
    EXPECT_EQ(m->L1, 2.667f);
    EXPECT_EQ(m->L2, 1.115f);
    EXPECT_EQ(m->Rpa, 1.697f);
    EXPECT_EQ(m->Description, "A Grashof Crank-Rocker Linkage");
    EXPECT_EQ(m->Min_Theta_Str, "45");
    // Int((405 - 45) / 10 + 0.5)
    EXPECT_EQ(m->N_Steps, 36);
    // The cognates are seeded from the example, not from the model before it.
    EXPECT_EQ(hooks.l1AtSeed, 2.667f);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"ShowTimeInputs", "PutCrankInputs", "SeedCognate"}));
}

TEST_F(InitializeTest, StampsTheModelWithTodaysDateAndTime) {
    Initialize(*m, hooks, ui);
    EXPECT_TRUE(std::regex_match(m->Model_Date, std::regex(R"(\d\d-\d\d-\d{4})"))) << m->Model_Date;
    EXPECT_TRUE(std::regex_match(m->Model_Time, std::regex(R"(\d\d:\d\d:\d\d)"))) << m->Model_Time;
}

// Fault mended: from another unit system the default model came back in
// inches while its labels and digits still named the old system.
TEST_F(InitializeTest, TheInchLabelsAndDigitsComeWithTheInchModel) {
    Select_Unit_System(*m, 5);
    Initialize(*m, hooks, ui);
    EXPECT_EQ(m->Unit_Label[6], "in");
    EXPECT_EQ(m->Unit_Label[9], "lb-in");
    EXPECT_EQ(m->Len_Decimals, 3);
}

TEST_F(InitializeTest, ARunTimeErrorIsReportedAndBringsUpTheHomeScreen) {
    hooks.failing = "SeedCognate";
    m->N_Steps = 7;
    Initialize(*m, hooks, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("has occurred in Initialize"), std::string::npos);
    EXPECT_EQ(ui.homeScreenShown, 1);
    EXPECT_EQ(m->L1, 2.667f);
    EXPECT_EQ(m->N_Steps, 7);
}

// The result flags and Saved are File > New's, which takes this model in as
// another linkage.
TEST_F(InitializeTest, NewLinkageClearsResultArraysAndStateFlags) {
    m->N_Steps = 72;
    for (int i : {0, 36, 37}) m->Theta[i][0] = m->Pos[i][2][1] = 5;
    m->From_DiskFile = m->Cam_Driven = m->Link_Driven = m->Is_Cognate = true;
    m->Torque_Imported = true;
    m->Model_Kind = "kind";
    New_Linkage(*m, hooks, ui);

    EXPECT_EQ(m->N_Steps, 36);
    EXPECT_EQ(m->Theta[0][0], 0);
    EXPECT_EQ(m->Pos[36][2][1], 0);
    EXPECT_EQ(m->Theta[37][0], 5);
    for (bool flag : {m->From_DiskFile, m->Cam_Driven, m->Link_Driven, m->Is_Cognate, m->Torque_Imported})
        EXPECT_FALSE(flag);
    EXPECT_EQ(m->Description, "");
    EXPECT_EQ(m->Model_Kind, "");
    EXPECT_EQ(m->Model_Name, "Model_1");
}

}  // namespace
}  // namespace vantrel
