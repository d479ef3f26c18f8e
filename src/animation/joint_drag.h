// Reshaping the linkage by dragging a joint: the mouse point on the picture
// becomes new values for the link-data boxes, measured against the position
// shown on the screen.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

struct Model;
class Animation;

// The link-data box (txt_Linkout index) a drag writes, and its new text.
struct DragBoxText {
    int index = 0;
    std::string text;
};

struct JointDrag {
    std::vector<DragBoxText> boxes;
    // Crank drags only: the crank's direction for the step display, and the
    // radius of the circle drawn about O2 (drawing units).
    std::string crankDirection;
    float crankRadius = 0;
};

// The new values for the mouse point (picture coordinates) by Drag_Target:
// 0 crank, 1 rocker, 2 coupler point, 3 ground pivot, 4 coupler.
JointDrag Drag_Joint(const Model& m, const Animation& drawing, float mouseX, float mouseY);

}  // namespace vantrel
