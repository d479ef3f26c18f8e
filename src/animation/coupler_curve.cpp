// The path of the coupler point over the calculated motion, and the coupler
// lines: a short line through the coupler point at a chosen angle to AB.
#include <cmath>

#include "animation/animation.h"
#include "base/run_error.h"
#include "base/math.h"
#include "model/model.h"

namespace vantrel {

void Animation::DrawCouplerCurve(DrawingScreen& screen) {
    try {
        Canvas& pic = screen.Picture1();
        DrawPoint q0;
        for (int k = Step_First; k <= Step_Last; k += Step_By) {
            Check_Position(k);
            if (m_.Pos[k][2][0] != 0 || m_.Pos[k][2][1] != 0) {
                Curve_Px = m_.Pos[k][2][0];
                Curve_Py = m_.Pos[k][2][1];
                q0 = To_Drawing(Curve_Px, Curve_Py);
                break;
            }
        }
        pic.ForePoint(q0.x, Picture_Y(q0.y));

        // A run of positions that cannot be assembled breaks the curve; the
        // next assembled position starts the curve again at a cyan point.
        bool pen_up = false;
        for (int k = Step_First; k <= Step_Last; k += Step_By) {
            if (!m_.Assembled[Check_Position(k)]) {
                pen_up = true;
                continue;
            }
            Curve_Local_X = m_.Pos[k][2][0];
            Curve_Local_Y = m_.Pos[k][2][1];
            const DrawPoint q = To_Drawing(Curve_Local_X, Curve_Local_Y);
            const float qy = Picture_Y(q.y);
            if (pen_up) {
                pic.Point(q.x, qy, Colors::Cyan);
                pen_up = false;
            }
            if (Curve_Local_X == 0 && Curve_Local_Y == 0) continue;
            switch (m_.Calc_Type) {
            case 3:
                pic.LineTo(q.x, qy, Colors::Green);
                break;
            case 2:
            case 4:
            case 5:
                // Dots in time steps: their spacing shows how fast the point moves.
                pic.Circle(q.x, qy, Joint_R / 2, Colors::Black);
                break;
            default:
                break;
            }
        }
        if (m_.Cplr_Lines_Opt == "Y") Draw_Coupler_Lines(pic);
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "DrawCouplerCurve");
    }
}

void Animation::Draw_Coupler_Lines(Canvas& pic) {
    Cplr_Line_Len = std::abs(Extent_Max * 0.03f);
    for (int k = Step_First; k <= Step_Last; k += Step_By) {
        if (!m_.Assembled[Check_Position(k)]) continue;
        Curve_Local_X = m_.Pos[k][2][0];
        Curve_Local_Y = m_.Pos[k][2][1];
        const DrawPoint P = To_Drawing(Curve_Local_X, Curve_Local_Y);
        // Theta(k, 1) is the coupler's global angle: the direction needs no further turn.
        const double phi = (m_.Line_Angle + m_.Theta[k][1]) * Deg2Rad;
        const float dx = static_cast<float>(Cplr_Line_Len * std::cos(phi));
        const float dy = static_cast<float>(Cplr_Line_Len * std::sin(phi));
        const float py = Picture_Y(P.y);
        pic.Circle(P.x, py, Joint_R / 2, Colors::Blue);
        pic.ForePoint(P.x, py);
        pic.LineTo(P.x + dx, Picture_Y(P.y + dy), Colors::Blue);
        pic.ForePoint(P.x, py);
        pic.LineTo(P.x - dx, Picture_Y(P.y - dy), Colors::Blue);
    }
}

}  // namespace vantrel
