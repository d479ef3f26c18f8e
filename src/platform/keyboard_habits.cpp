// Enter and Escape on the screens: the key reaches the window when the
// focused control has not used it.
#include "platform/keyboard_habits.h"

#include <QKeyEvent>
#include <QPushButton>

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

}  // namespace

void UseKeyboardHabits(QWidget& window) {
    if (!HabitsOf(window)) window.installEventFilter(new KeyboardHabits(window));
}

void SetEscapeAction(QWidget& window, std::function<void()> action) {
    UseKeyboardHabits(window);
    HabitsOf(window)->escapeAction = std::move(action);
}

}  // namespace vantrel
