// The fixed pictures of the synthesis screens and the places of the values
// shown on them. A value's label goes beside the symbol of its quantity; the
// picture (drawn by draw_synthesis_diagrams.cpp) puts the symbol there.
// Places are in twips from the picture's top-left corner.
#pragma once

#include <span>

class QPainter;

namespace vantrel {

struct DiagramValue {
    const char* key;     // the quantity: the label is lbl_<key>
    const char* symbol;  // as the picture writes it
    int symbolX, symbolY;
    int labelX, labelY;
    // Where a symbol set apart from its quantity points to (0, 0: it stands
    // at its quantity).
    int targetX = 0, targetY = 0;
};

inline constexpr int DiagramLabelWidth = 640;
inline constexpr int DiagramLabelHeight = 240;

// A dotted leader from a value set apart from its quantity to the quantity.
struct DiagramLeader {
    int fromX, fromY, toX, toY;
};

// The leader leaves the symbol and label, which stands right of its symbol,
// on the side that faces the quantity, a little clear of them, at the
// middle of the label.
constexpr DiagramLeader LeaderOf(const DiagramValue& v) {
    constexpr int gap = 60;
    const int fromX = v.targetX > v.labelX ? v.labelX + DiagramLabelWidth + gap : v.symbolX - gap;
    return {fromX, v.labelY + DiagramLabelHeight / 2, v.targetX, v.targetY};
}


// A word the picture writes beside what it draws: the name of a pivot, a
// joint, a point or a vector, or an axis.
enum class DiagramInk { Black, Grey, Red, Blue };
struct DiagramText {
    const char* text;
    int x, y;  // the top-left corner of its line
    DiagramInk ink = DiagramInk::Black;
};

struct Diagram {
    void (*draw)(QPainter& painter);  // in twips from the top-left corner, on white
    // The same without its words: the lines (vectors, arcs, axes, leaders)
    // and marks that the words stand beside.
    void (*drawLines)(QPainter& painter);
    int width, height;
    std::span<const DiagramValue> values;
    std::span<const DiagramText> texts;
};

// The pivots, joints and points of a picture (twips), whose markers no
// value may cover.
struct DiagramMark {
    int x, y, radius;
};
inline constexpr int PivotRadius = 55, JointRadius = 40, PointRadius = 45;
// A pivot's ground, a line hatched by strokes that slant down to the left,
// reaches this far below its centre, and this far to its left and right.
inline constexpr int PivotHatchDepth = 190, PivotHatchLeft = 240, PivotHatchRight = 200;

// The two-position picture: the fixed pivots, the crank pins A, the rocker
// pins B and the precision points P, in positions 1 and 2.
inline constexpr DiagramMark TwoPositionO2{600, 4200, PivotRadius}, TwoPositionO4{3600, 4200, PivotRadius};
inline constexpr DiagramMark TwoPositionA[] = {{1150, 3450, JointRadius}, {250, 3350, JointRadius}};
inline constexpr DiagramMark TwoPositionB[] = {{3150, 2950, JointRadius}, {3850, 3050, JointRadius}};
inline constexpr DiagramMark TwoPositionP[] = {{2150, 1650, PointRadius}, {950, 1250, PointRadius}};

// The pivots' names stand beside their hatching towards each other: the
// values of the rotations beside the pivots take the outer sides.
inline constexpr DiagramText TwoPositionTexts[] = {
    {"X", 3420, 1540, DiagramInk::Grey}, {"jY", 2190, 350, DiagramInk::Grey}, {"G1", 2050, 4000, DiagramInk::Grey},
    {"V1", 2100, 3260},  {"W2", 180, 3740}, {"Z2", 640, 2300}, {"U2", 3820, 3520}, {"S2", 3350, 2480},
    {"O2", 830, 4300},   {"O4", 3120, 4300}, {"A1", 1230, 3500}, {"A2", 50, 3150},  {"B1", 3230, 3010},
    {"B2", 3930, 3100},  {"P1", 2060, 1780}, {"P2", 720, 1150},
};

inline constexpr DiagramValue TwoPositionValues[] = {
    {"P21mag", "P21", 1240, 1080, 1550, 1060},
    {"Delta", "δ2", 2230, 1160, 2480, 1160},
    {"Alpha2", "α2", 560, 760, 830, 630},
    {"Theta", "θ", 1180, 4250, 1380, 4250},
    {"Beta2", "β2", 160, 4330, 410, 4560},
    {"Phi", "φ", 1460, 3020, 1660, 2900},
    {"Sigma", "σ", 3910, 3980, 3830, 4250},
    {"Gamma2", "γ2", 3250, 3800, 2580, 3800},
    {"Xi", "ψ", 3440, 2640, 3700, 2650},
    {"Wmag", "W1", 980, 3760, 1230, 3760},
    {"Zmag", "Z1", 1700, 2480, 1960, 2480},
    {"Umag", "U1", 3100, 3350, 2430, 3330},
    {"Smag", "S1", 2760, 2140, 3020, 2140},
};

// The three-position picture: the fixed pivots, the crank pins A, the
// rocker pins B and the precision points P, each in positions 1 to 3.
inline constexpr DiagramMark ThreePositionO2{1400, 2400, PivotRadius}, ThreePositionO4{4000, 2400, PivotRadius};
inline constexpr DiagramMark ThreePositionA[] = {{1744, 1909, JointRadius}, {1296, 1809, JointRadius},
                                                 {1079, 1941, JointRadius}};
inline constexpr DiagramMark ThreePositionB[] = {{3692, 1554, JointRadius}, {3577, 1605, JointRadius},
                                                 {3446, 1691, JointRadius}};
inline constexpr DiagramMark ThreePositionP[] = {{2900, 1000, PointRadius}, {2300, 750, PointRadius},
                                                 {1650, 650, PointRadius}};

inline constexpr DiagramText ThreePositionTexts[] = {
    {"X", 3520, 890, DiagramInk::Grey},  {"jY", 2940, 50, DiagramInk::Grey},   {"G1", 2600, 2200, DiagramInk::Grey},
    {"V1", 2650, 1760},                  {"P21", 2250, 550, DiagramInk::Red},  {"P31", 1880, 520, DiagramInk::Red},
    {"δ2", 3210, 630, DiagramInk::Blue}, {"δ3", 3000, 430, DiagramInk::Blue}, {"W2", 1370, 1820},
    {"W3", 900, 2250},                   {"Z2", 1570, 1160},                   {"Z3", 1120, 1270},
    {"U2", 3490, 1960},                  {"U3", 3380, 2100},                   {"S2", 2860, 1210},
    {"S3", 2310, 1180},                  {"O2", 1650, 2440},                   {"O4", 3480, 2440},
    {"A1", 1800, 1930},                  {"B1", 3760, 1540},                   {"P1", 3070, 980},
    {"P2", 2210, 830},                   {"P3", 1580, 770},
};

// The left dyad's values down the left edge, the right dyad's down the
// right edge, each symbol led to its quantity and clear of its value.
inline constexpr DiagramValue ThreePositionValues[] = {
    {"Alpha3", "α3", 60, 60, 340, 60, 1544, 423},
    {"Alpha2", "α2", 60, 330, 340, 330, 2235, 509},
    {"Zmag", "Z1", 60, 600, 340, 600, 2325, 1450},
    {"Phi", "φ", 60, 870, 340, 870, 2015, 1809},
    {"Beta2", "β2", 60, 1140, 340, 1140, 1400, 2130},
    {"Beta3", "β3", 60, 1410, 340, 1410, 1400, 2230},
    {"Wmag", "W1", 60, 1680, 340, 1680, 1572, 2155},
    {"Theta", "θ", 60, 1950, 340, 1950, 1669, 2131},
    {"Smag", "S1", 4250, 700, 4540, 700, 3296, 1277},
    {"Xi", "ψ", 4250, 1000, 4540, 1000, 3779, 1288},
    {"Gamma3", "γ3", 4250, 1580, 4540, 1580, 3709, 1875},
    {"Gamma2", "γ2", 4250, 1840, 4540, 1840, 3805, 1962},
    {"Umag", "U1", 4250, 2100, 4540, 2100, 3877, 2022},
    {"Sigma", "σ", 4250, 2360, 4540, 2360, 4172, 2154},
};

void DrawTwoPositionDiagram(QPainter& painter);
void DrawTwoPositionLines(QPainter& painter);
void DrawThreePositionDiagram(QPainter& painter);
void DrawThreePositionLines(QPainter& painter);

inline constexpr Diagram TwoPositionDiagram{DrawTwoPositionDiagram, DrawTwoPositionLines, 4490, 4800,
                                            TwoPositionValues, TwoPositionTexts};
inline constexpr Diagram ThreePositionDiagram{DrawThreePositionDiagram, DrawThreePositionLines, 5190, 2750,
                                              ThreePositionValues, ThreePositionTexts};

}  // namespace vantrel
