// Unit labels, display digits and the conversion of the stored model.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/run_error.h"
#include "model/units.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

// The label table of each system, entries 1..19, as the program prints them.
const std::array<std::array<const char*, 19>, 5> ExpectedLabels{{
    {"degrees", "rad/sec", "rad/sec^2", "in/sec", "in/sec^2", "in", "ratio", "ratio", "lb-in", "lb", "lb",
     "lb-in", "lb", "bl", "in-lb-s^2", "rad/sec^3", "in/sec^3", "lb-in", ""},
    {"degrees", "rad/sec", "rad/sec^2", "ft/sec", "ft/sec^2", "ft", "ratio", "ratio", "lb-ft", "lb", "lb",
     "lb-ft", "lb", "sl", "ft-lb-^2", "rad/sec^3", "ft/sec^3", "lb-ft", ""},
    {"degrees", "rad/sec", "rad/sec^2", "m/sec", "m/sec^2", "m", "ratio", "ratio", "N-m", "N", "N", "N-m", "N",
     "kg", "kg-m^2", "rad/sec^3", "m/sec^3", "N-m", ""},
    {"degrees", "rad/sec", "rad/sec^2", "cm/sec", "cm/sec^2", "cm", "ratio", "ratio", "N- m", "N", "N", "N- m",
     "N", "kg", "kg-m^2", "rad/sec^3", "cm/sec^3", "N- m", ""},
    {"degrees", "rad/sec", "rad/sec^2", "mm/sec", "mm/sec^2", "mm", "ratio", "ratio", "N- m", "N", "N", "N- m",
     "N", "kg", "kg-m^2", "rad/sec^3", "mm/sec^3", "N- m", ""},
}};

// Entries 0 and 20 are filled with "old" so the test proves that only indices 1 to 19 are written,
// for each of the five systems.
TEST(UnitLabels, EachSystemFillsEntriesOneToNineteen) {
    for (int system = 1; system <= 5; ++system) {
        std::array<std::string, 21> labels;
        labels.fill("old");
        Set_Unit_Labels(system, labels, 19);
        for (int i = 1; i <= 19; ++i) EXPECT_EQ(labels[i], ExpectedLabels[system - 1][i - 1]) << system << "/" << i;
        EXPECT_EQ(labels[0], "old");
        EXPECT_EQ(labels[20], "old");
    }
}

// System 6 is outside the five tables, so even entry 6, which every system sets, must keep its old
// text.
TEST(UnitLabels, SystemOutsideTheFiveChangesNothing) {
    std::array<std::string, 21> labels;
    labels.fill("old");
    Set_Unit_Labels(6, labels, 19);
    EXPECT_EQ(labels[6], "old");
}

// The array has indices 0 to 20, so a count of 21 would write past its end; the test expects a
// RunError instead.
TEST(UnitLabels, CountBeyondTheTableIsASubscriptError) {
    std::array<std::string, 21> labels;
    EXPECT_THROW(Set_Unit_Labels(1, labels, 21), RunError);
}

// Each row lists one system's six digit counts in the order of the fields read below. For example,
// system 5 (mm) shows lengths with 2 decimals but converts them with 4.
TEST(UnitDigits, EachSystemSetsItsSixDigits) {
    // Length (conversion), length shown, force, torque, mass, inertia.
    const std::array<std::array<int, 6>, 5> expected{{
        {3, 3, 2, 2, 4, 4}, {3, 3, 2, 3, 3, 3}, {4, 4, 2, 3, 3, 3}, {4, 3, 2, 3, 3, 3}, {4, 2, 2, 3, 3, 3}}};
    auto m = std::make_unique<Model>();
    for (int system = 1; system <= 5; ++system) {
        Set_Digits(*m, system);
        EXPECT_EQ((std::array<int, 6>{m->Digits_Length, m->Len_Decimals, m->Digits_Force, m->Digits_Torque,
                                      m->Digits_Mass, m->Digits_Inertia}),
                  expected[system - 1])
            << system;
    }
    // System 0 matches none of the five rows, yet Len_Decimals still comes out as 2.
    Set_Digits(*m, 0);
    EXPECT_EQ(m->Len_Decimals, 2);
}

// Length_Scale is 1 for metres, 100 for centimetres and 1000 for millimetres. Unit_System_Name
// gives the empty string for system 0.
TEST(UnitSystems, NamesAndLengthScales) {
    EXPECT_EQ(Unit_System_Name(1), "in-lb-bl-s");
    EXPECT_EQ(Unit_System_Name(2), "ft-lb-sl-s");
    EXPECT_EQ(Unit_System_Name(5), "mm-kg-N-s");
    EXPECT_EQ(Unit_System_Name(0), "");
    EXPECT_EQ(Length_Scale(3), 1);
    EXPECT_EQ(Length_Scale(4), 100);
    EXPECT_EQ(Length_Scale(5), 1000);
}

// The factors against the definitions: 1 in = 0.0254 m, 1 lbf =
// 4.4482216152605 N; the program takes a blob as 386 lb of mass at
// 2.2046225 lb per kg.
TEST(ConversionFactors, InchToMetreMatchesTheDefinitions) {
    // Length is compared exactly, because 0.0254 is the defining value. The derived factors are
    // compared within a relative 1e-7.
    const ConversionFactors f = Factors_In_To_SI();
    EXPECT_EQ(f.Length, 0.0254);
    EXPECT_NEAR(f.Force / 4.4482216152605, 1, 1e-7);
    EXPECT_NEAR(f.Torque / (0.0254 * 4.4482216152605), 1, 1e-7);
    // The 386 lb of a blob at 2.2046225 lb per kg gives 386 / 2.2046225 ≈ 175.08666 kg.
    EXPECT_NEAR(f.Mass, 175.08666, 1e-5);
    EXPECT_NEAR(f.Inertia, 0.11295891, 1e-8);
    // Inertia is mass times length squared, so its factor must equal the mass factor times 0.0254
    // squared, about 0.11295891.
    EXPECT_DOUBLE_EQ(f.Inertia, f.Mass * 0.0254 * 0.0254);
}

// Each back route must undo its forward route for all five quantities, which is what keeps the
// round trips below free of drift.
TEST(ConversionFactors, BackRoutesAreTheInverses) {
    const std::vector<std::pair<ConversionFactors, ConversionFactors>> routes{
        {Factors_In_To_SI(), Factors_SI_To_In()}, {Factors_In_To_Ft(), Factors_Ft_To_In()}};
    for (const auto& [there, back] : routes) {
        EXPECT_DOUBLE_EQ(there.Length * back.Length, 1);
        EXPECT_DOUBLE_EQ(there.Force * back.Force, 1);
        EXPECT_DOUBLE_EQ(there.Torque * back.Torque, 1);
        EXPECT_DOUBLE_EQ(there.Mass * back.Mass, 1);
        EXPECT_DOUBLE_EQ(there.Inertia * back.Inertia, 1);
    }
}

// Length and torque scale by 1/12. Mass scales by 12 because a slug is 12 blobs, and inertia by 12
// / 144 because it takes mass times length squared.
TEST(ConversionFactors, InchToFootUsesTwelveInchesAndTwelveBlobsPerSlug) {
    const ConversionFactors f = Factors_In_To_Ft();
    EXPECT_DOUBLE_EQ(f.Length, 1.0 / 12);
    EXPECT_EQ(f.Force, 1);
    EXPECT_DOUBLE_EQ(f.Torque, 1.0 / 12);
    EXPECT_EQ(f.Mass, 12);
    EXPECT_DOUBLE_EQ(f.Inertia, 12.0 / 144);
}

// A model in inches with a value in every converted field, and results and
// angles that no conversion may touch.
class ConversionTest : public ::testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;

    // Each converted field gets its own value (1.848, 2.579, 3.310 and so on), so a field that is
    // converted twice, or not at all, stands out.
    void SetUp() override {
        float v = 1.117f;
        // The increment happens before the store, so the first field gets 1.117 + 0.731.
        for (float* x : converted()) *x = (v += 0.731f);
        m->Torque_Imported = true;
        m->N_Steps = 2;
        m->Torque_Data[3] = 9;
        m->Delta3 = 0.5f;
        m->Theta1_Deg = 30;
        m->CG[3][1] = 0.25f;
        m->Pos[0][1][0] = 4;
        m->Omega2_Input = 10;
        Select_Unit_System(*m, 1);
    }

    // converted() is the single list behind SetUp, values() and restore(), so all three visit the
    // same fields in the same order.
    std::vector<float*> converted() {
        Model& k = *m;
        std::vector<float*> all{&k.L1, &k.L2, &k.L3, &k.L4, &k.Rpa, &k.O4x, &k.O4y, &k.O4x_Rot, &k.O4y_Rot,
                                &k.Force_Dist3, &k.Force_Dist4, &k.Fx3, &k.Fy3, &k.Fx4, &k.Fy4, &k.Friction3,
                                &k.Arm_Length, &k.Cam_Radius, &k.Roller_Radius, &k.Cam_X, &k.Cam_Y, &k.P1x, &k.P1y,
                                &k.P21x, &k.P21y, &k.P31x, &k.P31y, &k.Smag, &k.Zmag, &k.Synth_O2x, &k.Synth_O2y,
                                &k.Synth_O4x, &k.Synth_O4y};
        // Only the first column of each CG row is in the list; the test on angles and results
        // expects CG[3][1] to stay unconverted.
        for (int i = 1; i <= 4; ++i)
            for (float* x : {&k.CG[i][0], &k.Force_Mag[i], &k.Ext_Torque[i], &k.Mass[i], &k.Inertia[i]})
                all.push_back(x);
        // Torque_Data rows 0 to 2 match N_Steps 2 from SetUp; row 3 lies beyond the run.
        for (int i = 0; i <= 2; ++i) all.push_back(&k.Torque_Data[i]);
        // The cognate tables' lengths: ground, crank, coupler, rocker, coupler point.
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 5; ++col) {
                // Columns 1 to 5 hold lengths; column 6 is not converted, as
                // TheCognateTablesTurnWithTheLinkage checks.
                all.push_back(&k.Cognate[row][col]);
                all.push_back(&k.Cognate_Pts[row][col]);
            }
        return all;
    }

    std::vector<float> values() {
        std::vector<float> out;
        for (float* x : converted()) out.push_back(*x);
        return out;
    }

    void restore(const std::vector<float>& saved) {
        const std::vector<float*> fields = converted();
        for (std::size_t k = 0; k < fields.size(); ++k) *fields[k] = saved[k];
    }

    // The result tells whether a conversion took place: false for the current system, for a system
    // outside 1 to 5, or after a reported error.
    bool change(int system) { return Change_Unit_System(*m, system, ui); }
};

TEST_F(ConversionTest, InchesToMetresMultipliesByTheFactorOfEachQuantity) {
    m->L1 = 2.667f;
    m->Friction3 = 1;
    m->Mass[2] = 0.003f;
    m->Inertia[2] = 0.028f;
    m->Ext_Torque[4] = 10;
    m->Torque_Data[1] = 10;
    ASSERT_TRUE(change(3));
    EXPECT_FLOAT_EQ(m->L1, 2.667f * 0.0254f);
    // Compared exactly: 1 lbf converts to its newton factor, 4.4482216 rounded to float.
    EXPECT_EQ(m->Friction3, 4.448222f);
    EXPECT_FLOAT_EQ(m->Mass[2], 0.003f * 175.08666f);
    EXPECT_FLOAT_EQ(m->Inertia[2], 0.028f * 0.11295891f);
    // A torque of 10 lb-in becomes 10 × 0.0254 × 4.4482216 ≈ 1.1298484 N-m, for an external torque
    // and an imported torque row alike.
    EXPECT_FLOAT_EQ(m->Ext_Torque[4], 1.129848388f);
    EXPECT_FLOAT_EQ(m->Torque_Data[1], 1.129848388f);
    // Link must be reloaded from the converted L1, not left with the inch value.
    EXPECT_EQ(m->Link[1], m->L1);
    EXPECT_EQ(m->Unit_Label[6], "m");
    EXPECT_EQ(m->Len_Decimals, 4);
}

// The table the Cognates menu loads from must describe the converted linkage.
TEST_F(ConversionTest, TheCognateTablesTurnWithTheLinkage) {
    m->Cognate[1] = {0, 2.667f, 1.115f, 2.5f, 2.5f, 1.697f, 0.75f};
    m->Cognate_Pts[3] = {0, 6, 5, 4, 3, 2, -0.5f};
    ASSERT_TRUE(change(3));
    EXPECT_FLOAT_EQ(m->Cognate[1][1], 2.667f * 0.0254f);
    EXPECT_FLOAT_EQ(m->Cognate[1][5], 1.697f * 0.0254f);
    EXPECT_FLOAT_EQ(m->Cognate_Pts[3][2], 5 * 0.0254f);
    // Column 6 of each table is not a length, so 0.75 and -0.5 come through unchanged.
    EXPECT_EQ(m->Cognate[1][6], 0.75f);
    EXPECT_EQ(m->Cognate_Pts[3][6], -0.5f);
}

// The expected values follow a route through inches: 1 ft becomes 12 × 0.0254 = 0.3048 m, and 1
// slug becomes 12 blobs, giving 175.08666 / 12 kg.
TEST_F(ConversionTest, FeetToMetresGoesThroughTwelveInches) {
    Select_Unit_System(*m, 2);
    m->L2 = 1;
    m->Mass[3] = 1;
    ASSERT_TRUE(change(3));
    EXPECT_FLOAT_EQ(m->L2, 0.3048f);
    EXPECT_FLOAT_EQ(m->Mass[3], 175.08666f / 12);
}

// All 20 ordered pairs of distinct systems are tried. The tolerance of 3e-7 relative is about two
// and a half float epsilons, so a round trip may lose only rounding, never a whole factor.
TEST_F(ConversionTest, EveryRoundTripKeepsFullSinglePrecision) {
    const std::vector<float> before = values();
    for (int from = 1; from <= 5; ++from) {
        for (int to = 1; to <= 5; ++to) {
            if (from == to) continue;
            Select_Unit_System(*m, from);
            ASSERT_TRUE(change(to));
            ASSERT_TRUE(change(from));
            const std::vector<float> after = values();
            for (std::size_t k = 0; k < before.size(); ++k)
                EXPECT_NEAR(after[k], before[k], 3e-7 * std::abs(before[k])) << from << "->" << to << " #" << k;
            // Restoring after each pair stops the rounding of one trip from carrying into the
            // next.
            restore(before);
        }
    }
}

// Angles, the second column of CG, results, inputs in rad/sec and torque row 3 (beyond N_Steps 2)
// must all come out of an inch-to-foot change unchanged.
TEST_F(ConversionTest, AnglesResultsAndTorqueRowsBeyondTheRunStay) {
    ASSERT_TRUE(change(2));
    EXPECT_EQ(m->Delta3, 0.5f);
    EXPECT_EQ(m->Theta1_Deg, 30);
    EXPECT_EQ(m->CG[3][1], 0.25f);
    EXPECT_EQ(m->Pos[0][1][0], 4);
    EXPECT_EQ(m->Omega2_Input, 10);
    EXPECT_EQ(m->Torque_Data[3], 9);
}

// Without an import, Torque_Data is not treated as a torque in model units, so even row 0 is left
// alone.
TEST_F(ConversionTest, TorqueRowsAreConvertedOnlyWhenImported) {
    m->Torque_Imported = false;
    m->Torque_Data[0] = 5;
    ASSERT_TRUE(change(3));
    EXPECT_EQ(m->Torque_Data[0], 5);
}

// Going from metres to millimetres leaves every stored value bit for bit the same; only the labels
// ("N- m") and Len_Decimals, which falls from 4 to 2, follow the new system.
TEST_F(ConversionTest, AmongTheMetricSystemsOnlyLabelsAndDigitsChange) {
    Select_Unit_System(*m, 3);
    const std::vector<float> before = values();
    ASSERT_TRUE(change(5));
    EXPECT_EQ(values(), before);
    EXPECT_EQ(m->Unit_Label[9], "N- m");
    EXPECT_EQ(m->Len_Decimals, 2);
}

// Neither the current system nor system 7 converts anything or clears Calc_Done.
TEST_F(ConversionTest, TheCurrentSystemChangesNothing) {
    m->Calc_Done = true;
    const std::vector<float> before = values();
    EXPECT_FALSE(change(1));
    EXPECT_FALSE(change(7));
    EXPECT_EQ(values(), before);
    EXPECT_TRUE(m->Calc_Done);
}

TEST_F(ConversionTest, AnOverflowIsReportedOnceAndLeavesModelAndSystemAsTheyWere) {
    Select_Unit_System(*m, 3);
    // Going from metres to inches multiplies by about 39.37, so 3e38 would become about 1.2e40,
    // past the largest float.
    m->Synth_O4y = 3e38f;
    m->Calc_Done = true;
    const std::vector<float> before = values();
    EXPECT_FALSE(change(1));
    ASSERT_EQ(ui.messages.size(), 1u);
    // Only one message is expected: Change_Unit_System must not report the same overflow a second
    // time.
    EXPECT_NE(ui.messages[0].text.find("Error 6 "), std::string::npos);
    EXPECT_NE(ui.messages[0].text.find("has occurred in Do_Conversion"), std::string::npos);
    EXPECT_EQ(values(), before);
    // The system, its labels and its digits stay metric, and every field already converted before
    // the overflow is back to its old value.
    EXPECT_EQ(m->Units, 3);
    EXPECT_EQ(m->Unit_Label[6], "m");
    EXPECT_EQ(m->Len_Decimals, 4);
    EXPECT_TRUE(m->Calc_Done);
}

}  // namespace
}  // namespace vantrel
