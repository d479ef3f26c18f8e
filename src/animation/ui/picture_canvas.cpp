// Forwarding the drawing routines' calls to the picture-area widget.
#include "animation/ui/picture_canvas.h"

#include <QCheckBox>
#include <QScrollBar>

#include "platform/picture_area.h"

namespace vantrel {

// Color packs red in its lowest byte, green in the next and blue in the third, and any higher bits
// are ignored: 0x0000FF gives QColor(255, 0, 0) and 0xFF0000 gives QColor(0, 0, 255).
QColor ToQColor(Color color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The four bounds go to the picture area unchanged, so it does all mapping from these user
// coordinates to pixels.
void PictureCanvas::Scale(float left, float top, float right, float bottom) {
    picture_.Scale(left, top, right, bottom);
}

void PictureCanvas::Clear() { picture_.Cls(); }

void PictureCanvas::SetBackColor(Color color) { picture_.SetBackColor(ToQColor(color)); }

void PictureCanvas::Line(float x1, float y1, float x2, float y2, Color color) {
    picture_.Line(x1, y1, x2, y2, ToQColor(color));
}

void PictureCanvas::LineTo(float x, float y, Color color) { picture_.LineTo(x, y, ToQColor(color)); }

void PictureCanvas::Circle(float x, float y, float radius, Color color) {
    picture_.Circle(x, y, radius, ToQColor(color));
}

void PictureCanvas::Point(float x, float y, Color color) { picture_.PSet(x, y, ToQColor(color)); }

// Unlike Point, this takes no colour and calls the two-argument PSet, so the picture area's own
// setting chooses the colour.
void PictureCanvas::ForePoint(float x, float y) { picture_.PSet(x, y); }

// The widgets are held by reference, so the picture area, check box and scroll bar must outlive
// this screen, and the canvas draws on the same picture area.
PictureScreen::PictureScreen(PictureArea& picture, QCheckBox& autoscale, QScrollBar& stepBar,
                             std::vector<QWidget*> stepDisplay)
    : canvas_(picture), autoscale_(autoscale), stepBar_(stepBar), stepDisplay_(std::move(stepDisplay)) {}

bool PictureScreen::Autoscale_Checked() const { return autoscale_.isChecked(); }

void PictureScreen::Set_Step_Bar_Max(int max) { stepBar_.setMaximum(max); }

void PictureScreen::Set_Step_Bar_Value(int value) { stepBar_.setValue(value); }

// With an empty list nothing is hidden, and nothing here shows the labels again.
void PictureScreen::Hide_Step_Display() {
    for (QWidget* label : stepDisplay_) label->hide();
}

}  // namespace vantrel
