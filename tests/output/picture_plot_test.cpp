// The "Aligned" picture plots as drawn on a recording canvas: the window,
// grid, axes and ticks of a run, the curve at the run's own crank angles,
// the labels, and a function too large for its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../kinematics/linkage_fixture.h"
#include "../kinematics/recording_hooks.h"
#include "base/run_error.h"
#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "model/units.h"
#include "output/picture_plot.h"
#include "output/plot_catalogue.h"
#include "recording_canvas.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::CanvasCall;
using test::Op;

class PicturePlot : public testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;
    test::RecordingCanvas pictures[4];

    PicturePlot() {
        m->Assembled.fill(true);  // solved at every position
        Set_Unit_Labels(1, m->Unit_Label, m->Unit_Label_Count);
    }

    // A crank-angle run as the input screen leaves it.
    void Run(float min, float max, float delta, float omega) {
        Store_Crank_Range(*m, min, max, delta, omega);
        m->Omega2 = omega;
        m->Calc_Type = 3;
        m->N_Steps = static_cast<int>(std::floor((max - min) / delta + 0.5));
    }
    // Channel ch plots Omega3, whose values the test writes in column 1.
    void Omega3On(int ch) {
        Set_Plot_Variable(*m, "Omega3", ch);
        m->Var_Component[ch] = 2;
    }
    std::vector<PicturePlotTexts> Draw(int count) {
        std::vector<Canvas*> canvases;
        std::vector<PlotCaption> captions;
        for (int k = 0; k < count; ++k) {
            canvases.push_back(&pictures[k]);
            captions.push_back({"Function " + std::to_string(k + 1), "Mag"});
        }
        return MyPlot(*m, ui, canvases, captions);
    }
    // The curve: the line ends drawn from the last point, in order.
    std::vector<CanvasCall> Curve(int k) const { return pictures[k].of(Op::LineTo); }
    // Black lines of picture k running straight up, by their x.
    std::vector<float> UprightLines(int k, float bottom, float top) const {
        std::vector<float> xs;
        for (const auto& c : pictures[k].of(Op::Line))
            if (c.x1 == c.x2 && std::fabs(c.y1 - bottom) < 1E-6f * std::fabs(bottom) + 1E-9f &&
                std::fabs(c.y2 - top) < 1E-6f * std::fabs(top) + 1E-9f)
                xs.push_back(c.x1);
        return xs;
    }
};

TEST_F(PicturePlot, FullTurnHasQuarterLinesAndTicksEveryFifteenDegrees) {
    Run(0, 360, 10, 10);
    Omega3On(1);
    Omega3On(2);
    for (int i = 0; i <= 36; ++i) m->Omega[i][1] = 2;
    const auto texts = Draw(2);

    const auto scale = pictures[0].of(Op::Scale);
    ASSERT_EQ(scale.size(), 1u);
    // Two windows a screen: 16 % of the range left of the axis, 4 % right.
    EXPECT_FLOAT_EQ(scale[0].x1, -57.6f);
    EXPECT_FLOAT_EQ(scale[0].y1, 2.28f);
    EXPECT_FLOAT_EQ(scale[0].x2, 374.4f);
    EXPECT_FLOAT_EQ(scale[0].y2, -2.8f);

    const std::vector<float> quarters = UprightLines(0, -1.9f, 2);
    EXPECT_EQ(quarters, (std::vector<float>{90, 180, 270, 360}));
    const std::vector<float> ticks = UprightLines(0, -0.14f, 0.14f);
    ASSERT_EQ(ticks.size(), 25u);
    for (int j = 0; j < 25; ++j) EXPECT_NEAR(ticks[j], 15 * j, 1E-3) << j;
    EXPECT_EQ(texts[0].x, (std::array<std::string, 5>{"0.", "90.", "180.", "270.", "360."}));
}

TEST_F(PicturePlot, LabelDecimalsFollowTheScale) {
    const struct {
        float top;
        const char *yMax, *yMin, *max, *min, *peak;
    } cases[] = {
        {250, "250.", "-250.", "250.", "-125.", "375."},
        {50, "50.0", "-50.0", "50.0", "-25.0", "75.0"},
        {5, "5.00", "-5.00", "5.00", "-2.50", "7.50"},
        {0.5f, "0.500", "-0.500", "0.500", "-0.250", "0.750"},
    };
    Run(0, 360, 90, 10);
    Omega3On(1);
    Omega3On(2);
    for (const auto& c : cases) {
        // From -top/2 up to top.
        for (int i = 0; i <= 4; ++i) m->Omega[i][1] = c.top * (-0.5f + 1.5f * i / 4);
        const auto texts = Draw(2);
        SCOPED_TRACE(c.top);
        EXPECT_EQ(texts[0].yMax, c.yMax);
        EXPECT_EQ(texts[0].yMin, c.yMin);
        EXPECT_EQ(texts[0].max, c.max);
        EXPECT_EQ(texts[0].min, c.min);
        EXPECT_EQ(texts[0].peak, c.peak);
    }
}

TEST_F(PicturePlot, ZeroFunctionGetsATinyWindowAndThreeDecimals) {
    Run(0, 360, 90, 10);
    Omega3On(1);
    Omega3On(2);
    const auto texts = Draw(2);
    const auto scale = pictures[0].of(Op::Scale);
    ASSERT_EQ(scale.size(), 1u);
    EXPECT_FLOAT_EQ(scale[0].y1, 1.14E-4f);
    EXPECT_FLOAT_EQ(scale[0].y2, -1.4E-4f);
    EXPECT_EQ(texts[0].yMax, "0.000");
    EXPECT_EQ(texts[0].max, "0.000");
    EXPECT_EQ(texts[0].min, "0.000");
    EXPECT_EQ(texts[0].peak, "0.000");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PicturePlot, BackwardCrankRunsTheAxisFromTheTopOfTheRange) {
    Run(0, 360, 90, -10);
    Omega3On(1);
    Omega3On(2);
    for (int i = 0; i <= 4; ++i) m->Omega[i][1] = static_cast<float>(i);
    const auto texts = Draw(2);
    EXPECT_EQ(texts[0].x, (std::array<std::string, 5>{"360.", "270.", "180.", "90.", "0."}));

    const auto scale = pictures[0].of(Op::Scale);
    ASSERT_EQ(scale.size(), 1u);
    EXPECT_FLOAT_EQ(scale[0].x1, 417.6f);  // the larger angle on the left
    EXPECT_FLOAT_EQ(scale[0].x2, -14.4f);
    // The y axis stands at the left end of the axis, 360.
    EXPECT_EQ(UprightLines(0, -4, 4), (std::vector<float>{360}));
    const auto curve = Curve(0);
    ASSERT_EQ(curve.size(), 5u);
    for (int i = 0; i <= 4; ++i) EXPECT_FLOAT_EQ(curve[i].x2, 360 - 90 * i);
}

TEST_F(PicturePlot, CurveRunsAtTheRunsOwnAnglesInsideTheWindow) {
    const struct {
        float min, max, delta;
    } runs[] = {{-180, 180, 5}, {-90, 270, 10}, {360, 720, 15}, {0, 100, 40}};
    for (const auto& r : runs) {
        SCOPED_TRACE(testing::Message() << r.min << ".." << r.max);
        Run(r.min, r.max, r.delta, 10);
        Omega3On(1);
        Omega3On(2);
        for (int i = 0; i <= m->N_Steps; ++i) {
            // The stored crank angle is wrapped to 0..360; the plot must not use it.
            m->Theta[i][0] = std::fmod(r.min + i * r.delta + 720, 360.0f);
            m->Omega[i][1] = std::sin(0.1f * i);
        }
        for (auto& p : pictures) p.calls.clear();
        Draw(2);
        const auto scale = pictures[0].of(Op::Scale);
        ASSERT_EQ(scale.size(), 1u);
        const auto curve = Curve(0);
        ASSERT_EQ(static_cast<int>(curve.size()), m->N_Steps + 1);
        EXPECT_FLOAT_EQ(curve.front().x2, r.min);
        EXPECT_FLOAT_EQ(curve.back().x2, r.max);  // the last step ends at the end of the range
        for (std::size_t i = 0; i < curve.size(); ++i) {
            EXPECT_GE(curve[i].x2, scale[0].x1);
            EXPECT_LE(curve[i].x2, scale[0].x2);
            EXPECT_LE(curve[i].y2, scale[0].y1);
            EXPECT_GE(curve[i].y2, scale[0].y2);
            if (i > 0) {
                EXPECT_GT(curve[i].x2, curve[i - 1].x2);
            }
        }
    }
}

TEST_F(PicturePlot, FunctionTooLargeForItsPictureIsExplainedAndTheOtherDrawn) {
    Run(0, 360, 90, 10);
    for (int ch = 1; ch <= 4; ++ch) Omega3On(ch);
    Set_Plot_Variable(*m, "Omega4", 2);
    m->Var_Component[2] = 2;
    for (int i = 0; i <= 4; ++i) {
        m->Omega[i][1] = 1;
        m->Omega[i][2] = i % 2 ? 3E38f : -3E38f;  // finite, but 1.7 times it is not, nor its span
    }
    const auto texts = Draw(4);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The magnitude of Function 2 exceeds the capacity of this window.\r\n"
              "Switch to the 'Annotated' style of plot instead of the 'Aligned' style,\r\n"
              "or use a plot type with a larger window to see this function.");
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
    // Its picture is cleared and nothing is drawn in it, but its labels are written.
    ASSERT_EQ(pictures[1].calls.size(), 1u);
    EXPECT_EQ(pictures[1].calls[0].op, Op::Clear);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].x[4], "360.");
    EXPECT_FALSE(texts[1].yMax.empty());
    EXPECT_EQ(texts[1].peak.substr(0, 4), "600,");
    // The plots before and after it are drawn.
    for (int k : {0, 2, 3}) {
        EXPECT_EQ(pictures[k].of(Op::Scale).size(), 1u) << k;
        EXPECT_EQ(Curve(k).size(), 5u) << k;
    }
}

// A picture that fails another way while its window is set.
struct FailingPicture : test::RecordingCanvas {
    void Scale(float, float, float, float) override { throw RunError(ErrorNumber::Overflow); }
};

TEST_F(PicturePlot, AnyOtherFailureToSetTheWindowIsReportedAndThatPlotSkipped) {
    Run(0, 360, 90, 10);
    Omega3On(1);
    Omega3On(2);
    for (int i = 0; i <= 4; ++i) m->Omega[i][1] = 1;
    FailingPicture failing;
    std::vector<Canvas*> canvases{&failing, &pictures[1]};
    std::vector<PlotCaption> captions{{"Omega3", "Mag"}, {"Omega3", "Mag"}};
    const auto texts = MyPlot(*m, ui, canvases, captions);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("has occurred in SetWindow"), std::string::npos);
    EXPECT_TRUE(failing.of(Op::LineTo).empty());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].yMax, "1.00");
    EXPECT_EQ(Curve(1).size(), 5u);
}

TEST_F(PicturePlot, UnitsComeFromTheFunctionOrAreDegreesForAnAngle) {
    Run(0, 360, 90, 10);
    const struct {
        const char* name;
        int component;
        const char* units;
    } cases[] = {{"Theta4", 2, "degrees"}, {"Veloc CP", 0, "in/sec"}, {"Veloc CP", 3, "Deg"}, {"Omega3", 2, "rad/sec"}};
    for (const auto& c : cases) {
        Set_Plot_Variable(*m, c.name, 1);
        m->Var_Component[1] = c.component;
        Omega3On(2);
        EXPECT_EQ(Draw(2)[0].units, c.units) << c.name << " " << c.component;
    }
}

// theta4 of a crank-rocker from the crank angle alone: B where the circles
// about A (radius L3) and O4 (radius L4) meet, on the open circuit's side.
double Rocker_Angle(double L1, double L2, double L3, double L4, double theta2Deg) {
    const double t = theta2Deg * M_PI / 180;
    const double ax = L2 * std::cos(t), ay = L2 * std::sin(t);
    const double dx = L1 - ax, dy = -ay;  // A to O4
    const double d = std::hypot(dx, dy);
    const double along = (L3 * L3 - L4 * L4 + d * d) / (2 * d);
    const double across = std::sqrt(L3 * L3 - along * along);
    // The open circuit keeps B to the left of the line from A to O4.
    const double bx = ax + (along * dx - across * dy) / d;
    const double by = ay + (along * dy + across * dx) / d;
    double angle = std::atan2(by, bx - L1) * 180 / M_PI;
    return angle < 0 ? angle + 360 : angle;
}

TEST(PicturePlotOfALinkage, RockerAngleCurvePassesThroughTheLinkagesPositions) {
    auto m = test::MakeLinkage(4, 1.5f, 4, 3);
    Set_Unit_Labels(1, m->Unit_Label, m->Unit_Label_Count);
    Store_Crank_Range(*m, -90, 270, 10, 10);
    m->N_Steps = 36;
    test::ScriptedUi ui;
    test::RecordingHooks hooks;
    int answer = 0;
    ASSERT_EQ(Calc_Setup(*m, ui, hooks, 3, answer), RunResult::Completed);
    Set_Plot_Variable(*m, "Theta4", 1);
    Set_Plot_Variable(*m, "Theta4", 2);
    m->Var_Component[1] = m->Var_Component[2] = 2;

    test::RecordingCanvas pictures[2];
    std::vector<Canvas*> canvases{&pictures[0], &pictures[1]};
    std::vector<PlotCaption> captions{{"Theta4", "Mag"}, {"Theta4", "Mag"}};
    MyPlot(*m, ui, canvases, captions);

    const auto curve = pictures[0].of(Op::LineTo);
    ASSERT_EQ(curve.size(), 37u);
    for (int i = 0; i <= 36; ++i) {
        const double theta2 = -90 + 10 * i;
        EXPECT_FLOAT_EQ(curve[i].x2, theta2);
        EXPECT_NEAR(curve[i].y2, Rocker_Angle(4, 1.5, 4, 3, theta2), 1E-3) << theta2;
    }
}

}  // namespace
}  // namespace vantrel
