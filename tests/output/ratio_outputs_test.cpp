// The velocity ratio w4 / w2 and the torque ratio T4 / T2 in the outputs:
// a crank starting from rest has the ratios of the geometry at its first
// position, and at a rocker's dead point the torque ratio, infinite there, is
// shown as no value: an empty cell, a gap in the curve, passed over by Min,
// Avg and Max, and refused by the Fourier transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "../kinematics/linkage_fixture.h"
#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "model/examples.h"
#include "model/units.h"
#include "output/channel_value.h"
#include "output/chart_plots.h"
#include "output/fourier_model.h"
#include "output/plot_catalogue.h"
#include "output/result_table.h"
#include "output/selection_lists.h"
#include "output/spectrum_charts.h"
#include "output/table_grid.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

// A grid cell's number: six decimals are shown as "-0.045 359".
double Number(std::string cell) {
    std::erase(cell, ' ');
    return std::stod(cell);
}

// Both ratios as the two columns of a table.
TableRequest Ratios(Model& m) {
    TableRequest request;
    request.functions = {"w4 / w2", "T4 / T2"};
    request.components = {"Mag", "Mag"};
    for (int ch = 1; ch <= 2; ++ch) {
        Set_Plot_Variable(m, request.functions[ch - 1], ch);
        Set_Component(m, request.components[ch - 1], ch);
    }
    m.Num_Sets = m.Print_Columns = 2;
    m.Print_Step = 1;
    m.Decimal_Places = 6;
    return request;
}

// The Grashof example (ground 18, crank 6, coupler 16, rocker 12) in time
// steps from rest: crank at 30 degrees, speed 0, acceleration 5, 0 to 1 s by
// 0.05. Worked out by hand at 30 degrees (circle intersection of B, central
// difference of theta4 over theta2): w4 / w2 = -0.045359, T4 / T2 =
// -22.046321. As the crank turns on, w4 / w2 rises towards 0, so the first
// row is the column's Min.
TEST(RatioOutputs, ACrankStartingFromRestShowsTheGeometrysRatiosAtTimeZero) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    Hooks hooks;
    Set_Unit_Labels(1, m->Unit_Label, 18);
    Testlinkage_old(*m, hooks, ui);
    m->Calc_Type = 2;
    m->Theta0 = 30;
    m->Omega2_Input = 0;
    m->Alpha2 = 5;
    m->Start_Time = 0;
    m->Delta_Time = 0.05f;
    m->End_Time = 1;
    m->N_Steps = 20;
    int answer = MsgAnswer::Retry;
    Timestep(*m, ui, answer);
    ASSERT_TRUE(m->Calc_Done);

    // Single-precision lengths and crank angle place the ratio to about 1E-6 of itself.
    const TableGrid grid = Grid_Contents(Build_Result_Table(*m, Ratios(*m)));
    EXPECT_NEAR(Number(grid.cell(GridHeadRows, 1)), -0.045359, 1e-6);
    EXPECT_NEAR(Number(grid.cell(GridHeadRows, 2)), -22.046321, 3e-5);
    EXPECT_EQ(grid.cell(3, 1), grid.cell(GridHeadRows, 1));
    EXPECT_GT(Number(grid.cell(GridHeadRows + 1, 1)), -0.045359);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
}

// Ground 12, crank 1, coupler 4, rocker 13, turned from 0 to 360 degrees by
// 15: at 90 degrees (position 6) the crank pin A (0, 1) lies on the line from
// O2 to the rocker pin B (0, 5), |B O4| = sqrt(12^2 + 5^2) = 13, so the
// rocker stands still. By hand w4 / w2 = 0 there and T4 / T2 is infinite.
// The other dead point, with the coupler folded back over the crank, lies
// between 15-degree steps.
class RockerDeadPoint : public testing::Test {
protected:
    static constexpr int Last = 24;
    static constexpr int DeadPoint = 6;
    std::unique_ptr<Model> m = test::MakeLinkage(12, 1, 4, 13);
    test::ScriptedUi ui;
    Hooks hooks;

    void SetUp() override {
        Set_Unit_Labels(1, m->Unit_Label, 18);
        Store_Crank_Range(*m, 0, 360, 15, 10);
        m->N_Steps = Last;
        int answer = MsgAnswer::Retry;
        Crankangle(*m, ui, answer);
        m->Calc_Done = true;
        ASSERT_TRUE(std::all_of(m->Assembled.begin(), m->Assembled.begin() + Last + 1, [](bool a) { return a; }));
    }
};

TEST_F(RockerDeadPoint, TheTableLeavesTheTorqueRatioEmptyThereAndItsStatisticsPassOver) {
    const TableGrid grid = Grid_Contents(Build_Result_Table(*m, Ratios(*m)));
    EXPECT_NEAR(Number(grid.cell(GridHeadRows + DeadPoint, 1)), 0, 1e-6);
    std::vector<double> torqueRatios;
    for (int i = 0; i <= Last; ++i) {
        const std::string& cell = grid.cell(GridHeadRows + i, 2);
        EXPECT_EQ(cell.empty(), i == DeadPoint) << i;
        if (cell.empty()) continue;
        torqueRatios.push_back(Number(cell));
        // Each shown torque ratio is the reciprocal of the row's velocity
        // ratio, which six decimals give to 5E-7.
        const double T = torqueRatios.back();
        EXPECT_NEAR(T * Number(grid.cell(GridHeadRows + i, 1)), 1, 6e-7 * std::fabs(T)) << i;
    }
    ASSERT_EQ(torqueRatios.size(), 24u);
    const double mean = std::accumulate(torqueRatios.begin(), torqueRatios.end(), 0.0) / torqueRatios.size();
    EXPECT_NEAR(Number(grid.cell(3, 2)), *std::min_element(torqueRatios.begin(), torqueRatios.end()), 1e-5);
    EXPECT_NEAR(Number(grid.cell(4, 2)), mean, 1e-3);
    EXPECT_NEAR(Number(grid.cell(5, 2)), *std::max_element(torqueRatios.begin(), torqueRatios.end()), 1e-5);
}

TEST_F(RockerDeadPoint, TheTorqueRatioCurveBreaksThereAndTheVelocityRatioCurveDoesNot) {
    const TableRequest request = Ratios(*m);
    m->Plot_Type = 1;
    ChartData chart[1];
    Plot_Setup(*m, ui, chart, GridStyleBoxes{});
    ASSERT_TRUE(MultiPlot(*m, ui, chart[0], ChannelCaptions{request.functions, request.components}));
    ASSERT_EQ(chart[0].Sets.size(), 2u);
    EXPECT_EQ(Pieces(chart[0].Sets[0], Last + 1).size(), 1u);
    const std::vector<Piece> pieces = Pieces(chart[0].Sets[1], Last + 1);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].last, DeadPoint - 1);
    EXPECT_EQ(pieces[1].first, DeadPoint + 1);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
}

TEST_F(RockerDeadPoint, TheFourierTransformOfTheTorqueRatioIsRefusedWithItsMessage) {
    FourierModel fourier(hooks);
    fourier.Activate(*m);
    fourier.Function_Picked(*m, ui, "T4 / T2");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastText(),
              "T4 / T2 has no value at 1 of the 25 positions.\r"
              "The FFT needs every position of the cycle: no spectrum is calculated.");
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
    EXPECT_FALSE(m->FFT_Done);
    EXPECT_FALSE(fourier.nextEnabled());
    for (const ChartData& chart : Spectrum_Charts(*m, Spectrum_Boxes)) EXPECT_TRUE(chart.Sets[0].GraphData.empty());

    // The velocity ratio has a value everywhere: its spectrum is calculated.
    ui.messages.clear();
    fourier.Function_Picked(*m, ui, "w4 / w2");
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
    EXPECT_TRUE(m->FFT_Done);
}

}  // namespace
}  // namespace vantrel
