// The drawing routines' canvas and screen on Qt: a picture-area widget with
// the Autoscale box, step bar and step display of the screen that holds it.
// The animation screen uses them, and so does the input screen.
#pragma once

#include <QColor>
#include <vector>

#include "animation/canvas.h"
#include "animation/drawing_screen.h"

class QCheckBox;
class QScrollBar;
class QWidget;

namespace vantrel {

class PictureArea;

QColor ToQColor(Color color);

class PictureCanvas : public Canvas {
public:
    explicit PictureCanvas(PictureArea& picture) : picture_(picture) {}

    void Scale(float left, float top, float right, float bottom) override;
    void Clear() override;
    void SetBackColor(Color color) override;
    void Line(float x1, float y1, float x2, float y2, Color color) override;
    void LineTo(float x, float y, Color color) override;
    void Circle(float x, float y, float radius, Color color) override;
    void Point(float x, float y, Color color) override;
    void ForePoint(float x, float y) override;

private:
    PictureArea& picture_;
};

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
