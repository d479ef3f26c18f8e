// Painting a frame with its title on its border line.
#include "platform/frame_box.h"

#include <QPainter>
#include <QStyle>

namespace vantrel {

namespace {
// An etched line: a shadow line with a light one inside it.
constexpr int LineWidth = 2;
}  // namespace

FrameBox::FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect FrameBox::TitleRoom() const {
    if (title().isEmpty()) return {};
    const QFontMetrics metrics = fontMetrics();
    // Indented by a character, with half a character of gap in the line on
    // either side of the words.
    const int indent = metrics.averageCharWidth();
    const int gap = indent / 2;
    return {indent, 0, metrics.size(Qt::TextShowMnemonic, title()).width() + 2 * gap, metrics.height()};
}

QRect FrameBox::Border() const {
    const int top = title().isEmpty() ? 0 : TitleRoom().center().y();
    return rect().adjusted(0, top, 0, 0);
}

QRect FrameBox::Inside() const { return Border().adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth); }

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect title = TitleRoom();
    painter.setClipRegion(QRegion(rect()) - QRegion(title));
    const QRect line = Border().adjusted(0, 0, -LineWidth, -LineWidth);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(line);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.translated(1, 1));
    painter.setClipping(false);
    style()->drawItemText(&painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), this->title(),
                          QPalette::WindowText);
}

}  // namespace vantrel
