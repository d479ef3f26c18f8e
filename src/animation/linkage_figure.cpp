// The linkage figure: the moving links and joints at one position (with the
// follower arm of a cam drive), the fixed pivots and cam, and the instant
// centre of the coupler on the fixed and moving centrodes.
#include <cmath>

#include "animation/animation.h"
#include "base/run_error.h"
#include "base/math.h"
#include "model/model.h"
#include "model/units.h"

namespace vantrel {

void Animation::Drawsub(int i, DrawingScreen& screen) {
    try {
        Check_Position(i);
        // A position the linkage could not be assembled in has no figure:
        // no links, no centres of gravity, no counterweights.
        if (!m_.Assembled[i]) return;
        Canvas& pic = screen.Picture1();
        const float f = Length_Scale(m_.Units);
        Draw_A = To_Drawing(m_.Pos[i][0][0], m_.Pos[i][0][1]);
        Draw_B = To_Drawing(m_.Pos[i][1][0], m_.Pos[i][1][1]);
        Draw_P = To_Drawing(m_.Pos[i][2][0], m_.Pos[i][2][1]);
        Draw_O4 = To_Drawing(m_.L1 * f, 0);
        const DrawPoint A{Draw_A.x, Picture_Y(Draw_A.y)};
        const DrawPoint B{Draw_B.x, Picture_Y(Draw_B.y)};
        const DrawPoint P{Draw_P.x, Picture_Y(Draw_P.y)};
        const DrawPoint O4{Draw_O4.x, Picture_Y(Draw_O4.y)};

        if (m_.Hide_Links == "N") {
            pic.Line(0, Y_Flip, A.x, A.y, Cur_Color);
            pic.LineTo(B.x, B.y, Cur_Color);
            pic.LineTo(O4.x, O4.y, Cur_Color);
            pic.Line(A.x, A.y, P.x, P.y, Cur_Color);
            pic.LineTo(B.x, B.y, Cur_Color);
            const Color joint = m_.Trace_Opt == "N" ? Cur_Color : Trace_Joint_Color;
            pic.Circle(A.x, A.y, Joint_R, joint);
            pic.Circle(B.x, B.y, Joint_R, joint);
            pic.Circle(P.x, P.y, Coupler_Pt_R, joint);
        }

        if (m_.Calc_Type == 4) {
            // The follower arm is part of link 2: the crank is the bent lever O2-tip-A.
            const double angle = m_.Theta[i][0] * Deg2Rad + m_.Arm_Angle * Deg2Rad;
            const float arm = m_.Arm_Length * f;
            Draw_Arm = {static_cast<float>(arm * std::cos(angle)), static_cast<float>(arm * std::sin(angle))};
            const DrawPoint tip{Draw_Arm.x, Picture_Y(Draw_Arm.y)};
            pic.Circle(tip.x, tip.y, m_.Roller_Radius * f, Cur_Color);
            pic.Circle(tip.x, tip.y, Joint_R, Cur_Color);
            pic.Line(0, Y_Flip, tip.x, tip.y, Cur_Color);
            pic.LineTo(A.x, A.y, Cur_Color);
        }

        if (m_.Dynamics_Done) Draw_CG_Points(i, pic);
        if (m_.Balance_Done) Draw_Balance_Masses(i, pic);
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "Drawsub");
    }
}

void Animation::Drawpivots(DrawingScreen& screen) {
    Canvas& pic = screen.Picture1();
    const float f = Length_Scale(m_.Units);
    pic.Circle(0, Y_Flip, Pivot_R, Pivot_Color);
    pic.Circle(0, Y_Flip, Joint_R, Pivot_Color);
    const DrawPoint o4 = To_Drawing(m_.L1 * f, 0);
    pic.Circle(o4.x, Picture_Y(o4.y), Pivot_R, Pivot_Color);
    pic.Circle(o4.x, Picture_Y(o4.y), Joint_R, Pivot_Color);
    if (m_.Calc_Type == 4) {
        // The cam sits in the drawing frame itself: it does not turn with the ground link.
        const DrawPoint cam{-m_.Cam_X * f, -m_.Cam_Y * f};
        pic.Circle(cam.x, Picture_Y(cam.y), m_.Cam_Radius * f, Colors::Blue);
        pic.Circle(cam.x, Picture_Y(cam.y), Pivot_R, Colors::Blue);
    }
}

void Animation::PlotCentrodeCircles(int i, DrawingScreen& screen) {
    try {
        Check_Position(i);
        if (!m_.Centrode_Defined[i]) return;
        const DrawPoint F = To_Drawing(m_.Fixed_Centrode[i][0], m_.Fixed_Centrode[i][1]);
        const DrawPoint M = To_Drawing(m_.Moving_Centrode[i][0], m_.Moving_Centrode[i][1]);
        // A fixed centrode far outside the frame (crank and rocker nearly parallel) leaves no mark.
        if (std::abs(F.x) < 2 * Extent_Max && std::abs(F.y) < 2 * Extent_Max) {
            Canvas& pic = screen.Picture1();
            pic.Circle(F.x, Picture_Y(F.y), Centrode_R, Colors::Black);
            pic.Circle(M.x, Picture_Y(M.y), Centrode_R, Colors::Red);
        }
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "PlotCentrodeCircles");
    }
}

}  // namespace vantrel
