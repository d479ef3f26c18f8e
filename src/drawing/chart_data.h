// One chart as the plot routines set it up and fill it: sets of points over
// one labelled x axis, titles, spacing, patterns, grid, style and background.
// The names are the chart settings the plot screens write; the chart area of
// the Qt platform only renders what is here.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vantrel {

struct ChartSet {
    std::string LegendText;          // empty: the set has no legend entry
    int PatternData = 0;             // its line pattern when PatternedLines is set
    std::vector<float> GraphData;    // points 1, 2, ...; a set without points is not shown
};

// The y of a point that has no value (a position the linkage could not be
// assembled in): the set's line breaks there, with no segment across it.
inline constexpr float NoValue = std::numeric_limits<float>::quiet_NaN();
inline bool HasValue(float y) { return !std::isnan(y); }

// The runs of consecutive points of a set that have values, as [first, last]
// indexes: each is drawn as one unbroken piece.
struct Piece {
    int first, last;
};
std::vector<Piece> Pieces(const ChartSet& set, int count);

namespace ChartBackground {
// Indexes of the chart's 16-colour palette that the background options choose.
constexpr int White = 15;
constexpr int Blue = 1;
constexpr int Gray = 7;
}  // namespace ChartBackground

struct ChartData {
    int NumPoints = 0;                   // points of every set; NumSets is Sets.size()
    std::vector<ChartSet> Sets;
    std::vector<std::string> LabelText;  // the x label of each point
    double TickEvery = 1;                // a tick at every n-th point; n may be fractional
    double LabelEvery = 1;               // a label at every n-th point
    double XRoom = 0;                    // room on the x axis before the first and after the last point, in points
    std::string GraphTitle;
    std::string LeftTitle;
    std::string BottomTitle;
    bool PatternedLines = false;         // false: every set solid
    bool ThickLines = false;
    int GridStyle = 0;                   // 0 none, 1 horizontal lines, 2 vertical, 3 both
    int GraphStyle = 4;                  // 4: points joined by a line; 2: sticks from the axis; 6 both
    int BackColor = ChartBackground::White;  // palette index
};

// The grid and style check boxes as chart settings.
int GridStyleOf(bool horizontalGrid, bool verticalGrid);
int GraphStyleOf(bool lines, bool sticks);
inline bool HasHorizontalGrid(int gridStyle) { return gridStyle & 1; }
inline bool HasVerticalGrid(int gridStyle) { return gridStyle & 2; }
inline bool JoinsPoints(int graphStyle) { return graphStyle & 4; }
inline bool DrawsSticks(int graphStyle) { return graphStyle & 2; }

// The points of set k that the chart shows: its written points, at most NumPoints.
int ShownPoints(const ChartData& chart, int set);

// The range of the y axis: the smallest and largest finite value shown,
// widened to take in 0 when sticks are drawn from the axis, and to a width
// of 2 about a single value.
struct ValueRange {
    double min = 0, max = 0;
};
ValueRange YRange(const ChartData& chart);

// The 0-based indexes of the points marked by a spacing of "every n-th
// point": the points nearest to 0, n, 2n, ... below the point count. A
// fractional n spreads the marks evenly (1.2 marks 0, 1, 2, 4, 5, 6, 7, ...);
// a spacing below 1 marks every point.
std::vector<int> MarkedPoints(int numPoints, double every);

}  // namespace vantrel
