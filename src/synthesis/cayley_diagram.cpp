// The Cayley diagram's points: cognate 1's crank, coupler and rocker laid out
// on the line O2-O4, and the coupler triangle at A turned to the angle delta.
// Cognate 2's links lie along u = (cos delta, sin delta) from O2, cognate 3's
// along the same direction from A; both meet cognate 1 at P.
#include "synthesis/cayley_diagram.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"
#include "synthesis/overflow_check.h"

namespace vantrel {

std::optional<CayleyDiagram> Cayley_Diagram(Ui& ui, const Table2<float, 4, 7>& pts, float zoom) {
    try {
        const float L2 = pts[1][2], L3 = pts[1][3], L4 = pts[1][4];
        const float Rpa = pts[1][5], delta = pts[1][6];
        const float a4 = pts[2][2], a2 = pts[2][3];
        if (L3 == 0) throw RunError(ErrorNumber::DivisionByZero);
        const float a4Prime = Rpa * pts[3][5] / L3;

        const double ux = std::cos(delta), uy = std::sin(delta);
        const double X4 = double(L2) + L3 + L4;
        const double Px = L2 + Rpa * ux, Py = Rpa * uy;
        const double O6 = double(Rpa) + a2 + a4;
        const auto at = [&](double x, double y) {
            RequireSingle({x - Px, y - Py});
            return DiagramPoint{float(x - Px), float(y - Py)};
        };

        CayleyDiagram d;
        d.O2 = at(0, 0);
        d.O4 = at(X4, 0);
        d.O6 = at(O6 * ux, O6 * uy);
        d.A = at(L2, 0);
        d.B = at(double(L2) + L3, 0);
        d.P = at(Px, Py);
        d.C = at(Rpa * ux, Rpa * uy);
        d.C2 = at((double(Rpa) + a2) * ux, (double(Rpa) + a2) * uy);
        d.E = at(Px + L4, Py);
        d.D3 = at(L2 + (double(Rpa) + a4Prime) * ux, (double(Rpa) + a4Prime) * uy);

        // The window is centred on P and holds every fixed pivot.
        const double extent = std::max({std::abs(X4 - Px), std::abs(Px), std::abs(O6 * ux - Px), std::abs(Py),
                                        std::abs(O6 * uy - Py)});
        const double halfWidth = 1.1 * extent * zoom;
        RequireSingle({halfWidth});
        d.Half_Width = float(halfWidth);
        d.Small_Radius = float(std::abs(0.015 * X4));
        d.Large_Radius = float(std::abs(0.03 * X4));
        return d;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "DrawCayley");
        return std::nullopt;
    }
}

}  // namespace vantrel
