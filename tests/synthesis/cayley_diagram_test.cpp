// The Cayley diagram: its geometry against the classical construction (the
// pins of cognates 2 and 3 on the sides O2-O6 and O4-O6, the parallelograms
// through P), a window centred on P at every zoom, and the refusal of a
// table without a coupler.
#include "synthesis/cayley_diagram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/angle_constants.h"
#include "model/model.h"
#include "recording_hooks.h"
#include "scripted_ui.h"
#include "synthesis/cognates.h"

namespace vantrel::test {
namespace {

constexpr double kTol = 2e-5;

// (b - a) x (c - a): zero when c lies on the line through a and b.
double Cross(DiagramPoint a, DiagramPoint b, DiagramPoint c) {
    return double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x);
}

struct CayleyDiagramTest : ::testing::Test {
    ScriptedUi ui;
    RecordingHooks hooks;
    Model m;

    // The crank-rocker L1 9.375, L2 2, L3 8.625, L4 7, P 4.376 at 39.5 degrees.
    void SetUp() override {
        m.L1 = 9.375f;
        m.L2 = 2;
        m.L3 = 8.625f;
        m.L4 = 7;
        m.Rpa = 4.376f;
        m.Delta3 = float(39.5 * Deg2Rad);
        SeedCognate(m, ui, hooks);
    }
};

// By hand: P = (L2 + Rpa cos d, Rpa sin d) = (5.376629, 2.783478); O6 lies
// along u at Rpa (L2 + L3 + L4) / L3 = 8.942168, so O6 = (6.900068, 5.687977).
TEST_F(CayleyDiagramTest, PivotsAndPinsOfTheWorkedLinkage) {
    const auto d = Cayley_Diagram(ui, m.Cognate_Pts, 1);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->P.x, 0);
    EXPECT_EQ(d->P.y, 0);
    EXPECT_NEAR(d->O2.x, -5.376629, kTol);
    EXPECT_NEAR(d->O2.y, -2.783478, kTol);
    EXPECT_NEAR(d->O4.x, 17.625 - 5.376629, kTol);
    EXPECT_NEAR(d->O6.x, 6.900068 - 5.376629, kTol);
    EXPECT_NEAR(d->O6.y, 5.687977 - 2.783478, kTol);
    EXPECT_NEAR(d->Small_Radius, 0.264375, 1e-6);
    EXPECT_NEAR(d->Large_Radius, 0.52875, 1e-6);
    // The extent is set by O4: 1.1 x (17.625 - 5.376629).
    EXPECT_NEAR(d->Half_Width, 1.1 * 12.248371, 1e-4);
}

TEST_F(CayleyDiagramTest, CognatesLieOnTheSidesOfThePivotTriangle) {
    const auto d = Cayley_Diagram(ui, m.Cognate_Pts, 1);
    ASSERT_TRUE(d);
    // Cognate 1 on O2-O4, cognate 2 on O2-O6, cognate 3 on O4-O6.
    for (DiagramPoint pin : {d->A, d->B}) EXPECT_NEAR(Cross(d->O2, d->O4, pin), 0, 1e-4);
    for (DiagramPoint pin : {d->C, d->C2}) EXPECT_NEAR(Cross(d->O2, d->O6, pin), 0, 1e-4);
    for (DiagramPoint pin : {d->E, d->D3}) EXPECT_NEAR(Cross(d->O4, d->O6, pin), 0, 1e-4);
    // O2 A P C and B O4 E P are parallelograms.
    EXPECT_NEAR(d->C.x - d->O2.x, d->P.x - d->A.x, kTol);
    EXPECT_NEAR(d->C.y - d->O2.y, d->P.y - d->A.y, kTol);
    EXPECT_NEAR(d->E.x - d->P.x, d->O4.x - d->B.x, kTol);
    EXPECT_NEAR(d->E.y - d->P.y, d->O4.y - d->B.y, kTol);
    // The pivot triangle is the coupler triangle ABP scaled by (L2 + L3 + L4) / L3.
    const double scale = 17.625 / 8.625;
    EXPECT_NEAR(d->O6.x - d->O2.x, scale * (d->P.x - d->A.x), 1e-4);
    EXPECT_NEAR(d->O6.y - d->O2.y, scale * (d->P.y - d->A.y), 1e-4);
}

TEST_F(CayleyDiagramTest, TheWindowStaysCentredOnPAtEveryZoom) {
    for (float zoom : {1.0f, float(1 / (1.1 * 1.1 * 1.1)), 1.331f}) {
        const auto d = Cayley_Diagram(ui, m.Cognate_Pts, zoom);
        ASSERT_TRUE(d);
        EXPECT_NEAR(d->Half_Width, 1.1 * 12.248371 * zoom, 1e-4) << "zoom " << zoom;
        EXPECT_EQ(d->P.x, 0);
        EXPECT_EQ(d->P.y, 0);
    }
}

TEST_F(CayleyDiagramTest, ATableWithoutACouplerIsReported) {
    m.Cognate_Pts[1][3] = 0;
    ui.messages.clear();
    EXPECT_FALSE(Cayley_Diagram(ui, m.Cognate_Pts, 1));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("Division by zero"), std::string::npos) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("has occurred in DrawCayley"), std::string::npos) << ui.messages[0].text;
}

}  // namespace
}  // namespace vantrel::test
