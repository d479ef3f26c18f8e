// Placing dialogs over the window they belong to.
#include "platform/dialog_place.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QWindow>
#include <algorithm>

#include "platform/classic_frame.h"
#include "platform/device_centring.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace vantrel {

namespace {
QWidget* OwnerWindow(const QDialog& dialog) {
    return dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
}

// The frame the window manager gives `window`, as far as the program knows
// it: a screen's as it is or was last seen, or another screen's while it has
// never been framed (Qt forgets the frame of a hidden window, and knows none
// before it is framed); another window's once it is framed.
QMargins KnownFrame(const QWidget& window) {
    if (const auto* screen = qobject_cast<const Form*>(&window)) return screen->ExpectedFrame();
    const QWindow* handle = window.windowHandle();
    return handle && handle->isExposed() ? handle->frameMargins() : QMargins();
}

// The owner framed as the window manager frames it, around its client area
// where the program put it; in `unknown` while no frame is known. A screen
// the window manager has yet to frame counts as large as the program made it,
// too: until then a busy window system may still report sizes it had before
// (its design size, before the sizing routines resized it), and a dialog
// centred over each would be moved back and forth for nothing.
QRect OwnerFrame(const QWidget& owner, const QMargins& unknown) {
    const QMargins known = KnownFrame(owner);
    const QMargins margins = known.isNull() ? unknown : known;
    const auto* screen = qobject_cast<const Form*>(&owner);
    if (const auto given = screen ? screen->PlaceWhenFramed() : std::nullopt)
        return QRect(screen->ClientPlace(given->topLeft(), margins), given->size()).marginsAdded(margins);
    return owner.geometry().marginsAdded(margins);
}

class KeepCentred : public QObject {
public:
    KeepCentred(QDialog& dialog, std::function<void()> prepare)
        : QObject(&dialog), dialog_(dialog), prepare_(std::move(prepare)) {
        dialog.installEventFilter(this);
        if (QWidget* owner = OwnerWindow(dialog)) owner->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_.windowHandle()) {
            // Its own frame is known once the window manager has framed it
            // (exposed means framed), and is not always its owner's: a box
            // of a fixed size gets no resize handle.
            if (event->type() == QEvent::Expose && dialog_.windowHandle()->isExposed() && !framed_) {
                framed_ = true;
                centre();
            }
        } else if (watched == &dialog_) {
            if (event->type() == QEvent::Show && !shown_) {
                if (prepare_) prepare_();
                shown_ = true;
                centre();
                dialog_.windowHandle()->installEventFilter(this);
            } else if (event->type() == QEvent::Resize && shown_ && !event->spontaneous()) {
                centre();
            } else if (event->type() == QEvent::Move && event->spontaneous() &&
                       isEarlierPlace(dialog_.geometry().topLeft())) {
                // A busy window system may report a move the program asked
                // for before its last one, after that one, and leave the
                // dialog there: it goes back where it was put last.
                dialog_.setGeometry(QRect(placesGiven_.last(), dialog_.size()));
            }
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && dialog_.isVisible()) {
            // The owner's frame may settle only after the dialog is shown:
            // a busy window manager reports where a screen just framed
            // stood before the program moved it into its place.
            centre();
        }
        return false;
    }

private:
    void centre() {
        CentreOverOwner(dialog_);
        const QPoint place = dialog_.geometry().topLeft();
        if (placesGiven_.isEmpty() || placesGiven_.last() != place) placesGiven_.append(place);
    }
    bool isEarlierPlace(const QPoint& place) const {
        return placesGiven_.size() > 1 && place != placesGiven_.last() && placesGiven_.contains(place);
    }

    QDialog& dialog_;
    std::function<void()> prepare_;
    bool shown_ = false;
    bool framed_ = false;
    // Where the dialog was put as it showed, the last place last.
    QList<QPoint> placesGiven_;
};
}  // namespace

QMargins ExpectedFrame(const QDialog& dialog) {
    if (const QMargins own = KnownFrame(dialog); !own.isNull()) return own;
    QWidgetList windows = QApplication::topLevelWidgets();
    if (QWidget* owner = OwnerWindow(dialog)) windows.prepend(owner);
    for (const QWidget* window : windows)
        if (const QMargins frame = window != &dialog ? KnownFrame(*window) : QMargins(); !frame.isNull()) return frame;
    const int border = ToPixels(ClassicFrame::BorderTwips);
    return {border, border + ToPixels(ClassicFrame::CaptionTwips), border, border};
}

void CentreOverOwner(QDialog& dialog) {
    const QMargins margins = ExpectedFrame(dialog);
    const QRect display = DisplayArea();
    const QWidget* owner = OwnerWindow(dialog);
    QRect frame(QPoint(), dialog.size().grownBy(margins));
    frame.moveCenter(owner ? OwnerFrame(*owner, margins).center() : display.center());
    // A frame larger than the display keeps its top-left corner on it.
    frame.moveTo(std::max(display.left(), std::min(frame.left(), display.right() - frame.width() + 1)),
                 std::max(display.top(), std::min(frame.top(), display.bottom() - frame.height() + 1)));
    // As a screen's: at a fractional scale a frame at the display's top may round over its panel.
    const int top = std::max(frame.top() + margins.top(),
                             TopBelowThePanel(display.top(), margins.top(), dialog.devicePixelRatioF()));
    dialog.setGeometry(QRect(QPoint(frame.left() + margins.left(), top), dialog.size()));
}

void KeepCentredOverOwner(QDialog& dialog, std::function<void()> prepare) {
    new KeepCentred(dialog, std::move(prepare));
}

}  // namespace vantrel
