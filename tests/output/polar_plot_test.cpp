// The polar plot drawn on a recording canvas: its window and scale labels,
// the vectors and envelope of known functions, the step mode, and what is
// refused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/run_error.h"
#include "case_name.h"
#include "model/units.h"
#include "output/plot_catalogue.h"
#include "output/polar_plot.h"
#include "quiet_result_panel.h"
#include "recording_canvas.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::CanvasCall;
using test::Op;

// Degrees to radians in double precision, used only to build expected coordinates, so the
// expectations do not reuse any conversion from the code under test.
constexpr double TrueDegToRad = 3.14159265358979323846 / 180;

// Captions are kept by row number, so a test can read back what the plot setup wrote to row 1.
struct FakePanel : test::QuietResultPanel {
    std::map<int, std::string> captions;
    void Set_Row_Caption(int k, const std::string& text) override { captions[k] = text; }
};

// Records everything the plot writes to the screen. The two tick-box answers are set by Draw
// before each drawing. Titleboxes counts calls to Fill_Titlebox; the setup tests expect exactly
// one.
struct FakeScreen : PolarPlotScreen {
    test::RecordingCanvas picture;
    FakePanel panel;
    std::map<PolarText, std::string> texts;
    bool envelope = true, vectors = true;
    bool initialShown = false;
    int titleboxes = 0;

    Canvas& Plot_Picture() override { return picture; }
    ResultPanel& Side_Panel() override { return panel; }
    void Fill_Titlebox() override { ++titleboxes; }
    void Set_Text(PolarText label, const std::string& text) override { texts[label] = text; }
    void Show_Initial_Conditions(bool visible) override { initialShown = visible; }
    bool Envelope_Ticked() const override { return envelope; }
    bool Vectors_Ticked() const override { return vectors; }
};

// A picture that refuses every window with a given error.
struct RefusingCanvas : test::RecordingCanvas {
    // The number carried by the RunError that every Scale call throws.
    long error;
    explicit RefusingCanvas(long number) : error(number) {}
    // Setting the window is the step that fails here, so SetPolarWindow meets the error before
    // anything is drawn.
    void Scale(float, float, float, float) override { throw RunError(error); }
};

// One stroke of the plot itself: a dot or a line to a point.
struct Stroke {
    Op op;
    double x, y;
    Color color;
};

// Strokes are told apart by op and color: black for dots, green for vector lines and blue for
// envelope lines.
Stroke Dot(double x, double y) { return {Op::Point, x, y, Colors::Black}; }
Stroke Vec(double x, double y) { return {Op::LineTo, x, y, Colors::Green}; }
Stroke Env(double x, double y) { return {Op::LineTo, x, y, Colors::Blue}; }

class PolarPlot : public testing::Test {
protected:
    // A fresh model for each test, since gtest builds a new fixture per test.
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;
    PolarPlotState plot;
    FakeScreen screen;

    PolarPlot() {
        m->Assembled.fill(true);  // solved at every position
        Set_Unit_Labels(1, m->Unit_Label, 18);
        // Calc_Type 3 is the crank-angle run, as the StepPosition and Setup cases label it; tests
        // that depend on the run kind set their own.
        m->Calc_Type = 3;
        Set_Plot_Variable(*m, "Veloc CP", 1);
    }

    // The coupler point's velocity at positions 0..N, in the ground-link frame.
    void Run(const std::vector<std::pair<float, float>>& velocities) {
        // N_Steps is the last position index, not the count: three velocities give N_Steps 2.
        m->N_Steps = static_cast<int>(velocities.size()) - 1;
        for (std::size_t i = 0; i < velocities.size(); ++i) {
            // Column 2 of Vel, x then y, is where this fixture's plotted variable is read.
            m->Vel[i][2][0] = velocities[i].first;
            m->Vel[i][2][1] = velocities[i].second;
        }
    }
    // The setup runs before the plot because it clears the picture and fills the title box; the
    // plot then sets the window and draws.
    void Draw(bool envelope = true, bool vectors = true) {
        screen.envelope = envelope;
        screen.vectors = vectors;
        MyPolarPlotSetup(*m, plot, screen);
        MyPolarPlot(*m, ui, plot, screen, "Veloc CP");
    }
    // The dots and lines of the plot, without its axes and ticks.
    std::vector<Stroke> Strokes() const {
        // A Point keeps its position in x1, y1, and a LineTo keeps its end in x2, y2. Line calls,
        // which draw the axes and ticks, are left out.
        std::vector<Stroke> strokes;
        for (const CanvasCall& c : screen.picture.calls) {
            if (c.op == Op::Point) strokes.push_back({c.op, c.x1, c.y1, c.color});
            if (c.op == Op::LineTo) strokes.push_back({c.op, c.x2, c.y2, c.color});
        }
        return strokes;
    }
    static void ExpectStrokes(const std::vector<Stroke>& actual, const std::vector<Stroke>& expected,
                              double tolerance = 1e-5) {
        // The sizes are asserted first so that the loop below never indexes past either vector.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t k = 0; k < actual.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(actual[k].op, expected[k].op);
            EXPECT_EQ(actual[k].color, expected[k].color);
            EXPECT_NEAR(actual[k].x, expected[k].x, tolerance);
            EXPECT_NEAR(actual[k].y, expected[k].y, tolerance);
        }
    }
    std::string Text(PolarText label) const {
        auto found = screen.texts.find(label);
        // The marker tells a label that was never written apart from one written empty, as Header3
        // is expected to be.
        return found == screen.texts.end() ? "(not written)" : found->second;
    }
};

TEST_F(PolarPlot, ZeroFunctionIsDrawnAsDotsInTheSmallestWindow) {
    Run({{0, 0}, {0, 0}, {0, 0}});
    Draw();
    // An all-zero function still gets a nonzero scale of 0.0001, so the window below has a size.
    EXPECT_FLOAT_EQ(plot.Plot_Scale, 0.0001f);
    const auto scales = screen.picture.of(Op::Scale);
    ASSERT_EQ(scales.size(), 1u);
    // The window reaches 1.1 R across and 1.115 R up and down, with y flipped so that positive is
    // at the top: for R = 0.0001 that gives ±0.00011 and ±0.0001115.
    EXPECT_FLOAT_EQ(scales[0].x1, -0.00011f);
    EXPECT_FLOAT_EQ(scales[0].y1, 0.0001115f);
    EXPECT_FLOAT_EQ(scales[0].x2, 0.00011f);
    EXPECT_FLOAT_EQ(scales[0].y2, -0.0001115f);
    EXPECT_EQ(Text(PolarText::Ymax), "0.000");
    EXPECT_EQ(Text(PolarText::Xmax), "0.000");
    // Only the last five characters are compared, so any sign or prefix in front of the zero is
    // accepted.
    EXPECT_EQ(Text(PolarText::Ymin).substr(Text(PolarText::Ymin).size() - 5), "0.000");
    // With both options on, each position gives a dot at the origin and a vector to its tip, then
    // an envelope line to the next tip. The last position has no envelope line after it.
    ExpectStrokes(Strokes(), {Dot(0, 0), Vec(0, 0), Env(0, 0), Dot(0, 0), Vec(0, 0), Env(0, 0), Dot(0, 0), Vec(0, 0)});
    EXPECT_TRUE(ui.messages.empty());
}

struct LabelCase {
    const char* name;
    float radius;
    const char* max;
    const char* min;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class ScaleLabels : public PolarPlot, public testing::WithParamInterface<LabelCase> {};

TEST_P(ScaleLabels, CarryDecimalsByTheRadius) {
    const LabelCase& c = GetParam();
    // The second tip is half as long, so the first sets the scale. The scale equals that radius
    // exactly, with no rounding up.
    Run({{c.radius, 0}, {0, c.radius / 2}});
    Draw();
    EXPECT_EQ(plot.Plot_Scale, c.radius);
    EXPECT_EQ(Text(PolarText::Ymax), c.max);
    EXPECT_EQ(Text(PolarText::Xmax), c.max);
    EXPECT_EQ(Text(PolarText::Ymin), c.min);
    EXPECT_EQ(Text(PolarText::Xmin), c.min);
}

// The decimals follow Scale_Label_Decimals: 150 takes 0 and keeps a trailing point, 5 takes 2 and
// 0.5 takes 3. A value of 1500 also gets a thousands separator.
INSTANTIATE_TEST_SUITE_P(Radii, ScaleLabels,
                         testing::Values(LabelCase{"150", 150, "150.", "-150."},
                                         LabelCase{"5", 5, "5.00", "-5.00"},
                                         LabelCase{"0.5", 0.5f, "0.500", "-0.500"},
                                         LabelCase{"1500", 1500, "1,500.", "-1,500."}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

struct ModeCase {
    const char* name;
    bool envelope, vectors;
    std::vector<Stroke> strokes;
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class OnePosition : public PolarPlot, public testing::WithParamInterface<ModeCase> {};

TEST_P(OnePosition, IsOneDotOrOneVector) {
    const ModeCase& c = GetParam();
    Run({{3, 4}});
    Draw(c.envelope, c.vectors);
    ExpectStrokes(Strokes(), c.strokes);
}

// With one position there is nothing to join. The envelope alone gives a dot at the tip and a line
// to that same tip, and both options together draw only the vector.
INSTANTIATE_TEST_SUITE_P(Modes, OnePosition,
                         testing::Values(ModeCase{"envelope", true, false, {Dot(3, 4), Env(3, 4)}},
                                         ModeCase{"vectors", false, true, {Dot(0, 0), Vec(3, 4)}},
                                         ModeCase{"both", true, true, {Dot(0, 0), Vec(3, 4)}}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

TEST_F(PolarPlot, EnvelopeAndVectorsJoinTheTipsInOrder) {
    Run({{1, 0}, {0, 2}, {-3, 0}});
    Draw(true, false);
    // The envelope starts with a dot at the first tip, then draws lines through every tip in
    // position order, the first tip included.
    ExpectStrokes(Strokes(), {Dot(1, 0), Env(1, 0), Env(0, 2), Env(-3, 0)});
    // The recorded calls are cleared so that the second drawing is compared on its own.
    screen.picture.calls.clear();
    Draw(true, true);
    ExpectStrokes(Strokes(), {Dot(0, 0), Vec(1, 0), Env(0, 2), Dot(0, 0), Vec(0, 2), Env(-3, 0), Dot(0, 0), Vec(-3, 0)});
}

TEST_F(PolarPlot, BothOptionsClearDrawAsTheLastPlotWasDrawn) {
    Run({{1, 0}, {0, 2}});
    Draw(false, true);
    screen.picture.calls.clear();
    Draw(false, false);
    // With both options clear, Plot_Mode keeps 2 from the vectors-only drawing before it, so the
    // same vectors are drawn again.
    EXPECT_EQ(plot.Plot_Mode, 2);
    ExpectStrokes(Strokes(), {Dot(0, 0), Vec(1, 0), Dot(0, 0), Vec(0, 2)});
}

// The vectors of a known function: magnitude r and direction phi in the
// ground-link frame, the ground link at 30 degrees, and the coupler's own
// angle for its rotating frame.
struct FrameCase {
    const char* name;
    int localCoords;
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }
};

class KnownVectors : public PolarPlot, public testing::WithParamInterface<FrameCase> {};

TEST_P(KnownVectors, PointInTheirDirectionsInTheChosenFrame) {
    const std::vector<double> r{2, 5, 3.5, 1}, phi{10, 100, 200, 315}, theta3{0, 45, -60, 170};
    // The ground link's 30 degrees is added to every direction.
    m->Theta1_Deg = 30;
    m->Local_Coords = GetParam().localCoords;
    std::vector<std::pair<float, float>> velocities;
    for (std::size_t i = 0; i < r.size(); ++i) {
        velocities.emplace_back(r[i] * std::cos(phi[i] * TrueDegToRad), r[i] * std::sin(phi[i] * TrueDegToRad));
        // Theta[i][1] holds the coupler angle. It is subtracted only when Local_Coords is nonzero.
        m->Theta[i][1] = static_cast<float>(theta3[i]);
    }
    Run(velocities);
    Draw(false, true);
    std::vector<Stroke> expected;
    for (std::size_t i = 0; i < r.size(); ++i) {
        // Position 1, for example, points at 100 + 30 = 130 degrees in the global frame and at 130
        // - 45 = 85 degrees in the coupler's rotating frame.
        const double direction = phi[i] + 30 - (m->Local_Coords ? theta3[i] : 0);
        expected.push_back(Dot(0, 0));
        expected.push_back(Vec(r[i] * std::cos(direction * TrueDegToRad), r[i] * std::sin(direction * TrueDegToRad)));
    }
    // The looser tolerance allows for the velocities being stored as floats.
    ExpectStrokes(Strokes(), expected, 1e-4);
    EXPECT_EQ(Text(PolarText::Coord), m->Local_Coords ? "Local Rotating" : "Global");
}

INSTANTIATE_TEST_SUITE_P(Frames, KnownVectors,
                         testing::Values(FrameCase{"global", 0}, FrameCase{"coupler rotating", 2}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

TEST_F(PolarPlot, HeaderUnitsAndFrameAreWritten) {
    Run({{1, 1}, {2, 2}});
    Draw();
    // Unit_Label[4] is the unit expected for this variable; it appears in both Header2 and
    // PlotUnits.
    const std::string unit = m->Unit_Label[4];
    ASSERT_FALSE(unit.empty());
    EXPECT_EQ(Text(PolarText::Header2), "Linkage Veloc CP  -  " + unit);
    EXPECT_EQ(Text(PolarText::Header3), "");
    EXPECT_EQ(Text(PolarText::LeftTitle), "Veloc CP");
    EXPECT_EQ(Text(PolarText::PlotUnits), unit);
    EXPECT_EQ(m->Cur_Channel, 1);
    EXPECT_EQ(screen.titleboxes, 1);

    // Both axes from -R to R, then ticks every R / 10 from -R on, 0.01 R long.
    const float R = plot.Plot_Scale;
    const auto lines = screen.picture.of(Op::Line);
    // Two axes plus at least 20 pairs of ticks. Marks summed in single precision can stop short of
    // R, so the count is a lower bound.
    ASSERT_GE(lines.size(), 2u + 2 * 20);
    EXPECT_EQ(std::vector<float>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<float>({-R, 0, R, 0}));
    EXPECT_EQ(std::vector<float>({lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
              std::vector<float>({0, -R, 0, R}));
    // Each pair is a vertical tick on the x axis and then a horizontal tick on the y axis. At k =
    // 2 the ticks sit at -R, and at k = 4 they sit at -0.9 R.
    for (std::size_t k = 2; k + 1 < lines.size(); k += 2) {
        const double at = -R + (k / 2 - 1) * R / 10.0;
        const CanvasCall& across = lines[k];
        const CanvasCall& up = lines[k + 1];
        EXPECT_NEAR(across.x1, at, 1e-5) << k;
        EXPECT_EQ(across.x1, across.x2);
        EXPECT_NEAR(across.y2 - across.y1, 0.02 * R, 1e-6);
        EXPECT_NEAR(up.y1, at, 1e-5) << k;
        // Ticks never pass the end of the axis at R.
        EXPECT_LE(up.y1, R);
        EXPECT_NEAR(up.x2 - up.x1, 0.02 * R, 1e-6);
        EXPECT_EQ(across.color, Colors::Black);
    }
}

TEST_F(PolarPlot, SpectrumIsRefusedWithItsMessage) {
    Run({{1, 0}});
    Set_Plot_Variable(*m, "Current FFT", 1);
    // FFT data are refused before any window is set or any label is written, as the checks below
    // show.
    Draw();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "FFT data are not suited to polar plots.\rUse a cartesian plot format instead.");
    EXPECT_EQ(ui.messages[0].style, MsgStyle::OkOnly);
    EXPECT_TRUE(Strokes().empty());
    EXPECT_TRUE(screen.picture.of(Op::Scale).empty());
    EXPECT_EQ(screen.texts.count(PolarText::Header2), 0u);
    EXPECT_EQ(screen.texts.count(PolarText::Ymax), 0u);
}

// A radius whose window overflows the single range, and a picture that
// fails otherwise: nothing is drawn, the labels are still written, and a
// step draws nothing in the old window either.
TEST_F(PolarPlot, RefusedWindowDrawsNothing) {
    // The window's top reaches 1.115 × 3.2e38, about 3.57e38, which is above the largest single,
    // about 3.40e38.
    Run({{3.2e38f, 0}, {0, 1}});
    Draw();
    EXPECT_TRUE(plot.Window_Error);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The magnitude of Veloc CP exceeds the capacity of this window.\r\n");
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
    EXPECT_TRUE(screen.picture.of(Op::Line).empty());
    EXPECT_TRUE(Strokes().empty());
    // The labels are written before the window fails, with no decimals for so large a scale.
    EXPECT_EQ(Text(PolarText::Ymax).back(), '.');
    EXPECT_EQ(Text(PolarText::Xmin).front(), '-');

    // A step after the refusal still draws nothing, but it writes the step's magnitude: |(0, 1)| =
    // 1.
    MyPolarStep(*m, ui, plot, screen, 1);
    EXPECT_TRUE(screen.picture.of(Op::Line).empty());
    EXPECT_TRUE(Strokes().empty());
    EXPECT_EQ(Text(PolarText::Magnitude), "1");
}

TEST_F(PolarPlot, OtherWindowFailureIsReportedAndDrawsNothing) {
    RefusingCanvas refusing(ErrorNumber::Overflow);
    float R = 2;
    // SetPolarWindow is called directly with a radius that fits, so only the canvas refusal can
    // fail it. The message names the routine.
    SetPolarWindow(ui, plot, refusing, R, "Veloc CP");
    EXPECT_TRUE(plot.Window_Error);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("SetPolarWindow"), std::string::npos);

    test::RecordingCanvas accepting;
    SetPolarWindow(ui, plot, accepting, R, "Veloc CP");
    // Window_Error is cleared by a later call that succeeds, so the flag reflects only the last
    // window.
    EXPECT_FALSE(plot.Window_Error);
}

TEST_F(PolarPlot, StepsBuildTheEnvelopeOneSegmentAtATime) {
    Run({{1, 0}, {0, 2}, {-3, 0}});
    for (bool vectors : {false, true}) {
        SCOPED_TRACE(vectors ? "both" : "envelope");
        Draw(true, vectors);
        screen.picture.calls.clear();
        // Step 0 has no earlier tip, so it draws no envelope segment: only a dot at the tip, or
        // the vector when vectors are on.
        MyPolarStep(*m, ui, plot, screen, 0);
        ExpectStrokes(Strokes(), vectors ? std::vector<Stroke>{Dot(0, 0), Vec(1, 0)} : std::vector<Stroke>{Dot(1, 0)});
        screen.picture.calls.clear();
        MyPolarStep(*m, ui, plot, screen, 2);
        // Step 2 draws from tip 2 back to tip 1 at (0, 2), so a run of steps builds the envelope
        // one segment at a time.
        ExpectStrokes(Strokes(), vectors ? std::vector<Stroke>{Dot(0, 0), Vec(-3, 0), Env(0, 2)}
                                         : std::vector<Stroke>{Dot(-3, 0), Env(0, 2)});
        // The axes and ticks are drawn again, the window is not set again.
        EXPECT_GE(screen.picture.of(Op::Line).size(), 2u + 2 * 20);
        // A step redraws the axes but leaves the window from the last full drawing.
        EXPECT_TRUE(screen.picture.of(Op::Scale).empty());
    }
    EXPECT_TRUE(ui.messages.empty());
}

struct StepCase {
    const char* name;
    float x, y;
    const char* magnitude;
    const char* direction;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class StepVector : public PolarPlot, public testing::WithParamInterface<StepCase> {};

TEST_P(StepVector, ShowsWholeMagnitudeAndDirection) {
    const StepCase& c = GetParam();
    // The step is taken at position 1, so the case's vector is the one reported. Position 0 at (0,
    // 1) keeps the scale at least 1.
    Run({{0, 1}, {c.x, c.y}});
    Draw(false, true);
    MyPolarStep(*m, ui, plot, screen, 1);
    EXPECT_EQ(Text(PolarText::Magnitude), c.magnitude);
    EXPECT_EQ(Text(PolarText::Direction), c.direction);
}

// sqrt(18) = 4.24, sqrt(2) = 1.41, |(0.5, -2.6)| = 2.65 at atan(-5.2) = -79.1
// degrees; the other directions from the quadrant of (x, y).
INSTANTIATE_TEST_SUITE_P(Vectors, StepVector,
                         testing::Values(StepCase{"small", 0.4f, 0, "0", "0"},
                                         StepCase{"second quadrant", -3, 3, "4", "135"},
                                         StepCase{"third quadrant", -1, -1, "1", "225"},
                                         StepCase{"fourth quadrant", 1, -1, "1", "-45"},
                                         StepCase{"steeply down", 0.5f, -2.6f, "3", "-79"}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

struct RunCase {
    const char* name;
    int calcType;
    const char* label;
    const char* number;
    const char* unit;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class StepPosition : public PolarPlot, public testing::WithParamInterface<RunCase> {};

TEST_P(StepPosition, IsTheCrankAngleOrTheTime) {
    const RunCase& c = GetParam();
    m->Calc_Type = c.calcType;
    // A crank-angle run reports Theta[3][0] to one decimal, so 47.25 shows as "47.3". The other
    // runs report Start_Time + 3 × Delta_Time = 0.5 + 0.75 = 1.25 seconds.
    m->Theta[3][0] = 47.25f;
    m->Start_Time = 0.5f;
    m->Delta_Time = 0.25f;
    Run({{1, 0}, {1, 1}, {0, 1}, {-1, 1}});
    Draw();
    MyPolarStep(*m, ui, plot, screen, 3);
    EXPECT_EQ(Text(PolarText::StepLabel), c.label);
    EXPECT_EQ(Text(PolarText::StepNumber), c.number);
    EXPECT_EQ(Text(PolarText::StepUnit), c.unit);
}

INSTANTIATE_TEST_SUITE_P(Runs, StepPosition,
                         testing::Values(RunCase{"crank angles", 3, "Theta2", "47.3", "deg"},
                                         RunCase{"one position", 1, "Time", "1.25", "sec"},
                                         RunCase{"time steps", 2, "Time", "1.25", "sec"},
                                         RunCase{"imported motion", 5, "Time", "1.25", "sec"}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

struct SetupCase {
    const char* name;
    int calcType;
    const char* firstRow;
    bool initialShown;
    friend void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.name; }
};

class Setup : public PolarPlot, public testing::WithParamInterface<SetupCase> {};

TEST_P(Setup, ClearsThePictureAndFillsThePanelsForTheRun) {
    const SetupCase& c = GetParam();
    m->Calc_Type = c.calcType;
    // A line drawn beforehand shows that the setup's last act on the picture is a Clear.
    screen.picture.Line(0, 0, 1, 1, Colors::Red);
    MyPolarPlotSetup(*m, plot, screen);
    ASSERT_FALSE(screen.picture.calls.empty());
    EXPECT_EQ(screen.picture.calls.back().op, Op::Clear);
    EXPECT_EQ(screen.panel.captions[1], c.firstRow);
    EXPECT_EQ(screen.initialShown, c.initialShown);
    EXPECT_EQ(screen.titleboxes, 1);
}

// Row 1's caption depends on the run kind. The initial conditions are shown for kinds 1 to 3 and
// hidden for the two import kinds, 4 and 5.
INSTANTIATE_TEST_SUITE_P(Runs, Setup,
                         testing::Values(SetupCase{"one position", 1, "Min Theta", true},
                                         SetupCase{"time steps", 2, "Start Time", true},
                                         SetupCase{"crank angles", 3, "Min Theta", true},
                                         SetupCase{"cam import", 4, "Start Time", false},
                                         SetupCase{"linkage import", 5, "Start Time", false}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

TEST(PlotMode, FollowsTheOptionsAndKeepsItsValueWhenBothAreClear) {
    struct Case {
        bool envelope, vectors;
        int before, after;
    };
    // Envelope alone gives mode 1, vectors alone 2, and both 3. With neither, the mode keeps
    // whatever value it had, 1 or 3 here.
    for (const Case& c : {Case{true, false, 3, 1}, Case{false, true, 1, 2}, Case{true, true, 2, 3},
                          Case{false, false, 1, 1}, Case{false, false, 3, 3}}) {
        PolarPlotState plot;
        plot.Show_Envelope = c.envelope;
        plot.Show_Vectors = c.vectors;
        plot.Plot_Mode = c.before;
        Set_Plot_Mode(plot);
        EXPECT_EQ(plot.Plot_Mode, c.after) << c.envelope << c.vectors << c.before;
    }
}

}  // namespace
}  // namespace vantrel
