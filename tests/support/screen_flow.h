// Walking a user through screens that open one another modally, or away from
// a screen and back, and what the user can see and reach on the way: which
// screen is in front, modal and active, and whether the window system lets
// mouse input through to a window. The same checks hold offscreen and on a
// real X server.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QWindow>
#include <QtTest>
#include <deque>
#include <functional>

#include "platform/form.h"
#include "platform/forms.h"
#include "screen_fixture.h"

namespace vantrel::test {

// Whether mouse input sent through the window system reaches `window`: a
// window blocked by a modal screen gets none.
inline bool UserCanReach(QWidget& window) {
    struct Seen : QObject {
        bool moved = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseMove) moved = true;
            return false;
        }
    } seen;
    QWindow* handle = window.window()->windowHandle();
    if (!handle) return false;
    handle->installEventFilter(&seen);
    // Two points: a move to where the pointer already is is not delivered.
    const QPoint centre(handle->width() / 2, handle->height() / 2);
    QTest::mouseMove(handle, centre);
    QTest::mouseMove(handle, centre + QPoint(1, 1));
    handle->removeEventFilter(&seen);
    return seen.moved;
}

// A click as the window system delivers it, blocked where the user is blocked.
inline void ClickThroughWindowSystem(QWidget& control, QPoint at) {
    QTest::mouseClick(control.window()->windowHandle(), Qt::LeftButton, {}, control.mapTo(control.window(), at));
}

// The screen the user works on: shown, in front and active, and modal over
// the screen below it, which takes no input.
inline void VerifyInFrontAndModal(Form& screen, QWidget& below) {
    QVERIFY(screen.isVisible());
    QVERIFY(screen.IsShownModal());
    QCOMPARE(QApplication::activeModalWidget(), &screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    // Counted active while a window it owns still has the focus, so wait for
    // the activation itself.
    QTRY_COMPARE(QApplication::activeWindow(), &screen);
    QVERIFY(screen.isActiveWindow());
    QVERIFY(UserCanReach(screen));
    QVERIFY(!UserCanReach(below));
}

// The button an access key has pressed and clicks a moment later, as the
// desktop shows the press; none once the click is made.
inline QAbstractButton* ButtonBeingClicked() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isDown()) return button;
    return nullptr;
}

// The user's actions, one after another, each run inside the modal loop that
// the one before it opened. An action ends with `press` of the button that
// moves on. A failed check hides every screen, so the loops unwind.
class UserScript {
public:
    explicit UserScript(Forms& forms) : forms_(forms) {}
    UserScript& then(std::function<void()> action) {
        actions_.push_back(std::move(action));
        return *this;
    }
    // Clicks `button`; the next action runs as soon as the event loop turns,
    // inside the modal screen the click opens if it opens one.
    void press(QAbstractButton* button) {
        if (QTest::currentTestFailed()) return;
        Later([this] { runNext(); });
        Click(button);
    }
    // Presses `key` at the keyboard (it reaches the control with the focus);
    // the next action runs as `press` has it run. An access key clicks its
    // button a moment later: the next action waits for that click, and runs
    // inside the modal screen it opens if it opens one.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (QTest::currentTestFailed()) return;
        keyDown_ = true;
        runAfterKey(QApplication::activeModalWidget());
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
        keyDown_ = false;
    }
    // Starts the actions inside the modal showing the caller opens next.
    void start() {
        Later([this] { runNext(); });
    }
    bool finished() const { return actions_.empty(); }

private:
    // Once the key is done, or has opened a modal screen, and the click of
    // the button it pressed is made. The steps are bound to the script: a
    // test that ends with a key pressed leaves none to run in the next test.
    void runAfterKey(const QWidget* modalBefore) {
        QTimer::singleShot(0, &alive_, [this, modalBefore] {
            const QWidget* modal = QApplication::activeModalWidget();
            if (keyDown_ && (!modal || modal == modalBefore)) return runAfterKey(modalBefore);
            runOnceClicked();
        });
    }
    void runOnceClicked() {
        // Later still: a click that ended a modal screen has ended its loop first.
        if (!ButtonBeingClicked()) return QTimer::singleShot(0, &alive_, [this] { runNext(); });
        QTimer::singleShot(10, &alive_, [this] { runOnceClicked(); });
    }
    void runNext() {
        if (actions_.empty()) return;
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
        if (QTest::currentTestFailed()) forms_.hideAll();
    }
    Forms& forms_;
    std::deque<std::function<void()>> actions_;
    QObject alive_;
    bool keyDown_ = false;
};

// The user turns to `elsewhere`, already shown, and back to `screen`, which
// is activated anew as a click on another window and back activates it. False
// when either never became active.
inline bool LookElsewhereAndBack(QWidget& elsewhere, QWidget& screen) {
    elsewhere.activateWindow();
    if (!QTest::qWaitForWindowActive(&elsewhere)) return false;
    screen.activateWindow();
    if (!QTest::qWaitForWindowActive(&screen)) return false;
    QCoreApplication::processEvents();
    return true;
}

// A modeless window (the help window) in front of the modal `screen`,
// active and usable, while `below` takes no input.
inline void VerifyInFrontOf(QWidget& window, Form& screen, QWidget& below) {
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QVERIFY(UserCanReach(window));
    QCOMPARE(QApplication::activeModalWidget(), &screen);
    QVERIFY(screen.isVisible());
    QVERIFY(!UserCanReach(below));
}

// Every action ran and the user is back on `home`, free to work: no modal
// screen left, home active and taking input.
inline void VerifyBackAt(const UserScript& user, QWidget& home) {
    QVERIFY(user.finished());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QTest::qWaitForWindowActive(&home));
    QVERIFY(UserCanReach(home));
}

}  // namespace vantrel::test
