// The drawing routines' screen on Qt: a picture area with the Autoscale box,
// step bar and step display of the screen that holds it. The animation
// screen uses it, and so does the input screen.
#pragma once

#include <vector>

#include "animation/drawing_screen.h"
#include "platform/picture_canvas.h"

class QCheckBox;
class QScrollBar;
class QWidget;

namespace vantrel {

class PictureScreen : public DrawingScreen {
public:
    // stepDisplay: the labels that show the position in hand (hidden while animating).
    PictureScreen(PictureArea& picture, QCheckBox& autoscale, QScrollBar& stepBar,
                  std::vector<QWidget*> stepDisplay);

    Canvas& Picture1() override { return canvas_; }
    bool Autoscale_Checked() const override;
    void Set_Step_Bar_Max(int max) override;
    void Set_Step_Bar_Value(int value) override;
    void Hide_Step_Display() override;

private:
    PictureCanvas canvas_;
    QCheckBox& autoscale_;
    QScrollBar& stepBar_;
    std::vector<QWidget*> stepDisplay_;
};

}  // namespace vantrel
