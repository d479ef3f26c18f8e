// A linkage that cannot reach every crank angle: ground 4 at 0 degrees, crank
// 3, coupler 5, rocker 3.5, coupler point 2 at 20 degrees, turned from 0 to
// 360 degrees by 15. Coupler and rocker close only while the crank pin A lies
// between |5 - 3.5| = 1.5 and 5 + 3.5 = 8.5 from the rocker pivot O4, and
// |A O4|^2 = 3^2 + 4^2 - 2 * 3 * 4 cos t = 25 - 24 cos t falls below 1.5^2
// for cos t > 22.75 / 24, within 18.57 degrees of 0: at 0, 15, 345 and 360
// degrees (positions 0, 1, 23 and 24) the linkage cannot be assembled. No
// output shows a number for those positions, and what is made from the
// whole cycle is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "../kinematics/linkage_fixture.h"
#include "dynamics/balancing.h"
#include "dynamics/dynamics_solve.h"
#include "dynamics/flywheel_table.h"
#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "model/examples.h"
#include "model/units.h"
#include "output/channel_value.h"
#include "output/chart_plots.h"
#include "output/fourier_model.h"
#include "output/picture_plot.h"
#include "output/plot_catalogue.h"
#include "output/polar_plot.h"
#include "output/preset_table.h"
#include "output/selection_lists.h"
#include "output/spectrum_charts.h"
#include "output/table_file.h"
#include "output/table_grid.h"
#include "quiet_result_panel.h"
#include "recording_canvas.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::Op;

constexpr int Last = 24;  // positions 0..24, 15 degrees apart

// Worked out from the lengths alone, as above.
bool Reachable(int i) {
    const double t = test::Radians(15.0 * i);
    const double pinToPivot = std::sqrt(25 - 24 * std::cos(t));
    return pinToPivot >= 1.5 && pinToPivot <= 8.5;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

class UnsolvedPositions : public testing::Test {
protected:
    std::unique_ptr<Model> m = test::MakeLinkage(4, 3, 5, 3.5f, 2, 20);
    test::ScriptedUi ui;
    Hooks hooks;

    void SetUp() override {
        Set_Unit_Labels(1, m->Unit_Label, 18);
        Store_Crank_Range(*m, 0, 360, 15, 10);
        m->N_Steps = Last;
        Default_Mass_Props(*m);
        int answer = MsgAnswer::Ignore;  // as the user answers the first message
        Crankangle(*m, ui, answer);
        m->Calc_Done = true;
    }
    // Channels 1..4 as four-slot preset `row` puts them, for a table or a chart.
    TableRequest Preset(int row) {
        const PresetRow& preset = Preset_Row(PresetKind::Four, row);
        TableRequest request;
        for (int ch = 1; ch <= 4; ++ch) {
            Set_Plot_Variable(*m, preset.functions[ch - 1], ch);
            Set_Component(*m, preset.components[ch - 1], ch);
            request.functions[ch - 1] = preset.functions[ch - 1];
            request.components[ch - 1] = preset.components[ch - 1];
        }
        m->Num_Sets = m->Print_Columns = 4;
        return request;
    }
    // The crank pin A and the rocker pin B closed through the coupler: the
    // angles of a row hold the linkage together.
    static bool Closes(double theta2, double theta3, double theta4) {
        const double bx = 3 * std::cos(test::Radians(theta2)) + 5 * std::cos(test::Radians(theta3));
        const double by = 3 * std::sin(test::Radians(theta2)) + 5 * std::sin(test::Radians(theta3));
        return std::hypot(bx - (4 + 3.5 * std::cos(test::Radians(theta4))), by - 3.5 * std::sin(test::Radians(theta4))) <
               1e-3;
    }
};

TEST_F(UnsolvedPositions, TheSolverLeavesOutThePositionsWorkedOutByHand) {
    std::vector<int> unreachable;
    for (int i = 0; i <= Last; ++i) {
        if (!Reachable(i)) unreachable.push_back(i);
        EXPECT_EQ(m->Assembled[i], Reachable(i)) << i;
    }
    EXPECT_EQ(unreachable, (std::vector<int>{0, 1, 23, 24}));
}

// Every row keeps its crank angle; an unreachable one has an empty field
// between tabs for each column, a reachable one four numbers that close the
// linkage.
TEST_F(UnsolvedPositions, TableFileLeavesTheUnreachableCellsEmpty) {
    m->Print_Step = 1;
    m->Decimal_Places = 6;
    const ResultTable table = Build_Result_Table(*m, Preset(1));
    std::istringstream text(Table_File_Text(table, {"VANTREL", "Unreachable", 1, "Ann", "12-14-2026", "09:30:00"}));
    std::string line;
    for (int k = 0; k < 10; ++k) std::getline(text, line);
    int i = 0;
    for (; std::getline(text, line); ++i) {
        ASSERT_TRUE(line.ends_with("\t\r")) << line;
        line.pop_back();
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 5u) << line;
        EXPECT_NEAR(std::stod(fields[0]), 15.0 * i, 1e-4) << line;
        if (!Reachable(i)) {
            EXPECT_EQ(line, fields[0] + "\t\t\t\t\t");
            continue;
        }
        for (int k = 1; k <= 4; ++k) ASSERT_FALSE(fields[k].empty()) << line;
        EXPECT_NEAR(std::stod(fields[1]), 15.0 * i, 1e-4) << line;
        const double theta3 = std::stod(fields[2]), theta4 = std::stod(fields[3]);
        EXPECT_TRUE(Closes(15.0 * i, theta3, theta4)) << line;
        double transmission = std::fmod(std::fabs(theta4 - theta3), 360);
        if (transmission > 180) transmission = 360 - transmission;
        if (transmission > 90) transmission = 180 - transmission;
        EXPECT_NEAR(std::stod(fields[4]), transmission, 1e-4) << line;  // single-precision angles
    }
    EXPECT_EQ(i, Last + 1);
}

// The crank range is measured from the x axis, the linkage's closure from
// the ground link: on a ground link turned by 30 degrees the run from 0 to
// 360 degrees turns the crank from -30 to 330 off the ground link, and every
// row, axis mark and polar step is labelled with its crank angle, 15 i,
// whether the linkage was assembled there or not.
TEST_F(UnsolvedPositions, AnUnreachablePositionIsLabelledWithItsCrankAngleOnATurnedGround) {
    m->Theta1_Deg = 30;
    m->Theta1_Rad = static_cast<float>(test::Radians(30));
    int answer = MsgAnswer::Ignore;
    Crankangle(*m, ui, answer);
    m->Print_Step = 1;
    m->Decimal_Places = 2;
    const TableGrid grid = Grid_Contents(Build_Result_Table(*m, Preset(1)));
    int unreachable = 0;
    for (int i = 0; i <= Last; ++i) {
        const double offGround = test::Radians(15.0 * i - 30);
        const double pinToPivot = std::sqrt(25 - 24 * std::cos(offGround));
        EXPECT_EQ(m->Assembled[i], pinToPivot >= 1.5) << i;
        unreachable += !m->Assembled[i];
        EXPECT_NEAR(std::stod(grid.cell(GridHeadRows + i, 0)), 15.0 * i, 1e-4) << i;
        EXPECT_NEAR(std::stod(Point_Label(*m, i, false)), 15.0 * i, 1e-4) << i;
    }
    EXPECT_EQ(unreachable, 3);  // 15, 30 and 45 degrees: within 18.57 of the ground link
}

// The grid's Min, Avg and Max are those of the reachable rows: the crank
// angle runs from 30 to 330 degrees about 180, and no column takes a 0 from
// an unreachable position.
TEST_F(UnsolvedPositions, GridStatisticsPassOverTheUnreachablePositions) {
    m->Print_Step = 1;
    m->Decimal_Places = 4;
    const TableGrid grid = Grid_Contents(Build_Result_Table(*m, Preset(1)));
    EXPECT_EQ(grid.cell(3, 1), "30.0000");
    EXPECT_EQ(grid.cell(4, 1), "180.0000");
    EXPECT_EQ(grid.cell(5, 1), "330.0000");
    for (int c = 1; c <= 4; ++c) {
        std::vector<double> shown;
        for (int i = 0; i <= Last; ++i) {
            const std::string& cell = grid.cell(GridHeadRows + i, c);
            EXPECT_EQ(cell.empty(), !Reachable(i)) << i << " " << c;
            if (!cell.empty()) shown.push_back(std::stod(cell));
        }
        ASSERT_EQ(shown.size(), 21u);
        const double mean = std::accumulate(shown.begin(), shown.end(), 0.0) / shown.size();
        EXPECT_NEAR(std::stod(grid.cell(3, c)), *std::min_element(shown.begin(), shown.end()), 1e-4) << c;
        EXPECT_NEAR(std::stod(grid.cell(4, c)), mean, 1e-3) << c;
        EXPECT_NEAR(std::stod(grid.cell(5, c)), *std::max_element(shown.begin(), shown.end()), 1e-4) << c;
        EXPECT_NE(grid.cell(3, c), "0.0000") << c;
    }
}

// One chart and one chart per function: the set has a gap at every
// unreachable position, so the chart draws one piece from 30 to 330 degrees.
TEST_F(UnsolvedPositions, ChartSetsHaveGapsWhereThePositionsAreUnreachable) {
    const TableRequest angles = Preset(1);
    ChannelCaptions captions{angles.functions, angles.components};
    m->Plot_Type = 1;
    ChartData one[1];
    Plot_Setup(*m, ui, one, GridStyleBoxes{});
    ASSERT_TRUE(MultiPlot(*m, ui, one[0], captions));
    m->Plot_Type = 3;
    ChartData four[4];
    Plot_Setup(*m, ui, four, GridStyleBoxes{});
    ASSERT_TRUE(Plot(*m, ui, four, captions));
    std::vector<const ChartSet*> sets;
    for (const ChartSet& set : one[0].Sets) sets.push_back(&set);
    for (const ChartData& chart : four) sets.push_back(&chart.Sets[0]);
    for (const ChartSet* set : sets) {
        ASSERT_EQ(set->GraphData.size(), std::size_t(Last + 1));
        for (int i = 0; i <= Last; ++i) EXPECT_EQ(HasValue(set->GraphData[i]), Reachable(i)) << set->LegendText << i;
        const std::vector<Piece> pieces = Pieces(*set, Last + 1);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].first, 2);
        EXPECT_EQ(pieces[0].last, 22);
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
}

// The aligned pictures draw the curve from 30 to 330 degrees only, starting
// it with a point; the extremes are those of the reachable positions.
TEST_F(UnsolvedPositions, AlignedPictureDrawsNoSegmentAcrossTheGap) {
    Preset(1);
    test::RecordingCanvas pictures[2];
    Canvas* canvases[] = {&pictures[0], &pictures[1]};
    const PlotCaption captions[] = {{"Theta2", "Mag"}, {"Theta3", "Mag"}};
    const std::vector<PicturePlotTexts> texts = MyPlot(*m, ui, canvases, captions);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].min, "30.");
    EXPECT_EQ(texts[0].max, "330.");
    for (const test::RecordingCanvas& picture : pictures) {
        const auto curve = picture.of(Op::LineTo);
        ASSERT_EQ(curve.size(), 21u);
        for (std::size_t k = 0; k < curve.size(); ++k) EXPECT_FLOAT_EQ(curve[k].x2, 30.0f + 15 * k);
        const auto start = picture.of(Op::Point);
        ASSERT_EQ(start.size(), 1u);
        EXPECT_FLOAT_EQ(start[0].x1, 30);
    }
}

// The polar plot of the coupler point's velocity: 21 vectors, an envelope
// through their tips alone, and a step at an unreachable position draws
// nothing and shows no vector.
TEST_F(UnsolvedPositions, PolarPlotHasNoTipWhereThePositionIsUnreachable) {
    Set_Plot_Variable(*m, "Veloc CP", 1);
    struct Screen : PolarPlotScreen {
        test::RecordingCanvas picture;
        test::QuietResultPanel panel;
        std::map<PolarText, std::string> texts;
        Canvas& Plot_Picture() override { return picture; }
        ResultPanel& Side_Panel() override { return panel; }
        void Fill_Titlebox() override {}
        void Set_Text(PolarText label, const std::string& text) override { texts[label] = text; }
        void Show_Initial_Conditions(bool) override {}
        bool Envelope_Ticked() const override { return true; }
        bool Vectors_Ticked() const override { return true; }
    } screen;
    PolarPlotState plot;
    MyPolarPlotSetup(*m, plot, screen);
    ASSERT_TRUE(MyPolarPlot(*m, ui, plot, screen, "Veloc CP"));
    const auto count = [](Color c, const std::vector<test::CanvasCall>& lines) {
        return std::count_if(lines.begin(), lines.end(), [c](const test::CanvasCall& l) { return l.color == c; });
    };
    const auto lines = screen.picture.of(Op::LineTo);
    EXPECT_EQ(count(Colors::Green, lines), 21);  // a vector to every reachable tip
    EXPECT_EQ(count(Colors::Blue, lines), 20);   // the envelope between neighbouring tips
    for (int i = 0; i <= Last; ++i) EXPECT_EQ(plot.Has_Tip[i], Reachable(i)) << i;

    // A step draws its vector, and the envelope back to the tip before only
    // where that position was reachable too.
    const struct {
        int position;
        long vectors, envelope;
    } steps[] = {{23, 0, 0}, {2, 1, 0}, {3, 1, 1}};
    for (const auto& step : steps) {
        screen.picture.calls.clear();
        MyPolarStep(*m, ui, plot, screen, step.position);
        EXPECT_EQ(count(Colors::Green, screen.picture.of(Op::LineTo)), step.vectors) << step.position;
        EXPECT_EQ(count(Colors::Blue, screen.picture.of(Op::LineTo)), step.envelope) << step.position;
        EXPECT_EQ(screen.texts[PolarText::Magnitude].empty(), !Reachable(step.position)) << step.position;
        EXPECT_EQ(screen.texts[PolarText::Direction].empty(), !Reachable(step.position)) << step.position;
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
}

// The whole-cycle results refuse the run with their message, and show
// nothing made from the missing positions.
TEST_F(UnsolvedPositions, FourierTransformIsRefusedWithItsMessage) {
    FourierModel fourier(hooks);
    fourier.Activate(*m);
    fourier.Function_Picked(*m, ui, "Theta4");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastText(),
              "4 of the 25 positions could not be assembled.\r"
              "The FFT needs every position of the cycle: no spectrum is calculated.");
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
    EXPECT_FALSE(m->FFT_Done);
    EXPECT_FALSE(fourier.nextEnabled());
    for (int h = 0; h <= 12; ++h) EXPECT_EQ(m->FFT_Out[h], (std::array<float, 4>{})) << h;
    // Its charts show no points, as before any calculation.
    for (const ChartData& chart : Spectrum_Charts(*m, Spectrum_Boxes)) EXPECT_TRUE(chart.Sets[0].GraphData.empty());
}

TEST_F(UnsolvedPositions, FlywheelTableIsRefusedWithItsMessage) {
    ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
    ASSERT_TRUE(Berkof_Setup(*m, ui));
    ASSERT_TRUE(Default_Counterweights(*m, ui));
    ASSERT_TRUE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
    ui.messages.clear();
    m->Flywheel_Torque.fill(7);  // left by an earlier run
    const PulseTable table = Fly(*m, ui, 0.05f, m->Torque_Balcd);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastText(),
              "4 of the 25 positions could not be assembled.\r"
              "The flywheel table needs every position of the cycle: no pulses are calculated.");
    EXPECT_TRUE(table.Lines.empty());
    // Forces and torques are absent at the unreachable positions alone; the
    // smoothed torque, made from the whole cycle's mean, everywhere.
    Set_Plot_Variable(*m, "Torque 12", 1);
    Set_Plot_Variable(*m, "F Shk Balcd", 2);
    Set_Component(*m, "Mag", 2);
    Set_Plot_Variable(*m, "Flywl Torque", 3);
    for (int i = 0; i <= Last; ++i) {
        EXPECT_EQ(Channel_Value(*m, i, 1).has_value(), Reachable(i)) << i;
        EXPECT_EQ(Channel_Value(*m, i, 2).has_value(), Reachable(i)) << i;
        EXPECT_FALSE(Channel_Value(*m, i, 3)) << i;
    }
}

}  // namespace
}  // namespace vantrel
