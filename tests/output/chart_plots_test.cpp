// The chart data of the plot screens: abscissa, spacing, titles, legends and
// values for crank-angle, time, imported and spectrum plots, on one chart
// and on one chart per function.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kinematics/drives.h"
#include "model/linkage.h"
#include "model/units.h"
#include "output/chart_plots.h"
#include "output/plot_catalogue.h"
#include "case_name.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

// Degrees-to-radians factor, used both to set the run's angles and to build expected values in
// degrees.
constexpr double DegToRad = 3.14159265358979323846 / 180;

class ChartPlots : public testing::Test {
protected:
    // Each test gets its own fresh model, so no run or channel choice leaks between tests.
    std::unique_ptr<Model> m = std::make_unique<Model>();
    // Collects every message the plotting code shows; tests check it stays empty or holds exactly
    // the reports expected.
    test::ScriptedUi ui;
    // Indexed from 0, so slot k's captions sit at k - 1.
    ChannelCaptions captions;

    ChartPlots() {
        // Every position counts as assembled, so no sample is skipped even in tests that never run
        // the solver.
        m->Assembled.fill(true);  // solved at every position
        Select_Unit_System(*m, 1);
        m->Plot_Type = 1;
    }

    // A crank-rocker (ground 4, crank 1.5, coupler 4.5, rocker 3) turned at
    // 10 rad/s from 0 to 360 degrees in 10-degree steps, solved.
    void SolveCrankRun() {
        m->L1 = 4, m->L2 = 1.5f, m->L3 = 4.5f, m->L4 = 3, m->Rpa = 2;
        // Both ground-pivot fields are set to L1, putting the rocker pivot 4 units along x from
        // O2.
        m->O4x = m->O4x_Rot = m->L1;
        m->Calc_Type = 3;
        m->Omega2_Input = 10;
        m->Min_Theta = 0;
        // 10 degrees per step over 36 steps reaches 360 degrees, giving positions 0..36, which is
        // the 37 points the tests expect.
        m->Delta_Theta = static_cast<float>(10 * DegToRad);
        m->Max_Theta = static_cast<float>(360 * DegToRad);
        m->N_Steps = 36;
        // The link lengths above are set before this call so it sees the final geometry.
        LoadLinkArray(*m);
        int answer = 0;
        // An ASSERT in a helper returns only from the helper; the calling test goes on, so a
        // failed run shows up as further failures.
        ASSERT_EQ(Crankangle(*m, ui, answer), RunResult::Completed);
    }

    // Slot k (1..4) shows `name` with `component`, its captions as a
    // selection screen confirms them.
    void Choose(int k, const char* name, int component) {
        // Set_Plot_Variable sets channel k from the name; the component is stored separately on
        // the next line.
        Set_Plot_Variable(*m, name, k);
        m->Var_Component[k] = component;
        captions.Function[k - 1] = name;
        // Component_Name is read at component + 1, so its index is one past the component value.
        captions.Component[k - 1] = std::string(Component_Name[component + 1]);
        // Num_Sets only grows, to the highest slot chosen, so slots may be chosen in any order.
        m->Num_Sets = std::max(m->Num_Sets, k);
    }

    // A spectrum of harmonics 0..h: row r holds r, 10 r, 100 r, r degrees.
    void SetSpectrum(int harmonics) {
        m->N_Steps = 36;
        m->Calc_Type = 3;
        m->Num_Harmonics = harmonics;
        m->FFT_Unit = "rad/sec";
        // Each column has its own scale, so a test can tell which column a component reads; for r
        // = 3 the row is {3, 30, 300, 3}. The Y, Mag and Ang charts below read the 10 r, 100 r and
        // r columns.
        for (int r = 0; r <= harmonics; ++r) m->FFT_Out[r] = {1.0f * r, 10.0f * r, 100.0f * r, 1.0f * r};
    }
};

// Turns a braced list into strings so it can be compared with LabelText.
std::vector<std::string> Labels(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

TEST_F(ChartPlots, CrankRunOnOneChartIsLabelledByCrankAngleAndHoldsTheChosenFunctions) {
    SolveCrankRun();
    Choose(1, "Theta2", Component::Mag);
    Choose(2, "Veloc I 2,3", Component::Mag);
    std::vector<ChartData> charts(1);
    const PlotFrame frame = Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(MultiPlot(*m, ui, charts[0], captions));
    const ChartData& c = charts[0];

    EXPECT_EQ(frame.Coord, "Global");
    EXPECT_TRUE(frame.InitialConditionsVisible);
    EXPECT_EQ(c.NumPoints, 37);
    // Of the 37 points a tick falls every 6th (60 degrees) and a label every 12th (120 degrees).
    EXPECT_EQ(c.TickEvery, 6);
    EXPECT_EQ(c.LabelEvery, 12);
    EXPECT_EQ(c.BottomTitle, "Crank Angle (Deg)");
    ASSERT_EQ(c.LabelText.size(), 37u);
    // Labels are whole degrees followed by a point: position 3 reads "30.".
    for (int i = 0; i <= 36; ++i) EXPECT_EQ(c.LabelText[i], std::to_string(10 * i) + ".") << i;
    ASSERT_EQ(c.Sets.size(), 2u);
    EXPECT_EQ(c.Sets[0].LegendText, "Theta2 Mag degrees");
    EXPECT_TRUE(c.PatternedLines);
    // The two sets get different line patterns so they can be told apart on one chart.
    EXPECT_NE(c.Sets[0].PatternData, c.Sets[1].PatternData);
    // The crank angle of each position; the crank pin moves at L2 * omega2.
    for (int i = 0; i <= 36; ++i) {
        EXPECT_NEAR(c.Sets[0].GraphData[i], 10 * i, 1e-3) << i;
        // The crank pin moves at 1.5 * 10 = 15 at every position, because omega2 is constant.
        EXPECT_NEAR(c.Sets[1].GraphData[i], 1.5 * 10, 1e-4) << i;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChartPlots, OneChartPerFunctionTitlesEachWithItsUnitAndReadsTheArraysItNames) {
    SolveCrankRun();
    Choose(1, "Theta3", Component::Mag);
    Choose(2, "Coupler Pt", Component::X);
    Choose(3, "Coupler Pt", Component::Y);
    Choose(4, "Accel I 3,4", Component::Mag);
    std::vector<ChartData> charts(4);
    Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(Plot(*m, ui, charts, captions));

    // Titles put two spaces between the function name and its bracketed unit.
    EXPECT_EQ(charts[0].GraphTitle, "Theta3  (degrees)");
    EXPECT_EQ(charts[1].GraphTitle, "Coupler Pt  (" + m->Unit_Label[VarCode::Position] + ")");
    EXPECT_EQ(charts[1].Sets[0].LegendText, "X");
    for (const ChartData& c : charts) {
        EXPECT_EQ(c.NumPoints, 37);
        EXPECT_EQ(c.LabelText[36], "360.");
        ASSERT_EQ(c.Sets[0].GraphData.size(), 37u);
        // Plot_Setup gave every chart Num_Sets sets; only the first is drawn.
        for (std::size_t k = 1; k < c.Sets.size(); ++k) EXPECT_EQ(ShownPoints(c, static_cast<int>(k)), 0);
    }
    for (int i = 0; i <= 36; ++i) {
        const auto& p = m->Pos[i][2];
        const auto& b = m->Acc[i][1];
        // Exact equality: the chart copies the stored angle without converting it.
        EXPECT_EQ(charts[0].Sets[0].GraphData[i], m->Theta[i][1]);
        EXPECT_FLOAT_EQ(charts[1].Sets[0].GraphData[i], p[0]);
        EXPECT_FLOAT_EQ(charts[2].Sets[0].GraphData[i], p[1]);
        // The acceleration magnitude is compared with a tolerance relative to its own size.
        EXPECT_NEAR(charts[3].Sets[0].GraphData[i], std::hypot(b[0], b[1]), 1e-3 * std::hypot(b[0], b[1]));
        // The coupler point lies Rpa from the crank pin (at L2 from O2).
        const double ax = 1.5 * std::cos(10 * i * DegToRad), ay = 1.5 * std::sin(10 * i * DegToRad);
        // The coupler point lies Rpa = 2 from the crank pin, which sits at (1.5 cos t, 1.5 sin t).
        EXPECT_NEAR(std::hypot(p[0] - ax, p[1] - ay), 2, 1e-4) << i;
    }
}

// One time-axis run: its calculation type, start and step, the first three labels expected and
// whether the frame shows initial conditions.
struct TimeCase {
    const char* name;
    int calcType;
    float start, step;
    std::vector<std::string> firstLabels;
    bool initialConditions;
    // Names the case in test output.
    friend void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }
};

// Reuses the ChartPlots model, UI and captions with a time case as parameter.
class TimeAxis : public ChartPlots, public testing::WithParamInterface<TimeCase> {};

TEST_P(TimeAxis, LabelsTimesWithTwoDecimalsAndSpacesMarksByFiveAndTen) {
    const TimeCase& t = GetParam();
    m->Calc_Type = t.calcType;
    m->Start_Time = t.start;
    m->Delta_Time = t.step;
    m->N_Steps = 20;
    // This value selects the "Local Rotating" frame the test expects at its end.
    m->Local_Coords = 2;
    Choose(1, "Omega3", Component::Mag);
    // Only one function is chosen, yet both charts get the same 21 points and spacing.
    std::vector<ChartData> charts(2);
    const PlotFrame frame = Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(Plot(*m, ui, charts, captions));
    for (const ChartData& c : charts) {
        EXPECT_EQ(c.NumPoints, 21);
        EXPECT_EQ(c.TickEvery, 5);
        EXPECT_EQ(c.LabelEvery, 10);
        EXPECT_EQ(c.BottomTitle, "Time (Sec)");
    }
    const auto& labels = charts[0].LabelText;
    // Labels have two decimals and thousands commas: 1.5 + 0.125 = 1.625 shows as "1.63", and
    // 999.99 + 0.01 as "1,000.00".
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 3), t.firstLabels);
    // Of these cases, only calculation type 2 shows the initial conditions.
    EXPECT_EQ(frame.InitialConditionsVisible, t.initialConditions);
    EXPECT_EQ(frame.Header2, "Selected Linkage Parameters");
    EXPECT_EQ(m->Abscissa_Name, "Time");
    EXPECT_EQ(frame.Coord, "Local Rotating");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TimeAxis,
    testing::Values(TimeCase{"time steps", 2, 0, 0.05f, Labels({"0.00", "0.05", "0.10"}), true},
                    TimeCase{"cam drive", 4, 1.5f, 0.125f, Labels({"1.50", "1.63", "1.75"}), false},
                    TimeCase{"linkage drive", 5, 999.99f, 0.01f, Labels({"999.99", "1,000.00", "1,000.01"}), false}),
    [](const auto& info) { return test::CaseName(info.param.name); });

TEST_F(ChartPlots, OnePositionLeavesTheSpacingAndShowsTheInitialConditions) {
    // No run is solved here; N_Steps 0 leaves a single position.
    m->Calc_Type = 1;
    m->N_Steps = 0;
    Choose(1, "Omega4", Component::Mag);
    std::vector<ChartData> charts(1);
    charts[0].TickEvery = 3;
    charts[0].LabelEvery = 7;
    const PlotFrame frame = Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(MultiPlot(*m, ui, charts[0], captions));
    // With one point, the spacing already set on the chart is kept rather than recomputed.
    EXPECT_EQ(charts[0].TickEvery, 3);
    EXPECT_EQ(charts[0].LabelEvery, 7);
    EXPECT_EQ(charts[0].NumPoints, 1);
    EXPECT_TRUE(frame.InitialConditionsVisible);
}

TEST_F(ChartPlots, SpectrumOnOneChartPerFunctionHasAPointPerHarmonic) {
    SetSpectrum(5);
    Choose(1, "Current FFT", Component::Mag);
    Choose(2, "Current FFT", Component::Ang);
    std::vector<ChartData> charts(2);
    Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(Plot(*m, ui, charts, captions));
    for (const ChartData& c : charts) {
        // Harmonics 0..5 give 6 points, one per harmonic, each labelled, with half a harmonic of
        // room at each end.
        EXPECT_EQ(c.NumPoints, 6);
        EXPECT_EQ(c.LabelText, Labels({"0", "1", "2", "3", "4", "5"}));
        EXPECT_EQ(c.TickEvery, 1);
        EXPECT_EQ(c.LabelEvery, 1);
        EXPECT_EQ(c.XRoom, 0.5);
        EXPECT_EQ(c.BottomTitle, "Harmonic Number");
    }
    // Mag reads the 100 r column and Ang the r column.
    EXPECT_EQ(charts[0].Sets[0].GraphData, (std::vector<float>{0, 100, 200, 300, 400, 500}));
    EXPECT_EQ(charts[1].Sets[0].GraphData, (std::vector<float>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(charts[0].GraphTitle, "Current FFT  (rad/sec)");
    EXPECT_EQ(charts[1].GraphTitle, "Current FFT  (Deg)");  // the phase is in degrees
}

TEST_F(ChartPlots, SpectrumOnOneChartHasAPointPerHarmonicNotPerPosition) {
    SetSpectrum(4);
    Choose(1, "Current FFT", Component::X);
    Choose(2, "Current FFT", Component::Y);
    Choose(3, "Current FFT", Component::Mag);
    Choose(4, "Current FFT", Component::Ang);
    std::vector<ChartData> charts(1);
    Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(MultiPlot(*m, ui, charts[0], captions));
    const ChartData& c = charts[0];
    EXPECT_EQ(c.NumPoints, 5);
    EXPECT_EQ(c.LabelText, Labels({"0", "1", "2", "3", "4"}));
    EXPECT_EQ(c.BottomTitle, "Harmonic Number");
    EXPECT_EQ(c.TickEvery, 1);
    EXPECT_EQ(c.LabelEvery, 1);
    EXPECT_EQ(c.XRoom, 0.5);
    ASSERT_EQ(c.Sets.size(), 4u);
    // The Y component reads the 10 r column.
    EXPECT_EQ(c.Sets[1].GraphData, (std::vector<float>{0, 10, 20, 30, 40}));
    EXPECT_EQ(c.Sets[2].LegendText, "Current FFT Mag");  // the header names the function transformed
    EXPECT_EQ(c.Sets[3].LegendText, "Current FFT Ang Deg");
}

TEST_F(ChartPlots, StaleSpectrumFlagNeitherShortensNorRelabelsAnotherFunction) {
    // The balancing screen's charts after a plot of the spectrum: the flag is
    // still set, the channels hold forces.
    SolveCrankRun();
    // FFT_Selected is left set from a spectrum plot; the channels are set by hand below instead of
    // through Choose.
    m->FFT_Selected = true;
    m->Num_Harmonics = 5;
    m->Num_Sets = 2;
    m->Var_Code[1] = VarCode::Force, m->Var_Sub[1] = 7, m->Var_Component[1] = Component::Mag;
    m->Var_Code[2] = VarCode::BalancedForce, m->Var_Sub[2] = 7, m->Var_Component[2] = Component::Mag;
    // Every position holds the force (3, 4), so its magnitude is 5 throughout.
    for (int i = 0; i <= 36; ++i) m->Force[i][7] = {3.0f, 4.0f};
    ChannelCaptions balance;
    balance.Function = {"Unbalanced", "Balanced", "", ""};
    balance.Component = {"Mag", "Mag", "", ""};
    // No Plot_Setup here: the chart is default-built and given two sets directly.
    ChartData chart;
    chart.Sets.resize(2);
    ASSERT_TRUE(MultiPlot(*m, ui, chart, balance));
    EXPECT_EQ(chart.NumPoints, 37);
    EXPECT_EQ(chart.LabelText[1], "10.");
    EXPECT_EQ(chart.Sets[0].LegendText, "Unbalanced Mag " + m->Unit_Label[VarCode::Force]);
    EXPECT_FALSE(m->Unit_Label[VarCode::Force].empty());
    EXPECT_FLOAT_EQ(chart.Sets[0].GraphData[20], 5);  // |(3, 4)|
    EXPECT_EQ(chart.Sets[1].GraphData.size(), 37u);
}

TEST_F(ChartPlots, AngleComponentOfAVectorIsInDegrees) {
    SolveCrankRun();
    Choose(1, "Veloc CP", Component::Ang);
    ChartData one;
    std::vector<ChartData> own(1);
    // Both drawing paths are run on the same channel so their legends and titles can be compared.
    ASSERT_TRUE(MultiPlot(*m, ui, one, captions));
    ASSERT_TRUE(Plot(*m, ui, own, captions));
    EXPECT_EQ(one.Sets[0].LegendText, "Veloc CP Ang Deg");
    EXPECT_EQ(own[0].GraphTitle, "Veloc CP  (Deg)");
    EXPECT_EQ(own[0].Sets[0].LegendText, "Ang");
    for (int i = 0; i <= 36; ++i) {
        const auto& v = m->Vel[i][2];
        double expected = std::atan2(v[1], v[0]) / DegToRad;
        // atan2 gives -180..180; the test expects values below -90 raised by a turn, so -120 reads
        // 240.
        if (expected < -90) expected += 360;
        EXPECT_NEAR(one.Sets[0].GraphData[i], expected, 1e-3) << i;
    }
}

TEST_F(ChartPlots, ShorterRunDrawnAgainKeepsNoPointsOfTheLongerOne) {
    SolveCrankRun();
    Choose(1, "Theta2", Component::Mag);
    Choose(2, "Theta4", Component::Mag);
    std::vector<ChartData> charts(1);
    Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(MultiPlot(*m, ui, charts[0], captions));
    // The model still holds the 37-position run; only the step count and set count shrink, and
    // Plot_Setup is called again before the second drawing.
    m->N_Steps = 9;
    m->Num_Sets = 1;
    Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(MultiPlot(*m, ui, charts[0], captions));
    EXPECT_EQ(charts[0].NumPoints, 10);
    EXPECT_EQ(charts[0].LabelText.size(), 10u);
    ASSERT_EQ(charts[0].Sets.size(), 1u);
    EXPECT_EQ(charts[0].Sets[0].GraphData.size(), 10u);
}

TEST_F(ChartPlots, UnreadableChannelIsReportedOnceAndTheDrawingAbandoned) {
    // No run is solved; the bad column index alone makes the channel unreadable.
    m->N_Steps = 36;
    Choose(1, "Veloc CP", Component::Mag);
    m->Var_Sub[1] = 9;  // past the velocity table's columns
    ChartData one;
    std::vector<ChartData> own(1);
    EXPECT_FALSE(MultiPlot(*m, ui, one, captions));
    EXPECT_FALSE(Plot(*m, ui, own, captions));
    // One message per call, so two in all; the first names the routine that failed to read.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].text.find("Transform_XY"), std::string::npos);
    // A failed MultiPlot leaves the set with no data.
    EXPECT_TRUE(one.Sets[0].GraphData.empty());
}

TEST_F(ChartPlots, SpectrumShowsNoHarmonicPastTheComputedOnes) {
    SetSpectrum(18);
    // Num_Harmonics is set above the 18 harmonics SetSpectrum filled.
    m->Num_Harmonics = 40;  // 36 positions resolve 18 harmonics
    Choose(1, "Current FFT", Component::Mag);
    std::vector<ChartData> charts(1);
    Plot_Setup(*m, ui, charts, {});
    ASSERT_TRUE(Plot(*m, ui, charts, captions));
    // Harmonics 0..18 give 19 points, so the last label is "18".
    EXPECT_EQ(charts[0].NumPoints, 19);
    EXPECT_EQ(charts[0].Sets[0].GraphData.size(), 19u);
    EXPECT_EQ(charts[0].LabelText.back(), "18");
}

TEST_F(ChartPlots, SetCountOutsideTheChannelsIsReportedUnderTheRoutine) {
    Choose(1, "Theta2", Component::Mag);
    // Five sets is one more than the four channel slots.
    m->Num_Sets = 5;
    ChartData chart;
    std::vector<ChartData> charts(1);
    EXPECT_FALSE(MultiPlot(*m, ui, chart, captions));
    Plot_Setup(*m, ui, charts, {});
    // MultiPlot and Plot_Setup each report once, and each message names the routine that found the
    // bad count.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].text.find("MultiPlot"), std::string::npos);
    EXPECT_NE(ui.messages[1].text.find("Plot_Setup"), std::string::npos);
}

TEST(ChartOptions, GridAndStyleBoxesGiveTheChartStyles) {
    struct Case {
        GridStyleBoxes boxes;
        int grid, graph;
    };
    // Grid values 0..3 and graph values 0, 2, 4, 6 are sums of one bit per ticked box; the checks
    // below read each box back from its bit.
    const Case cases[] = {
        {{false, false, false, false}, 0, 0}, {{true, false, false, true}, 1, 2},
        {{false, true, true, false}, 2, 4},   {{true, true, true, true}, 3, 6},
    };
    for (const Case& c : cases) {
        // All four charts receive the same styles from one set of boxes.
        std::vector<ChartData> charts(4);
        SetGridstyle(charts, c.boxes);
        for (const ChartData& chart : charts) {
            EXPECT_EQ(chart.GridStyle, c.grid);
            EXPECT_EQ(chart.GraphStyle, c.graph);
            EXPECT_EQ(HasHorizontalGrid(chart.GridStyle), c.boxes.HGrid);
            EXPECT_EQ(HasVerticalGrid(chart.GridStyle), c.boxes.VGrid);
            EXPECT_EQ(JoinsPoints(chart.GraphStyle), c.boxes.Line);
            EXPECT_EQ(DrawsSticks(chart.GraphStyle), c.boxes.Sticks);
        }
    }
}

TEST(ChartOptions, BackgroundOptionsColourChartsAndFrame) {
    // Each background option sets both the chart colour and the frame colour, and the frame colour
    // differs with the option.
    EXPECT_EQ(Backdrop_Of(BackOption::White).ChartColor, ChartBackground::White);
    EXPECT_EQ(Backdrop_Of(BackOption::White).FrameColor, Rgb(0, 0, 128));
    EXPECT_EQ(Backdrop_Of(BackOption::Blue).ChartColor, ChartBackground::Blue);
    EXPECT_EQ(Backdrop_Of(BackOption::Blue).FrameColor, Rgb(255, 255, 255));
    EXPECT_EQ(Backdrop_Of(BackOption::Gray).ChartColor, ChartBackground::Gray);
    EXPECT_EQ(Backdrop_Of(BackOption::Gray).FrameColor, Rgb(0, 0, 0));
}

}  // namespace
}  // namespace vantrel
