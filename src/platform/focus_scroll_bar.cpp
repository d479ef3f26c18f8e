#include "platform/focus_scroll_bar.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace vantrel {

FocusScrollBar::FocusScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Right (and Up) toward the maximum, as a slider goes: a scroll bar's
    // keys are turned round for scrolling a page.
    setInvertedControls(false);
}

void FocusScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    // Drawn whatever moved the focus here: a click shows it as Tab does.
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.backgroundColor = palette().color(QPalette::Window);
    frame.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace vantrel
