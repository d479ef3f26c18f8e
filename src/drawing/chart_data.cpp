// The chart settings that are worked out rather than stored.
#include "drawing/chart_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

// Bit 1 is horizontal and bit 2 vertical, so both give 3.
int GridStyleOf(bool horizontalGrid, bool verticalGrid) { return (horizontalGrid ? 1 : 0) + (verticalGrid ? 2 : 0); }

int GraphStyleOf(bool lines, bool sticks) { return (lines ? 4 : 0) + (sticks ? 2 : 0); }

int ShownPoints(const ChartData& chart, int set) {
    // Clamped to the set's written points and to 0: NumPoints 10 with 6 values gives 6, and a
    // negative NumPoints gives 0, so loops over it never run.
    return std::max(0, std::min(chart.NumPoints, static_cast<int>(chart.Sets[set].GraphData.size())));
}

std::vector<Piece> Pieces(const ChartSet& set, int count) {
    std::vector<Piece> pieces;
    for (int i = 0; i < count; ++i) {
        if (!HasValue(set.GraphData[i])) continue;
        // A piece starts when the last valued point is not i-1: values at 0, 1 and 3 give [0,1]
        // and [3,3]. count must not exceed GraphData.size().
        if (pieces.empty() || pieces.back().last != i - 1) pieces.push_back({i, i});
        else pieces.back().last = i;
    }
    return pieces;
}

ValueRange YRange(const ChartData& chart) {
    // Starting from +inf and -inf leaves min above max when no finite value is shown, which ends
    // as the range -1..1.
    double min = std::numeric_limits<double>::infinity();
    double max = -min;
    for (int k = 0; k < static_cast<int>(chart.Sets.size()); ++k)
        for (int i = 0; i < ShownPoints(chart, k); ++i) {
            const double v = chart.Sets[k].GraphData[i];
            if (!std::isfinite(v)) continue;
            min = std::min(min, v);
            max = std::max(max, v);
        }
    if (min > max) min = max = 0;  // nothing to show
    if (DrawsSticks(chart.GraphStyle)) {
        min = std::min(min, 0.0);
        max = std::max(max, 0.0);
    }
    if (min == max) return {min - 1, max + 1};
    return {min, max};
}

std::vector<int> MarkedPoints(int numPoints, double every) {
    if (!(every >= 1)) every = 1;  // also catches NaN
    std::vector<int> marked;
    for (long k = 0;; ++k) {
        // std::round takes halves away from zero: every 1.5 marks 0, 2, 3, 5.
        const double at = std::round(k * every);
        if (at >= numPoints) break;
        marked.push_back(static_cast<int>(at));
    }
    return marked;
}

}  // namespace vantrel
