// Centres of gravity and counterweights on the moving links. Each marker is
// placed in the ground-link frame from the link's own angle and then turned
// with the figure, so it stays on its link for any ground angle.
#include <cmath>

#include "animation/animation.h"
#include "base/math.h"
#include "model/model.h"
#include "model/units.h"

namespace vantrel {

namespace {

// Angle of link k (2, 3 or 4) at position i in the ground-link frame, radians.
double Link_Angle(const Model& m, int i, int k) {
    return m.Theta[i][k - 2] * Deg2Rad - m.Theta1_Rad;
}

}  // namespace

void Animation::Draw_CG_Points(int i, Canvas& pic) {
    const float f = Length_Scale(m_.Units);
    const float yA = Picture_Y(Draw_A.y), yB = Picture_Y(Draw_B.y);

    // Each link is drawn as the bent path through its centre of gravity.
    double a = Link_Angle(m_, i, 2) + m_.CG[2][1];
    float r = m_.CG[2][0] * f;
    const DrawPoint G2 = To_Drawing(static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)));
    pic.Line(0, Y_Flip, G2.x, Picture_Y(G2.y), Cur_Color);
    pic.LineTo(Draw_A.x, yA, Cur_Color);
    pic.Circle(G2.x, Picture_Y(G2.y), Joint_R, Cur_Color);

    a = Link_Angle(m_, i, 4) + m_.CG[4][1];
    r = m_.CG[4][0] * f;
    const DrawPoint G4 = To_Drawing(static_cast<float>(m_.L1 * f + r * std::cos(a)), static_cast<float>(r * std::sin(a)));
    pic.Line(Draw_O4.x, Picture_Y(Draw_O4.y), G4.x, Picture_Y(G4.y), Cur_Color);
    pic.LineTo(Draw_B.x, yB, Cur_Color);
    pic.Circle(G4.x, Picture_Y(G4.y), Joint_R, Cur_Color);

    a = Link_Angle(m_, i, 3) + m_.CG[3][1];
    r = m_.CG[3][0] * f;
    const DrawPoint G3 = To_Drawing(static_cast<float>(m_.Pos[i][0][0] + r * std::cos(a)),
                                    static_cast<float>(m_.Pos[i][0][1] + r * std::sin(a)));
    pic.ForePoint(Draw_A.x, yA);
    pic.LineTo(G3.x, Picture_Y(G3.y), Cur_Color);
    pic.LineTo(Draw_B.x, yB, Cur_Color);
    pic.Circle(G3.x, Picture_Y(G3.y), Joint_R, Cur_Color);
}

void Animation::Draw_Balance_Masses(int i, Canvas& pic) {
    const float f = Length_Scale(m_.Units);

    double a = Link_Angle(m_, i, 2) + m_.Bal_Ang[2];
    float r = m_.Bal_Radius[2] * f;
    const DrawPoint C2 = To_Drawing(static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)));
    pic.Line(0, Y_Flip, C2.x, Picture_Y(C2.y), Cur_Color);
    pic.Circle(C2.x, Picture_Y(C2.y), Pivot_R, Cur_Color);

    a = Link_Angle(m_, i, 4) + m_.Bal_Ang[4];
    r = m_.Bal_Radius[4] * f;
    const DrawPoint C4 = To_Drawing(static_cast<float>(m_.L1 * f + r * std::cos(a)), static_cast<float>(r * std::sin(a)));
    const DrawPoint O4 = To_Drawing(m_.L1 * f, 0);
    pic.Line(O4.x, Picture_Y(O4.y), C4.x, Picture_Y(C4.y), Cur_Color);
    pic.Circle(C4.x, Picture_Y(C4.y), Pivot_R, Cur_Color);
}

}  // namespace vantrel
