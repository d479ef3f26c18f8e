// Drawing into the persistent image of a picture box, and drawing it again
// from its record when the box changes size or scale; putting its still
// drawing back where moving shapes covered it.
#include "platform/picture_area.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/run_error.h"
#include "platform/shrunk_font.h"

namespace vantrel {

namespace {
// A width in pixels looks as it does at 100 % on any display: that many
// pixels times the display's ratio, in whole device pixels.
int DevicePixels(int width, qreal ratio) { return std::max(1, qRound(width * ratio)); }

// Aliased drawing that replaces pixels: the same shape always covers the
// same pixels.
void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
}

// The pen's width is in device pixels whatever the scale; one device pixel
// is Qt's cosmetic one-pixel pen. Set only when it changes: most shapes of a
// frame share their pen.
void SetPen(QPainter& painter, const QColor& color, int devicePixels) {
    const int width = devicePixels <= 1 ? 0 : devicePixels;
    if (painter.pen().color() == color && painter.pen().width() == width) return;
    QPen pen(color);
    pen.setCosmetic(true);
    pen.setWidth(width);
    painter.setPen(pen);
}

// A disc's inside, or no brush for every other shape.
void SetBrush(QPainter& painter, const QColor& fill) {
    if (fill.isValid() ? painter.brush() == fill : painter.brush().style() == Qt::NoBrush) return;
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
}

// Text in the device's own pixels: the font made as much larger as the
// display's scale and drawn without the painter's scaling, so that its
// glyphs are fitted to the device's pixels, not enlarged from smaller ones
// (stems one pixel here and two there).
void DrawDeviceText(QPainter& painter, QFont font, QPointF baseline, const QString& text, qreal ratio) {
    if (font.pixelSize() > 0) font.setPixelSize(qRound(font.pixelSize() * ratio));
    else font.setPointSizeF(font.pointSizeF() * ratio);
    painter.setFont(font);
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawText(baseline * ratio, text);
    painter.setWorldTransform(QTransform());
}

// Text drawn as the pens draw, aliased, with its letters fitted to whole
// pixels: a letter looks the same wherever it stands.
QFont AliasedFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The desktop's fixed-pitch font no larger than the screen's `text`: the
// largest whole pixel size, at most the desktop's, whose lines are no
// taller than the text's, as the screen's fonts shrink with it; not under
// the readable size unless the text itself is.
QFont FixedPitchLike(const QFont& text) {
    QFont fixed = AliasedFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const double line = QFontMetricsF(text).height();
    const int smallest = std::max(1, std::min(ReadablePixels, QFontInfo(text).pixelSize()));
    int pixels = QFontInfo(fixed).pixelSize();
    fixed.setPixelSize(pixels);
    while (pixels > smallest && QFontMetricsF(fixed).height() > line) fixed.setPixelSize(--pixels);
    return fixed;
}

// The pixels `layer` draws (the opaque ones) within `area`, onto `image` of
// the same size: as drawing its aliased shapes there again would.
void PutOpaquePixels(const QImage& layer, QImage& image, const QRegion& area) {
    for (const QRect& r : area & QRect(QPoint(0, 0), image.size())) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
            QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(from[x]) != 0) to[x] = from[x];
        }
    }
}
}  // namespace

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(AliasedFont(font()));
}

// The screen's text changed size (it shrinks on a screen smaller than its
// design): the fixed-pitch text follows, and the drawing is made again in
// the new fonts.
void PictureArea::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    fixedFont_ = FixedPitchLike(font());
    finishPainting();
    image_ = QImage();
    askRepaint();
}

void PictureArea::Scale(float x1, float y1, float x2, float y2) {
    const UserWindow wanted{x1, y1, x2, y2};
    CheckUserWindow(wanted);
    setScale({false, false, wanted});
}

void PictureArea::ScaleEqualAspect(float x1, float y1, float x2, float y2) {
    const UserWindow wanted{x1, y1, x2, y2};
    CheckUserWindow(wanted);
    CheckUserWindow(EqualAspect(wanted, width(), height()));
    setScale({false, true, wanted});
}

void PictureArea::setScale(const PictureRecord::Window& scale) {
    record_.setWindow(scale);
    if (drawingStill_) drawingStill_->setWindow(scale);
}

UserWindow PictureArea::windowOf(const PictureRecord::Window& scale) const {
    if (scale.pixels) return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
    return scale.equalAspect ? EqualAspect(scale.requested, width(), height()) : scale.requested;
}

UserWindow PictureArea::window() const { return windowOf(record_.currentWindow()); }

void PictureArea::SetBackColor(const QColor& color) {
    back_ = color;
    Cls();
}

void PictureArea::SetDrawWidth(int pixels) { drawWidth_ = std::max(1, pixels); }

void PictureArea::SetFixedPitch(bool fixed) { fixedPitch_ = fixed; }

QFont PictureArea::textFont(bool fixedPitch) const {
    return fixedPitch ? fixedFont_ : font();
}

void PictureArea::Cls() {
    record_.restart(record_.currentWindow());
    finishPainting();
    canvas().fill(back_);
    overStill_ = QRect(QPoint(0, 0), image_.size());
    const UserWindow w = window();
    SetCurrent(w.left, w.top);
    askRepaint();
}

QImage& PictureArea::canvas() {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = (size() * ratio).expandedTo(QSize(1, 1));
    if (image_.size() != wanted || image_.devicePixelRatio() != ratio) {
        finishPainting();
        image_ = QImage(wanted, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(back_);
        record_.forEach([this](const PictureOp& op) { paint(painter(), record_, op); });
        if (drawingStill_)
            drawingStill_->forEach([this](const PictureOp& op) { paint(painter(), *drawingStill_, op); });
        stillImage_ = QImage();
        overStill_ = QRect(QPoint(0, 0), wanted);
    }
    return image_;
}

QPainter& PictureArea::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&canvas());
        Prepare(painter_);
    }
    return painter_;
}

void PictureArea::finishPainting() {
    if (painter_.isActive()) painter_.end();
}

const QImage& PictureArea::Image() {
    canvas();
    finishPainting();
    return image_;
}

QPointF PictureArea::toPixel(const PictureRecord::Window& scale, float x, float y) const {
    if (scale.pixels) return {x, y};
    const UserWindow w = windowOf(scale);
    return {(x - w.left) * width() / w.width(), (y - w.top) * height() / w.height()};
}

float PictureArea::pixelsPerUnitX(const PictureRecord::Window& scale) const {
    return scale.pixels ? 1.0f : width() / windowOf(scale).width();
}

QPointF PictureArea::ToPixel(float x, float y) const { return toPixel(record_.currentWindow(), x, y); }

QPointF PictureArea::ToUser(const QPointF& pixel) const {
    if (record_.currentWindow().pixels) return pixel;
    const UserWindow w = window();
    return {w.left + pixel.x() * w.width() / width(), w.top + pixel.y() * w.height() / height()};
}

void PictureArea::SetCurrent(float x, float y) {
    currentX_ = x;
    currentY_ = y;
}

void PictureArea::paint(QPainter& painter, const PictureRecord& record, const PictureOp& op) {
    if (op.kind == PictureOp::Kind::Still) {
        op.still->forEach([&](const PictureOp& shape) { paint(painter, *op.still, shape); });
        return;
    }
    const PictureRecord::Window& scale = record.windowOf(op);
    const qreal ratio = painter.device()->devicePixelRatioF();
    SetPen(painter, op.color, DevicePixels(op.width, ratio));
    SetBrush(painter, op.kind == PictureOp::Kind::Disc ? op.fill : QColor());
    switch (op.kind) {
    case PictureOp::Kind::Line: painter.drawLine(toPixel(scale, op.x1, op.y1), toPixel(scale, op.x2, op.y2)); break;
    case PictureOp::Kind::Disc:
    case PictureOp::Kind::Circle: {
        const double r = std::fabs(op.x2 * pixelsPerUnitX(scale));
        painter.drawEllipse(toPixel(scale, op.x1, op.y1), r, r);
        break;
    }
    case PictureOp::Kind::Point: painter.drawPoint(toPixel(scale, op.x1, op.y1)); break;
    case PictureOp::Kind::Text: {
        const QFont font = textFont(op.fixedPitch);
        DrawDeviceText(painter, font, toPixel(scale, op.x1, op.y1) + QPointF(0, QFontMetricsF(font).ascent()), op.text,
                       ratio);
        break;
    }
    case PictureOp::Kind::Still: break;
    }
}

void PictureArea::draw(const PictureOp& op) {
    PictureRecord& record = drawingStill_ ? *drawingStill_ : record_;
    PictureOp recorded = op;
    recorded.window = record.currentWindowIndex();
    paint(painter(), record, recorded);
    record.add(recorded);
    if (still_ && !drawingStill_) overStill_ += deviceBounds(record, recorded);
    askRepaint();
}

QRect PictureArea::deviceBounds(const PictureRecord& record, const PictureOp& op) const {
    const QRect whole(QPoint(0, 0), image_.size());
    const PictureRecord::Window& scale = record.windowOf(op);
    QRectF shape;
    switch (op.kind) {
    case PictureOp::Kind::Line:
        shape = QRectF(toPixel(scale, op.x1, op.y1), toPixel(scale, op.x2, op.y2)).normalized();
        break;
    case PictureOp::Kind::Circle:
    case PictureOp::Kind::Disc: {
        const double r = std::fabs(op.x2 * pixelsPerUnitX(scale));
        const QPointF centre = toPixel(scale, op.x1, op.y1);
        shape = QRectF(centre - QPointF(r, r), centre + QPointF(r, r));
        break;
    }
    case PictureOp::Kind::Point: shape = QRectF(toPixel(scale, op.x1, op.y1), QSizeF(0, 0)); break;
    case PictureOp::Kind::Text:
    case PictureOp::Kind::Still: return whole;
    }
    const qreal ratio = image_.devicePixelRatio();
    const QRectF device(shape.topLeft() * ratio, shape.bottomRight() * ratio);
    if (!std::isfinite(device.left()) || !std::isfinite(device.top()) || !std::isfinite(device.right()) ||
        !std::isfinite(device.bottom()))
        return whole;
    // The pen's half width beyond the shape, and a pixel of rounding either
    // side; a line across or down has no width or height before it.
    const int margin = DevicePixels(op.width, ratio) + 2;
    return device.adjusted(-margin, -margin, margin, margin).intersected(QRectF(whole)).toAlignedRect();
}

void PictureArea::BeginStill() {
    drawingStill_ = std::make_shared<PictureRecord>();
    drawingStill_->restart(record_.currentWindow());
}

void PictureArea::EndStill(std::uint64_t tag) {
    if (!drawingStill_) return;
    still_ = std::move(drawingStill_);
    stillTag_ = tag;
    stillEnd_ = {currentX_, currentY_};
    stillImage_ = QImage();
    // Its shapes were just drawn: the picture shows it whole.
    overStill_ = QRegion();
    recordStill();
}

bool PictureArea::PutBackStill(std::uint64_t tag) {
    if (tag == 0 || tag != stillTag_ || !still_ || drawingStill_) return false;
    canvas();
    finishPainting();
    PutOpaquePixels(stillImage(), image_, overStill_);
    overStill_ = QRegion();
    recordStill();
    SetCurrent(stillEnd_.x(), stillEnd_.y());
    askRepaint();
    return true;
}

// The still drawing goes after everything drawn so far, as if all its shapes were drawn again.
void PictureArea::recordStill() {
    PictureOp still;
    still.kind = PictureOp::Kind::Still;
    still.still = still_;
    record_.add(still);
}

const QImage& PictureArea::stillImage() {
    if (stillImage_.isNull()) {
        stillImage_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
        stillImage_.setDevicePixelRatio(image_.devicePixelRatio());
        stillImage_.fill(Qt::transparent);
        QPainter painter(&stillImage_);
        Prepare(painter);
        still_->forEach([&](const PictureOp& op) { paint(painter, *still_, op); });
    }
    return stillImage_;
}

void PictureArea::askRepaint() {
    if (repaintAsked_) return;
    update();
    repaintAsked_ = true;
}

void PictureArea::Line(float x1, float y1, float x2, float y2, const QColor& color) {
    draw({PictureOp::Kind::Line, 0, x1, y1, x2, y2, drawWidth_, false, {}, colorOr(color), {}});
    SetCurrent(x2, y2);
}

void PictureArea::LineTo(float x, float y, const QColor& color) { Line(currentX_, currentY_, x, y, color); }

void PictureArea::LineBy(float dx, float dy, const QColor& color) {
    Line(currentX_, currentY_, currentX_ + dx, currentY_ + dy, color);
}

void PictureArea::Circle(float x, float y, float radius, const QColor& color) {
    draw({PictureOp::Kind::Circle, 0, x, y, radius, 0, drawWidth_, false, {}, colorOr(color), {}});
    SetCurrent(x, y);
}

void PictureArea::FillCircle(float x, float y, float radius, const QColor& outline, const QColor& fill) {
    draw({PictureOp::Kind::Disc, 0, x, y, radius, 0, drawWidth_, false, {}, outline, fill});
    SetCurrent(x, y);
}

void PictureArea::PSet(float x, float y, const QColor& color) {
    draw({PictureOp::Kind::Point, 0, x, y, 0, 0, drawWidth_, false, {}, colorOr(color), {}});
    SetCurrent(x, y);
}

void PictureArea::Print(const QString& text, const QColor& color) {
    draw({PictureOp::Kind::Text, 0, currentX_, currentY_, 0, 0, 1, fixedPitch_, text, colorOr(color), {}});
    const QPointF at = ToPixel(currentX_, currentY_);
    SetCurrent(window().left, ToUser(at + QPointF(0, QFontMetricsF(textFont(fixedPitch_)).height())).y());
}

float PictureArea::TextWidth(const QString& text) const {
    return QFontMetricsF(textFont(fixedPitch_)).horizontalAdvance(text) / pixelsPerUnitX(record_.currentWindow());
}

float PictureArea::TextHeight(const QString& /*text*/) const {
    const float pixelsPerUnitY = record_.currentWindow().pixels ? 1.0f : height() / window().height();
    return QFontMetricsF(textFont(fixedPitch_)).height() / std::fabs(pixelsPerUnitY);
}

void PictureArea::paintEvent(QPaintEvent*) {
    repaintAsked_ = false;
    canvas();
    finishPainting();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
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
