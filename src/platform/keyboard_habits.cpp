// Enter and Escape on the screens: the key reaches the window when the
// focused control has not used it. Tab and the arrow keys in option groups:
// Tab wherever the focus is, the arrows on the option that has it.
#include "platform/keyboard_habits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <vector>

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
        if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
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
        default: return false;
        }
    }

private:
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

// The options a group holds: the auto-exclusive option buttons of one parent.
QList<QRadioButton*> GroupOf(QRadioButton& option) {
    if (!option.parentWidget()) return {&option};
    QList<QRadioButton*> group;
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

// Before Tab or Shift+Tab moves the focus, every option group of the window
// gets its tab stop. Options are checked by code, their signals blocked at
// times, so the stops are placed when they are needed.
class OptionTabStops : public QObject {
public:
    static constexpr const char* Name = "optionTabStops";
    explicit OptionTabStops(QObject* application) : QObject(application) { setObjectName(Name); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QWidget* focus = QApplication::focusWidget();
        if (!focus) return false;
        QSet<const QWidget*> placed;
        for (QRadioButton* option : focus->window()->findChildren<QRadioButton*>()) {
            if (!option->autoExclusive() || placed.contains(option->parentWidget())) continue;
            placed.insert(option->parentWidget());
            PlaceTabStop(GroupOf(*option));
        }
        return false;
    }
};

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
}

void SetEscapeAction(QWidget& window, std::function<void()> action) {
    UseKeyboardHabits(window);
    HabitsOf(window)->escapeAction = std::move(action);
}

void UseOptionKeys(QRadioButton& option) {
    option.installEventFilter(new OptionKeys(option));
    QCoreApplication* application = QCoreApplication::instance();
    if (!application->findChild<OptionTabStops*>(OptionTabStops::Name, Qt::FindDirectChildrenOnly))
        application->installEventFilter(new OptionTabStops(application));
}

}  // namespace vantrel
