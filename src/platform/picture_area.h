// A picture box: a persistent image (what is drawn stays until cleared) in
// user coordinates, drawn with a one-pixel pen and no antialiasing, so that
// drawing a shape again in the background colour erases it exactly.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

namespace vantrel {

class PictureArea : public QWidget {
    Q_OBJECT

public:
    explicit PictureArea(QWidget* parent = nullptr);

    // User coordinates: (x1, y1) is the top-left corner, (x2, y2) the
    // bottom-right one. A window of zero width or height is refused with
    // error 5 and the old coordinates stay.
    void Scale(float x1, float y1, float x2, float y2);
    float ScaleLeft() const { return left_; }
    float ScaleTop() const { return top_; }
    float ScaleWidth() const { return width_; }
    float ScaleHeight() const { return height_; }

    // Setting the background colour clears the picture.
    void SetBackColor(const QColor& color);
    QColor BackColor() const { return back_; }
    void SetForeColor(const QColor& color) { fore_ = color; }
    QColor ForeColor() const { return fore_; }

    // Clears to the background colour; the current position goes to the
    // top-left corner.
    void Cls();

    // Drawing operations; a colour left out means the foreground colour.
    // Each leaves the current position at its end point (a circle at its
    // centre).
    void Line(float x1, float y1, float x2, float y2, const QColor& color = QColor());
    void LineTo(float x, float y, const QColor& color = QColor());
    void LineBy(float dx, float dy, const QColor& color = QColor());
    // The radius is in horizontal user units.
    void Circle(float x, float y, float radius, const QColor& color = QColor());
    void PSet(float x, float y, const QColor& color = QColor());
    // Text with its top-left corner at the current position, in the
    // foreground colour; the position then moves to the start of the next line.
    void Print(const QString& text);
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrent(float x, float y);

    QPointF ToPixel(float x, float y) const;
    QPointF ToUser(const QPointF& pixel) const;

    // The picture as drawn, at the widget's size.
    const QImage& Image();

signals:
    // Mouse events in user coordinates.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float x, float y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage& canvas();
    QColor colorOr(const QColor& color) const { return color.isValid() ? color : fore_; }
    float pixelsPerUnitX() const;

    QImage image_;
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // zero width: pixel coordinates
    float currentX_ = 0, currentY_ = 0;
};

}  // namespace vantrel
