// Keeps a test from hanging in a modal window's loop, as when a missed click
// leaves a screen open that the test meant to close.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <chrono>

namespace vantrel::test {

// A modal window left in front for about five seconds of an idle event loop
// (or the patience given) fails the test, naming the window, and is hidden,
// so that its loop ends and the test goes on to its end; once a test has
// failed, every modal window is hidden at once. Time spent busy outside the
// event loop does not count: the timer ticks only while the loop turns. A
// test that waits inside a modal window for the window manager gives the
// watchdog more patience than it waits.
class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(std::chrono::milliseconds patience = std::chrono::seconds(5))
        : patience_(static_cast<int>(patience / Tick)) {
        startTimer(Tick);
    }

private:
    static constexpr std::chrono::milliseconds Tick{100};
    const int patience_;  // ticks

    // The modal window in front; a modal screen shown while the screen that
    // owns it is hidden is not always counted by Qt as the active one.
    static QWidget* ModalInFront() {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->isModal()) return window;
        return nullptr;
    }

    void timerEvent(QTimerEvent*) override {
        QWidget* modal = ModalInFront();
        if (modal != watched_) {
            watched_ = modal;
            ticks_ = 0;
        }
        if (!modal) return;
        if (!QTest::currentTestFailed() && ++ticks_ < patience_) return;
        if (!QTest::currentTestFailed()) {
            const QString title = modal->windowTitle().isEmpty() ? "" : QString(" \"%1\"").arg(modal->windowTitle());
            const QString failure = QString("the modal window %1%2 stayed open for %3 s of an idle event loop: hidden")
                                        .arg(modal->objectName(), title)
                                        .arg(patience_ * Tick.count() / 1000);
            QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
        }
        modal->hide();
    }

    QPointer<QWidget> watched_;
    int ticks_ = 0;
};

}  // namespace vantrel::test
