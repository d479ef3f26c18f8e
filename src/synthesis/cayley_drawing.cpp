// The Cayley diagram on a canvas: the pivot triangle with cognate 1 stretched
// along O2-O4, the coupler triangle at A, the pins of cognates 2 and 3 joined
// to P, then the joint markers. Diagram y runs upwards, the canvas's
// downwards, so every y is negated.
#include "synthesis/cayley_drawing.h"

#include "base/math.h"
#include "synthesis/cayley_diagram.h"

namespace vantrel {
namespace {

constexpr int DiagramLineWidth = 2;

void Segment(Canvas& canvas, DiagramPoint from, DiagramPoint to, Color color) {
    canvas.Line(from.x, -from.y, to.x, -to.y, color);
}

void SegmentTo(Canvas& canvas, DiagramPoint to, Color color) { canvas.LineTo(to.x, -to.y, color); }

void Marker(Canvas& canvas, DiagramPoint at, float radius, Color fill) {
    canvas.Disc(at.x, -at.y, radius, Colors::Black, fill);
}

void DrawLines(Canvas& canvas, const CayleyDiagram& d) {
    // The pivot triangle; its sides carry cognates 1, 3 and 2 stretched out.
    Segment(canvas, d.O2, d.O4, Colors::Green);
    SegmentTo(canvas, d.O6, Colors::Red);
    SegmentTo(canvas, d.O2, Colors::Blue);
    // Cognate 1's coupler triangle, and the couplers of cognates 2 and 3 at P.
    Segment(canvas, d.A, d.P, Colors::Green);
    SegmentTo(canvas, d.B, Colors::Green);
    Segment(canvas, d.P, d.C, Colors::Blue);
    Segment(canvas, d.P, d.C2, Colors::Blue);
    Segment(canvas, d.P, d.E, Colors::Red);
    Segment(canvas, d.P, d.D3, Colors::Red);
}

void DrawMarkers(Canvas& canvas, const CayleyDiagram& d) {
    for (DiagramPoint pivot : {d.O2, d.O6, d.O4}) {
        Marker(canvas, pivot, d.Large_Radius, Colors::White);
        Marker(canvas, pivot, d.Small_Radius, Colors::Black);
    }
    Marker(canvas, d.P, d.Small_Radius, Colors::Magenta);
    for (DiagramPoint pin : {d.C, d.C2, d.A, d.B, d.E, d.D3}) Marker(canvas, pin, d.Small_Radius, Colors::White);
}

}  // namespace

bool DrawCayley(Canvas& canvas, Ui& ui, const Table2<float, 4, 7>& pts, float zoom) {
    const auto diagram = Cayley_Diagram(ui, pts, zoom);
    if (!diagram) return false;
    try {
        const float r = diagram->Half_Width;
        // A window the picture refuses leaves the last drawing as it was.
        canvas.Scale(-r, -r, r, r);
        canvas.Clear();
        canvas.DrawWidth(DiagramLineWidth);
        DrawLines(canvas, *diagram);
        DrawMarkers(canvas, *diagram);
        canvas.DrawWidth(1);
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "DrawCayley");
        return false;
    }
}

}  // namespace vantrel
