// Drawing the message boxes' icons at the display's pixels.
#include "platform/message_icons.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace vantrel {

namespace {

// Maps each kind to its name in the desktop icon theme; NoIcon falls through to an empty name,
// which MessageIcon never asks for since it returns before any lookup for NoIcon.
const char* ThemeName(QMessageBox::Icon kind) {
    switch (kind) {
    case QMessageBox::Information: return "dialog-information";
    case QMessageBox::Warning: return "dialog-warning";
    case QMessageBox::Critical: return "dialog-error";
    case QMessageBox::Question: return "dialog-question";
    case QMessageBox::NoIcon: break;
    }
    return "";
}

// The theme's icon where the theme has it drawn for exactly this many
// device pixels: one of another size would be scaled, and blurred.
QPixmap FromTheme(QMessageBox::Icon kind, int devicePixels) {
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(ThemeName(kind)));
    // Only an exact size counts: with a request for 48 device pixels and a theme that holds only
    // 32 and 64, this gives a null pixmap, and the caller draws its own icon instead.
    if (icon.isNull() || !icon.availableSizes().contains(QSize(devicePixels, devicePixels))) return {};
    return icon.pixmap(QSize(devicePixels, devicePixels), 1.0);
}

// Widths are fractions of the icon's side because Own scales the painter. At 48 device pixels,
// 0.12 gives a stroke of about 5.8 pixels. With no brush, the following lines and paths are not
// filled.
void Stroke(QPainter& painter, const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

// An invalid outline, such as the default QColor() the white dots pass, means no pen, so those
// dots have no edge.
void Disc(QPainter& painter, const QColor& fill, const QColor& outline, QPointF centre, double radius) {
    painter.setPen(outline.isValid() ? QPen(outline, 0.03) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

// The program's own icons, in a square of side 1: the round blue "i" and
// "?", the yellow triangle with "!", the red disc with a cross.
void DrawOwn(QPainter& painter, QMessageBox::Icon kind) {
    const QColor blue(32, 96, 186), red(192, 28, 40), yellow(246, 200, 30), white(Qt::white), ink(36, 36, 36);
    const QPointF centre(0.5, 0.5);
    switch (kind) {
    case QMessageBox::Information:
        Disc(painter, blue, blue.darker(130), centre, 0.46);
        Disc(painter, white, QColor(), QPointF(0.5, 0.29), 0.07);
        Stroke(painter, white, 0.12);
        painter.drawLine(QPointF(0.5, 0.45), QPointF(0.5, 0.74));
        break;
    case QMessageBox::Question: {
        Disc(painter, blue, blue.darker(130), centre, 0.46);
        QPainterPath hook;
        hook.moveTo(0.36, 0.37);
        // The curve starts at the circle's left point, where moveTo left the path. It sweeps 270
        // degrees clockwise over the top and down the right side to the bottom point (0.5, 0.51),
        // and the stem goes on from there to 0.6.
        hook.arcTo(QRectF(0.36, 0.23, 0.28, 0.28), 180, -270);
        hook.lineTo(0.5, 0.6);
        Stroke(painter, white, 0.11);
        painter.drawPath(hook);
        Disc(painter, white, QColor(), QPointF(0.5, 0.75), 0.065);
        break;
    }
    case QMessageBox::Warning: {
        QPainterPath triangle;
        triangle.moveTo(0.5, 0.07);
        triangle.lineTo(0.95, 0.9);
        triangle.lineTo(0.05, 0.9);
        triangle.closeSubpath();
        // The round join softens the triangle's three corners. This pen is set before Stroke
        // replaces it for the mark.
        QPen edge(yellow.darker(150), 0.04);
        edge.setJoinStyle(Qt::RoundJoin);
        painter.setPen(edge);
        painter.setBrush(yellow);
        painter.drawPath(triangle);
        Stroke(painter, ink, 0.11);
        painter.drawLine(QPointF(0.5, 0.38), QPointF(0.5, 0.6));
        Disc(painter, ink, QColor(), QPointF(0.5, 0.76), 0.065);
        break;
    }
    case QMessageBox::Critical:
        Disc(painter, red, red.darker(130), centre, 0.46);
        Stroke(painter, white, 0.12);
        painter.drawLine(QPointF(0.34, 0.34), QPointF(0.66, 0.66));
        painter.drawLine(QPointF(0.66, 0.34), QPointF(0.34, 0.66));
        break;
    case QMessageBox::NoIcon: break;
    }
}

QPixmap Own(QMessageBox::Icon kind, int devicePixels) {
    QPixmap pixmap(devicePixels, devicePixels);
    // A transparent fill lets the box's background show outside the disc or triangle.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // This maps the unit square onto the pixmap's device pixels. The pixmap's ratio is still 1
    // here; MessageIcon sets the real ratio afterwards.
    painter.scale(devicePixels, devicePixels);
    DrawOwn(painter, kind);
    return pixmap;
}

}  // namespace

QPixmap MessageIcon(QMessageBox::Icon kind, int size, qreal ratio) {
    if (kind == QMessageBox::NoIcon) return {};
    // For example, size 32 at ratio 1.5 gives 48 device pixels.
    const int devicePixels = qRound(size * ratio);
    QPixmap icon = FromTheme(kind, devicePixels);
    if (icon.isNull() || icon.width() != devicePixels) icon = Own(kind, devicePixels);
    // Setting the ratio makes the pixmap lay out at `size` pixels again, since 48 / 1.5 = 32.
    icon.setDevicePixelRatio(ratio);
    return icon;
}

void SetSharpIcon(QMessageBox& box, QMessageBox::Icon kind) {
    // setIcon runs first so the box shows and lays out its icon label. The label is then found by
    // Qt's own object name; if it is missing, or the kind is NoIcon, the box keeps whatever
    // setIcon gave.
    box.setIcon(kind);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (kind == QMessageBox::NoIcon || !label) return;
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    label->setPixmap(MessageIcon(kind, size, box.devicePixelRatioF()));
}

}  // namespace vantrel
