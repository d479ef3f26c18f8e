// A picture box: a persistent image (what is drawn stays until cleared) in
// user coordinates, drawn with aliased pens, so that drawing a shape again in
// the background colour erases it exactly. The image has the display's own
// pixels. The drawing is kept in user coordinates as well and drawn again
// when the picture changes size or moves to a display of another scale.
// A still drawing is kept apart as well, to be put back under moving shapes.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/picture_record.h"
#include "drawing/user_window.h"

namespace vantrel {

class PictureArea : public QWidget {
    Q_OBJECT

public:
    explicit PictureArea(QWidget* parent = nullptr);

    // User coordinates: (x1, y1) is the top-left corner, (x2, y2) the
    // bottom-right one. A window the picture cannot represent (a zero,
    // infinite or not-a-number width, height or edge; CheckUserWindow) is
    // refused with error 5 and the old coordinates stay.
    void Scale(float x1, float y1, float x2, float y2);
    // The same, with the window widened about its centre in x or y so that a
    // user unit is as long across as down; it is widened again for every
    // new size of the picture.
    void ScaleEqualAspect(float x1, float y1, float x2, float y2);
    float ScaleLeft() const { return window().left; }
    float ScaleTop() const { return window().top; }
    float ScaleWidth() const { return window().width(); }
    float ScaleHeight() const { return window().height(); }

    // Setting the background colour clears the picture.
    void SetBackColor(const QColor& color);
    QColor BackColor() const { return back_; }
    void SetForeColor(const QColor& color) { fore_ = color; }
    QColor ForeColor() const { return fore_; }
    // The width in pixels of later lines, circles and points (at least 1),
    // as thick on a display of any scale as at 100 %.
    void SetDrawWidth(int pixels);
    int DrawWidth() const { return drawWidth_; }
    // Text in a fixed-pitch font instead of the screen's font: the
    // desktop's, no larger than the screen's text, with which it shrinks.
    void SetFixedPitch(bool fixed);
    bool FixedPitch() const { return fixedPitch_; }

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
    // A circle filled with fill and outlined with outline.
    void FillCircle(float x, float y, float radius, const QColor& outline, const QColor& fill);
    void PSet(float x, float y, const QColor& color = QColor());
    // Text with its top-left corner at the current position, in the
    // foreground colour; the position then moves to the start of the next line.
    void Print(const QString& text, const QColor& color = QColor());
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;

    // The still drawing (see Canvas): the shapes drawn between BeginStill and
    // EndStill, kept under their tag; PutBackStill draws them again over the
    // device pixels drawn on since they were last whole on the picture.
    void BeginStill();
    void EndStill(std::uint64_t tag);
    bool PutBackStill(std::uint64_t tag);

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrent(float x, float y);

    QPointF ToPixel(float x, float y) const;
    QPointF ToUser(const QPointF& pixel) const;

    // The picture as drawn, in the display's device pixels: the widget's
    // size times its device pixel ratio, which the image carries.
    const QImage& Image();

signals:
    // Mouse events in user coordinates.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float x, float y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The image at the picture's present size and scale, drawn again from
    // the record when either changed.
    QImage& canvas();
    // The painter on the image, open from the first shape drawn until the
    // picture is shown, cleared or made again: one for all the shapes of a
    // frame, not one for each.
    QPainter& painter();
    void finishPainting();
    QColor colorOr(const QColor& color) const { return color.isValid() ? color : fore_; }
    // The window in force at the picture's present size; pixel coordinates
    // until the first Scale.
    UserWindow window() const;
    UserWindow windowOf(const PictureRecord::Window& scale) const;
    QPointF toPixel(const PictureRecord::Window& scale, float x, float y) const;
    float pixelsPerUnitX(const PictureRecord::Window& scale) const;
    void setScale(const PictureRecord::Window& scale);
    QFont textFont(bool fixedPitch) const;
    // Draws one operation of `record` without recording it.
    void paint(QPainter& painter, const PictureRecord& record, const PictureOp& op);
    void draw(const PictureOp& op);
    // The device pixels an operation of `record` may touch in the image.
    QRect deviceBounds(const PictureRecord& record, const PictureOp& op) const;
    // The still drawing alone, transparent around its shapes, at the image's size.
    const QImage& stillImage();
    void recordStill();
    // One request to repaint for all the shapes drawn until the picture is shown.
    void askRepaint();

    QImage image_;
    QPainter painter_;  // after image_: ended before the image goes
    PictureRecord record_;
    std::shared_ptr<PictureRecord> drawingStill_;  // between BeginStill and EndStill
    std::shared_ptr<const PictureRecord> still_;
    std::uint64_t stillTag_ = 0;
    QPointF stillEnd_;   // the current position its last shape left
    QImage stillImage_;  // made when first put back at the image's size
    QRegion overStill_;  // device pixels drawn on since the still drawing was last whole
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    int drawWidth_ = 1;
    bool fixedPitch_ = false;
    QFont fixedFont_;
    float currentX_ = 0, currentY_ = 0;
    bool repaintAsked_ = false;
};

}  // namespace vantrel
