// Enter, Escape and F10 on the screens: the key reaches the window when the
// focused control has not used it. The focus mark from the first showing. Tab and the arrow keys in option groups:
// Tab wherever the focus is, the arrows on the option that has it.
#include "platform/keyboard_habits.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QSet>
#include <QSignalBlocker>
#include <vector>

#include "platform/control_events.h"

namespace vantrel {

namespace {

bool Usable(const QPushButton* button) { return button && button->isVisible() && button->isEnabled(); }

// The button that leads back: its caption is "< Back" or "< No".
QPushButton* WayBack(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString caption = QString(button->text()).remove(QChar('&'));
        if ((caption == "< Back" || caption == "< No") && Usable(button)) return button;
    }
    return nullptr;
}

class KeyboardHabits : public QObject {
public:
    static constexpr const char* Name = "keyboardHabits";

    explicit KeyboardHabits(QWidget& window) : QObject(&window), window_(window) { setObjectName(Name); }

    std::function<void()> escapeAction;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        // Qt draws the focus mark only once a key has moved the focus, and
        // forgets that when the window hides: every showing marks its first
        // focus, so the user sees where a key will land.
        if (event->type() == QEvent::Show) window_.setAttribute(Qt::WA_KeyboardFocusChange);
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return press(qobject_cast<QPushButton*>(window_.focusWidget()));
        case Qt::Key_Escape:
            if (escapeAction) {
                escapeAction();
                return true;
            }
            return press(WayBack(window_));
        case Qt::Key_F10: return openMenuBar();
        default: return false;
        }
    }

private:
    // F10 does what a tap of Alt does: the menu bar takes the keys with its
    // first menu marked, the arrows and Enter open the menus, Escape leaves.
    bool openMenuBar() {
        auto* main = qobject_cast<QMainWindow*>(&window_);
        const QWidget* bar = main ? main->menuWidget() : nullptr;
        if (!bar || !bar->isVisible()) return false;
        QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(&window_, &altDown);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(&window_, &altUp);
        return true;
    }

    static bool press(QPushButton* button) {
        if (!Usable(button)) return false;
        button->click();
        return true;
    }

    QWidget& window_;
};

KeyboardHabits* HabitsOf(QWidget& window) {
    return static_cast<KeyboardHabits*>(window.findChild<QObject*>(KeyboardHabits::Name, Qt::FindDirectChildrenOnly));
}

// What holds an option's group: the button group it was put in (one group
// across several frames), else its parent, whose auto-exclusive option
// buttons are one group.
const QObject* HolderOf(const QRadioButton& option) {
    if (option.group()) return option.group();
    return option.parentWidget();
}

// The options a group holds.
QList<QRadioButton*> GroupOf(QRadioButton& option) {
    QList<QRadioButton*> group;
    if (QButtonGroup* buttons = option.group()) {
        for (QAbstractButton* member : buttons->buttons())
            if (auto* other = qobject_cast<QRadioButton*>(member)) group << other;
        return group;
    }
    if (!option.parentWidget()) return {&option};
    for (QRadioButton* member : option.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (member->autoExclusive()) group << member;
    return group;
}

QRadioButton* CheckedIn(const QList<QRadioButton*>& group) {
    for (QRadioButton* member : group)
        if (member->isChecked()) return member;
    return nullptr;
}

// Tab enters a group at its checked option, or at its first while none that
// can take the focus is checked. (Qt makes the option that last had the
// focus the group's tab stop: a group never focused is entered at its first
// option, and one whose option was checked by code at the old one.)
void PlaceTabStop(const QList<QRadioButton*>& group) {
    QRadioButton* checked = CheckedIn(group);
    if (checked && !checked->isEnabled()) checked = nullptr;
    for (QRadioButton* member : group) {
        const int policy = member->focusPolicy();
        const bool stop = !checked || member == checked;
        member->setFocusPolicy(Qt::FocusPolicy(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

void PlaceTabStops(const QWidget& window) {
    QSet<const QObject*> placed;
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
        if (!option->autoExclusive() || placed.contains(HolderOf(*option))) continue;
        placed.insert(HolderOf(*option));
        PlaceTabStop(GroupOf(*option));
    }
}

// Before Tab or Shift+Tab moves the focus, and before a window shown takes
// its first focus, every option group of the window gets its tab stop: a
// screen opens on the option chosen, as Tab enters it. Options are checked
// by code, their signals blocked at times, so the stops are placed when
// they are needed.
class OptionTabStops : public QObject {
public:
    static constexpr const char* Name = "optionTabStops";
    explicit OptionTabStops(QObject* application) : QObject(application) { setObjectName(Name); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            const auto* window = qobject_cast<const QWidget*>(watched);
            if (window && window->isWindow()) PlaceTabStops(*window);
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (const QWidget* focus = QApplication::focusWidget()) PlaceTabStops(*focus->window());
        return false;
    }
};

// Alt with a key that no access key or menu took: the shortcut map has had
// it first, so it reaches the focused control only when unused, and a box
// must not take its letter as typed. Swallowed at the control, after the
// window and the menu bar have seen it.
class UnusedAltKeys : public QObject {
public:
    static constexpr const char* Name = "unusedAltKeys";
    explicit UnusedAltKeys(QObject* application) : QObject(application) { setObjectName(Name); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Control with Alt is AltGr on some desktops: a character of its own.
        if (!(key->modifiers() & Qt::AltModifier) || key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        return !key->text().isEmpty() && key->text().front().isPrint();
    }
};

// A button's access key takes the focus to the button before its click, as
// a click with the mouse does: the box left commits its edit first, so that
// the command never reads a box whose edit has not been committed. A value
// the screen refuses keeps the user in its box, and the button unpressed.
class AccessKeysTakeTheFocus : public QObject {
public:
    static constexpr const char* Name = "accessKeysTakeTheFocus";
    explicit AccessKeysTakeTheFocus(QObject* application) : QObject(application) { setObjectName(Name); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
        if (!ControlEvents::CommitTyped(*button->window())) return true;
        if (button->focusPolicy() & Qt::TabFocus) button->setFocus(Qt::ShortcutFocusReason);
        return false;
    }
};

template <class Filter>
void InstallOnce() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application->findChild<Filter*>(Filter::Name, Qt::FindDirectChildrenOnly))
        application->installEventFilter(new Filter(application));
}

bool IsArrow(int key) { return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right; }

// Qt checks the option an arrow key moves to, raising its events, before it
// gives it the focus. The move is made here with the group silent, the
// check undone, and the option then clicked where the focus already is.
class OptionKeys : public QObject {
public:
    explicit OptionKeys(QRadioButton& option) : QObject(&option), option_(option) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &option_ || event->type() != QEvent::KeyPress || moving_) return false;
        if (!IsArrow(static_cast<QKeyEvent*>(event)->key())) return false;
        const QList<QRadioButton*> group = GroupOf(option_);
        QRadioButton* before = CheckedIn(group);
        QRadioButton* after = nullptr;
        {
            std::vector<QSignalBlocker> silent;
            silent.reserve(group.size());
            for (QRadioButton* member : group) silent.emplace_back(member);
            moving_ = true;
            QApplication::sendEvent(&option_, event);
            moving_ = false;
            after = CheckedIn(group);
            if (before && after != before) before->setChecked(true);
        }
        if (after && after != before) after->click();
        return true;
    }

private:
    QRadioButton& option_;
    bool moving_ = false;
};

}  // namespace

void UseKeyboardHabits(QWidget& window) {
    if (!HabitsOf(window)) window.installEventFilter(new KeyboardHabits(window));
    InstallOnce<UnusedAltKeys>();
    InstallOnce<AccessKeysTakeTheFocus>();
}

void SetEscapeAction(QWidget& window, std::function<void()> action) {
    UseKeyboardHabits(window);
    HabitsOf(window)->escapeAction = std::move(action);
}

void ForgetFocus(QWidget& window) {
    // The control that has the application's focus keeps it: the window
    // never left the user.
    QWidget* remembered = window.focusWidget();
    if (remembered && remembered != QApplication::focusWidget()) remembered->clearFocus();
}

void PlaceFirstFocus(QWidget& window) {
    PlaceTabStops(window);
    // As Tab goes: a control that hands its focus to another (a chart's
    // drawing area) is no stop of its own.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w->window() == &window && w->focusPolicy() & Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
            w->isVisibleTo(&window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void TabThrough(std::initializer_list<QWidget*> areas) {
    if (areas.size() == 0) return;
    QWidget* window = (*areas.begin())->window();
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) chain << w;
    QWidget* last = nullptr;
    for (QWidget* area : areas)
        for (QWidget* stop : chain) {
            if (stop != area && !area->isAncestorOf(stop)) continue;
            if (!(stop->focusPolicy() & Qt::TabFocus) && !qobject_cast<QRadioButton*>(stop)) continue;
            if (last) QWidget::setTabOrder(last, stop);
            last = stop;
        }
}

void UseOptionKeys(QRadioButton& option) {
    option.installEventFilter(new OptionKeys(option));
    InstallOnce<OptionTabStops>();
}

}  // namespace vantrel
