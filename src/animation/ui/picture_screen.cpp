// The controls around the picture that the drawing routines reach.
#include "animation/ui/picture_screen.h"

#include <QCheckBox>
#include <QScrollBar>

namespace vantrel {

// Only references are kept, so the picture area, box and bar must outlive the screen, and the
// label list is moved in.
PictureScreen::PictureScreen(PictureArea& picture, QCheckBox& autoscale, QScrollBar& stepBar,
                             std::vector<QWidget*> stepDisplay)
    : canvas_(picture), autoscale_(autoscale), stepBar_(stepBar), stepDisplay_(std::move(stepDisplay)) {}

bool PictureScreen::Autoscale_Checked() const { return autoscale_.isChecked(); }

void PictureScreen::Set_Step_Bar_Max(int max) { stepBar_.setMaximum(max); }

// QScrollBar clamps the value to its range, so Set_Step_Bar_Max should come first.
void PictureScreen::Set_Step_Bar_Value(int value) { stepBar_.setValue(value); }

void PictureScreen::Hide_Step_Display() {
    // The labels are hidden, never deleted.
    for (QWidget* label : stepDisplay_) label->hide();
}

}  // namespace vantrel
