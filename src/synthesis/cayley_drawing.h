// Drawing the Cayley diagram: the three cognates and their triangle of fixed
// pivots, centred on the coupler point they share.
#pragma once

#include "base/ui.h"
#include "drawing/canvas.h"
#include "model/table.h"

namespace vantrel {

// Draws the diagram of the diagram table `pts` (rows 1..3 as the cognate
// construction fills them) on `canvas` at the drawing scale `zoom` (1 is
// normal, smaller zooms in). The window is square and centred on the coupler
// point at every zoom, so the picture shows the similar triangles true to
// shape when the canvas keeps x and y units equally long. A failure is
// reported under "DrawCayley" and returns false; the picture keeps what was
// drawn so far.
bool DrawCayley(Canvas& canvas, Ui& ui, const Table2<float, 4, 7>& pts, float zoom);

}  // namespace vantrel
