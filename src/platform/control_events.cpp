// Event filter and signal wiring behind On(control).
#include "platform/control_events.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <utility>

#include "platform/combo_box.h"
#include "platform/handler_guard.h"

namespace vantrel {

namespace {
// Focus that leaves for a message box or popup and comes back is no change
// of focus on the screen.
bool FocusOnlyVisitsAnotherWindow(int reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

int KeyAscii(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: return key.text().isEmpty() ? 0 : key.text().at(0).unicode();
    }
}

// The text a user edits in the control: a text box, or an editable drop-down box's.
QLineEdit* Edit_Of(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}
}  // namespace

ControlEvents::ControlEvents(QWidget* control) : QObject(control), control_(control) {
    control->installEventFilter(this);
    if (auto* box = Edit_Of(control))
        connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

ControlEvents& ControlEvents::of(QWidget* control) {
    if (auto* existing = control->findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    return *new ControlEvents(control);
}

void ControlEvents::DetachAll(QWidget& window) {
    for (ControlEvents* events : window.findChildren<ControlEvents*>()) {
        events->control_->removeEventFilter(events);
        disconnect(events->control_, nullptr, events, nullptr);
    }
}

void ControlEvents::DropEdits(QWidget& window) {
    for (ControlEvents* events : window.findChildren<ControlEvents*>()) events->edited_ = false;
}

bool ControlEvents::EditPending(QWidget& control) {
    const auto* events = control.findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly);
    return events && events->edited_;
}

void ControlEvents::ForgetFocus(QWidget& window) {
    for (ControlEvents* events : window.findChildren<ControlEvents*>())
        if (!events->control_->hasFocus()) events->hasFocus_ = false;
}

ControlEvents& ControlEvents::Click(Handler handler) {
    auto run = [this, handler] { RunGuarded(control_, "Click", handler); };
    if (auto* option = qobject_cast<QRadioButton*>(control_))
        connect(option, &QRadioButton::toggled, this, [run](bool on) { if (on) run(); });
    else if (auto* check = qobject_cast<QCheckBox*>(control_))
        connect(check, &QCheckBox::toggled, this, run);
    else if (auto* button = qobject_cast<QAbstractButton*>(control_))
        connect(button, &QAbstractButton::clicked, this, run);
    else if (auto* list = qobject_cast<ComboBox*>(control_))
        connect(list, &ComboBox::Click, this, run);
    else if (auto* combo = qobject_cast<QComboBox*>(control_))
        connect(combo, &QComboBox::currentIndexChanged, this, run);
    else
        click_ = std::move(handler);
    return *this;
}

ControlEvents& ControlEvents::Change(Handler handler) {
    auto run = [this, handler] { RunGuarded(control_, "Change", handler); };
    if (auto* box = qobject_cast<QLineEdit*>(control_))
        connect(box, &QLineEdit::textChanged, this, run);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(control_))
        connect(slider, &QAbstractSlider::valueChanged, this, run);
    else if (auto* list = qobject_cast<ComboBox*>(control_))
        connect(list, &ComboBox::Change, this, run);
    else if (auto* combo = qobject_cast<QComboBox*>(control_))
        connect(combo, &QComboBox::editTextChanged, this, run);
    return *this;
}

ControlEvents& ControlEvents::DblClick(Handler handler) {
    if (auto* list = qobject_cast<ComboBox*>(control_))
        connect(list, &ComboBox::DblClick, this, [this, handler] { RunGuarded(control_, "DblClick", handler); });
    else
        dblClick_ = std::move(handler);
    return *this;
}

ControlEvents& ControlEvents::GotFocus(Handler handler) {
    gotFocus_ = std::move(handler);
    return *this;
}

ControlEvents& ControlEvents::LostFocus(Handler handler) {
    lostFocus_ = std::move(handler);
    return *this;
}

ControlEvents& ControlEvents::KeyPress(KeyHandler handler) {
    keyPress_ = std::move(handler);
    return *this;
}

ControlEvents& ControlEvents::Commit(Handler handler) {
    commit_ = std::move(handler);
    return *this;
}

ControlEvents& ControlEvents::SelectAllOnFocus() {
    selectAll_ = true;
    return *this;
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_) return false;
    switch (event->type()) {
    case QEvent::FocusIn: focusIn(static_cast<QFocusEvent*>(event)->reason()); break;
    case QEvent::FocusOut: focusOut(static_cast<QFocusEvent*>(event)->reason()); break;
    case QEvent::KeyPress: return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (std::exchange(endsDoubleClick_, false)) return true;
        if (click_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            control_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            RunGuarded(control_, "Click", click_);
            return true;  // the click is this control's, not also its parent's
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (dblClick_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            endsDoubleClick_ = true;
            RunGuarded(control_, "DblClick", dblClick_);
            return true;
        }
        break;
    default: break;
    }
    return false;
}

void ControlEvents::focusIn(int reason) {
    if (hasFocus_ && FocusOnlyVisitsAnotherWindow(reason)) return;
    hasFocus_ = true;
    if (auto* box = Edit_Of(control_); box && selectAll_) {
        box->selectAll();
        // A mouse press places the cursor after the focus arrives.
        if (reason == Qt::MouseFocusReason) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    if (gotFocus_) RunGuarded(control_, "GotFocus", gotFocus_);
}

void ControlEvents::focusOut(int reason) {
    if (FocusOnlyVisitsAnotherWindow(reason)) return;
    hasFocus_ = false;
    commitIfEdited();
    if (lostFocus_) RunGuarded(control_, "LostFocus", lostFocus_);
}

bool ControlEvents::keyPress(QKeyEvent* event) {
    int keyAscii = KeyAscii(*event);
    if (keyAscii == 13) commitIfEdited();
    if (!keyPress_ || keyAscii == 0) return false;
    RunGuarded(control_, "KeyPress", [&] { keyPress_(keyAscii); });
    return keyAscii == 0;
}

void ControlEvents::commitIfEdited() {
    if (!commit_ || !edited_) return;
    // Cleared first: a message box shown by the commit takes the focus away
    // and must not commit the same edit again.
    edited_ = false;
    RunGuarded(control_, "Commit", commit_);
}

MenuEvents& MenuEvents::Click(std::function<void()> handler) {
    QObject::connect(item_, &QAction::triggered, item_,
                     [item = item_, handler] { RunGuarded(item, "Click", handler); });
    return *this;
}

}  // namespace vantrel
