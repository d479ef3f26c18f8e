// Event filter and signal wiring behind On(control).
#include "platform/control_events.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/combo_box.h"
#include "platform/form.h"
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

// A press of the mouse that takes the focus from a box commits what was
// typed there as the focus leaves it, before the press reaches the control
// pressed. A value the screen refuses swallows the press: the control pressed
// does nothing, and the user is back in the box.
class PressesAfterARefusal : public QObject {
public:
    static constexpr const char* Name = "pressesAfterARefusal";
    explicit PressesAfterARefusal(QObject* application) : QObject(application) { setObjectName(Name); }

    static PressesAfterARefusal* Installed() {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) return nullptr;
        auto* filter = application->findChild<PressesAfterARefusal*>(Name, Qt::FindDirectChildrenOnly);
        if (!filter) application->installEventFilter(filter = new PressesAfterARefusal(application));
        return filter;
    }

    // The press that took the focus from `box` to `taker` is on its way;
    // `backInTheBox` puts the user back once it has arrived.
    void refused(QWidget* box, QWidget* taker, std::function<void()> backInTheBox) {
        box_ = box;
        taker_ = taker;
        backInTheBox_ = std::move(backInTheBox);
        // A refusal no press follows (the focus moved by code) swallows nothing later.
        QTimer::singleShot(0, this, [this] { box_ = nullptr; });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
        const QPointer<QWidget> box = std::exchange(box_, nullptr);
        if (!box) return false;
        // Unless the screen has put the user elsewhere already.
        if (QApplication::focusWidget() == taker_) backInTheBox_();
        return true;
    }

private:
    QPointer<QWidget> box_, taker_;
    std::function<void()> backInTheBox_;
};

bool IsTab(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

ControlEvents* EventsOf(QWidget& control) {
    return control.findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly);
}

// A command runs once the screens hold no typed text the model has not taken.
std::function<void()> After_Typed_Commits(std::function<void()> command) {
    return [command = std::move(command)] {
        if (ControlEvents::CommitTypedOnEveryScreen()) command();
    };
}
}  // namespace

ControlEvents::ControlEvents(QWidget* control) : QObject(control), control_(control) {
    control->installEventFilter(this);
    if (auto* box = Edit_Of(control)) {
        // Qt counts a box as modified after clear() from code as well: only an
        // edit by the user makes a box typed into.
        connect(box, &QLineEdit::textEdited, this, [this] { userEdit_ = true; });
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (!std::exchange(userEdit_, false)) box->setModified(false);
        });
    }
}

ControlEvents& ControlEvents::of(QWidget* control) {
    if (auto* existing = EventsOf(*control)) return *existing;
    return *new ControlEvents(control);
}

void ControlEvents::DetachAll(QWidget& window) {
    for (ControlEvents* events : window.findChildren<ControlEvents*>()) {
        events->control_->removeEventFilter(events);
        disconnect(events->control_, nullptr, events, nullptr);
    }
}

void ControlEvents::DropEdits(QWidget& window) {
    for (ControlEvents* events : window.findChildren<ControlEvents*>())
        if (QLineEdit* box = Edit_Of(events->control_)) box->setModified(false);
}

// The box the user is in first: its message comes before any other's.
bool ControlEvents::CommitTyped(QWidget& window) {
    QList<QPointer<ControlEvents>> boxes;
    for (ControlEvents* events : window.findChildren<ControlEvents*>())
        if (events->commit_ && events->control_->window() == &window) boxes << events;
    std::stable_partition(boxes.begin(), boxes.end(),
                          [](const QPointer<ControlEvents>& events) { return events->control_->hasFocus(); });
    for (const QPointer<ControlEvents>& events : boxes)
        if (events && !events->commitTyped()) return false;
    return true;
}

bool ControlEvents::CommitTypedOnEveryScreen() {
    QList<QPointer<QWidget>> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) shown << window;
    for (const QPointer<QWidget>& window : shown)
        if (window && window->isVisible() && !CommitTyped(*window)) return false;
    return true;
}

bool ControlEvents::EditPending(QWidget& control) {
    const QLineEdit* box = Edit_Of(&control);
    return box && box->isModified();
}

void ControlEvents::ForgetFocus(QWidget& window) {
    for (ControlEvents* events : window.findChildren<ControlEvents*>())
        if (!events->control_->hasFocus()) events->hasFocus_ = false;
}

ControlEvents::Fate ControlEvents::FateOf(QWidget& control) {
    const ControlEvents* events = EventsOf(control);
    return events ? events->fate_ : Fate::Undeclared;
}

std::string ControlEvents::ReaderOf(QWidget& control) {
    const ControlEvents* events = EventsOf(control);
    return events ? events->reader_ : std::string();
}

bool ControlEvents::Commits(QWidget& control) {
    const ControlEvents* events = EventsOf(control);
    return events && events->commit_;
}

ControlEvents& ControlEvents::Click(Handler handler) {
    auto run = [this, handler] { RunGuarded(control_, "Click", handler); };
    if (auto* option = qobject_cast<QRadioButton*>(control_))
        connect(option, &QRadioButton::toggled, this, [run](bool on) { if (on) run(); });
    else if (auto* check = qobject_cast<QCheckBox*>(control_))
        connect(check, &QCheckBox::toggled, this, run);
    else if (auto* command = qobject_cast<QPushButton*>(control_))
        connect(command, &QAbstractButton::clicked, this,
                [this, command = After_Typed_Commits(std::move(handler))] { RunGuarded(control_, "Click", command); });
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

ControlEvents& ControlEvents::Commit(CommitHandler handler) {
    commit_ = std::move(handler);
    PressesAfterARefusal::Installed();
    return Taken();
}

ControlEvents& ControlEvents::Enter(CommittedHandler handler) {
    enter_ = std::move(handler);
    return *this;
}

ControlEvents& ControlEvents::Left(CommittedHandler handler) {
    left_ = std::move(handler);
    return *this;
}

ControlEvents& ControlEvents::Taken() {
    fate_ = Fate::Taken;
    return *this;
}

ControlEvents& ControlEvents::ReadBy(std::string command) {
    fate_ = Fate::ReadBy;
    reader_ = std::move(command);
    return *this;
}

ControlEvents& ControlEvents::NotKept() {
    fate_ = Fate::NotKept;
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
    case QEvent::KeyPress:
        typeOver_ = false;
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: typeOver_ = false; break;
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
    // Qt drops a box's selection once its window is no longer active, maybe
    // after the window has come forward again.
    if (typeOver_) Edit_Of(control_)->selectAll();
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
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) typeOver_ = false;
    if (FocusOnlyVisitsAnotherWindow(reason)) return;
    hasFocus_ = false;
    // The focus has its new control already: the user is put back once the
    // change under way has ended, or the press that made it has arrived.
    QWidget* taker = QApplication::focusWidget();
    const Committed committed = commit();
    if (committed == Committed::Refused) {
        if (reason == Qt::MouseFocusReason)
            PressesAfterARefusal::Installed()->refused(control_, taker, [this] { backInTheBox(); });
        else
            QTimer::singleShot(0, this, [this] {
                if (control_->isVisible()) backInTheBox();
            });
    }
    if (left_) RunGuarded(control_, "LostFocus", [&] { left_(committed); });
    if (lostFocus_) RunGuarded(control_, "LostFocus", lostFocus_);
}

// Enter and Tab commit before they do anything else: a value refused keeps
// the user in the box, and the key goes no further.
bool ControlEvents::keyPress(QKeyEvent* event) {
    if (IsTab(*event) && !commitTyped()) return true;
    int keyAscii = KeyAscii(*event);
    if (keyAscii == 13) {
        const Committed entered = commit();
        if (entered == Committed::Refused) backInTheBox();
        if (enter_) {
            RunGuarded(control_, "Enter", [&] { enter_(entered); });
            return true;
        }
        if (entered == Committed::Refused) return true;
    }
    if (!keyPress_ || keyAscii == 0) return false;
    RunGuarded(control_, "KeyPress", [&] { keyPress_(keyAscii); });
    return keyAscii == 0;
}

ControlEvents::Committed ControlEvents::commit() {
    QLineEdit* box = Edit_Of(control_);
    if (!commit_ || !box || !box->isModified()) return Committed::NothingTyped;
    // Cleared first: a message box shown by the commit takes the focus away
    // and must not commit the same edit again. A commit that wants its
    // refused text taken later marks the box typed again.
    box->setModified(false);
    // A commit that fails with a run-time error has taken nothing.
    bool taken = false;
    RunGuarded(control_, "Commit", [this, &taken] { taken = commit_(); });
    return taken ? Committed::Taken : Committed::Refused;
}

bool ControlEvents::commitTyped() {
    if (commit() != Committed::Refused) return true;
    backInTheBox();
    return false;
}

// A screen behind another comes forward as a click on it would bring it.
void ControlEvents::backInTheBox() {
    QWidget* window = control_->window();
    if (window->isVisible() && QApplication::activeWindow() != window) {
        if (auto* screen = qobject_cast<Form*>(window))
            screen->Show();
        else
            window->activateWindow();
    }
    control_->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* box = Edit_Of(control_)) {
        box->selectAll();
        typeOver_ = true;
    }
}

MenuEvents& MenuEvents::Click(std::function<void()> handler) {
    QObject::connect(item_, &QAction::triggered, item_,
                     [item = item_, command = After_Typed_Commits(std::move(handler))] {
                         RunGuarded(item, "Click", command);
                     });
    return *this;
}

}  // namespace vantrel
