// A picture canvas whose windows are widened to the same scale across and
// down, so that directions are drawn true whatever the picture's shape.
#pragma once

#include "platform/picture_canvas.h"

namespace vantrel {

class EqualAspectCanvas : public PictureCanvas {
public:
    explicit EqualAspectCanvas(PictureArea& picture) : PictureCanvas(picture), picture_(picture) {}

    void Scale(float left, float top, float right, float bottom) override;

private:
    PictureArea& picture_;
};

}  // namespace vantrel
