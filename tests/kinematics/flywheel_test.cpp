// Flywheel energy lobes and the mean torque over the crank angle, on
// torques whose integrals are worked out by hand or known in closed form.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "kinematics/flywheel.h"

namespace vantrel {
namespace {

// Crank angles 0, step, 2 step, ... for the positions 0..last.
std::vector<double> EvenAngles(int last, double step) {
    std::vector<double> angles;
    for (int i = 0; i <= last; ++i) angles.push_back(i * step);
    return angles;
}

TEST(Flywheel, AnIntervalCountsWithTheSignOfItsArea) {
    // Differences 0, 2, 2, 0, -2, -2, 0: the intervals give +1 +2 +1 | -1 -2 -1;
    // the last one ends at 0 and still lies below the mean.
    const std::array<float, 7> torque{1, 3, 3, 1, -1, -1, 1};
    auto lobes = Flywheel(TorqueColumn(torque), 0, 6, EvenAngles(6, 1), 1);
    EXPECT_EQ(lobes.Positive, (std::vector<double>{4, 0}));
    EXPECT_EQ(lobes.Negative, (std::vector<double>{-4}));
    EXPECT_EQ(lobes.Count, 3);
    EXPECT_EQ(lobes.FirstSign, 1);
}

TEST(Flywheel, AnIntervalThatCrossesTheMeanIsSplitWhereItCrosses) {
    // Differences 1, -3, 1 over widths 2 and 0.5: the first interval crosses a
    // quarter of the way along, the second three quarters.
    const std::array<float, 3> torque{1, -3, 1};
    auto lobes = Flywheel(TorqueColumn(torque), 0, 2, std::vector<double>{0, 2, 2.5}, 0);
    EXPECT_EQ(lobes.FirstSign, 1);
    // 1/2 x 1 x (2/4); the triangles on both sides of -3; 1/2 x 1 x (0.5/4). The
    // negative list then opens its next lobe.
    EXPECT_EQ(lobes.Positive, (std::vector<double>{0.5 * 1 * 0.5, 0.5 * 1 * 0.125}));
    EXPECT_EQ(lobes.Negative, (std::vector<double>{-0.5 * 3 * 1.5 - 0.5 * 3 * 0.375, 0}));
    EXPECT_EQ(lobes.Count, 4);
}

TEST(Flywheel, ConstantTorqueAndAnEmptyRun) {
    const std::array<float, 5> torque{2, 2, 2, 2, 2};
    auto lobes = Flywheel(TorqueColumn(torque), 0, 4, EvenAngles(4, 0.1), 2);
    EXPECT_EQ(lobes.Positive, std::vector<double>{0});
    EXPECT_EQ(lobes.Count, 2);
    EXPECT_EQ(lobes.FirstSign, 1);

    auto none = Flywheel(TorqueColumn(torque), 3, 3, EvenAngles(4, 0.1), 2);
    EXPECT_EQ(none.Count, 2);
    EXPECT_EQ(none.FirstSign, 0);
}

// T = sin(12 theta) + 5 over one turn: its mean is 5, and it has 12 positive
// and 12 negative lobes of area 2/12 each, however many the caller's table
// would hold. The torque falls through the mean between positions.
TEST(Flywheel, LobesOfASineAreItsHalfWaveAreasAndAnyNumberFits) {
    constexpr int steps = 700;
    const double step = 2 * M_PI / steps;
    std::array<std::array<float, 2>, steps + 1> torque{};
    for (int i = 0; i <= steps; ++i) torque[i][0] = static_cast<float>(std::sin(12.0 * i * step) + 5);
    const TorqueColumn column(torque, "I_Pointer", 0);
    const std::vector<double> angles = EvenAngles(steps, step);
    EXPECT_NEAR(Crank_Mean(column, 0, steps, angles), 5, 1e-6);
    auto lobes = Flywheel(column, 0, steps, angles, 5);
    ASSERT_EQ(lobes.Positive.size(), 13u);  // the run ends below the mean
    ASSERT_EQ(lobes.Negative.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        EXPECT_NEAR(lobes.Positive[k], 2.0 / 12, 1e-3) << k;
        EXPECT_NEAR(lobes.Negative[k], -2.0 / 12, 1e-3) << k;
    }
    EXPECT_EQ(lobes.FirstSign, 1);
}

struct MeanCase {
    const char* name;
    std::vector<float> torque;
    std::vector<double> angles;
    float mean;
};

// The seam of a closed run counts once, one turn and two give the same mean,
// a short last interval counts by its width, and a run that covers no angle
// (one position, or a crank at rest) takes the plain mean.
TEST(CrankMean, IsTheIntegralOverTheCrankAngleCovered) {
    const double quarter = M_PI / 2;
    const std::vector<MeanCase> cases = {
        {"5 + cos over a turn", {6, 5, 4, 5, 6}, EvenAngles(4, quarter), 5},
        {"two turns", {6, 5, 4, 5, 6, 5, 4, 5, 6}, EvenAngles(8, quarter), 5},
        {"downwards", {6, 5, 4, 5, 6}, {0, -quarter, -2 * quarter, -3 * quarter, -4 * quarter}, 5},
        // T = theta over 0..2.5: the integral 2.5^2 / 2 over 2.5.
        {"short last step", {0, 1, 2, 2.5f}, {0, 1, 2, 2.5}, 1.25f},
        {"one position", {-1.5f}, {0}, -1.5f},
        {"crank at rest", {1, 2, 6}, {0.3, 0.3, 0.3}, 3},
    };
    for (const MeanCase& c : cases) {
        const int last = static_cast<int>(c.torque.size()) - 1;
        EXPECT_FLOAT_EQ(Crank_Mean(TorqueColumn(c.torque), 0, last, c.angles), c.mean) << c.name;
    }
}

TEST(Flywheel, ReadingOutsideTheTableIsReportedUnderFlywheel) {
    const std::array<float, 3> torque{1, 2, 3};
    auto expectReported = [&](int last, const std::vector<double>& angles) {
        try {
            Flywheel(TorqueColumn(torque), 0, last, angles, 0);
            FAIL() << last;
        } catch (const MathError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::SubscriptOutOfRange);
            EXPECT_EQ(error.routine(), "Flywheel");
        }
    };
    expectReported(3, EvenAngles(3, 1));  // a torque beyond the table
    expectReported(2, EvenAngles(1, 1));  // a position without its crank angle
}

}  // namespace
}  // namespace vantrel
