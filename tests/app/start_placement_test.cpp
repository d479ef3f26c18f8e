// The start as the user sees it on a desktop with a window manager
// (tests/support/with-window-manager): "Start >" on the title screen, "Next >"
// under the notice, and the home screen comes centred across the display with
// the default-path note centred over it, each within a pixel of the window
// system's, as the window manager frames them. CMake runs this on a
// 1920 x 1080 display at 100, 150 and 175 %, where the home screen is
// maximised at the larger scales.
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "desktop_program.h"
#include "platform/screen_services.h"
#include "screen_fixture.h"
#include "user_actions.h"
#include "screens/disclaimer.h"
#include "screens/home_screen.h"
#include "screens/title.h"
#include "window_manager_frames.h"

namespace vantrel {

namespace {

using test::Described;
using test::FrameOf;

// How far the centre of `inner` stands right of and below that of `outer`,
// in the window system's pixels.
QPointF CentreOffset(const QRect& inner, const QRect& outer) {
    const auto centre = [](const QRect& r) { return QPointF(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0); };
    return centre(inner) - centre(outer);
}

// Within the pixel the other screens and boxes are centred to.
bool WithinAPixel(double offset) { return std::abs(offset) <= 1.0; }

// A window's frame and the frame of what it is centred over.
struct Frames {
    QRect window;
    QRect over;
};

// Reads both frames until the window stands centred (across, down, or
// both), or the window manager has had all the time a test gives it; the
// last readings stay.
Frames ReadUntilCentred(const std::function<Frames()>& read, bool across, bool down) {
    Frames frames;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            frames = read();
            if (frames.window.isEmpty() || frames.over.isEmpty()) return false;
            const QPointF off = CentreOffset(frames.window, frames.over);
            return (!across || WithinAPixel(off.x())) && (!down || WithinAPixel(off.y()));
        },
        test::WindowManagerPatience));
    return frames;
}

}  // namespace

class StartPlacementTest : public QObject {
    Q_OBJECT

    // The screens and the note are read inside the note's loop: three waits
    // for the window manager at most (note active, home placed, note placed).
    test::ModalWatchdog watchdog{std::chrono::milliseconds(4 * test::WindowManagerPatience)};
    QTemporaryDir folder;
    std::unique_ptr<DesktopProgram> program;

    AppContext& ctx() { return program->ctx; }
    Model& m() { return *program->model; }

    // The start from the title screen to the home screen; `atNote` runs
    // inside the default-path note's loop, which OK then closes.
    void startWithNote(const std::function<void(QMessageBox&, frm_HomeScreen&)>& atNote) {
        auto& title = ctx().form<frm_Title>();
        auto& notice = ctx().form<frm_Disclaimer>();
        auto* look = new QTimer(&title);
        QObject::connect(look, &QTimer::timeout, [this, look, atNote] {
            auto* note = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!note || !note->isVisible()) return;
            look->stop();
            look->deleteLater();
            atNote(*note, ctx().form<frm_HomeScreen>());
            test::Click(note->defaultButton());
        });
        test::Later([&] {
            QVERIFY(test::BecomesActive(&title));
            test::Later([&] {
                QVERIFY(test::BecomesActive(&notice));
                // The user reads the notice before Next, long enough for Qt
                // to stop reporting the frames of the screens it has hidden:
                // the note then comes before any screen shown is framed.
                static_cast<void>(test::PlacedFrameOf(notice));
                QTest::qWait(1000);
                look->start(20);
                test::Click(notice.cmd_Done);
            });
            test::Click(title, "cmd_Start");
        });
        Show_Centred(ctx(), title, ShowMode::Modal);
    }

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("VANTREL_WINDOW_MANAGER"), "run under tests/support/with-window-manager");
    }
    void init() {
        program = test::ReadyProgram(folder.path());
        m().Startup_Flag = true;
    }
    void cleanup() {
        ctx().forms.hideAll();
        program.reset();
    }

    // The note is centred over the home screen as both stand once the
    // window manager has framed them, its text laid out.
    void theDefaultPathNoteIsCentredOverTheHomeScreen() {
        Frames frames;
        QString text;
        startWithNote([&](QMessageBox& note, frm_HomeScreen& home) {
            text = note.text();
            QVERIFY(test::BecomesActive(&note));
            static_cast<void>(test::PlacedFrameOf(home));
            frames = ReadUntilCentred([&] { return Frames{FrameOf(note), FrameOf(home)}; }, true, true);
        });
        QVERIFY2(text.startsWith("Your default path for saved files is:"), qPrintable(text));
        const QPointF off = CentreOffset(frames.window, frames.over);
        QVERIFY2(WithinAPixel(off.x()) && WithinAPixel(off.y()),
                 qPrintable(QString("the note's frame %1 stands %2 px right of and %3 px below the centre of the "
                                    "home screen's %4")
                                .arg(Described(frames.window))
                                .arg(off.x())
                                .arg(off.y())
                                .arg(Described(frames.over))));
    }

    // The home screen stands centred across the display's available area,
    // as every other screen does, while the note shows and once it is closed.
    void theHomeScreenIsCentredAcrossTheDisplay() {
        Frames whileNoted;
        startWithNote([&](QMessageBox& note, frm_HomeScreen& home) {
            QVERIFY(test::BecomesActive(&note));
            whileNoted = ReadUntilCentred([&] { return Frames{test::PlacedFrameOf(home), test::DisplayInDevicePixels()}; },
                                          true, false);
        });
        auto& home = ctx().form<frm_HomeScreen>();
        const Frames after =
            ReadUntilCentred([&] { return Frames{test::PlacedFrameOf(home), test::DisplayInDevicePixels()}; }, true, false);
        for (const auto& [when, frames] : {std::pair{"while the note shows", whileNoted}, std::pair{"after", after}}) {
            const double off = CentreOffset(frames.window, frames.over).x();
            QVERIFY2(WithinAPixel(off), qPrintable(QString("%1: the home screen's frame %2 stands %3 px right of the "
                                                           "centre of the display's %4")
                                                       .arg(when, Described(frames.window))
                                                       .arg(off)
                                                       .arg(Described(frames.over))));
        }
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::StartPlacementTest)
#include "start_placement_test.moc"
