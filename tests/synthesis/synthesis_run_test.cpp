// Synthesis from start to end: random linkages taken through their precision
// positions are synthesised, assembled and calculated by the kinematic
// engine, which must put the coupler point back on the positions with the
// prescribed coupler rotations; and a failing step stops the synthesis.
#include "synthesis/synthesis_run.h"

#include <gtest/gtest.h>

#include <memory>

#include "kinematics/drives.h"
#include "base/number_text.h"
#include "precision_positions.h"
#include "synthesis/cognates.h"
#include "solve_position.h"
#include "synthesis_fixture.h"

namespace vantrel::test {
namespace {

struct SynthesisRunTest : SynthesisFixture {
    void Give(const Design& d) {
        m->P1x = float(d.P[1].real());
        m->P1y = float(d.P[1].imag());
        m->P21x = float((d.P[2] - d.P[1]).real());
        m->P21y = float((d.P[2] - d.P[1]).imag());
        m->P31x = float((d.P[3] - d.P[1]).real());
        m->P31y = float((d.P[3] - d.P[1]).imag());
        m->Synth_Alpha2 = float(d.alpha[2]);
        m->Synth_Alpha3 = float(d.alpha[3]);
    }

    // Calculates the assembled linkage over the crank range it was given, on
    // the circuit that starts at precision point 1 (the user tries both), and
    // checks every precision position: the last one at the end of the range,
    // the middle one of three at its own crank angle.
    void ExpectThroughThePositions(const Design& d, int positions, Vec origin) {
        const Vec O2(m->Synth_O2x, m->Synth_O2y), ground = std::polar(1.0, double(m->Theta1_Rad));
        const auto global = [&](Vec P) { return O2 + ground * P - origin; };
        std::unique_ptr<Model> run;
        for (int mode = 1; mode <= 2 && !run; ++mode) {
            auto trial = std::make_unique<Model>(*m);
            trial->Assembly_Mode = mode;
            trial->N_Steps = StepCount((trial->Max_Theta - trial->Min_Theta) / trial->Delta_Theta);
            int answer = MsgAnswer::Retry;
            ASSERT_EQ(Calc_Setup(*trial, ui, hooks, 3, answer), RunResult::Completed);
            if (trial->Assembled[0] && std::abs(global(PointAt(*trial, 0, 2)) - d.P[1]) < 1e-3) run = std::move(trial);
        }
        ASSERT_TRUE(run) << "neither circuit starts at precision point 1";
        const int last = run->N_Steps;
        ASSERT_EQ(last, positions - 1);
        ASSERT_TRUE(run->Assembled[last]);
        EXPECT_NEAR(std::abs(global(PointAt(*run, last, 2)) - d.P[positions]), 0, 2e-3);
        EXPECT_NEAR(AngleGap(run->Theta[last][1] - run->Theta[0][1], d.alpha[positions]), 0, 0.02);
        EXPECT_NEAR(AngleGap(run->Theta[last][0] - run->Theta[0][0], d.beta[positions]), 0, 0.02);
        if (positions == 3) {
            // On its way to position 3 the range passes the crank angle of position 2.
            const double second = DegreesOf(std::arg(d.W)) + d.beta[2];
            bool passed = false;
            for (int turn = -2; turn <= 2; ++turn)
                passed |= run->Min_Theta_Deg <= second + 360 * turn && second + 360 * turn <= run->Max_Theta_Deg;
            EXPECT_TRUE(passed) << "range " << run->Min_Theta_Deg << " to " << run->Max_Theta_Deg
                                << " misses position 2 at " << second;
            // Position 2 lies beta2 on from the crank's own angle in position
            // 1, which the range's start gives only to hundredths of a degree.
            const double start = d.crank - run->Theta1_Rad;
            const auto first = SolvePosition(*run, ui, start);
            const auto middle = SolvePosition(*run, ui, start + RadiansOf(d.beta[2]));
            ASSERT_TRUE(first && middle);
            EXPECT_NEAR(std::abs(global(middle->P) - d.P[2]), 0, 2e-3);
            EXPECT_NEAR(AngleGap(middle->theta3 - first->theta3, d.alpha[2]), 0, 0.02);
        }
    }
};

// Crank rotations beta2 of 180 and -90 degrees come first in every run; then
// the crank passes position 2 at a third of a turn either way and reaches
// position 3 at two thirds, which is past the half turn that a rotation
// reduced to -180..180 describes the other way round.
std::vector<Design> Designs(int count, bool randomP1) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> rotation(-170, 170), place(-5, 5);
    const double fixedBeta2[] = {180, -90, 120, -120};
    const double fixedBeta3[] = {0, 0, 240, -240};
    std::vector<Design> designs;
    while (int(designs.size()) < count) {
        const std::size_t k = designs.size();
        const double beta2 = k < 4 ? fixedBeta2[k] : rotation(random);
        const double beta3 = k >= 2 && k < 4 ? fixedBeta3[k] : rotation(random);
        const Vec P1 = randomP1 ? Vec(place(random), place(random)) : Vec(0, 0);
        if (const auto d = MakeDesign(random, P1, beta2, beta3)) designs.push_back(*d);
    }
    return designs;
}

TEST_F(SynthesisRunTest, TwoPositionsWithAssumedAnglesRoundTrip) {
    for (const Design& d : Designs(12, false)) {
        SCOPED_TRACE(::testing::Message() << "beta2 " << d.beta[2]);
        Give(d);
        m->Synth_Type = 1;
        m->Synth_Theta = float(DegreesOf(std::arg(d.W))), m->Phi = float(DegreesOf(std::arg(d.Z)));
        m->Sigma = float(DegreesOf(std::arg(d.U))), m->Xi = float(DegreesOf(std::arg(d.S)));
        m->Beta2 = float(d.beta[2]), m->Gamma2 = float(d.gamma[2]);
        ASSERT_TRUE(Two_Position_Synthesis(*m, ui, hooks, 1));
        EXPECT_TRUE(m->Synth_Done);
        EXPECT_NEAR(m->Wmag, std::abs(d.W), 1e-3);
        EXPECT_NEAR(m->Smag, std::abs(d.S), 1e-3);
        ExpectThroughThePositions(d, 2, d.P[1]);
    }
}

TEST_F(SynthesisRunTest, TwoPositionsWithAssumedVectorsRoundTrip) {
    for (const Design& d : Designs(12, false)) {
        SCOPED_TRACE(::testing::Message() << "beta2 " << d.beta[2]);
        Give(d);
        m->Synth_Type = 1;
        m->Zmag = float(std::abs(d.Z)), m->Phi = float(DegreesOf(std::arg(d.Z)));
        m->Smag = float(std::abs(d.S)), m->Xi = float(DegreesOf(std::arg(d.S)));
        m->Beta2 = float(d.beta[2]), m->Gamma2 = float(d.gamma[2]);
        ASSERT_TRUE(Two_Position_Synthesis(*m, ui, hooks, 2));
        EXPECT_NEAR(AngleGap(m->Synth_Theta, DegreesOf(std::arg(d.W))), 0, 0.01);
        EXPECT_NEAR(m->Umag, std::abs(d.U), 1e-3);
        ExpectThroughThePositions(d, 2, d.P[1]);
    }
}

TEST_F(SynthesisRunTest, ThreePositionsWithChosenRotationsRoundTrip) {
    for (const Design& d : Designs(12, false)) {
        SCOPED_TRACE(::testing::Message() << "beta2 " << d.beta[2] << ", beta3 " << d.beta[3]);
        Give(d);
        m->Synth_Type = 2;
        // Typed as the screen takes them, within a half turn.
        m->Beta2 = float(std::remainder(d.beta[2], 360)), m->Beta3 = float(std::remainder(d.beta[3], 360));
        m->Gamma2 = float(d.gamma[2]), m->Gamma3 = float(d.gamma[3]);
        ASSERT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
        ExpectThroughThePositions(d, 3, d.P[1]);
    }
}

TEST_F(SynthesisRunTest, ThreePositionsWithSpecifiedPivotsRoundTrip) {
    for (const Design& d : Designs(12, true)) {
        SCOPED_TRACE(::testing::Message() << "beta2 " << d.beta[2] << ", beta3 " << d.beta[3]);
        Give(d);
        m->Synth_Type = 3;
        m->Specified_Pivots = true;
        m->Synth_O2x = float(d.O2.real()), m->Synth_O2y = float(d.O2.imag());
        m->Synth_O4x = float(d.O4.real()), m->Synth_O4y = float(d.O4.imag());
        ASSERT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
        EXPECT_NEAR(AngleGap(m->Beta2, d.beta[2]), 0, 0.01);
        EXPECT_NEAR(AngleGap(m->Gamma3, d.gamma[3]), 0, 0.01);
        ExpectThroughThePositions(d, 3, 0);
    }
}

// --- A step that fails stops the synthesis: nothing is assembled from the
// dyads of an earlier calculation, and no summary claims a result.

struct FailedSynthesis : SynthesisRunTest {
    FailedSynthesis() {
        m->L1 = 5, m->L2 = 1, m->L3 = 4, m->L4 = 3;
        m->W1x = 1, m->Z1y = 2, m->U1x = -1, m->S1y = 2;
        m->Calc_Done = true;
        m->P21x = 1, m->P21y = 0.5f, m->P31x = 2, m->P31y = 1;
    }

    void ExpectNothingAssembled() {
        EXPECT_EQ(m->L1, 5);
        EXPECT_EQ(m->L2, 1);
        EXPECT_TRUE(m->Calc_Done);
        EXPECT_FALSE(m->Synth_Done);
        EXPECT_EQ(hooks.crankInputs + hooks.inputScreen + hooks.synthesisTable + hooks.status, 0);
        for (const auto& message : ui.messages)
            EXPECT_EQ(message.text.find("The resulting link lengths"), std::string::npos);
    }
};

TEST_F(FailedSynthesis, AZeroDivisorInTwoPos) {
    m->Synth_Type = 1;
    m->Synth_Alpha2 = 0;
    m->Beta2 = 30, m->Gamma2 = 40, m->Synth_Theta = 10, m->Phi = 80;
    EXPECT_FALSE(Two_Position_Synthesis(*m, ui, hooks, 1));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastText(), " Attempting to divide by zero in TwoPosition, Method 1");
    EXPECT_EQ(m->W1x, 1);
    ExpectNothingAssembled();
}

// Dyads so long that the summary cannot write them in cm (the length beyond
// the single range): the error is reported and the old linkage stays whole.
TEST_F(FailedSynthesis, ALinkageTooLongForItsSummary) {
    m->Synth_Type = 1;
    m->Unit_Label[6] = "cm";
    m->Units = 4;
    m->P21x = 0.05f, m->P21y = 2.2e35f, m->Synth_Alpha2 = 5, m->Beta2 = 2, m->Phi = 0;
    m->Gamma2 = 5, m->Xi = -5, m->Zmag = 0.5f, m->Smag = 0.05f;
    EXPECT_FALSE(Two_Position_Synthesis(*m, ui, hooks, 2));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.lastText().find("Overflow"), std::string::npos);
    EXPECT_EQ(m->L3, 4);
    EXPECT_EQ(m->L4, 3);
    ExpectNothingAssembled();
}

TEST_F(FailedSynthesis, ASingularThreePositionSystemWhateverTheAnswer) {
    for (int answer : {MsgAnswer::Retry, MsgAnswer::Cancel}) {
        m->Synth_Type = 3;
        ui.answers = {MsgAnswer::Ok, answer};
        EXPECT_FALSE(Three_Position_Synthesis(*m, ui, hooks));
        EXPECT_EQ(m->Simq_Answer, answer);
        EXPECT_EQ(m->W1x, 1);
    }
    ExpectNothingAssembled();
}

TEST_F(FailedSynthesis, APivotWithoutRotations) {
    m->Synth_Type = 4;
    m->Specified_Pivots = true;
    m->P1x = 1, m->P1y = 0, m->P21x = -0.5f, m->P21y = 0.5f, m->P31x = -1, m->P31y = 1;
    m->Synth_Alpha2 = 30, m->Synth_Alpha3 = 90;
    m->Beta2 = 11;
    EXPECT_FALSE(Three_Position_Synthesis(*m, ui, hooks));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastText().find("FixedPivots"), std::string::npos);
    EXPECT_EQ(m->Beta2, 11);
    ExpectNothingAssembled();
}

// The example of three positions: theta_W 29.98, beta2 45.04, beta3 90.03.
struct ThreePositionExample : SynthesisRunTest {
    ThreePositionExample() {
        m->P21x = -0.575f, m->P21y = 0.803f, m->P31x = -1.928f, m->P31y = 0.553f;
        m->Synth_Alpha2 = -8.686f, m->Synth_Alpha3 = -10.961f;
        m->Beta2 = 45.044f, m->Beta3 = 90.034f, m->Gamma2 = 3.406f, m->Gamma3 = 15.072f;
    }
};

TEST_F(ThreePositionExample, IsAssembledThroughThreePositionsWhateverSynthesisRanBefore) {
    m->Synth_Type = 1;  // left by a two-position synthesis
    ASSERT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
    EXPECT_NEAR(m->Min_Theta_Deg, 29.98, 0.01);
    EXPECT_NEAR(m->Max_Theta_Deg, 120.01, 0.01);
    EXPECT_NEAR(m->Delta_Theta_Deg, 45.02, 0.01);
    EXPECT_NE(ui.lastText().find("Theta2 at position 3"), std::string::npos);
}

TEST_F(SynthesisRunTest, TwoPositionsAreAssembledAsTwoWhateverSynthesisRanBefore) {
    m->Synth_Type = 3;  // left by a three-position synthesis
    m->Synth_Alpha2 = 90, m->P21x = -2;
    m->Synth_Theta = 0, m->Phi = 90, m->Beta2 = 90;
    m->Sigma = 180, m->Xi = 90, m->Gamma2 = 45;
    m->Beta3 = 300;
    ASSERT_TRUE(Two_Position_Synthesis(*m, ui, hooks, 1));
    EXPECT_NEAR(m->Min_Theta_Deg, 0, 1e-4);
    EXPECT_NEAR(m->Max_Theta_Deg, 90, 1e-4);
    EXPECT_EQ(ui.lastText().find("Theta2 at position 3"), std::string::npos);
}

// A synthesised linkage is a new linkage: its cognates are its own.
TEST_F(ThreePositionExample, LeavesTheNewLinkageAsCognateOneOfItsOwnTable) {
    m->L1 = 5, m->L2 = 1, m->L3 = 4, m->L4 = 3, m->Rpa = 2, m->Delta3 = 0.5f;
    SeedCognate(*m, ui, hooks);
    ASSERT_TRUE(GetCognates(*m, ui, 2));
    m->Current_Cognate = 2;
    m->Is_Cognate = true;
    ASSERT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
    EXPECT_EQ(m->Current_Cognate, 1);
    EXPECT_FALSE(m->Is_Cognate);
    EXPECT_EQ(hooks.checkedCognate, 1);
    const float linkage[] = {m->L1, m->L2, m->L3, m->L4, m->Rpa, m->Delta3};
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(m->Cognate[1][col], linkage[col - 1]) << "column " << col;
    EXPECT_NEAR(m->Cognate[1][1], 9.375, 0.01);
}

TEST_F(SynthesisRunTest, ACalculationAfterACancelRunsToTheEnd) {
    m->Synth_Type = 3;
    m->P21x = 1;
    ui.answers = {MsgAnswer::Ok, MsgAnswer::Cancel};
    ASSERT_FALSE(Three_Position_Synthesis(*m, ui, hooks));
    m->P21x = -0.575f, m->P21y = 0.803f, m->P31x = -1.928f, m->P31y = 0.553f;
    m->Synth_Alpha2 = -8.686f, m->Synth_Alpha3 = -10.961f;
    m->Beta2 = 45.044f, m->Beta3 = 90.034f, m->Gamma2 = 3.406f, m->Gamma3 = 15.072f;
    EXPECT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
    EXPECT_EQ(m->Simq_Answer, 0);
    EXPECT_TRUE(m->Synth_Done);
    EXPECT_NE(ui.lastText().find("The resulting link lengths"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::test
