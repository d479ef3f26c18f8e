// Placing dialogs over the window they belong to.
#include "platform/dialog_place.h"

#include <QDialog>
#include <QEvent>
#include <algorithm>

#include "platform/classic_frame.h"
#include "platform/twips.h"

namespace vantrel {

namespace {
const QWidget* OwnerWindow(const QDialog& dialog) {
    return dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
}

class FirstShow : public QObject {
public:
    FirstShow(QDialog& dialog, std::function<void()> action)
        : QObject(&dialog), dialog_(dialog), action_(std::move(action)) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            dialog_.removeEventFilter(this);
            action_();
            deleteLater();
        }
        return false;
    }

private:
    QDialog& dialog_;
    std::function<void()> action_;
};
}  // namespace

QMargins ExpectedFrame(const QDialog& dialog) {
    if (const QWidget* owner = OwnerWindow(dialog)) {
        const QRect frame = owner->frameGeometry(), inside = owner->geometry();
        if (frame != inside)
            return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom()};
    }
    const int border = ToPixels(ClassicFrame::BorderTwips);
    return {border, border + ToPixels(ClassicFrame::CaptionTwips), border, border};
}

void CentreOverOwner(QDialog& dialog) {
    const QMargins margins = ExpectedFrame(dialog);
    const QRect display = DisplayArea();
    const QWidget* owner = OwnerWindow(dialog);
    QRect frame(QPoint(), dialog.size().grownBy(margins));
    // The owner framed as the dialog will be: Qt may have missed its frame.
    frame.moveCenter(owner ? owner->geometry().marginsAdded(margins).center() : display.center());
    // A frame larger than the display keeps its top-left corner on it.
    frame.moveTo(std::max(display.left(), std::min(frame.left(), display.right() - frame.width() + 1)),
                 std::max(display.top(), std::min(frame.top(), display.bottom() - frame.height() + 1)));
    dialog.setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), dialog.size()));
}

void OnFirstShow(QDialog& dialog, std::function<void()> action) { new FirstShow(dialog, std::move(action)); }

void CentreOverOwnerOnShow(QDialog& dialog) {
    OnFirstShow(dialog, [&dialog] { CentreOverOwner(dialog); });
}

}  // namespace vantrel
