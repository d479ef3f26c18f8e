// Reading plot channels: scalars as stored, vectors in the global and in the
// links' rotating frames, and what a channel gives when it cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "output/channel_value.h"
#include "output/plot_catalogue.h"
#include "case_name.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

// Used to build the test vectors from angles given in degrees.
constexpr double DegToRad = 3.14159265358979323846 / 180;

class ChannelValue : public testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;

    ChannelValue() { m->Assembled.fill(true); }  // solved at every position
    // The component is set after Set_Plot_Variable, which chooses the channel's code and point
    // from the catalogue name.
    void Choose(const char* name, int component, int ch = 1) {
        Set_Plot_Variable(*m, name, ch);
        m->Var_Component[ch] = component;
    }
    // The value starts at -999 so a write can be told from none. An emptied optional becomes NaN,
    // which fails any equality check.
    float Value(int i, int ch = 1) {
        std::optional<float> value = -999;
        EXPECT_TRUE(Transform_XY(*m, ui, i, ch, value));
        return value.value_or(std::nanf(""));
    }
};

// Theta, a flywheel array and a ratio cover three kinds of scalar storage; each must ignore all
// four component codes.
TEST_F(ChannelValue, ScalarIsReturnedAsStoredWhateverTheComponent) {
    m->Theta[7][1] = 123.5f;
    m->Flywheel_Torque[7] = -4.25f;
    m->W_Ratio[7][0] = 0.75f;
    for (int component = 0; component < 4; ++component) {
        Choose("Theta3", component);
        EXPECT_EQ(Value(7), 123.5f);
        Choose("Flywl Torque", component);
        EXPECT_EQ(Value(7), -4.25f);
        Choose("w4 / w2", component);
        EXPECT_EQ(Value(7), 0.75f);
    }
}

TEST_F(ChannelValue, GlobalFrameTurnsTheStoredVectorByTheGroundAngle) {
    m->Theta1_Deg = 90;
    m->Vel[5][0][0] = 1;
    // A ground angle of 90 turns the stored (1, 0) to global (0, 1), giving X 0, Y 1, magnitude 1
    // and angle 90.
    const float expected[4] = {0, 1, 1, 90};  // (1, 0) along a vertical ground link
    for (int component = 0; component < 4; ++component) {
        Choose("Veloc I 2,3", component);
        EXPECT_FLOAT_EQ(Value(5), expected[component]) << component;
    }
}

// The frame link's global angle is 90 and the vector's global direction is also 90, so in the
// local frame it reads X 1 and angle 0.
TEST_F(ChannelValue, LocalFrameExpressesTheVectorAlongTheFrameLink) {
    m->Theta1_Deg = 90;
    m->Theta[5][0] = 90;
    m->Vel[5][0][0] = 1;
    m->Local_Coords = 2;
    Choose("Veloc I 2,3", Component::X);
    EXPECT_FLOAT_EQ(Value(5), 1);
    Choose("Veloc I 2,3", Component::Ang);
    EXPECT_FLOAT_EQ(Value(5), 0);
}

// No vector is stored at position 3, so the angle of a zero vector must also read 0 rather than
// depend on the ground angle.
TEST_F(ChannelValue, ZeroVectorGivesZeroInEveryComponent) {
    m->Theta1_Deg = 37;
    for (int component = 0; component < 4; ++component) {
        Choose("Accel CP", component);
        EXPECT_EQ(Value(3), 0) << component;
    }
}

// The angle must come out as 225, within 0 to 360, not as -135.
TEST_F(ChannelValue, AngleOfTheThirdQuadrantLiesBetween180And270) {
    m->Pos[2][2][0] = -1;
    m->Pos[2][2][1] = -1;
    Choose("Coupler Pt", Component::Ang);
    EXPECT_NEAR(Value(2), 225, 1e-4);
    Choose("Coupler Pt", Component::Mag);
    EXPECT_FLOAT_EQ(Value(2), std::sqrt(2.0f));
}

// The threshold is 1E-4 inclusive: an x of 1E-4 is kept, a y of 0.99E-4 reads 0, and so the angle
// of (1E-4, 0) is 0.
TEST_F(ChannelValue, ComponentsBelowEpsilonReadAsZeroAndEpsilonItselfIsKept) {
    m->Force[4][7][0] = 1E-4f;
    m->Force[4][7][1] = 0.99E-4f;
    Choose("F Shaking", Component::X);
    EXPECT_EQ(Value(4), 1E-4f);
    Choose("F Shaking", Component::Y);
    EXPECT_EQ(Value(4), 0);
    Choose("F Shaking", Component::Ang);
    EXPECT_EQ(Value(4), 0);
}

// A vector of length 2 stored in the ground-link frame at `direction` degrees
// from the ground link; under Local Rotating it must lie along its frame link.
struct FrameCase {
    const char* name;
    // Column 0 is theta2, 1 is theta3 and 2 is theta4, indexing linkAngles below.
    int frameColumn;  // Theta column of the link whose frame is used
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};

class FrameOfEachFunction : public ChannelValue, public testing::WithParamInterface<FrameCase> {};

TEST_P(FrameOfEachFunction, LocalXIsTheWholeVectorWhenItPointsAlongItsFrameLink) {
    const FrameCase& c = GetParam();
    const float groundAngle = 20;
    const float linkAngles[3] = {30, 50, 70};  // theta2, theta3, theta4 (global)
    m->Theta1_Deg = groundAngle;
    for (int k = 0; k < 3; ++k) m->Theta[9][k] = linkAngles[k];
    m->Local_Coords = 2;
    Choose(c.name, Component::X);

    // Subtracting the ground angle puts the vector in the ground-link frame in which results are
    // stored. For example, for Force 43: 70 − 20 = 50 degrees stored means 70 degrees global,
    // along theta4.
    const double direction = (linkAngles[c.frameColumn] - groundAngle) * DegToRad;
    // Var_Sub picks the point column, which Set_Plot_Variable filled from the name; the switch on
    // Var_Code picks the table, and every other code goes to Force.
    const int column = m->Var_Sub[1];
    auto store = [&](auto& points) {
        points[9][column][0] = static_cast<float>(2 * std::cos(direction));
        points[9][column][1] = static_cast<float>(2 * std::sin(direction));
    };
    switch (m->Var_Code[1]) {
        case VarCode::Velocity: store(m->Vel); break;
        case VarCode::Acceleration: store(m->Acc); break;
        case VarCode::Position: store(m->Pos); break;
        default: store(m->Force); break;
    }
    EXPECT_NEAR(Value(9), 2, 1e-5);
    m->Var_Component[1] = Component::Y;
    // Along its frame link the vector has no perpendicular part. The rounding residue falls under
    // the 1E-4 threshold, so Y reads exactly 0.
    EXPECT_EQ(Value(9), 0);
}

// Each case name becomes the test's suffix through CaseName, for example "Veloc I 2,3" becomes
// VelocI23.
INSTANTIATE_TEST_SUITE_P(Catalogue, FrameOfEachFunction,
                         testing::Values(FrameCase{"Veloc I 2,3", 0}, FrameCase{"Veloc I 3,4", 2},
                                         FrameCase{"Veloc CP", 1}, FrameCase{"Accel CP", 1},
                                         FrameCase{"Veloc CG 4", 0}, FrameCase{"Accel CG 3", 0},
                                         FrameCase{"Force 43", 2}, FrameCase{"F Inertia L3", 1},
                                         FrameCase{"Force 14", 0}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

// Position 12 selects row 12 of FFT_Out, and the component picks the column: Y reads the second
// entry and Ang the fourth.
TEST_F(ChannelValue, SpectrumReadsTheHarmonicRowAndTheComponentColumn) {
    m->FFT_Out[12] = {1, 2, 3, -45};
    Choose("Current FFT", Component::Ang);
    EXPECT_EQ(Value(12), -45);
    Choose("Current FFT", Component::Y);
    EXPECT_EQ(Value(12), 2);
}

// Transform_XY leaves the caller's value for a code the catalogue does not
// list; the tables and the transform, which read Channel_Value, get 0.
TEST_F(ChannelValue, ChannelWithoutAFunctionLeavesTheCallersValue) {
    // Both code 0 and code 99 lie outside the catalogue. Transform_XY still returns true and
    // writes nothing, so no message is raised.
    for (int code : {0, 99}) {
        m->Var_Code[3] = code;
        std::optional<float> value = 42;
        EXPECT_TRUE(Transform_XY(*m, ui, 0, 3, value)) << code;
        EXPECT_EQ(value, 42) << code;
        EXPECT_EQ(Channel_Value(*m, 0, 3), 0) << code;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChannelValue, PositionOutsideTheTablesIsReportedAndLeavesTheValue) {
    Choose("Veloc CP", Component::X);
    std::optional<float> value = 42;
    // 2880 is the last position read at the end of a run (see below), so 2881 is outside the
    // tables. The call returns false with Error 9 and leaves the value as 42.
    EXPECT_FALSE(Transform_XY(*m, ui, 2881, 1, value));
    EXPECT_EQ(value, 42);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastText().find("Error 9 "), std::string::npos);
    EXPECT_NE(ui.lastText().find("has occurred in Transform_XY"), std::string::npos);
}

// Local_Coords 2 is set so that the frame lookups, which read Theta too, are also exercised at
// positions 0 and 2880 for every catalogue entry.
TEST_F(ChannelValue, EveryFunctionAndComponentReadsInsideTheTablesAtBothEndsOfARun) {
    m->Local_Coords = 2;
    for (int k = 1; k <= VariableCount; ++k) {
        for (int component = 0; component < 4; ++component) {
            Choose(std::string(Var_Name[k]).c_str(), component);
            for (int i : {0, 2880}) EXPECT_NO_THROW(Channel_Value(*m, i, 1)) << Var_Name[k] << " " << component;
        }
    }
}

TEST_F(ChannelValue, PolarVariableGivesMagnitudeAndAngleInTheChosenFrame) {
    m->Theta1_Deg = 90;
    m->Theta[5][0] = 90;
    m->Vel[5][0][0] = 1;
    Choose("Veloc I 2,3", Component::X);
    float mag = 0, ang = 0;
    // Select_PolarVariable returns magnitude and angle together whatever Var_Component holds. It
    // gives angle 90 in the global frame and 0 in the frame of a link at 90 degrees.
    ASSERT_TRUE(Select_PolarVariable(*m, ui, 5, 1, mag, ang));
    EXPECT_FLOAT_EQ(mag, 1);
    EXPECT_FLOAT_EQ(ang, 90);
    m->Local_Coords = 2;
    ASSERT_TRUE(Select_PolarVariable(*m, ui, 5, 1, mag, ang));
    EXPECT_FLOAT_EQ(ang, 0);
}

TEST_F(ChannelValue, PolarVariableOfAScalarWritesNothing) {
    Choose("Theta2", Component::Mag);
    float mag = 7, ang = 8;
    // A scalar has no polar form, so the call returns false, both outputs keep 7 and 8, and no
    // message is shown.
    EXPECT_FALSE(Select_PolarVariable(*m, ui, 5, 1, mag, ang));
    EXPECT_EQ(mag, 7);
    EXPECT_EQ(ang, 8);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChannelValue, PolarVariableOutsideTheTablesIsReportedUnderItsOwnName) {
    Choose("Force 12", Component::X);
    float mag = 7, ang = 8;
    // Position -1 is out of range, so the error is reported under Select_PolarVariable's own name
    // and the outputs are left unwritten.
    EXPECT_FALSE(Select_PolarVariable(*m, ui, -1, 1, mag, ang));
    EXPECT_EQ(mag, 7);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastText().find("has occurred in Select_PolarVariable"), std::string::npos);
}

}  // namespace
}  // namespace vantrel
