// The Cayley diagram of the three cognates: cognate 1 stretched out along the
// ground O2-O4, cognates 2 and 3 along the other two sides of the triangle of
// fixed pivots, all three meeting at the coupler point P.
#pragma once

#include <optional>

#include "base/ui.h"
#include "model/table.h"

namespace vantrel {

// A point of the diagram relative to P, with y upwards.
struct DiagramPoint {
    float x = 0, y = 0;
};

struct CayleyDiagram {
    DiagramPoint O2, O4, O6;  // fixed pivots
    DiagramPoint A, B;        // cognate 1's pins
    DiagramPoint C, C2;       // cognate 2's pins, along O2-O6
    DiagramPoint E, D3;       // cognate 3's pins, along O4-O6
    DiagramPoint P;           // the common coupler point: the origin
    // The window runs from -Half_Width to +Half_Width about P in both directions.
    float Half_Width = 0;
    float Small_Radius = 0, Large_Radius = 0;  // joint markers
};

// The diagram from the diagram table (rows 1..3 as the cognate construction
// fills them) at the drawing scale `zoom` (1 is normal, smaller zooms in).
// Returns nothing after a reported error (a zero coupler, a non-finite result).
std::optional<CayleyDiagram> Cayley_Diagram(Ui& ui, const Table2<float, 4, 7>& pts, float zoom);

}  // namespace vantrel
