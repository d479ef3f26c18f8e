// Assembly of a synthesised linkage: the worked three-position example, the
// crank range through the precision positions, the values written in pairs,
// the invalidated results and the summary.
#include "synthesis/assembly.h"

#include <gtest/gtest.h>

#include <memory>

#include "four_bar_pose.h"
#include "synthesis/synthesis_run.h"
#include "synthesis_fixture.h"

namespace vantrel::test {
namespace {

// Each test fills the shared model m by hand, then checks what assembly writes back into it, the
// message left in ui and the calls counted in hooks.
struct AssemblyTest : SynthesisFixture {
    // Dyads of a two-position design: crank at thetaW degrees.
    void TwoPositionDyads(double thetaW, float beta2) {
        // W is 2 long at thetaW degrees, so thetaW 30 gives W = (1.732, 1); Z, U and S stay fixed,
        // so only the crank angle and Beta2 vary between tests.
        const Vec W = std::polar(2.0, RadiansOf(thetaW)), Z(0.5, 4), U(-1.3, 6.8), S(-5.8, -1.6);
        m->W1x = float(W.real()), m->W1y = float(W.imag()), m->Z1x = float(Z.real()), m->Z1y = float(Z.imag());
        m->U1x = float(U.real()), m->U1y = float(U.imag()), m->S1x = float(S.real()), m->S1y = float(S.imag());
        // With Synth_Type 1 the crank range runs from thetaW through thetaW + Beta2, as the tests
        // below check: 30 and -20 give 10 to 30.
        m->Synth_Type = 1;
        m->Beta2 = beta2;
    }
};

struct AssembledTestLinkage : AssemblyTest {
    void SetUp() override {
        // The given pivots share y = -5.279, so the ground link comes out level.
        m->P21x = -0.575f, m->P21y = 0.803f, m->P31x = -1.928f, m->P31y = 0.553f;
        m->Synth_Alpha2 = -8.686f, m->Synth_Alpha3 = -10.961f;
        m->Synth_O2x = -2.264f, m->Synth_O2y = -5.279f, m->Synth_O4x = 7.111f, m->Synth_O4y = -5.279f;
        m->Synth_Type = 4;
        m->Specified_Pivots = true;
    }

    // L1 is the distance between the given pivots, 7.111 - (-2.264) = 9.375, at 0 deg since both
    // lie at y = -5.279; the 30 to 120 deg range is twice the 45 deg Delta_Theta.
    void ExpectTheWorkedLinkage() {
        EXPECT_NEAR(m->Synth_O2x, -2.264, 1e-3);
        EXPECT_NEAR(m->Synth_O2y, -5.279, 1e-3);
        EXPECT_NEAR(m->Synth_O4x, 7.111, 1e-3);
        EXPECT_NEAR(m->Synth_O4y, -5.279, 1e-3);
        EXPECT_NEAR(m->L1, 9.375, 1e-3);
        EXPECT_NEAR(m->Theta1_Deg, 0, 1e-2);
        EXPECT_NEAR(m->L2, 2.00, 5e-3);
        EXPECT_NEAR(m->L3, 8.62, 5e-3);
        EXPECT_NEAR(m->L4, 6.97, 5e-3);
        EXPECT_NEAR(m->Rpa, 4.31, 5e-3);
        EXPECT_NEAR(m->Delta3_Deg, 40.2, 0.05);
        EXPECT_NEAR(m->Min_Theta_Deg, 30.0, 0.05);
        EXPECT_NEAR(m->Max_Theta_Deg, 120.0, 0.05);
        EXPECT_NEAR(m->Delta_Theta_Deg, 45.0, 0.05);
    }
};

TEST_F(AssembledTestLinkage, SpecifiedPivotsStay) {
    ASSERT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
    ExpectTheWorkedLinkage();
    EXPECT_TRUE(m->Synth_Done);
}

// The first run leaves the dyads in the model; the second, with free pivots and the pivots zeroed,
// must find the same pivots from those dyads alone.
TEST_F(AssembledTestLinkage, FreePivotsComeFromTheDyads) {
    ASSERT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
    m->Specified_Pivots = false;
    m->Synth_Type = 3;
    m->Synth_O2x = m->Synth_O2y = m->Synth_O4x = m->Synth_O4y = 0;
    ASSERT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
    ExpectTheWorkedLinkage();
}

// The crank angle the summary gives for a precision position.
double SummaryCrankAngle(const std::string& text, int position) {
    // The label must match exactly, spacing included; std::stod reads the number after it and
    // stops at " deg", and a missing label gives NaN so any EXPECT_NEAR on it fails.
    const std::string line = " Theta2 at position " + std::to_string(position) + " in the global coord system is ";
    const auto at = text.find(line);
    if (at == std::string::npos) return NAN;
    return std::stod(text.substr(at + line.size()));
}

// The summary names the precision positions' own crank angles, position 2
// included, which is not the middle of the range.
TEST_F(AssembledTestLinkage, SummaryGivesTheCrankAngleOfEveryPosition) {
    ASSERT_TRUE(Three_Position_Synthesis(*m, ui, hooks));
    const std::string& text = ui.lastText();
    const double first = SummaryCrankAngle(text, 1);
    EXPECT_NEAR(first, 30.0, 0.05);
    // Position 3 lies 90.034 deg on, so a midpoint would be 45.017; 45.044 shows position 2 comes
    // from its own angle, within 0.011.
    EXPECT_NEAR(SummaryCrankAngle(text, 2) - first, 45.044, 0.011);
    EXPECT_NEAR(SummaryCrankAngle(text, 3) - first, 90.034, 0.011);
    EXPECT_NE(text.find(" deg\r\r These data have been transferred"), std::string::npos);
}

// Beta2 -20 from 30 deg: the range is written as 10 to 30 with the positive width 20, and Omega2
// is left at -10, the sign of the rotation.
TEST_F(AssemblyTest, ANegativeRotationRunsTheRangeDownwards) {
    TwoPositionDyads(30, -20);
    ASSERT_TRUE(Assemblevtrl(*m, ui, hooks));
    EXPECT_NEAR(m->Min_Theta_Deg, 10, 1e-4);
    EXPECT_NEAR(m->Max_Theta_Deg, 30, 1e-4);
    EXPECT_NEAR(m->Delta_Theta_Deg, 20, 1e-4);
    EXPECT_EQ(m->Min_Theta_Str, "10.00");
    EXPECT_EQ(m->Max_Theta_Str, "30.00");
    EXPECT_EQ(m->Delta_Theta_Str, "20.00");
    EXPECT_NEAR(m->Delta_Theta, RadiansOf(20), 1e-6);
    EXPECT_EQ(m->Omega2_Input, -10);
    EXPECT_EQ(m->Omega2, -10);
    EXPECT_NE(ui.lastText().find("position 1 in the global coord system is 30.00 deg\r"), std::string::npos);
    EXPECT_NE(ui.lastText().find("position 2 in the global coord system is 10.00 deg\r\r"), std::string::npos);
}

// 260 + 120 gives a maximum of 380, not 20, and the Omega2 of -4 set beforehand turns to 4 for the
// upward run.
TEST_F(AssemblyTest, TheRangeIsNotWrappedAndAPositiveRotationRunsUpwards) {
    TwoPositionDyads(260, 120);
    m->Omega2_Input = m->Omega2 = -4;
    ASSERT_TRUE(Assemblevtrl(*m, ui, hooks));
    EXPECT_NEAR(m->Min_Theta_Deg, 260, 1e-3);
    EXPECT_NEAR(m->Max_Theta_Deg, 380, 1e-3);
    EXPECT_NEAR(m->Delta_Theta_Deg, 120, 1e-3);
    EXPECT_NEAR(m->Max_Theta, RadiansOf(380), 1e-5);
    EXPECT_EQ(m->Omega2_Input, 4);
}

TEST_F(AssemblyTest, PairedValuesAreWrittenTogetherAndOldResultsInvalidated) {
    TwoPositionDyads(30, 40);
    // Every result flag is set first, so each one found false shows the assembly cleared it.
    m->Calc_Done = m->Dynamics_Done = m->Balance_Done = m->FFT_Done = m->Saved = m->Synth_Done = true;
    m->Polar_Ground = false;
    ASSERT_TRUE(Assemblevtrl(*m, ui, hooks));
    EXPECT_FALSE(m->Calc_Done || m->Dynamics_Done || m->Balance_Done || m->FFT_Done || m->Saved || m->Synth_Done);
    EXPECT_FLOAT_EQ(m->Delta3, float(m->Delta3_Deg * 0.017453292522222223));
    EXPECT_FLOAT_EQ(m->Theta1_Rad, float(m->Theta1_Deg * 0.017453292522222223));
    // O4 lies at L1 along Theta1 in the global frame and at (L1, 0) in the frame turned with the
    // ground link.
    const Vec ground = std::polar(double(m->L1), double(m->Theta1_Rad));
    EXPECT_NEAR(m->O4x, ground.real(), 1e-5);
    EXPECT_NEAR(m->O4y, ground.imag(), 1e-5);
    EXPECT_EQ(m->O4x_Rot, m->L1);
    EXPECT_EQ(m->O4y_Rot, 0);
    EXPECT_TRUE(m->Polar_Ground);
    EXPECT_EQ(m->Link[1], m->L1);
    EXPECT_EQ(m->Link[0], m->Rpa);
    EXPECT_EQ(hooks.crankInputs, 1);
    EXPECT_EQ(hooks.inputScreen, 1);
    EXPECT_EQ(hooks.synthesisTable, 1);
    EXPECT_EQ(hooks.status, 1);
}

TEST_F(AssemblyTest, TwoPositionSynthesisComputesItsOwnPivots) {
    TwoPositionDyads(30, 40);
    m->Specified_Pivots = true;
    // Pivots of 100 must be overwritten: in the two-position design O2 is -(W + Z) and O4 is -(U +
    // S), whatever Specified_Pivots says.
    m->Synth_O2x = m->Synth_O2y = m->Synth_O4x = m->Synth_O4y = 100;
    ASSERT_TRUE(Assemblevtrl(*m, ui, hooks));
    EXPECT_NEAR(m->Synth_O2x, -(m->W1x + m->Z1x), 1e-6);
    EXPECT_NEAR(m->Synth_O4y, -(m->U1y + m->S1y), 1e-6);
}

// W = 0.2 at 0 deg, Z = 0.3 i, U = 0.2 i, S = 0.5 - 0.1 i in metres: O2 =
// (-0.2, -0.3), O4 = (-0.5, -0.1), so L1 = sqrt(0.13) at 146.31 deg; AB = Z - S
// = (-0.5, 0.4) at 141.34 deg and AP at 90 deg.
TEST_F(AssemblyTest, SummaryInMillimetres) {
    m->Units = 5;
    m->Unit_Label[6] = "mm";
    m->Len_Decimals = 2;
    // Lengths go in as metres and are printed as millimetres: L2 = |W| = 0.2 becomes 200.00, L3 =
    // |Z - S| = sqrt(0.41) = 0.64031 becomes 640.31, and the coupler point at |Z| = 0.3 lies 90 -
    // 141.34 = -51.34 deg off AB.
    m->W1x = 0.2f, m->Z1y = 0.3f, m->U1y = 0.2f, m->S1x = 0.5f, m->S1y = -0.1f;
    m->Synth_Type = 1;
    m->Beta2 = 25;
    ASSERT_TRUE(Assemblevtrl(*m, ui, hooks));
    EXPECT_EQ(ui.lastText(),
              " The resulting link lengths and coupler point location are:\r\r"
              "  L1 = 360.56 mm at an angle of 146.31 deg\r"
              "  L2 = 200.00 mm\r"
              "  L3 = 640.31 mm\r"
              "  L4 = 200.00 mm\r\r"
              " The Precision (coupler) Point is at: 300.00 mm @ -51.340 deg\r\r"
              " Theta2 at position 1 in the global coord system is 0.00 deg\r"
              " Theta2 at position 2 in the global coord system is 25.00 deg\r\r"
              " These data have been transferred to the Input and Animate screens.\r\r"
              " Note that this synthesis procedure cannot predict which circuit (open \r"
              " or crossed) of the linkage is required to obtain the specified positions.\r"
              " You will have to try each circuit from the input sheet to find out.");
    // The summary is a plain OK box.
    EXPECT_EQ(ui.messages.back().style, MsgStyle::OkOnly);
}

}  // namespace
}  // namespace vantrel::test
