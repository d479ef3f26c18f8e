// Single stepping: which position each step shows, the step display, the
// step bar, and the position a drag measures against.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing_fixture.h"

namespace vantrel::test {
namespace {

class SingleStep : public ::testing::Test {
protected:
    DrawingBench b;
    bool stepping = false;
};

TEST_F(SingleStep, SuccessiveStepsShowEachPositionAndWrapAround) {
    std::vector<int> shown, next;
    for (int k = 0; k < 5; ++k) {
        b.animation.Step_Setup(b.screen, stepping);
        shown.push_back(b.animation.Shown_Index);
        next.push_back(b.m->Step_Index);
        EXPECT_FALSE(stepping);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(next, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(b.screen.stepBarValues, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(b.screen.stepBarMax, 2);
    EXPECT_EQ(b.hooks.stepNumbers, (std::vector<std::string>{"0.0", "90.0", "180.0", "0.0", "90.0"}));
    EXPECT_EQ(b.hooks.thetaZero, b.hooks.stepNumbers);
    EXPECT_EQ(b.hooks.stepDisplayShown, 5);
    EXPECT_EQ(b.m->Clear_Opt, "Y");
}

TEST_F(SingleStep, AStepDrawsPivotsAxesCurveAndTheLinkageUnderPivotsAndAxes) {
    b.m->Step_Index = 1;
    b.animation.Step_Setup(b.screen, stepping);
    EXPECT_EQ(Describe(b.calls(), b.animation, *b.m), "scale back piv axes curve fig1M piv axes");
}

TEST_F(SingleStep, OnePositionModeDrawsNothing) {
    b.m->Calc_Type = 1;
    b.m->Step_Index = 4;
    b.animation.Step_Setup(b.screen, stepping);
    EXPECT_EQ(b.m->Step_Index, 0);
    EXPECT_TRUE(b.calls().empty());
    EXPECT_TRUE(b.screen.stepBarValues.empty());
}

TEST_F(SingleStep, ResetShowsTheFirstPositionAndTheNextStepTheSecond) {
    b.m->Step_Index = 2;
    b.animation.Step_Reset(b.screen);
    EXPECT_EQ(b.animation.Shown_Index, 0);
    EXPECT_EQ(b.m->Step_Index, 1);
    b.animation.Step_Setup(b.screen, stepping);
    EXPECT_EQ(b.animation.Shown_Index, 1);
    EXPECT_EQ(b.screen.stepBarValues, (std::vector<int>{0, 1}));
}

TEST_F(SingleStep, CrankAngleStepPastTheEndShowsPositionZero) {
    int index = 3;
    b.animation.Step(b.screen, index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(b.animation.Shown_Index, 0);
    EXPECT_EQ(b.hooks.thetaZero, (std::vector<std::string>{"0.0"}));
}

TEST_F(SingleStep, StepDisplayByDriveMode) {
    struct Case {
        int calcType;
        int index;
        std::string caption;
    };
    b.m->Alpha2 = 0.5f;
    b.m->Start_Time = 1;
    b.m->Delta_Time = 0.05f;
    for (const Case& c : {Case{1, 0, "0.5"}, Case{2, 2, "1.10"}, Case{4, 1, "1.05"}, Case{5, 0, "1.00"}}) {
        b.m->Calc_Type = c.calcType;
        int index = c.index;
        b.animation.Step(b.screen, index);
        EXPECT_EQ(b.hooks.stepNumbers.back(), c.caption) << "mode " << c.calcType;
    }
    EXPECT_TRUE(b.hooks.thetaZero.empty());
}

// Position 1 could not be assembled (stored as zeros, its crank angle kept)
// in a run with dynamics and balancing results: its step shows the pivots,
// the axes, the coupler curve and the crank angle, and no linkage, centre of
// gravity or counterweight. Position 0 shows all of them.
TEST_F(SingleStep, APositionWithoutASolutionShowsNoFigureButItsCrankAngle) {
    Model& m = *b.m;
    m.Assembled[1] = false;
    m.Pos[1] = {};
    m.Dynamics_Done = m.Balance_Done = true;
    m.CG[2] = {0.5f, 0.466f};
    m.CG[3] = {1, -0.2f};
    m.CG[4] = {0.8f, 0.1f};
    m.Bal_Radius[2] = m.Bal_Radius[4] = 0.6f;
    m.Bal_Ang[2] = m.Bal_Ang[4] = 3.1f;
    auto moving = [this] {
        return std::count_if(b.calls().begin(), b.calls().end(),
                             [](const CanvasCall& c) { return c.color == Colors::Magenta; });
    };
    int index = 1;
    b.animation.Step(b.screen, index);
    EXPECT_EQ(Describe(b.calls(), b.animation, m), "scale back piv axes curve piv axes");
    EXPECT_EQ(moving(), 0);
    EXPECT_EQ(b.hooks.stepNumbers.back(), "90.0");
    EXPECT_EQ(b.animation.Shown_Index, 1);

    b.calls().clear();
    index = 0;
    b.animation.Step(b.screen, index);
    EXPECT_EQ(moving(), 8 + 9 + 4);  // the figure, three centres of gravity, two counterweights
    EXPECT_EQ(b.hooks.stepNumbers.back(), "0.0");
}

// A failing step bar ends the step with a report, and the screen's flag is
// cleared so its step bar goes on answering.
TEST_F(SingleStep, SteppingFlagIsResetWhenTheStepFails) {
    b.screen.failStepBar = true;
    b.animation.Step_Setup(b.screen, stepping);
    EXPECT_FALSE(stepping);
    ASSERT_EQ(b.ui.messages.size(), 1u);
    EXPECT_NE(b.ui.lastText().find("Step_Setup"), std::string::npos);
}

// Stepping leaves Step_Index one past the position shown; a drag measures
// against the position on the screen, and never past the last one.
TEST_F(SingleStep, DragPositionIsThePositionShown) {
    EXPECT_EQ(b.animation.Drag_Position(), 0);
    b.animation.Step_Setup(b.screen, stepping);
    b.animation.Step_Setup(b.screen, stepping);
    b.animation.Step_Setup(b.screen, stepping);
    EXPECT_EQ(b.m->Step_Index, 3);
    EXPECT_EQ(b.animation.Drag_Position(), 2);
    b.m->N_Steps = 1;
    EXPECT_EQ(b.animation.Drag_Position(), 1);
}

}  // namespace
}  // namespace vantrel::test
