// Scaling through the picture area's equal-aspect window.
#include "synthesis/ui/equal_aspect_canvas.h"

#include "platform/picture_area.h"

namespace vantrel {

void EqualAspectCanvas::Scale(float left, float top, float right, float bottom) {
    picture_.ScaleEqualAspect(left, top, right, bottom);
}

}  // namespace vantrel
