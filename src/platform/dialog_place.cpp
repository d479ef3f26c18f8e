// Placing dialogs over the window they belong to.
#include "platform/dialog_place.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QWindow>
#include <algorithm>

#include "platform/classic_frame.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace vantrel {

namespace {
QWidget* OwnerWindow(const QDialog& dialog) {
    return dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
}

// The owner framed as the dialog will be (Qt may have missed its frame),
// where the program put it. A screen the window manager has yet to frame
// counts as large as the program made it, too: until then a busy window
// system may still report sizes it had before (its design size, before the
// sizing routines resized it), and a dialog centred over each would be moved
// back and forth for nothing.
QRect OwnerFrame(const QWidget& owner, const QMargins& margins) {
    const auto* screen = qobject_cast<const Form*>(&owner);
    if (const auto given = screen ? screen->PlaceWhenFramed() : std::nullopt)
        return {given->topLeft(), given->size().grownBy(margins)};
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
        if (watched == &dialog_) {
            if (event->type() == QEvent::Show && !shown_) {
                if (prepare_) prepare_();
                shown_ = true;
                centre();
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
    // Where the dialog was put as it showed, the last place last.
    QList<QPoint> placesGiven_;
};
}  // namespace

QMargins ExpectedFrame(const QDialog& dialog) {
    // As the window system frames them: the widgets may not have learned it.
    QWidgetList windows = QApplication::topLevelWidgets();
    if (QWidget* owner = OwnerWindow(dialog)) windows.prepend(owner);
    for (const QWidget* window : windows) {
        const QWindow* handle = window != &dialog ? window->windowHandle() : nullptr;
        if (const QMargins frame = handle ? handle->frameMargins() : QMargins(); !frame.isNull()) return frame;
    }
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
    dialog.setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), dialog.size()));
}

void KeepCentredOverOwner(QDialog& dialog, std::function<void()> prepare) {
    new KeepCentred(dialog, std::move(prepare));
}

}  // namespace vantrel
