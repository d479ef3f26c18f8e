// Chart settings worked out from the data: marked points, grid and style
// codes, the points shown and the y range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "drawing/chart_data.h"

namespace vantrel {
namespace {

TEST(MarkedPoints, WholeSpacingsMarkEveryNthPointFromTheFirst) {
    // Marks start at point 0 and step by the spacing while below the count. 37 points at 12 give
    // 0, 12, 24 and 36; 2881 points give 2880 / 12 + 1 = 241 marks.
    EXPECT_EQ(MarkedPoints(37, 12), (std::vector<int>{0, 12, 24, 36}));
    EXPECT_EQ(MarkedPoints(37, 6), (std::vector<int>{0, 6, 12, 18, 24, 30, 36}));
    const std::vector<int> full = MarkedPoints(2881, 12);
    EXPECT_EQ(full.size(), 241u);
    EXPECT_EQ(full.back(), 2880);
}

TEST(MarkedPoints, AFractionalSpacingMarksTheNearestPoints) {
    // 18 harmonics shown with 15 labels: 1.2 apart, at 0, 1.2, 2.4, 3.6, ... 18.
    EXPECT_EQ(MarkedPoints(19, 1.2), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18}));
}

TEST(MarkedPoints, SpacingsBelowOneMarkEveryPointAndNoPointsNoMarks) {
    // Zero, negative and NaN spacings mark every point, and zero points give no marks.
    EXPECT_EQ(MarkedPoints(4, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(MarkedPoints(4, -3), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(MarkedPoints(3, std::numeric_limits<double>::quiet_NaN()), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(MarkedPoints(0, 1).empty());
}

TEST(ChartStyles, CheckBoxesGiveTheGridAndGraphStyles) {
    struct Case {
        bool first, second;
        int grid, graph;
    };
    // The first box adds 1 to the grid code and 4 to the graph code; the second adds 2 to each.
    // Both checked give 3 and 6, and the Has, Joins and Draws tests read each box back.
    for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, 1, 4}, Case{false, true, 2, 2},
                          Case{true, true, 3, 6}}) {
        EXPECT_EQ(GridStyleOf(c.first, c.second), c.grid);
        EXPECT_EQ(GraphStyleOf(c.first, c.second), c.graph);
        EXPECT_EQ(HasHorizontalGrid(c.grid), c.first);
        EXPECT_EQ(HasVerticalGrid(c.grid), c.second);
        EXPECT_EQ(JoinsPoints(c.graph), c.first);
        EXPECT_EQ(DrawsSticks(c.graph), c.second);
    }
}

ChartData TwoSets() {
    ChartData chart;
    chart.NumPoints = 3;
    // With NumPoints 3, set a's fourth value, -100, lies outside the shown points, while set b has
    // fewer values than the count.
    chart.Sets = {{"a", 0, {2, 5, 3, -100}}, {"b", 1, {4, 1}}};
    return chart;
}

TEST(ChartRange, ShowsTheWrittenPointsUpToThePointCount) {
    const ChartData chart = TwoSets();
    EXPECT_EQ(ShownPoints(chart, 0), 3);  // the fourth value lies beyond NumPoints
    EXPECT_EQ(ShownPoints(chart, 1), 2);
}

TEST(ChartRange, SpansTheShownValues) {
    ChartData chart = TwoSets();
    // Only shown values count, so -100 is left out, giving 1 to 5.
    EXPECT_EQ(YRange(chart).min, 1);
    EXPECT_EQ(YRange(chart).max, 5);
    chart.GraphStyle = 2;  // sticks start at the axis
    // Graph style 2 takes the minimum down to 0 though no shown value is 0.
    EXPECT_EQ(YRange(chart).min, 0);
    EXPECT_EQ(YRange(chart).max, 5);
}

TEST(ChartRange, OneValueOrNoneGivesAWidthOfTwo) {
    ChartData chart;
    chart.NumPoints = 2;
    chart.Sets = {{"", 0, {7, 7}}, {"", 0, {}}};
    // One value v across the shown points gives v - 1 to v + 1, and an empty set adds nothing. No
    // values at all give -1 to 1.
    EXPECT_EQ(YRange(chart).min, 6);
    EXPECT_EQ(YRange(chart).max, 8);
    chart.Sets = {{"", 0, {}}};
    EXPECT_EQ(YRange(chart).min, -1);
    EXPECT_EQ(YRange(chart).max, 1);
}

TEST(ChartRange, ValuesThatAreNotFiniteAreLeftOut) {
    ChartData chart;
    chart.NumPoints = 3;
    chart.Sets = {{"", 0, {1, std::numeric_limits<float>::infinity(), std::nanf("")}}, {"", 0, {3}}};
    // Infinity and NaN are skipped, leaving 1 and 3.
    EXPECT_EQ(YRange(chart).min, 1);
    EXPECT_EQ(YRange(chart).max, 3);
}

// The pieces a set is drawn in: the runs of consecutive points that have a
// value, among the points shown.
TEST(ChartPieces, AreTheRunsOfPointsWithAValue) {
    const float no = NoValue;
    const struct {
        std::vector<float> y;
        int count;
        std::vector<std::pair<int, int>> pieces;
    } cases[] = {
        {{1, 2, 3}, 3, {{0, 2}}},
        {{no, 2, 3, no, 5, no}, 6, {{1, 2}, {4, 4}}},
        {{no, no}, 2, {}},
        {{1, 2, no, 4}, 2, {{0, 1}}},  // only the points shown
        {{}, 0, {}},
    };
    for (const auto& c : cases) {
        ChartSet set;
        set.GraphData = c.y;
        std::vector<std::pair<int, int>> found;
        // Each piece is an inclusive first and last index. A NoValue point ends a piece, and
        // values past the shown count are never scanned.
        for (const Piece& p : Pieces(set, c.count)) found.emplace_back(p.first, p.last);
        EXPECT_EQ(found, c.pieces) << c.y.size() << " points, " << c.count << " shown";
    }
}

}  // namespace
}  // namespace vantrel
