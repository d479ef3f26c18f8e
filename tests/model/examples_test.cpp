// The example linkages: their data, their crank ranges as the input screen
// reads them back, and the clean slate each one starts from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

#include "model/crank_range.h"
#include "model/examples.h"
#include "model/units.h"
#include "recording_hooks.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using Loader = void (*)(Model&, Hooks&, Ui&);

// One row per example: the loader's name and function, then the values the model must hold after
// loading it. timeInputs marks the examples that also show the time inputs.
struct Expected {
    const char* loader;
    Loader load;
    const char* name;
    float L1, L2, L3, L4, Rpa, Delta3_Deg;
    int branchSign;
    float omega2, minDeg, maxDeg, stepDeg;
    int nSteps;
    float spareAngle;
    bool timeInputs;
};

// Lengths in inches, angles in degrees; the step counts are
// Int((max - min) / step + 0.5).
const Expected Examples[] = {
    {"Testlinkage", Testlinkage, "Testlink", 2.667f, 1.115f, 2.5f, 2.5f, 1.697f, -92.66f, -1, 10, 45, 405, 10, 36, 120,
     true},
    {"Testlinkagevtrl", Testlinkagevtrl, "Testlink", 9.375f, 2, 8.625f, 7, 4.376f, 39.5f, -1, 10, 0, 360, 10, 36, 120,
     true},
    {"Testlinkage_old", Testlinkage_old, "Testlink", 18, 6, 16, 12, 14.42f, 33.7f, -1, 10, 45, 405, 10, 36, 120, true},
    {"Roberts", Roberts, "Roberts", 2, 1, 1, 1, 1.5f, -70.529f, -1, 1, 49, 69, 2, 10, 75, false},
    {"Watts", Watts, "Watts", 2.5f, 1.25f, 0.625f, 1.25f, 0.3125f, 0, -1, 1, -40, 20, 2, 30, 20, false},
    {"Chebychev", Chebychev, "Chebychv", 2, 2.5f, 1, 2.5f, 0.5f, 0, 1, 1, 37, 90, 1, 53, 90, false},
    {"Hoekens", Hoekens, "Hoeckens", 2, 1, 2.5f, 2.5f, 5, 0, -1, 10, 0, 360, 10, 36, 50, false},
};

// googletest calls this to print a parameter, so a failing case is named by its loader and not
// dumped as raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.loader; }

class ExampleTest : public ::testing::TestWithParam<Expected> {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::RecordingHooks hooks;
    test::ScriptedUi ui;

    void SetUp() override { m->Unit_Label_Count = 18; }
    void load() { GetParam().load(*m, hooks, ui); }
};

// The ground angle is set to 30 degrees first, so the checks below show that a loader resets it to
// 0 and places O4 at (L1, 0).
TEST_P(ExampleTest, LoadsItsGeometryAlongTheXAxis) {
    const Expected& e = GetParam();
    m->Theta1_Deg = 30;
    m->Theta1_Rad = 0.5235988f;
    load();
    EXPECT_EQ(m->Model_Name, e.name);
    EXPECT_EQ((std::array<float, 5>{m->L1, m->L2, m->L3, m->L4, m->Rpa}),
              (std::array<float, 5>{e.L1, e.L2, e.L3, e.L4, e.Rpa}));
    EXPECT_EQ(m->Delta3_Deg, e.Delta3_Deg);
    EXPECT_FLOAT_EQ(m->Delta3, e.Delta3_Deg * 3.14159265f / 180);
    EXPECT_EQ(m->Theta1_Deg, 0);
    EXPECT_EQ(m->Theta1_Rad, 0);
    EXPECT_EQ(m->O4x, e.L1);
    EXPECT_EQ(m->O4y, 0);
    EXPECT_EQ(m->Link, (std::array<float, 9>{e.Rpa, e.L1, e.L2, e.L3, e.L4, e.L1, 0, e.L1, 0}));
    EXPECT_EQ(m->Branch_Sign, e.branchSign);
    // A negative branch sign reads "Open"; any other reads "Crossed".
    EXPECT_EQ(m->Assembly_Str, e.branchSign < 0 ? "Open" : "Crossed");
    EXPECT_EQ(m->Spare_Angle, e.spareAngle);
    EXPECT_FALSE(m->Is_Parallelogram);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_P(ExampleTest, WritesItsRangeIntoTheInputScreenWhichReadsBackItsStepCount) {
    const Expected& e = GetParam();
    load();
    EXPECT_EQ(m->Min_Theta_Deg, e.minDeg);
    EXPECT_EQ(m->Max_Theta_Deg, e.maxDeg);
    EXPECT_EQ(m->Delta_Theta_Deg, e.stepDeg);
    EXPECT_FLOAT_EQ(m->Min_Theta, e.minDeg * 3.14159265f / 180);
    EXPECT_EQ(m->Omega2_Input, e.omega2);
    const std::vector<std::string> expectedCalls =
        e.timeInputs ? std::vector<std::string>{"ShowTimeInputs", "PutCrankInputs"}
                     : std::vector<std::string>{"PutCrankInputs"};
    // Only the three Testlinkage rows expect ShowTimeInputs, and it comes before PutCrankInputs.
    EXPECT_EQ(hooks.calls, expectedCalls);

    // Reading back the texts written into the boxes recomputes N_Steps. It must match the table,
    // e.g. Watts: (20 - -40) / 2 = 30.
    Read_Crank_Inputs(*m, Crank_Input_Texts(*m));
    EXPECT_EQ(m->N_Steps, e.nSteps);
    EXPECT_EQ(m->Min_Theta_Deg, e.minDeg);
}

// Fault mended: an example used to keep the previous model's mass
// properties, loads and imported drive, perhaps in metres.
TEST_P(ExampleTest, StartsFromACleanSlate) {
    // Every field gets a value no example leaves behind, so any field a loader forgets to reset
    // fails below.
    m->Units = 3;
    for (int link = 1; link <= 4; ++link) {
        m->Mass[link] = m->Inertia[link] = m->Ext_Torque[link] = m->Force_Mag[link] = 9;
        m->CG[link] = {9, 9};
    }
    m->Fx3 = m->Fy4 = m->Friction3 = m->Force_Dist3 = 9;
    m->Torque_Imported = m->Link_Driven = m->Cam_Driven = m->Is_Parallelogram = true;
    m->Calc_Type = 5;
    m->Drive_Factor = 3;
    m->Arm_Angle = m->Drive_Offset = m->Cam_Radius = 9;
    load();

    // The coupler's mass differs between examples, so here it only has to change.
    EXPECT_NE(m->Mass[3], 9);
    EXPECT_EQ(m->Mass[1], 0);
    EXPECT_EQ(m->CG[1][0], 0);
    for (int link = 1; link <= 4; ++link) {
        EXPECT_EQ(m->Ext_Torque[link], 0);
        EXPECT_EQ(m->Force_Mag[link], 0);
    }
    EXPECT_EQ(m->Fx3, 0);
    EXPECT_EQ(m->Fy4, 0);
    EXPECT_EQ(m->Friction3, 0);
    EXPECT_EQ(m->Force_Dist3, 0);
    EXPECT_FALSE(m->Torque_Imported);
    EXPECT_FALSE(m->Link_Driven);
    EXPECT_FALSE(m->Cam_Driven);
    // A mode of 5 comes back as 3, while mode 2 is kept (see
    // CalculationModesOneToThreeStayTheCallersChoice).
    EXPECT_EQ(m->Calc_Type, 3);
    EXPECT_EQ(m->Drive_Factor, 1);
    EXPECT_EQ(m->Arm_Angle, 0);
    EXPECT_EQ(m->Drive_Offset, 0);
    EXPECT_EQ(m->Cam_Radius, 0);
}

// Where the table of synthesis inputs has no value for an example, the
// previous model's stays: a length in inches, like the example's own
// (0.5 m = 19.685039 in), an angle as it was.
TEST_P(ExampleTest, KeepsTheSynthesisInputsItHasNoneOf) {
    // For each example, the inputs its loader leaves alone: all covers P1x, P21x, Synth_O4y and
    // Synth_Theta; angles covers Sigma and Xi; magnitudes covers Smag and Zmag.
    struct Kept {
        const char* loader;
        bool all, angles, magnitudes;
    };
    const Kept table[] = {{"Testlinkage", false, false, false},   {"Testlinkagevtrl", false, true, true},
                          {"Testlinkage_old", false, false, false}, {"Roberts", false, false, true},
                          {"Watts", true, true, true},              {"Chebychev", false, false, true},
                          {"Hoekens", false, false, true}};
    const Kept& kept = *std::find_if(std::begin(table), std::end(table),
                                     [](const Kept& k) { return std::string(k.loader) == GetParam().loader; });
    constexpr float Inches = 19.685039f;
    // Metric is chosen before the values are set, so 0.5 means metres. A kept length must then
    // show up converted, not as 0.5.
    Select_Unit_System(*m, UnitSystem::MKgS);
    m->P1x = m->P21x = m->Synth_O4y = m->Smag = m->Zmag = 0.5f;
    m->Synth_Theta = m->Sigma = m->Xi = 33;
    load();

    const auto near = [](float value, float expected) { return std::abs(value - expected) < 1e-5f; };
    EXPECT_EQ(near(m->Smag, Inches), kept.magnitudes) << m->Smag;
    EXPECT_EQ(near(m->Zmag, Inches), kept.magnitudes) << m->Zmag;
    EXPECT_EQ(m->Sigma == 33 && m->Xi == 33, kept.angles);
    for (float value : {m->P1x, m->P21x, m->Synth_O4y}) EXPECT_EQ(near(value, Inches), kept.all) << value;
    EXPECT_EQ(m->Synth_Theta == 33, kept.all);
    // Where the example supplies these inputs itself, P1x is expected to be exactly 0.
    if (!kept.all) {
        EXPECT_EQ(m->P1x, 0);
    }
}

TEST_P(ExampleTest, ALoaderTrapsARunTimeErrorUnderItsOwnName) {
    // The loader must catch this hook's failure and report it once through the ui, with its own
    // name in the message.
    hooks.failing = "PutCrankInputs";
    load();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(std::string("has occurred in ") + GetParam().loader), std::string::npos);
}

// Each instance is named after its loader, e.g. AllSeven/ExampleTest.StartsFromACleanSlate/Watts.
INSTANTIATE_TEST_SUITE_P(AllSeven, ExampleTest, ::testing::ValuesIn(Examples),
                         [](const auto& info) { return std::string(info.param.loader); });

// Watts loaded over a model in mode 2 must leave the mode alone, unlike the 5 that
// StartsFromACleanSlate sees lowered to 3.
TEST(Examples, CalculationModesOneToThreeStayTheCallersChoice) {
    auto m = std::make_unique<Model>();
    test::RecordingHooks hooks;
    test::ScriptedUi ui;
    m->Calc_Type = 2;
    Watts(*m, hooks, ui);
    EXPECT_EQ(m->Calc_Type, 2);
}

TEST(Examples, TestlinkageHasItsOwnMassPropertiesWithAnglesInRadians) {
    auto m = std::make_unique<Model>();
    test::RecordingHooks hooks;
    test::ScriptedUi ui;
    Testlinkage(*m, hooks, ui);
    EXPECT_EQ((std::array<float, 3>{m->Mass[2], m->Mass[3], m->Mass[4]}),
              (std::array<float, 3>{0.003f, 0.006f, 0.006f}));
    EXPECT_EQ((std::array<float, 3>{m->Inertia[2], m->Inertia[3], m->Inertia[4]}),
              (std::array<float, 3>{0.028f, 0.22f, 0.129f}));
    EXPECT_EQ(m->CG[3][0], 0.9f);
    // Angles are in radians: -0.87266463 is -50 degrees.
    EXPECT_FLOAT_EQ(m->CG[3][1], -0.87266463f);
    EXPECT_EQ(m->Description, "A Grashof Crank-Rocker Linkage");
    EXPECT_EQ(m->Grashof_Code, "Y");
    EXPECT_EQ(m->Zmag, 4.307243f);

    // Testlinkage_old is loaded over Testlinkage's values, so these checks show it writes its own
    // crank and rocker centres instead of keeping the previous ones.
    Testlinkage_old(*m, hooks, ui);
    EXPECT_EQ(m->CG[2][0], 3.36f);
    EXPECT_FLOAT_EQ(m->CG[2][1], 0.46600291f);
    EXPECT_FLOAT_EQ(m->CG[4][1], -0.17453293f);
}

// With no mass data of its own, Testlinkagevtrl puts the coupler centre at the coupler point:
// radius Rpa 4.376, angle Delta3 39.5 degrees = 0.6894051 rad. The crank and rocker centres sit at
// half their lengths on the link line, 2 / 2 = 1 and 7 / 2 = 3.5 at angle 0.
TEST(Examples, DefaultMassPropertiesPutTheCouplerCentreAtTheCouplerPoint) {
    auto m = std::make_unique<Model>();
    test::RecordingHooks hooks;
    test::ScriptedUi ui;
    Testlinkagevtrl(*m, hooks, ui);
    EXPECT_EQ(m->CG[3][0], 4.376f);
    EXPECT_FLOAT_EQ(m->CG[3][1], 0.6894051f);
    EXPECT_EQ(m->CG[2][0], 1);
    EXPECT_EQ(m->CG[4][0], 3.5f);
    EXPECT_EQ(m->CG[2][1], 0);
    EXPECT_EQ((std::array<float, 3>{m->Mass[2], m->Mass[3], m->Mass[4]}), (std::array<float, 3>{0.003f, 0.01f, 0.006f}));
    EXPECT_EQ((std::array<float, 3>{m->Inertia[2], m->Inertia[3], m->Inertia[4]}),
              (std::array<float, 3>{0.006f, 0.02f, 0.012f}));
    EXPECT_EQ(m->Sigma, 0);
    EXPECT_EQ(m->Synth_O4x, 7.111f);
}

// Unit system 5 is selected first, so the checks show Hoekens switching to Units 1 with "in" as
// label 6. Its P31y of -19.04 is then an inch value.
TEST(Examples, HoekensMakesTheInchSystemCurrent) {
    auto m = std::make_unique<Model>();
    test::RecordingHooks hooks;
    test::ScriptedUi ui;
    Select_Unit_System(*m, 5);
    Hoekens(*m, hooks, ui);
    EXPECT_EQ(m->Units, 1);
    EXPECT_EQ(m->Unit_Label[6], "in");
    EXPECT_EQ(m->P31y, -19.04f);
}

}  // namespace
}  // namespace vantrel
