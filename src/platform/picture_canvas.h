// The drawing routines' canvas on Qt: forwards every call to a picture-area
// widget, in the program's colours; and its equal-aspect form.
#pragma once

#include <QColor>

#include "drawing/canvas.h"

namespace vantrel {

class PictureArea;

QColor ToQColor(Color color);

class PictureCanvas : public Canvas {
public:
    explicit PictureCanvas(PictureArea& picture) : picture_(picture) {}

    void Scale(float left, float top, float right, float bottom) override;
    void Clear() override;
    void SetBackColor(Color color) override;
    void DrawWidth(int pixels) override;
    void Line(float x1, float y1, float x2, float y2, Color color) override;
    void LineTo(float x, float y, Color color) override;
    void Circle(float x, float y, float radius, Color color) override;
    void Disc(float x, float y, float radius, Color outline, Color fill) override;
    void Point(float x, float y, Color color) override;
    void ForePoint(float x, float y) override;
    void Text(float x, float y, const std::string& text, Color color) override;
    void BeginStill() override;
    void EndStill(std::uint64_t tag) override;
    bool PutBackStill(std::uint64_t tag) override;

private:
    PictureArea& picture_;
};

// The same canvas with windows that keep x and y units equally long: each
// window is widened about its centre to the picture's proportions, at every
// size the picture takes, so shapes and directions are drawn true.
class EqualAspectCanvas : public PictureCanvas {
public:
    explicit EqualAspectCanvas(PictureArea& picture) : PictureCanvas(picture), picture_(picture) {}

    void Scale(float left, float top, float right, float bottom) override;

private:
    PictureArea& picture_;
};

}  // namespace vantrel
