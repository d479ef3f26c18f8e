// What the picture plots share: scale-label decimals and marks summed along
// an axis in single precision.
#include <gtest/gtest.h>

#include <cmath>

#include "output/axis_marks.h"
#include "output/plot_labels.h"

namespace vantrel {
namespace {

TEST(ScaleLabelDecimals, FewerDecimalsForLargerScales) {
    const struct {
        float scale;
        int decimals;
    } cases[] = {{250, 0}, {100, 0}, {99.9f, 1}, {50, 1}, {10, 1}, {5, 2}, {1, 2}, {0.5f, 3}, {1E-4f, 3}};
    for (const auto& c : cases) EXPECT_EQ(Scale_Label_Decimals(c.scale), c.decimals) << c.scale;
}

TEST(AccumulatedMarks, QuarterLinesOfAFullTurnReachTheEnd) {
    EXPECT_EQ(Accumulated_Marks(90, 90, 360), (std::vector<float>{90, 180, 270, 360}));
}

TEST(AccumulatedMarks, NegativeStepRunsDownToTheEnd) {
    EXPECT_EQ(Accumulated_Marks(270, -90, 0), (std::vector<float>{270, 180, 90, 0}));
}

TEST(AccumulatedMarks, RoundingCanStopShortOfTheEnd) {
    // 24 steps of 360 * 0.04166667 sum to a little over 360 in single precision.
    const auto marks = Accumulated_Marks(0, 360 * 0.04166667f, 360);
    ASSERT_EQ(marks.size(), 24u);
    EXPECT_NEAR(marks.back(), 345, 1E-3);
}

TEST(AccumulatedMarks, AStepThatCannotMoveTheSumEnds) {
    // A step below half the spacing of singles at 1E10 is lost, as is a zero step.
    EXPECT_EQ(Accumulated_Marks(1E10f, 100, 2E10f).size(), 1u);
    EXPECT_EQ(Accumulated_Marks(5, 0, 5).size(), 1u);
    EXPECT_TRUE(Accumulated_Marks(0, NAN, 10).empty());
}

}  // namespace
}  // namespace vantrel
