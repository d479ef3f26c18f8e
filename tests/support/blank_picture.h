// Whether a picture area holds anything drawn.
#pragma once

#include <QImage>

#include "platform/picture_area.h"

namespace vantrel::test {

// The picture holds nothing but its background.
inline bool Blank(PictureArea& picture) {
    const QImage& image = picture.Image();
    const QRgb back = picture.BackColor().rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != back) return false;
    return true;
}

}  // namespace vantrel::test
