// A picture area's canvas whose windows keep x and y units equally long:
// each window is widened about its centre to the picture's proportions, at
// every size the picture takes, so shapes are drawn true.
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
