// The balancing screen's charts: the spacing of their marks follows the
// crank range, and each chart reads the column its title names.
#include "screens/data/balance_charts.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/units.h"
#include "output/chart_plots.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

// A balanced crank-angle run that each test then reshapes through its fields.
struct BalanceChartsTest : ::testing::Test {
    ScriptedUi ui;
    // The model is on the heap and owned by the fixture, so each test gets a fresh one.
    std::unique_ptr<Model> m = std::make_unique<Model>();

    // A balanced crank-angle run of 0..360 degrees in 10-degree steps.
    void SetUp() override {
        Select_Unit_System(*m, UnitSystem::InLbS);
        // Calc_Type 3 is the crank-angle run, the same value the initial-conditions tests use for
        // angle ranges.
        m->Calc_Type = 3;
        m->N_Steps = 36;
        m->Max_Theta_Deg = 360;
        m->Balance_Done = true;
        // Every step is marked assembled, so no point is left out of the charts.
        m->Assembled.fill(true);
        // The loop runs to N_Steps inclusive, giving 37 angles from 0 to 360.
        for (int i = 0; i <= m->N_Steps; ++i) m->Theta[i][0] = 10.0f * i;
    }
};

TEST_F(BalanceChartsTest, MarksAreSpacedByTheCrankRange) {
    struct Case {
        float maxThetaDeg;
        double every;
    };
    // The expected spacings are |Max_Theta_Deg| / 30, with 1 for ranges under 30: 360 gives 12,
    // -450 gives 15, and 20 and 0 give 1.
    for (const Case& c : {Case{360, 12}, Case{-450, 15}, Case{20, 1}, Case{0, 1}}) {
        m->Max_Theta_Deg = c.maxThetaDeg;
        // Both charts, force and torque, must use the same spacing.
        for (const ChartData& chart : Shaking_Charts(*m, ui, BackOption::Blue)) {
            EXPECT_EQ(chart.TickEvery, c.every) << c.maxThetaDeg;
            EXPECT_EQ(chart.LabelEvery, c.every) << c.maxThetaDeg;
        }
    }
}

TEST_F(BalanceChartsTest, EachChartShowsWhatItsTitleNames) {
    for (int i = 0; i <= m->N_Steps; ++i) {
        // A force of (3, 4) has magnitude 5, the value the unbalanced set must show.
        m->Force[i][7] = {3, 4};
        m->Force_Balcd[i][7] = {0, 0.5f};
        // Column 0 is filled with a value that differs from column 3, so a chart that read it
        // would fail.
        m->Torque[i][0] = 100;  // the driving torque, which neither chart shows
        m->Torque[i][3] = float(i);
        m->Torque_Balcd[i][3] = float(-2 * i);
    }
    const std::array<ChartData, 2> charts = Shaking_Charts(*m, ui, BackOption::White);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(charts[0].GraphTitle, "Shaking Force");
    EXPECT_EQ(charts[1].GraphTitle, "Shaking Torque");
    for (const ChartData& chart : charts) {
        ASSERT_EQ(chart.Sets.size(), 2u);
        // 37 points, one per step from 0 through N_Steps.
        EXPECT_EQ(chart.NumPoints, 37);
        EXPECT_EQ(chart.BottomTitle, "Crank Angle (Deg)");
        EXPECT_EQ(chart.BackColor, ChartBackground::White);
        // The second label is the second angle, 10, written with a trailing point.
        EXPECT_EQ(chart.LabelText[1], "10.");
    }
    // The legends name their units from entries 10 and 9 of the model's unit labels.
    EXPECT_EQ(charts[0].Sets[0].LegendText, "Unbalanced Mag " + m->Unit_Label[10]);
    EXPECT_EQ(charts[1].Sets[1].LegendText, "Balanced Mag " + m->Unit_Label[9]);
    for (int i = 0; i <= m->N_Steps; ++i) {
        EXPECT_EQ(charts[0].Sets[0].GraphData[i], 5);
        EXPECT_EQ(charts[0].Sets[1].GraphData[i], 0.5f);
        EXPECT_EQ(charts[1].Sets[0].GraphData[i], i);
        EXPECT_EQ(charts[1].Sets[1].GraphData[i], -2 * i);
    }
}

}  // namespace
}  // namespace vantrel::test
