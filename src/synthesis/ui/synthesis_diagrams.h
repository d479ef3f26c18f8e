// The fixed pictures of the synthesis screens and the places of the values
// shown on them. A value's label goes beside the symbol of its quantity; the
// picture (drawn by draw_synthesis_diagrams.cpp) puts the symbol there.
// Places are in twips from the picture's top-left corner.
#pragma once

#include <span>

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

struct Diagram {
    const char* resource;
    int width, height;
    std::span<const DiagramValue> values;
};

inline constexpr DiagramValue TwoPositionValues[] = {
    {"P21mag", "P21", 1240, 1080, 1550, 1060},
    {"Delta", "δ2", 2230, 1160, 2480, 1160},
    {"Alpha2", "α2", 560, 760, 830, 760},
    {"Theta", "θ", 1180, 4250, 1380, 4250},
    {"Beta2", "β2", 160, 4330, 410, 4560},
    {"Phi", "φ", 1460, 3020, 1660, 2900},
    {"Sigma", "σ", 3900, 4000, 3770, 4250},
    {"Gamma2", "γ2", 3250, 3800, 2580, 3800},
    {"Xi", "ψ", 3450, 2650, 3700, 2650},
    {"Wmag", "W1", 980, 3760, 1230, 3760},
    {"Zmag", "Z1", 1700, 2480, 1960, 2480},
    {"Umag", "U1", 3100, 3350, 2430, 3330},
    {"Smag", "S1", 2760, 2140, 3020, 2140},
};

// The left dyad's values down the left edge, the right dyad's down the
// right edge, each symbol led to its quantity and clear of its value.
inline constexpr DiagramValue ThreePositionValues[] = {
    {"Alpha3", "α3", 60, 60, 340, 60, 1544, 423},
    {"Alpha2", "α2", 60, 360, 340, 360, 2235, 509},
    {"Zmag", "Z1", 60, 900, 340, 900, 2325, 1450},
    {"Phi", "φ", 60, 1200, 340, 1200, 2015, 1809},
    {"Beta2", "β2", 60, 1500, 340, 1500, 1458, 2136},
    {"Beta3", "β3", 60, 1800, 340, 1800, 1370, 2233},
    {"Wmag", "W1", 60, 2100, 340, 2100, 1572, 2155},
    {"Theta", "θ", 60, 2400, 340, 2400, 1737, 2225},
    {"Smag", "S1", 4250, 700, 4540, 700, 3296, 1277},
    {"Xi", "ψ", 4250, 1000, 4540, 1000, 3779, 1288},
    {"Gamma3", "γ3", 4250, 1300, 4540, 1300, 3709, 1875},
    {"Gamma2", "γ2", 4250, 1600, 4540, 1600, 3805, 1962},
    {"Umag", "U1", 4250, 1900, 4540, 1900, 3877, 2022},
    {"Sigma", "σ", 4250, 2200, 4540, 2200, 4172, 2154},
};

inline constexpr Diagram TwoPositionDiagram{":/diagrams/two_position.png", 4490, 4800, TwoPositionValues};
inline constexpr Diagram ThreePositionDiagram{":/diagrams/three_position.png", 5190, 2750, ThreePositionValues};

}  // namespace vantrel
