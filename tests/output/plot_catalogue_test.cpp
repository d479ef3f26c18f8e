// Choosing catalogue functions for plot channels, and the caption tables the
// selection screens compare against.
#include <gtest/gtest.h>

#include <memory>
#include <iterator>
#include <set>
#include <string>

#include "base/run_error.h"
#include "output/plot_catalogue.h"
#include "output/preset_captions.h"

namespace vantrel {
namespace {

// One row of the catalogue as the program's documentation tables it: kind S
// is a magnitude only, V a vector with the coordinate choice, P a vector
// without it; the frame is the link (2, 3, 4) whose angle turns a vector into
// Local Rotating coordinates. A column of -1 is left as the channel had it.
struct CatalogueRow {
    // Index of the name in Var_Name, from 1 to 43.
    int number;
    const char* name;
    // Expected value of Var_Code for the channel.
    int code;
    // Expected Var_Sub. A value of -1 means the test expects the 4 placed there before the call to
    // survive.
    int column;
    const char* kind;
    // Zero where the row has no frame to check.
    int frameLink;
};

// Transcribed from the catalogue's documentation, row by row.
const CatalogueRow Documented[] = {
    {1, "Theta2", 1, 0, "S", 0},          {2, "Theta3", 1, 1, "S", 0},
    {3, "Theta4", 1, 2, "S", 0},          {4, "Trans Ang", 1, 3, "S", 0},
    {5, "Omega2", 2, 0, "S", 0},          {6, "Omega3", 2, 1, "S", 0},
    {7, "Omega4", 2, 2, "S", 0},          {8, "Alpha2", 3, 0, "S", 0},
    {9, "Alpha3", 3, 1, "S", 0},          {10, "Alpha4", 3, 2, "S", 0},
    {11, "Veloc I 2,3", 4, 0, "V", 2},    {12, "Veloc I 3,4", 4, 1, "V", 4},
    {13, "Veloc CP", 4, 2, "V", 3},       {14, "Accel I 2,3", 5, 0, "V", 2},
    {15, "Accel I 3,4", 5, 1, "V", 4},    {16, "Accel CP", 5, 2, "V", 3},
    {17, "Coupler Pt", 6, 2, "P", 3},     {18, "w4 / w2", 7, 0, "S", 0},
    {19, "T4 / T2", 8, 0, "S", 0},        {20, "Veloc CG 2", 4, 3, "V", 2},
    {21, "Veloc CG 3", 4, 5, "V", 2},     {22, "Veloc CG 4", 4, 4, "V", 2},
    {23, "Accel CG 2", 5, 6, "V", 2},     {24, "Accel CG 3", 5, 5, "V", 2},
    {25, "Accel CG 4", 5, 7, "V", 2},     {26, "Force 12", 10, 5, "V", 2},
    {27, "Force 32", 10, 0, "V", 2},      {28, "Force 43", 10, 1, "V", 4},
    {29, "Force 14", 10, 6, "V", 2},      {30, "F Shaking", 10, 7, "V", 2},
    {31, "Torque 12", 9, 0, "S and V", 0}, {32, "M Shaking", 9, 3, "S", 0},
    {33, "Torque L3", 9, 1, "S", 0},      {34, "Torque L4", 9, 2, "S", 0},
    {35, "F Inertia L2", 10, 3, "V", 2},  {36, "F Inertia L3", 10, 2, "V", 3},
    {37, "F Inertia L4", 10, 4, "V", 2},  {38, "F Shk Balcd", 11, 7, "P", 2},
    {39, "MShk Balcd", 12, 3, "S", 0},    {40, "F12 Balcd", 11, 5, "P", 2},
    {41, "F14 Balcd", 11, 6, "P", 2},     {42, "Flywl Torque", 18, -1, "S", 0},
    {43, "Current FFT", 14, -1, "", 0},
};

// The Theta column of a link's angle.
int ThetaColumnOf(int link) { return link == 2 ? 0 : link == 3 ? 1 : 2; }

// Each row gets a fresh model with Var_Sub[2] set to 4 and FFT_Selected set to true. This lets the
// check see a column that is left alone, and see the flag cleared by every row but 43. "S and V"
// sets both Mag_Only and Vector_Var, P sets neither, and the empty kind of row 43 sets neither.
TEST(Catalogue, EveryRowGivesTheDocumentedCodeColumnKindAndFrame) {
    ASSERT_EQ(std::size(Documented), std::size_t(VariableCount));
    for (const CatalogueRow& row : Documented) {
        SCOPED_TRACE(::testing::Message() << row.number << " " << row.name);
        EXPECT_EQ(Var_Name[row.number], row.name);
        auto m = std::make_unique<Model>();
        m->Var_Sub[2] = 4;
        m->FFT_Selected = true;
        Set_Plot_Variable(*m, row.name, 2);
        EXPECT_EQ(m->Var_Code[2], row.code);
        EXPECT_EQ(m->Var_Sub[2], row.column == -1 ? 4 : row.column);
        const std::string kind = row.kind;
        EXPECT_EQ(m->Mag_Only, kind == "S" || kind == "S and V");
        EXPECT_EQ(m->Vector_Var, kind == "V" || kind == "S and V");
        EXPECT_EQ(m->FFT_Selected, row.number == 43);
        // The frame check maps the row's column through Point_Link_Index and compares the result
        // with the Theta column of its link. For example, Veloc I 3,4 has column 1 and frame 4:
        // Point_Link_Index(1) gives 2, which is ThetaColumnOf(4).
        if (row.frameLink != 0) {
            EXPECT_EQ(Point_Link_Index(row.column), ThetaColumnOf(row.frameLink));
        }
        // A fresh model has code 0 on channel 1, so any write there would show.
        EXPECT_EQ(m->Var_Code[1], 0) << "only the named channel changes";
    }
}

// These two names set only the code and their flags, so the 4 in Var_Sub[3] stays.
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

// Names match exactly: a different case, an empty name, a trailing space or an extra space all
// miss. The channel keeps the Torque code and column 0 that Torque 12 set, but all three flags end
// cleared.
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

// Channels 5 and -1 both lie outside the table that Set_Plot_Variable writes.
TEST(SetPlotVariableChannel, OutsideTheChannelTableIsARunTimeError) {
    auto m = std::make_unique<Model>();
    EXPECT_THROW(Set_Plot_Variable(*m, "Theta2", 5), RunError);
    EXPECT_THROW(Set_Plot_Variable(*m, "Theta2", -1), RunError);
}

// Indices 1 to 43 hold distinct, non-empty names. Index 0 and indices 44 to 50 are empty, so the
// table has at least 51 entries.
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

// Column 0 maps to Theta column 0, column 1 to column 2, column 2 to column 1, and columns 3 to 7
// all map to column 0.
TEST(FrameLink, CouplerPointRidesWithTheCouplerBWithTheRockerTheRestWithTheCrank) {
    EXPECT_EQ(Point_Link_Index(0), 0);
    EXPECT_EQ(Point_Link_Index(1), 2);
    EXPECT_EQ(Point_Link_Index(2), 1);
    for (int column : {3, 4, 5, 6, 7}) EXPECT_EQ(Point_Link_Index(column), 0) << column;
}

// Each counted row is non-empty, and the four-slot entry 32 and two-slot entry 35 are blank. Rows
// 1 to 31 and rows 1 to 34 have no duplicate captions.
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
    // Trailing spaces belong to the expected captions and are compared exactly.
    EXPECT_EQ(Preset2_Caption[28], "Shaking Force - Compare Unbalanced to Balanced ");
    EXPECT_EQ(Preset2_Caption[29], "Shaking Moment - Compare Unbalanced to Balanced ");
    EXPECT_EQ(Preset2_Caption[30], "Force on 12 with Links Balanced -  X, Y components");
    EXPECT_EQ(Preset2_Caption[31], "Force on 14 with Links Balanced  -  X, Y components ");
    EXPECT_EQ(Preset2_Caption[34], "Current FFT - Mag, Phase");
}

}  // namespace
}  // namespace vantrel
