// Flywheel energy lobes of worked examples and of a sine torque whose lobe areas are known.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "kinematics/flywheel.h"

namespace vantrel {
namespace {

TEST(Flywheel, LobesOfTheWorkedExample) {
    // Differences 0, 2, 2, 0, -2, -2, 0: intervals +1 +2 +1 | -1 -2 | -1 (ends at 0, so positive).
    const std::array<float, 7> torque{1, 3, 3, 1, -1, -1, 1};
    auto lobes = Flywheel(torque, 0, 6, 1, 1);
    EXPECT_EQ(lobes.Positive, (std::vector<float>{4, -1}));
    EXPECT_EQ(lobes.Negative, (std::vector<float>{-3, 0}));
    EXPECT_EQ(lobes.Count, 4);
    EXPECT_EQ(lobes.FirstSign, 1);
}

TEST(Flywheel, ConstantTorqueAndAnEmptyRun) {
    const std::array<float, 5> torque{2, 2, 2, 2, 2};
    auto lobes = Flywheel(torque, 0, 4, 0.1f, 2);
    EXPECT_EQ(lobes.Positive, std::vector<float>{0});
    EXPECT_EQ(lobes.Count, 2);
    EXPECT_EQ(lobes.FirstSign, 1);

    auto none = Flywheel(torque, 3, 3, 0.1f, 2);
    EXPECT_EQ(none.Count, 2);
    EXPECT_EQ(none.FirstSign, 0);
}

TEST(Flywheel, LobesOfASineAreItsHalfWaveAreasAndAnyNumberFits) {
    // T = sin(12 theta) over one turn: 12 positive and 12 negative lobes of area 2/12 each.
    constexpr int steps = 2880;
    const float step = static_cast<float>(2 * M_PI / steps);
    std::array<std::array<float, 2>, steps + 1> torque{};
    for (int i = 0; i <= steps; ++i) torque[i][0] = static_cast<float>(std::sin(12.0 * i * step));
    auto lobes = Flywheel(torque, "I_Pointer", 0, 0, steps, step, 0);
    ASSERT_GE(lobes.Positive.size(), 12u);
    ASSERT_GE(lobes.Negative.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        EXPECT_NEAR(lobes.Positive[k], 2.0 / 12, 1e-3) << k;
        EXPECT_NEAR(lobes.Negative[k], -2.0 / 12, 1e-3) << k;
    }
    EXPECT_EQ(lobes.FirstSign, 1);
    double total = 0;
    for (float area : lobes.Positive) total += area;
    for (float area : lobes.Negative) total += area;
    EXPECT_NEAR(total, 0, 1e-3);  // the energy over a whole cycle balances
}

TEST(Flywheel, ReadingOutsideTheTableIsReportedUnderFlywheel) {
    const std::array<float, 3> torque{1, 2, 3};
    try {
        Flywheel(torque, 0, 3, 1, 0);
        FAIL();
    } catch (const MathError& error) {
        EXPECT_EQ(error.number(), ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(error.routine(), "Flywheel");
    }
}

}  // namespace
}  // namespace vantrel
