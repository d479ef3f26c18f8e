// A user's shift-drag on the animation screen's picture, aimed at a point of
// the linkage as the screen draws it.
#pragma once

#include <QPoint>
#include <QTest>

#include "animation/ui/frm_animate.h"
#include "platform/picture_area.h"

namespace vantrel::test {

// The picture pixel of a ground-link-frame point.
inline QPoint PixelOf(frm_Animate& s, float x, float y) {
    const DrawPoint d = s.Drawing().To_Drawing(x, y);
    return s.Picture1->ToPixel(d.x, s.Drawing().Picture_Y(d.y)).toPoint();
}

// The left button pressed with Shift held, moved to `at` and let go there.
inline void ShiftDrag(frm_Animate& s, QPoint at) {
    QTest::mousePress(s.Picture1, Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseEvent(QTest::MouseMove, s.Picture1, Qt::NoButton, Qt::ShiftModifier, at);
    QTest::mouseRelease(s.Picture1, Qt::LeftButton, Qt::ShiftModifier, at);
}

}  // namespace vantrel::test
