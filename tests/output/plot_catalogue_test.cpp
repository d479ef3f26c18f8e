// Choosing catalogue functions for plot channels, and the caption tables the
// selection screens compare against.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "base/run_error.h"
#include "output/plot_catalogue.h"
#include "output/preset_captions.h"
#include "case_name.h"

namespace vantrel {
namespace {

struct Choice {
    const char* name;
    int code;
    int column;
    bool magOnly;
    bool vectorVar;
};

class SetPlotVariable : public testing::TestWithParam<Choice> {};

TEST_P(SetPlotVariable, GivesTheCodeColumnAndKindOfTheNamedFunction) {
    const Choice& c = GetParam();
    auto m = std::make_unique<Model>();
    m->FFT_Selected = true;
    Set_Plot_Variable(*m, c.name, 2);
    EXPECT_EQ(m->Var_Code[2], c.code);
    EXPECT_EQ(m->Var_Sub[2], c.column);
    EXPECT_EQ(m->Mag_Only, c.magOnly);
    EXPECT_EQ(m->Vector_Var, c.vectorVar);
    EXPECT_FALSE(m->FFT_Selected);
    EXPECT_EQ(m->Var_Code[1], 0) << "only the named channel changes";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SetPlotVariable,
                         testing::Values(Choice{"Theta3", 1, 1, true, false},
                                         Choice{"Trans Ang", 1, 3, true, false},
                                         Choice{"Veloc I 3,4", 4, 1, false, true},
                                         Choice{"Veloc CG 3", 4, 5, false, true},
                                         Choice{"Accel CG 2", 5, 6, false, true},
                                         Choice{"Coupler Pt", 6, 2, false, false},
                                         Choice{"Force 43", 10, 1, false, true},
                                         Choice{"Torque 12", 9, 0, true, true},
                                         Choice{"M Shaking", 9, 3, true, false},
                                         Choice{"F Shk Balcd", 11, 7, false, false},
                                         Choice{"MShk Balcd", 12, 3, true, false}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

TEST(SetPlotVariableKeepsColumn, FlywheelTorqueAndSpectrumLeaveTheColumnAsItWas) {
    auto m = std::make_unique<Model>();
    m->Var_Sub[3] = 4;
    Set_Plot_Variable(*m, "Flywl Torque", 3);
    EXPECT_EQ(m->Var_Code[3], VarCode::FlywheelTorque);
    EXPECT_EQ(m->Var_Sub[3], 4);
    EXPECT_TRUE(m->Mag_Only);

    Set_Plot_Variable(*m, "Current FFT", 3);
    EXPECT_EQ(m->Var_Code[3], VarCode::Spectrum);
    EXPECT_EQ(m->Var_Sub[3], 4);
    EXPECT_TRUE(m->FFT_Selected);
    EXPECT_FALSE(m->Mag_Only);
    EXPECT_FALSE(m->Vector_Var);
}

TEST(SetPlotVariableUnknownName, LeavesTheChannelAndClearsTheFlags) {
    for (const char* name : {"theta3", "", "Theta3 ", "Veloc I 2, 3"}) {
        auto m = std::make_unique<Model>();
        Set_Plot_Variable(*m, "Torque 12", 1);
        Set_Plot_Variable(*m, name, 1);
        EXPECT_EQ(m->Var_Code[1], VarCode::Torque) << name;
        EXPECT_EQ(m->Var_Sub[1], 0) << name;
        EXPECT_FALSE(m->Mag_Only || m->Vector_Var || m->FFT_Selected) << name;
    }
}

TEST(SetPlotVariableChannel, OutsideTheChannelTableIsARunTimeError) {
    auto m = std::make_unique<Model>();
    EXPECT_THROW(Set_Plot_Variable(*m, "Theta2", 5), RunError);
    EXPECT_THROW(Set_Plot_Variable(*m, "Theta2", -1), RunError);
}

TEST(CatalogueNames, FortyThreeDistinctNamesNumberedFromOne) {
    std::set<std::string_view> names;
    for (int k = 1; k <= VariableCount; ++k) {
        EXPECT_FALSE(Var_Name[k].empty()) << k;
        names.insert(Var_Name[k]);
    }
    EXPECT_EQ(names.size(), 43u);
    EXPECT_EQ(Var_Name[1], "Theta2");
    EXPECT_EQ(Var_Name[18], "w4 / w2");
    EXPECT_EQ(Var_Name[31], "Torque 12");
    EXPECT_EQ(Var_Name[43], "Current FFT");
    EXPECT_TRUE(Var_Name[0].empty());
    for (int k = 44; k <= 50; ++k) EXPECT_TRUE(Var_Name[k].empty()) << k;
    EXPECT_EQ(Component_Name[1], "X");
    EXPECT_EQ(Component_Name[4], "Ang");
}

TEST(FrameLink, CouplerPointRidesWithTheCouplerBWithTheRockerTheRestWithTheCrank) {
    EXPECT_EQ(Point_Link_Index(0), 0);
    EXPECT_EQ(Point_Link_Index(1), 2);
    EXPECT_EQ(Point_Link_Index(2), 1);
    for (int column : {3, 4, 5, 6, 7}) EXPECT_EQ(Point_Link_Index(column), 0) << column;
}

TEST(PresetCaptions, TablesHoldTheirRowsWithTheBlanksTheBoxesCompare) {
    for (int k = 1; k <= Preset4Count; ++k) EXPECT_FALSE(Preset4_Caption[k].empty()) << k;
    for (int k = 1; k <= Preset2Count; ++k) EXPECT_FALSE(Preset2_Caption[k].empty()) << k;
    EXPECT_TRUE(Preset4_Caption[32].empty());
    EXPECT_TRUE(Preset2_Caption[35].empty());
    EXPECT_EQ(std::set<std::string_view>(Preset4_Caption.begin() + 1, Preset4_Caption.begin() + 32).size(), 31u);
    EXPECT_EQ(std::set<std::string_view>(Preset2_Caption.begin() + 1, Preset2_Caption.begin() + 35).size(), 34u);

    EXPECT_EQ(Preset4_Caption[21], "Shaking Force - Unbalanced   -  X, Y, Mag, Ang Coordinates");
    EXPECT_EQ(Preset4_Caption[26], "Shaking Force - Balanced   -  X, Y, Mag, Ang Coordinates");
    EXPECT_EQ(Preset4_Caption[31], "Current FFT - Real, Imag, Mag, Phase");
    EXPECT_EQ(Preset2_Caption[24], "D'Alembert Inertia Force on Link 2  -  X, Y components");
    EXPECT_EQ(Preset2_Caption[28], "Shaking Force - Compare Unbalanced to Balanced ");
    EXPECT_EQ(Preset2_Caption[29], "Shaking Moment - Compare Unbalanced to Balanced ");
    EXPECT_EQ(Preset2_Caption[30], "Force on 12 with Links Balanced -  X, Y components");
    EXPECT_EQ(Preset2_Caption[31], "Force on 14 with Links Balanced  -  X, Y components ");
    EXPECT_EQ(Preset2_Caption[34], "Current FFT - Mag, Phase");
}

}  // namespace
}  // namespace vantrel
