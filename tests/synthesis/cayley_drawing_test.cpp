// The Cayley diagram as drawn: every line and joint marker of the worked
// crank-rocker where the three-cognate construction puts it, a square window
// centred on the coupler point at every zoom, and failures reported without
// a drawing.
#include "synthesis/cayley_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "model/model.h"
#include "recording_canvas.h"
#include "recording_hooks.h"
#include "scripted_ui.h"
#include "synthesis/cognates.h"

namespace vantrel::test {
namespace {

using Vec = std::complex<double>;

constexpr double kTol = 2e-5;
constexpr float L1 = 9.375f, L2 = 2, L3 = 8.625f, L4 = 7, Rpa = 4.376f;
constexpr double DeltaDeg = 39.5;

// The diagram by the three-cognate construction, worked here with complex
// numbers: cognate 1 stretched out along the x axis as a = O2->A, b = A->B,
// c = O4->B, and rho = AP/AB. Cognate 2 has O2->C = rho b and C->C2 = rho a;
// cognate 3 has O4->E = -(1 - rho) b and E->D3 = (1 - rho) c; both close on
// the third pivot O6 = rho O4.
struct Construction {
    Vec a, b, c, rho, sigma;
    Vec O2, O4, O6, A, B, P, C, C2, E, D3;
};

Construction Construct() {
    Construction k;
    const Vec a = k.a = L2, b = k.b = L3, c = k.c = -double(L4);
    const Vec rho = k.rho = std::polar(double(Rpa) / L3, DeltaDeg * M_PI / 180), sigma = k.sigma = 1.0 - rho;
    k.O2 = 0;
    k.A = a;
    k.B = a + b;
    k.O4 = k.B - c;
    k.P = k.A + rho * b;
    k.O6 = rho * k.O4;
    k.C = k.O2 + rho * b;
    k.C2 = k.C + rho * a;
    k.E = k.O4 - sigma * b;
    k.D3 = k.E + sigma * c;
    return k;
}

// Where a diagram point lands on the canvas: relative to P, y downwards.
Vec Drawn(const Construction& k, Vec point) { return std::conj(point - k.P); }

struct Segment {
    Vec from, to;
    Color color;
};

// The lines drawn, LineTo continuing from where the last operation ended.
std::vector<Segment> SegmentsOf(const RecordingCanvas& canvas) {
    std::vector<Segment> segments;
    Vec at = 0;
    for (const CanvasCall& call : canvas.calls) {
        if (call.op == Op::Line) segments.push_back({{call.x1, call.y1}, {call.x2, call.y2}, call.color});
        if (call.op == Op::LineTo) segments.push_back({at, {call.x2, call.y2}, call.color});
        if (call.op == Op::Line || call.op == Op::LineTo) at = {call.x2, call.y2};
        if (call.op == Op::Disc || call.op == Op::Circle) at = {call.x1, call.y1};
    }
    return segments;
}

struct CayleyDrawingTest : ::testing::Test {
    ScriptedUi ui;
    RecordingHooks hooks;
    Model m;
    RecordingCanvas canvas;

    void SetUp() override {
        m.L1 = L1;
        m.L2 = L2;
        m.L3 = L3;
        m.L4 = L4;
        m.Rpa = Rpa;
        m.Delta3 = float(DeltaDeg * M_PI / 180);
        SeedCognate(m, ui, hooks);
        ASSERT_TRUE(ui.messages.empty());
    }
};

TEST_F(CayleyDrawingTest, TheWorkedLinkageIsDrawnWhereTheConstructionPutsIt) {
    const Construction k = Construct();
    // The construction closes: cognate 2's pin C2 is also O6 + rho c, and
    // cognate 3's pin D3 is O6 + (1 - rho) a; P as worked by hand.
    EXPECT_NEAR(std::abs(k.C2 - (k.O6 + k.rho * k.c)), 0, 1e-12);
    EXPECT_NEAR(std::abs(k.D3 - (k.O6 + k.sigma * k.a)), 0, 1e-12);
    EXPECT_NEAR(k.P.real(), 5.376629, 1e-6);
    EXPECT_NEAR(k.P.imag(), 2.783478, 1e-6);

    ASSERT_TRUE(DrawCayley(canvas, ui, m.Cognate_Pts, 1));
    EXPECT_TRUE(ui.messages.empty());

    const std::vector<Segment> expected = {
        {k.O2, k.O4, Colors::Green}, {k.O4, k.O6, Colors::Red}, {k.O6, k.O2, Colors::Blue},
        {k.A, k.P, Colors::Green},   {k.P, k.B, Colors::Green}, {k.P, k.C, Colors::Blue},
        {k.P, k.C2, Colors::Blue},   {k.P, k.E, Colors::Red},   {k.P, k.D3, Colors::Red}};
    const std::vector<Segment> drawn = SegmentsOf(canvas);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t s = 0; s < drawn.size(); ++s) {
        SCOPED_TRACE(::testing::Message() << "line " << s);
        EXPECT_NEAR(std::abs(drawn[s].from - Drawn(k, expected[s].from)), 0, kTol);
        EXPECT_NEAR(std::abs(drawn[s].to - Drawn(k, expected[s].to)), 0, kTol);
        EXPECT_EQ(drawn[s].color, expected[s].color);
    }

    // Pivots as white rings round black centres, P magenta, the pins white;
    // radii 1.5 and 3 per cent of O2-O4 stretched out (17.625).
    const double small = 0.264375, large = 0.52875;
    struct Marker {
        Vec at;
        double radius;
        Color fill;
    };
    const std::vector<Marker> markers = {
        {k.O2, large, Colors::White}, {k.O2, small, Colors::Black}, {k.O6, large, Colors::White},
        {k.O6, small, Colors::Black}, {k.O4, large, Colors::White}, {k.O4, small, Colors::Black},
        {k.P, small, Colors::Magenta}, {k.C, small, Colors::White},  {k.C2, small, Colors::White},
        {k.A, small, Colors::White},   {k.B, small, Colors::White},  {k.E, small, Colors::White},
        {k.D3, small, Colors::White}};
    const std::vector<CanvasCall> discs = canvas.of(Op::Disc);
    ASSERT_EQ(discs.size(), markers.size());
    for (std::size_t d = 0; d < discs.size(); ++d) {
        SCOPED_TRACE(::testing::Message() << "marker " << d);
        EXPECT_NEAR(std::abs(Vec(discs[d].x1, discs[d].y1) - Drawn(k, markers[d].at)), 0, kTol);
        EXPECT_NEAR(discs[d].r, markers[d].radius, 1e-6);
        EXPECT_EQ(discs[d].color, Colors::Black);
        EXPECT_EQ(discs[d].fill, markers[d].fill);
    }

    // Drawn afresh with wide lines, and the width given back.
    ASSERT_GE(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0].op, Op::Scale);
    EXPECT_EQ(canvas.calls[1].op, Op::Clear);
    EXPECT_EQ(canvas.calls[2].op, Op::DrawWidth);
    EXPECT_EQ(canvas.calls[2].width, 2);
    EXPECT_EQ(canvas.calls.back().op, Op::DrawWidth);
    EXPECT_EQ(canvas.calls.back().width, 1);
}

// The window reaches 1.1 times the farthest fixed pivot from P (O4, at
// 17.625 - 5.376629 across) times the zoom, the same way in every direction.
TEST_F(CayleyDrawingTest, TheWindowIsSquareAndCentredOnPAtEveryZoom) {
    for (float zoom : {1.0f, 1 / 1.1f / 1.1f / 1.1f, 1.1f * 1.1f}) {
        SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
        canvas.calls.clear();
        ASSERT_TRUE(DrawCayley(canvas, ui, m.Cognate_Pts, zoom));
        const auto scales = canvas.of(Op::Scale);
        ASSERT_EQ(scales.size(), 1u);
        const double r = 1.1 * (17.625 - 5.376629) * zoom;
        EXPECT_NEAR(scales[0].x1, -r, 1e-4);
        EXPECT_NEAR(scales[0].y1, -r, 1e-4);
        EXPECT_NEAR(scales[0].x2, r, 1e-4);
        EXPECT_NEAR(scales[0].y2, r, 1e-4);
        const auto discs = canvas.of(Op::Disc);
        const CanvasCall& P = discs[6];
        EXPECT_EQ(P.fill, Colors::Magenta);
        EXPECT_EQ(P.x1, 0);
        EXPECT_EQ(P.y1, 0);
    }
}

struct Failure {
    const char* what;
    float coupler, zoom;
    const char* message;
};

TEST_F(CayleyDrawingTest, AFailureIsReportedAndDrawsNothing) {
    for (const Failure& f : {Failure{"no coupler", 0, 1, "Division by zero"},
                             Failure{"a window without size", L3, 0, "Invalid procedure call or argument"}}) {
        SCOPED_TRACE(f.what);
        Table2<float, 4, 7> pts = m.Cognate_Pts;
        pts[1][3] = f.coupler;
        canvas.calls.clear();
        ui.messages.clear();
        EXPECT_FALSE(DrawCayley(canvas, ui, pts, f.zoom));
        EXPECT_TRUE(canvas.calls.empty());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.lastText().find(f.message), std::string::npos) << ui.lastText();
        EXPECT_NE(ui.lastText().find("has occurred in DrawCayley"), std::string::npos) << ui.lastText();
    }
}

}  // namespace
}  // namespace vantrel::test
