// Drawing into the persistent image of a picture box.
#include "platform/picture_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "base/run_error.h"

namespace vantrel {

namespace {
// Aliased drawing with a cosmetic one-pixel pen: the same shape always
// covers the same pixels.
void Prepare(QPainter& painter, const QColor& color) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QPen pen(color);
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}
}  // namespace

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont plain = font();
    plain.setStyleStrategy(QFont::NoAntialias);
    setFont(plain);
}

void PictureArea::Scale(float x1, float y1, float x2, float y2) {
    if (x2 == x1 || y2 == y1) throw RunError(ErrorNumber::IllegalFunctionCall);
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void PictureArea::SetBackColor(const QColor& color) {
    back_ = color;
    Cls();
}

void PictureArea::Cls() {
    canvas().fill(back_);
    SetCurrent(left_, top_);
    update();
}

QImage& PictureArea::canvas() {
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() != wanted) {
        QImage grown(wanted, QImage::Format_RGB32);
        grown.fill(back_);
        if (!image_.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(0, 0, image_);
        }
        image_ = grown;
    }
    return image_;
}

const QImage& PictureArea::Image() { return canvas(); }

float PictureArea::pixelsPerUnitX() const { return width_ == 0 ? 1.0f : width() / width_; }

QPointF PictureArea::ToPixel(float x, float y) const {
    if (width_ == 0) return {x, y};
    return {(x - left_) * width() / width_, (y - top_) * height() / height_};
}

QPointF PictureArea::ToUser(const QPointF& pixel) const {
    if (width_ == 0) return pixel;
    return {left_ + pixel.x() * width_ / width(), top_ + pixel.y() * height_ / height()};
}

void PictureArea::SetCurrent(float x, float y) {
    currentX_ = x;
    currentY_ = y;
}

void PictureArea::Line(float x1, float y1, float x2, float y2, const QColor& color) {
    QPainter painter(&canvas());
    Prepare(painter, colorOr(color));
    painter.drawLine(ToPixel(x1, y1), ToPixel(x2, y2));
    SetCurrent(x2, y2);
    update();
}

void PictureArea::LineTo(float x, float y, const QColor& color) { Line(currentX_, currentY_, x, y, color); }

void PictureArea::LineBy(float dx, float dy, const QColor& color) {
    Line(currentX_, currentY_, currentX_ + dx, currentY_ + dy, color);
}

void PictureArea::Circle(float x, float y, float radius, const QColor& color) {
    QPainter painter(&canvas());
    Prepare(painter, colorOr(color));
    const double r = std::fabs(radius * pixelsPerUnitX());
    painter.drawEllipse(ToPixel(x, y), r, r);
    SetCurrent(x, y);
    update();
}

void PictureArea::PSet(float x, float y, const QColor& color) {
    QPainter painter(&canvas());
    Prepare(painter, colorOr(color));
    painter.drawPoint(ToPixel(x, y));
    SetCurrent(x, y);
    update();
}

void PictureArea::Print(const QString& text) {
    QPainter painter(&canvas());
    Prepare(painter, fore_);
    painter.setFont(font());
    const QPointF at = ToPixel(currentX_, currentY_);
    const QFontMetricsF metrics(font());
    painter.drawText(at + QPointF(0, metrics.ascent()), text);
    SetCurrent(left_, ToUser(at + QPointF(0, metrics.height())).y());
    update();
}

float PictureArea::TextWidth(const QString& text) const {
    return QFontMetricsF(font()).horizontalAdvance(text) / pixelsPerUnitX();
}

float PictureArea::TextHeight(const QString& /*text*/) const {
    const float pixelsPerUnitY = height_ == 0 ? 1.0f : height() / height_;
    return QFontMetricsF(font()).height() / std::fabs(pixelsPerUnitY);
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas());
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
    const QPointF at = ToUser(event->position());
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = ToUser(event->position());
    emit MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = ToUser(event->position());
    emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace vantrel
