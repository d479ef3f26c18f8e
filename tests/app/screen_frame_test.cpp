// Every registered screen, sized and centred as the program does it on the
// real display, keeps its whole frame, title bar included, inside the
// display's available area, in Standard and in Maximize mode, also when
// shown again. Under
// tests/support/with-window-manager the windows get real frames and the
// desktop keeps a panel at the top and a taskbar at the bottom; CMake runs
// this also at 150 % and on a display smaller than the screens' design.
#include <QAction>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "app/program.h"
#include "app/startup.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "window_manager_frames.h"

namespace vantrel {

class ScreenFrameTest : public QObject {
    Q_OBJECT

    // Set by with-window-manager: every shown window gets a frame.
    static bool FramedByWindowManager() { return qEnvironmentVariableIsSet("VANTREL_WINDOW_MANAGER"); }

    // Where the frame of `form`, just shown, ends up; empty when the window
    // manager never framed it. It is read as the window system has it: the
    // widget may not have learned it. The window manager may still be
    // placing it, and the program puts a screen in place again once framed:
    // it gets time to land inside the display.
    static QRect SettledFrame(Form& form, const QRect& display) {
        const QWindow& window = *form.windowHandle();
        if (FramedByWindowManager() && !QTest::qWaitFor([&] { return !window.frameMargins().isNull(); })) return {};
        // One that never lands there is reported where it stays.
        static_cast<void>(QTest::qWaitFor(
            [&] { return !form.PlaceWhenFramed() && display.contains(window.frameGeometry()); }, 5000));
        return window.frameGeometry();
    }

    static QString FrameFault(Form& form, const QRect& display) {
        const QRect frame = SettledFrame(form, display);
        const QString name = QString::fromStdString(form.Name());
        if (frame.isEmpty()) return name + ": never framed by the window manager";
        if (display.contains(frame)) return {};
        return QString("%1: frame at %2,%3 %4 x %5 leaves the display's available area %6,%7 %8 x %9")
            .arg(name)
            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
            .arg(display.x()).arg(display.y()).arg(display.width()).arg(display.height());
    }

private slots:
    void everyScreenFrameIsOnTheDisplay_data() {
        QTest::addColumn<bool>("maximize");
        QTest::newRow("Standard") << false;
        QTest::newRow("Maximize") << true;
    }

    void everyScreenFrameIsOnTheDisplay() {
        QFETCH(bool, maximize);
        test::ProgramFixture f;
        Init_Common(f.ctx);
        auto& home = f.StartAtHome();
        const QRect display = home.screen()->availableGeometry();
        if (maximize) home.findChild<QAction*>("mnu_Fullscreen")->trigger();
        QStringList faults;
        if (QString fault = FrameFault(home, display); !fault.isEmpty()) faults << fault;
        // Each screen twice: the window manager unframes a hidden window.
        for (const char* round : {"", " shown again"}) {
            for (const std::string& name : f.ctx.forms.names()) {
                Form& form = f.ctx.forms.get(name);
                if (&form == &home) continue;
                Show_Centred(f.ctx, form, ShowMode::Modeless);
                if (QString fault = FrameFault(form, display); !fault.isEmpty()) faults << fault + round;
                form.Hide();
            }
        }
        QVERIFY2(f.ctx.forms.names().size() >= 9, "the walk reaches the program's screens");
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "every screen's frame is on the display");
    }

    // The window manager is asked for each screen's client-area place
    // (static gravity), never for its frame's: Qt asks for a client-area
    // place before it has learned the frame, and a window manager taking it
    // for the frame's would put the title bar where the client area goes.
    void everyScreenIsPlacedByItsClientArea() {
        if (!FramedByWindowManager()) QSKIP("the window manager reads the placing rule");
        test::ProgramFixture f;
        Init_Common(f.ctx);
        f.StartAtHome();
        QStringList faults;
        for (const std::string& name : f.ctx.forms.names()) {
            Form& form = f.ctx.forms.get(name);
            Show_Centred(f.ctx, form, ShowMode::Modeless);
            const QString hints = test::XClientOutput("xprop", {"-id", QString::number(form.winId()), "WM_NORMAL_HINTS"});
            if (!hints.contains("window gravity: Static")) faults << QString::fromStdString(name) + ": " + hints.simplified();
        }
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "every screen is placed by its client area");
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ScreenFrameTest)
#include "screen_frame_test.moc"
