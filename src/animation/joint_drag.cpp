// The shift-drag of a joint: the mouse point is taken back into the
// ground-link frame and measured against the pivots and the crank pin of the
// position on the screen.
#include "animation/joint_drag.h"

#include <cmath>

#include "animation/animation.h"
#include "base/math.h"
#include "base/number_text.h"
#include "model/model.h"
#include "model/units.h"

namespace vantrel {

namespace {

float Distance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

DragBoxText Box(int index, double value, int decimals) {
    return {index, PlainNumberText(static_cast<float>(FNRound(value, decimals)))};
}

}  // namespace

JointDrag Drag_Joint(const Model& m, const Animation& drawing, float mouseX, float mouseY) {
    // The mouse point in the drawing frame, then turned back into the ground-link frame.
    const float x = mouseX;
    const float y = drawing.Y_Flip - mouseY;
    float mx = 0, my = 0;
    Rotate(x, y, m.Theta1_Deg, -1, mx, my);

    const int i = drawing.Drag_Position();
    const float Ax = m.Pos[i][0][0], Ay = m.Pos[i][0][1];
    const float O4x = m.L1 * Length_Scale(m.Units);

    JointDrag drag;
    switch (m.Drag_Target) {
    case 0: {
        const float L2 = Distance(mx, my);
        drag.boxes.push_back(Box(1, L2, 3));
        drag.crankDirection = PlainNumberText(static_cast<float>(FNRound(Atan2D(mx, my), 1)));
        drag.crankRadius = L2;
        break;
    }
    case 1:
        drag.boxes.push_back(Box(3, Distance(mx - O4x, my), 3));
        break;
    case 2: {
        // The coupler angle of the position, taken into the ground-link frame.
        const double theta3 = m.Theta[i][1] - m.Theta1_Deg;
        drag.boxes.push_back(Box(4, Distance(mx - Ax, my - Ay), 3));
        drag.boxes.push_back(Box(5, Atan2D(mx - Ax, my - Ay) - theta3, 3));
        break;
    }
    case 3:
        if (m.Polar_Ground) {
            drag.boxes.push_back(Box(0, Distance(x, y), 3));
            drag.boxes.push_back(Box(6, Atan2D(x, y), 2));
        } else {
            drag.boxes.push_back(Box(15, x, 3));
            drag.boxes.push_back(Box(16, y, 3));
        }
        break;
    case 4:
        drag.boxes.push_back(Box(2, Distance(mx - Ax, my - Ay), 3));
        break;
    default:
        break;
    }
    return drag;
}

}  // namespace vantrel
