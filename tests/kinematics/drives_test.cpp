// Calculation set-up and the drives: refusals, run ranges, Abort, run-time errors and imported motion.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "linkage_fixture.h"
#include "recording_hooks.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::Radians;

// A crank-angle range in degrees, with the step count the input screen forms.
void SetCrankRange(Model& m, float min, float max, float delta) {
    m.Min_Theta = Radians(min);
    m.Max_Theta = Radians(max);
    m.Delta_Theta = Radians(delta);
    m.N_Steps = static_cast<int>(std::floor((max - min) / delta + 0.5));
}

struct Runner {
    test::ScriptedUi ui;
    test::RecordingHooks hooks;
    int answer = 0;
    RunResult operator()(Model& m, int mode) { return Calc_Setup(m, ui, hooks, mode, answer); }
};

TEST(CalcSetup, LinkageThatCannotCloseIsRefusedWithItsMessage) {
    auto m = test::MakeLinkage(3, 1, 1, 1);
    m->Dynamics_Done = true;
    m->Theta[0][0] = 42;
    SetCrankRange(*m, 0, 360, 10);
    Runner run;
    EXPECT_EQ(run(*m, 3), RunResult::Refused);
    EXPECT_EQ(m->Grashof_Code, "NL");
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_EQ(run.ui.messages[0].text,
              "Your link lengths are incompatible\rand cannot reach to close the linkage \r\r"
              "The computation will now be aborted.\rPlease correct your link lengths.\r\r"
              "If you were shift-click-dragging a joint,just \r"
              "shift-click in a new location until linkage reappears.");
    EXPECT_EQ(run.ui.messages[0].style, MsgStyle::OkOnly);
    EXPECT_EQ(run.hooks.stepAnimateNextDisabled, 1);
    EXPECT_EQ(m->Theta[0][0], 42);  // no drive ran
    EXPECT_FALSE(m->Dynamics_Done);  // the solution of the run before went all the same
}

TEST(CalcSetup, NonGrashofLinkageGetsItsToggleAndRuns) {
    auto m = test::MakeLinkage(2, 1, 1, 1);
    SetCrankRange(*m, 0, 60, 10);
    m->Dynamics_Done = m->Balance_Done = true;
    Runner run;
    EXPECT_EQ(run(*m, 3), RunResult::Completed);
    EXPECT_EQ(run.hooks.toggleCaption, "75.5");
    EXPECT_TRUE(run.hooks.toggleFrameVisible);
    EXPECT_EQ(run.hooks.timeStepsDisabled, 1);
    EXPECT_TRUE(m->Calc_Done);
    EXPECT_FALSE(m->Dynamics_Done);
    EXPECT_FALSE(m->Balance_Done);
    EXPECT_TRUE(m->Assembled[6]);
}

TEST(CalcSetup, ANewCalculationDiscardsTheSpectrumOfTheOldOne) {
    auto m = test::MakeLinkage(2, 1, 2.5f, 2.5f);
    SetCrankRange(*m, 0, 360, 10);
    m->FFT_Done = true;
    m->FFT_Out[1] = {1, 2, 3, 4};
    Runner run;
    EXPECT_EQ(run(*m, 3), RunResult::Completed);
    EXPECT_FALSE(m->FFT_Done);
    EXPECT_EQ(m->FFT_Out[1], (std::array<float, 4>{}));
}

TEST(CalcSetup, UnusableLengthsAreRefusedOnceBeforeAnyPosition) {
    struct Lengths {
        float L1, L2, L3, L4;
    };
    for (auto c : {Lengths{2, 0, 2.5f, 2.5f}, Lengths{2, 1, -2.5f, 2.5f}, Lengths{2, 1, 2.5f, NAN},
                   Lengths{INFINITY, 1, 2.5f, 2.5f}}) {
        auto m = test::MakeLinkage(c.L1, c.L2, c.L3, c.L4);
        m->Input_Active = true;
        SetCrankRange(*m, 0, 360, 1);
        Runner run;
        EXPECT_EQ(run(*m, 3), RunResult::Refused);
        EXPECT_EQ(run.ui.messages.size(), 1u);
        EXPECT_EQ(run.hooks.stepAnimateNextDisabled, 1);
        EXPECT_FALSE(m->Calc_Done);
        EXPECT_FALSE(m->Assembled[0]);
        EXPECT_EQ(m->Theta[0][0], 0);
    }
}

TEST(Crankangle, OvershootingLastStepIsSolvedAgainAtTheEnd) {
    auto m = test::MakeLinkage(4, 1.5f, 4.5f, 3);
    SetCrankRange(*m, 0, 360, 11);
    ASSERT_EQ(m->N_Steps, 33);
    Runner run;
    EXPECT_EQ(run(*m, 3), RunResult::Completed);
    EXPECT_NEAR(m->Theta[32][0], 352, 1e-3);
    EXPECT_NEAR(m->Theta[33][0], 360, 1e-3);
    EXPECT_EQ(m->Alpha2, 0);
}

// Ground 4, crank 2, coupler 4, rocker 2 lies flat at 0, 180 and 360
// degrees: coupler and rocker in line, where the parallelogram and the
// crossed circuit meet and the speeds are indeterminate. Each is that
// position, however far the stepped crank angle has drifted from it. Between
// them the open circuit up to 180 degrees is the parallelogram: the coupler
// stays level (omega3 0) and the rocker turns with the crank (omega4 10).
TEST(Crankangle, AParallelogramLyingFlatHasNoSolutionAtEachOfItsChangePoints) {
    for (const char* step : {"15", "1", "0.5"}) {
        auto m = test::MakeLinkage(4, 2, 4, 2);
        Read_Crank_Inputs(*m, {"0", "360", step, "10"});
        Runner run;
        ASSERT_EQ(run(*m, 3), RunResult::Completed) << step;
        const int half = m->N_Steps / 2;
        for (int i = 0; i <= m->N_Steps; ++i) {
            const bool changePoint = i == 0 || i == half || i == m->N_Steps;
            EXPECT_EQ(m->Assembled[i], !changePoint) << step << " position " << i;
            if (changePoint || i > half) continue;
            EXPECT_NEAR(m->Omega[i][1], 0, 1e-3) << step << " position " << i;
            EXPECT_NEAR(m->Omega[i][2], 10, 1e-3) << step << " position " << i;
        }
    }
}

// Ranges that reach a toggle (coupler and rocker in line) or a dead point
// (crank and coupler in line, the rocker at rest) at the crank angles the
// input screen states. A toggle has no solution and a dead point no torque
// ratio, at either end of the range and on every turn; every other position
// of the range is solved, and each crank angle is the one asked.
// - Ground 4, crank 3, coupler 2.5, rocker 2.5: at +/-90 degrees the crank
//   pin (0, +/-3) lies 5 = 2.5 + 2.5 from O4, and the linkage assembles
//   between them. Over ten turns every 180 degrees is a toggle.
// - Ground 3, crank 8, coupler 3, rocker 10: at +/-60 degrees the crank pin
//   (4, +/-6.93) lies 7 = 10 - 3 from O4; it assembles from 60 to 300.
// - Ground 4, crank 1.5, coupler 4, rocker 3.5: at 240 degrees B = (1.25,
//   2.165) lies 2.5 = 4 - 1.5 from O2 on the line through A, and 3.5 from O4.
struct InLineRun {
    const char* name;
    float ground, crank, coupler, rocker;
    std::array<std::string, 4> range;
    double start, step;                // the angles asked, degrees
    bool (*toggle)(int i);             // refused
    bool (*assembles)(int i);          // solved (the rest of the range cannot assemble)
    bool (*deadPoint)(int i);          // solved without a torque ratio
};

TEST(Crankangle, AToggleOrDeadPointReachedHasNoValueAtEitherEndAndOnEveryTurn) {
    auto never = [](int) { return false; };
    const InLineRun runs[] = {
        {"+/-90", 4, 3, 2.5f, 2.5f, {"-90", "90", "15", "10"}, -90, 15, [](int i) { return i == 0 || i == 12; },
         [](int i) { return i > 0 && i < 12; }, never},
        {"+/-90 backwards", 4, 3, 2.5f, 2.5f, {"-90", "90", "15", "-10"}, 90, -15,
         [](int i) { return i == 0 || i == 12; }, [](int i) { return i > 0 && i < 12; }, never},
        {"+/-90 over ten turns", 4, 3, 2.5f, 2.5f, {"-90", "3510", "15", "10"}, -90, 15,
         [](int i) { return i % 12 == 0; }, [](int i) { return i % 24 > 0 && i % 24 < 12; }, never},
        {"+/-60", 3, 8, 3, 10, {"0", "360", "5", "10"}, 0, 5, [](int i) { return i == 12 || i == 60; },
         [](int i) { return i > 12 && i < 60; }, never},
        {"dead point at 240 over ten turns", 4, 1.5f, 4, 3.5f, {"0", "3600", "15", "10"}, 0, 15, never,
         [](int) { return true; }, [](int i) { return i % 24 == 16; }},
    };
    for (const InLineRun& r : runs) {
        auto m = test::MakeLinkage(r.ground, r.crank, r.coupler, r.rocker, 2, 30);
        Read_Crank_Inputs(*m, r.range);
        Runner run;
        ASSERT_EQ(run(*m, 3), RunResult::Completed) << r.name;
        for (int i = 0; i <= m->N_Steps; ++i) {
            const double asked = r.start + i * r.step;
            EXPECT_EQ(m->Assembled[i], r.assembles(i)) << r.name << " at " << asked;
            if (r.toggle(i)) {
                EXPECT_FALSE(m->Assembled[i]) << r.name << " at " << asked;
            }
            if (m->Assembled[i]) {
                EXPECT_EQ(m->T_Ratio_Defined[i], !r.deadPoint(i)) << r.name << " at " << asked;
            }
            // A solved angle is shown from 0 to 360, a refused one as asked.
            const double shown = m->Assembled[i] && asked < 0 ? asked + 360 : asked;
            EXPECT_NEAR(m->Theta[i][0], shown, 5e-4) << r.name << " position " << i;
        }
    }
}

// The Grashof example over 0 to 360 by 0.125: 2880 steps, each crank angle
// the one asked to the thousandth of a degree shown, up to 360.000.
TEST(Crankangle, EveryCrankAngleIsTheOneAsked) {
    auto m = test::MakeLinkage(18, 6, 16, 12);
    Read_Crank_Inputs(*m, {"0", "360", ".125", "10"});
    ASSERT_EQ(m->N_Steps, 2880);
    Runner run;
    ASSERT_EQ(run(*m, 3), RunResult::Completed);
    for (int i = 0; i <= m->N_Steps; ++i) EXPECT_EQ(std::lround(m->Theta[i][0] * 1000.0), 125 * i) << i;
}

TEST(Crankangle, NegativeSpeedRunsDownwardsAndZeroSpeedStaysAtTheTop) {
    auto m = test::MakeLinkage(4, 1.5f, 4.5f, 3);
    SetCrankRange(*m, 0, 90, 10);
    m->Omega2_Input = -10;
    Runner run;
    EXPECT_EQ(run(*m, 3), RunResult::Completed);
    EXPECT_NEAR(m->Theta[0][0], 90, 1e-3);
    EXPECT_NEAR(m->Theta[1][0], 80, 1e-3);
    EXPECT_NEAR(m->Theta[9][0], 0, 1e-3);

    m->Omega2_Input = 0;
    EXPECT_EQ(run(*m, 3), RunResult::Completed);
    for (int i = 0; i <= 9; ++i) EXPECT_NEAR(m->Theta[i][0], 90, 1e-3);
}

TEST(Crankangle, AbortEndsTheRunAndLeavesLaterPositionsCleared) {
    auto m = test::MakeLinkage(2, 1, 1, 1);  // toggles at +/-75.52 deg
    m->Input_Active = true;
    SetCrankRange(*m, 55, 415, 5);
    ASSERT_EQ(m->N_Steps, 72);
    for (int i = 0; i <= 72; ++i) m->Theta[i] = {7, 7, 7, 7};
    Runner run;
    run.ui.answers = {MsgAnswer::Abort};
    EXPECT_EQ(run(*m, 3), RunResult::Aborted);
    EXPECT_EQ(run.answer, MsgAnswer::Abort);
    EXPECT_EQ(run.ui.messages.size(), 1u);
    EXPECT_FALSE(m->Calc_Done);
    EXPECT_TRUE(m->Assembled[4]);
    EXPECT_FALSE(m->Assembled[5]);
    EXPECT_FLOAT_EQ(m->Theta[5][0], 80);
    for (int i = 6; i <= 72; ++i) {
        EXPECT_EQ(m->Theta[i][0], 0) << i;
        EXPECT_FALSE(m->Assembled[i]);
    }
}

TEST(Crankangle, AbortAtTheClampedLastPositionIsHonoured) {
    auto m = test::MakeLinkage(2, 1, 1, 1);
    m->Input_Active = true;
    SetCrankRange(*m, 0, 76, 10);  // last step at 80, then again at 76: both beyond the toggle
    ASSERT_EQ(m->N_Steps, 8);
    Runner run;
    run.ui.answers = {MsgAnswer::Retry, MsgAnswer::Abort};
    EXPECT_EQ(run(*m, 3), RunResult::Aborted);
    EXPECT_EQ(run.ui.messages.size(), 2u);
    EXPECT_FALSE(m->Calc_Done);
}

TEST(Crankangle, IgnoreSilencesTheRestOfTheRun) {
    auto m = test::MakeLinkage(2, 1, 1, 1);
    m->Input_Active = true;
    SetCrankRange(*m, 0, 360, 5);
    Runner run;
    run.ui.answers = {MsgAnswer::Ignore};
    EXPECT_EQ(run(*m, 3), RunResult::Completed);
    EXPECT_EQ(run.ui.messages.size(), 1u);
    EXPECT_TRUE(m->Problem_Flag);
    EXPECT_TRUE(m->Calc_Done);
}

TEST(Crankangle, RunTimeErrorEndsTheRunAfterOneReport) {
    auto m = test::MakeLinkage(4, 1.5f, 4.5f, 3);
    m->Omega2_Input = 1e20f;  // a w^2 overflows single precision
    SetCrankRange(*m, 0, 360, 1);
    Runner run;
    EXPECT_EQ(run(*m, 3), RunResult::Failed);
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_NE(run.ui.lastText().find("has occurred in Calculate"), std::string::npos);
    EXPECT_FALSE(m->Calc_Done);
}

TEST(Crankangle, StepCountBeyondTheTablesIsReportedUnderItsLabel) {
    auto m = test::MakeLinkage(4, 1.5f, 4.5f, 3);
    m->N_Steps = MaxStep + 1;
    Runner run;
    EXPECT_EQ(run(*m, 3), RunResult::Failed);
    EXPECT_NE(run.ui.lastText().find("has occurred in Crankangle"), std::string::npos);
}

TEST(Crankangle, MovingCentrodeIsReferredToTheFirstSolvedPoseOfTheRun) {
    auto m = test::MakeLinkage(2, 1, 1, 1);
    Runner run;
    SetCrankRange(*m, 0, 60, 10);
    ASSERT_EQ(run(*m, 3), RunResult::Completed);  // leaves its own reference pose

    m->Omega2_Input = -10;
    SetCrankRange(*m, 0, 80, 1);  // down from 80: positions 0..4 lie beyond the toggle
    ASSERT_EQ(run(*m, 3), RunResult::Completed);
    ASSERT_FALSE(m->Assembled[4]);
    ASSERT_TRUE(m->Assembled[5]);
    EXPECT_FLOAT_EQ(m->Moving_Centrode[5][0], m->Fixed_Centrode[5][0]);
    EXPECT_FLOAT_EQ(m->Moving_Centrode[5][1], m->Fixed_Centrode[5][1]);
}

TEST(Timestep, CrankAngleIsCountedFromTimeZero) {
    auto m = test::MakeLinkage(4, 1.5f, 4.5f, 3);
    m->Omega2_Input = 2;
    m->Alpha2 = 1;
    m->Theta0 = 10;
    m->Theta1_Deg = 20;
    m->Theta1_Rad = Radians(20);
    m->Start_Time = 1;
    m->Delta_Time = 0.5f;
    m->N_Steps = 2;
    Runner run;
    EXPECT_EQ(run(*m, 2), RunResult::Completed);
    // theta(t) = alpha t^2 / 2 + omega t + theta0, stored in the global frame.
    for (int i = 0; i <= 2; ++i) {
        double t = 1 + 0.5 * i;
        EXPECT_NEAR(m->Theta[i][0], test::Degrees(t * t / 2 + 2 * t) + 10, 1e-3) << i;
        EXPECT_NEAR(m->Omega[i][0], t + 2, 1e-6);
        EXPECT_EQ(m->Alpha[i][0], 1);
    }
    EXPECT_FALSE(m->Cam_Driven);
}

TEST(Oneposition, SolvesPositionZeroAndWritesTheRangeTexts) {
    auto m = test::MakeLinkage(4, 1.5f, 4.5f, 3);
    m->Theta0 = 30.25f;
    m->Alpha2 = -5;
    m->N_Steps = 36;
    Runner run;
    EXPECT_EQ(run(*m, 1), RunResult::Completed);
    EXPECT_EQ(m->N_Steps, 0);
    EXPECT_EQ(m->Min_Theta_Str, " 30.3");
    EXPECT_EQ(m->Max_Theta_Str, " 30.3");
    EXPECT_EQ(m->Delta_Theta_Str, "0");
    EXPECT_NEAR(m->Theta[0][0], 30.25, 1e-4);
    EXPECT_EQ(m->Alpha[0][0], -5);
    EXPECT_TRUE(m->Calc_Done);
}

// An imported drive of N_Steps + 1 rows: angle, speed and acceleration.
void ImportMotion(Model& m, int calcType, int steps) {
    m.Calc_Type = calcType;
    m.N_Steps = steps;
    for (int i = 0; i <= steps; ++i) {
        m.Drive_Pos[i] = 10.0f * i;
        m.Omega[i][0] = 3;
        m.Alpha[i][0] = 0.5f * i;
    }
}

TEST(CalcImportedDrive, FollowsTheImportedRowsAndKeepsAlpha2) {
    auto m = test::MakeLinkage(4, 1.5f, 4.5f, 3);
    ImportMotion(*m, 5, 8);
    m->Theta1_Deg = 5;
    m->Arm_Angle = 2;
    m->Alpha2 = -5;
    int answer = MsgAnswer::Retry;
    test::ScriptedUi ui;
    Hooks hooks;
    EXPECT_EQ(Calc_Imported_Drive(*m, ui, hooks, answer), RunResult::Completed);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_NEAR(m->Theta[i][0], 10 * i - 5 + 2 + 5, 1e-3);  // Drive_Pos - Theta1 + Arm, then + Theta1
        EXPECT_EQ(m->Omega[i][0], 3);
        EXPECT_EQ(m->Alpha[i][0], 0.5f * i);
    }
    EXPECT_EQ(m->Alpha2, -5);

    m->Calc_Type = 4;
    m->Drive_Factor = 2;
    m->Drive_Offset = 1;
    m->Theta0 = 3;
    EXPECT_EQ(Calc_Imported_Drive(*m, ui, hooks, answer), RunResult::Completed);
    EXPECT_NEAR(m->Theta[4][0], 2 * 40 + 1 + 3 - 2 + 5, 1e-3);
}

TEST(CalcImportedDrive, NoResultOfAnEarlierRunSurvivesAndNothingIsScaledTwice) {
    auto m = test::MakeLinkage(0.4f, 0.15f, 0.45f, 0.3f);
    m->Units = 4;
    ImportMotion(*m, 5, 8);
    for (int i = 0; i <= 8; ++i) {
        m->Fixed_Centrode[i] = {0.7f, 0.7f};
        m->Moving_Centrode[i] = {0.7f, 0.7f};
        m->Acc[i][4] = {5, 5};
        m->Theta[i][3] = 9;
    }
    test::ScriptedUi ui;
    Hooks hooks;
    for (int run = 0; run < 2; ++run) {
        int answer = MsgAnswer::Retry;
        ASSERT_EQ(Calc_Imported_Drive(*m, ui, hooks, answer), RunResult::Completed);
        for (int i = 0; i <= 8; ++i) {
            EXPECT_EQ(m->Fixed_Centrode[i][0], 0) << i;
            EXPECT_EQ(m->Moving_Centrode[i][1], 0) << i;
            EXPECT_EQ(m->Omega[i][0], 3);
        }
    }
    EXPECT_NE(m->Acc[0][4][0], 5);

    // A position that cannot assemble keeps nothing of the earlier run either.
    auto n = test::MakeLinkage(2, 1, 1, 1);
    ImportMotion(*n, 5, 12);
    n->Acc[10][4] = {5, 5};
    int answer = MsgAnswer::Retry;
    ASSERT_EQ(Calc_Imported_Drive(*n, ui, hooks, answer), RunResult::Completed);
    ASSERT_FALSE(n->Assembled[10]);
    EXPECT_EQ(n->Acc[10][4][0], 0);
}

TEST(CalcImportedDrive, UnusableLengthsAreRefusedOnce) {
    auto m = test::MakeLinkage(4, 1.5f, 0, 3);
    ImportMotion(*m, 4, 50);
    m->Cam_Driven = true;
    test::ScriptedUi ui;
    Hooks hooks;
    int answer = MsgAnswer::Retry;
    EXPECT_EQ(Calc_Imported_Drive(*m, ui, hooks, answer), RunResult::Refused);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(m->Calc_Done);
    EXPECT_FALSE(m->Assembled[0]);
}

// Lengths an import or an edit brought are classified as a calculation
// classifies them. L1 2, L2 1, L3 1, L4 1: s + l = 3 > p + q = 2, non-Grashof,
// cos of the toggle = X - Y = 0.75 - 0.5: 75.5 deg. L1 3, L2 1, L3 1, L4 1:
// s + p + q = 3 <= l = 3 cannot close, and is refused before any position.
TEST(CalcImportedDrive, ClassifiesTheLinkageAndRefusesOneThatCannotClose) {
    auto m = test::MakeLinkage(2, 1, 1, 1);
    m->Grashof_Code = "Y";
    ImportMotion(*m, 5, 6);
    Runner run;
    EXPECT_EQ(Calc_Imported_Drive(*m, run.ui, run.hooks, run.answer), RunResult::Completed);
    EXPECT_EQ(m->Grashof_Code, "N");
    EXPECT_EQ(run.hooks.shortText, "Non-Grashof");
    EXPECT_TRUE(run.hooks.toggleFrameVisible);
    EXPECT_EQ(run.hooks.toggleCaption, "75.5");

    auto n = test::MakeLinkage(3, 1, 1, 1);
    ImportMotion(*n, 4, 6);
    n->Theta[0][0] = 42;
    Runner refused;
    EXPECT_EQ(Calc_Imported_Drive(*n, refused.ui, refused.hooks, refused.answer), RunResult::Refused);
    EXPECT_EQ(refused.hooks.shortText, "No Linkage");
    ASSERT_EQ(refused.ui.messages.size(), 1u) << "one message, not one a position";
    EXPECT_EQ(refused.ui.messages[0].text.rfind("Your link lengths are incompatible", 0), 0u);
    EXPECT_EQ(refused.hooks.stepAnimateNextDisabled, 1);
    EXPECT_EQ(n->Theta[0][0], 42) << "no position was solved";
}

TEST(CalcImportedDrive, AbortEndsTheRun) {
    auto m = test::MakeLinkage(2, 1, 1, 1);
    ImportMotion(*m, 5, 12);  // 80 deg, position 8, is beyond the toggle
    m->Link_Driven = true;
    test::ScriptedUi ui;
    Hooks hooks;
    ui.answers = {MsgAnswer::Abort};
    int answer = MsgAnswer::Retry;
    EXPECT_EQ(Calc_Imported_Drive(*m, ui, hooks, answer), RunResult::Aborted);
    EXPECT_FALSE(m->Calc_Done);
    EXPECT_FALSE(m->Assembled[9]);
    EXPECT_EQ(m->Theta[9][0], 0);
}

}  // namespace
}  // namespace vantrel
