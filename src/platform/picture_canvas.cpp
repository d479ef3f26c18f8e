// Forwarding the drawing routines' calls to the picture-area widget.
#include "platform/picture_canvas.h"

#include "platform/picture_area.h"
#include "platform/qt_text.h"

namespace vantrel {

// The colour is built from the three channels alone, so it is always valid and the area never
// swaps in its foreground colour for these calls.
QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

void PictureCanvas::Scale(float left, float top, float right, float bottom) {
    picture_.Scale(left, top, right, bottom);
}

// The window is widened about its centre to the picture's proportions, and widened again at each
// new size; a window the area refuses leaves the old one in force.
void EqualAspectCanvas::Scale(float left, float top, float right, float bottom) {
    picture_.ScaleEqualAspect(left, top, right, bottom);
}

void PictureCanvas::Clear() { picture_.Cls(); }

void PictureCanvas::SetBackColor(Color color) { picture_.SetBackColor(ToQColor(color)); }

void PictureCanvas::DrawWidth(int pixels) { picture_.SetDrawWidth(pixels); }

void PictureCanvas::Line(float x1, float y1, float x2, float y2, Color color) {
    picture_.Line(x1, y1, x2, y2, ToQColor(color));
}

void PictureCanvas::LineTo(float x, float y, Color color) { picture_.LineTo(x, y, ToQColor(color)); }

void PictureCanvas::Circle(float x, float y, float radius, Color color) {
    picture_.Circle(x, y, radius, ToQColor(color));
}

void PictureCanvas::Disc(float x, float y, float radius, Color outline, Color fill) {
    picture_.FillCircle(x, y, radius, ToQColor(outline), ToQColor(fill));
}

void PictureCanvas::Point(float x, float y, Color color) { picture_.PSet(x, y, ToQColor(color)); }

// No colour is passed, so the area's invalid default colour makes the point take the foreground
// colour current when it is drawn.
void PictureCanvas::ForePoint(float x, float y) { picture_.PSet(x, y); }

void PictureCanvas::Text(float x, float y, const std::string& text, Color color) {
    const bool fixedPitch = picture_.FixedPitch();  // the area's own Print keeps its font
    // Print draws at the current position, so it is set first; afterwards the position stays at
    // the start of the next line.
    picture_.SetFixedPitch(true);
    picture_.SetCurrent(x, y);
    picture_.Print(ToQt(text), ToQColor(color));
    picture_.SetFixedPitch(fixedPitch);
}

void PictureCanvas::BeginStill() { picture_.BeginStill(); }

void PictureCanvas::EndStill(std::uint64_t tag) { picture_.EndStill(tag); }

bool PictureCanvas::PutBackStill(std::uint64_t tag) { return picture_.PutBackStill(tag); }

}  // namespace vantrel
