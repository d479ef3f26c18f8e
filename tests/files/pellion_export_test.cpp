// The five-bar export: the golden file, the coupler point seen from B for
// acute, obtuse and collinear triangles, and the current linkage as its source.
#include "files/pellion_export.h"

#include <gtest/gtest.h>

#include <cmath>

#include "file_fixtures.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

constexpr double Degree = 3.141592653589793 / 180;

// The crank rocker with a coupler triangle A-B-P of sides 4 (AB) and 3 (AP) at
// a right angle, so BP is 5 and the angle at B is atan(3/4) = 36.8699 degrees.
std::unique_ptr<Model> RightTriangleCoupler() {
    auto m = test::CrankRockerModel();
    m->L3 = 4;
    m->Rpa = 3;
    m->Delta3_Deg = 90;
    m->Delta3 = static_cast<float>(90 * Degree);
    m->Theta[0][0] = 45;
    m->Theta[0][1] = 20.5f;
    return m;
}

TEST(PellionExport, WritesTheSixtyEightItems) {
    test::TempFolder folder;
    test::ScriptedUi ui;
    // Phase: 45 - round(36.8699 + 20.5, 2) = 45 - 57.37 = -12.37.
    const auto path = folder.path("five.plx");
    ASSERT_TRUE(Write_Pellion(*RightTriangleCoupler(), path, ui));
    EXPECT_EQ(folder.read("five.plx"), test::GoldenText("five_bar.plx"));
    EXPECT_EQ(ui.lastText(), "File was successfully written to \r" + path);
}

TEST(PellionExport, AngleAtBIsNotFoldedWhenObtuse) {
    struct Case {
        float l3, rpa, delta3Deg;
        double bp, angleBDeg;
    };
    // Worked out by the law of cosines and the triangle's coordinates: P at
    // (Rpa cos d, Rpa sin d) with A at the origin and B at (L3, 0).
    const Case cases[] = {
        {4, 3, 90, 5, 36.869898},
        {1, 3, 60, std::sqrt(7.0), 100.893395},
        {1, 3, -60, std::sqrt(7.0), -100.893395},
        {2.5f, 1, 0, 1.5, 0},
        {1, 2.5f, 0, 1.5, 180},
    };
    for (const auto& c : cases) {
        auto m = test::CrankRockerModel();
        m->L3 = c.l3;
        m->Rpa = c.rpa;
        m->Delta3 = static_cast<float>(c.delta3Deg * Degree);
        const CouplerFromB b = CouplerPointFromB(*m);
        EXPECT_NEAR(b.BP, c.bp, 1e-5) << c.l3 << " " << c.rpa << " " << c.delta3Deg;
        EXPECT_NEAR(b.AngleB / Degree, c.angleBDeg, 1e-4) << c.l3 << " " << c.rpa << " " << c.delta3Deg;
    }
}

TEST(PellionExport, TakesTheCurrentLinkageNotTheCognateTable) {
    auto m = RightTriangleCoupler();
    m->Cognate[1] = {0, 9, 9, 9, 9, 9, 1};
    EXPECT_EQ(PellionText(*m), test::GoldenText("five_bar.plx"));
}

}  // namespace
}  // namespace vantrel
