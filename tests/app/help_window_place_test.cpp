// The help window on a desktop with a window manager
// (tests/support/with-window-manager): opened from the home screen's Help
// menu, then from every other screen with a Help menu, closed before or left
// open behind the screen, it comes in front of the screen, keeps its whole
// frame, title bar included, on the display's available area and keeps its
// size exactly; enlarged, it stands centred within a pixel. A screen brought
// forward at once after it stays in front of it. CMake runs this on
// laptops at 120 dpi and at 125, 150 and 175 % desktop scale, where logical
// pixels fall between the display's, and on a 1280 x 800 display.
#include <QAction>
#include <QtTest>
#include <memory>

#include "app/startup.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "screens/help_window.h"
#include "screens/home_screen.h"
#include "window_manager_frames.h"

namespace vantrel {

namespace {

// A screen's command that opens the help window over it.
QAction* HelpItemOf(const Form& form) {
    for (const char* name : {"mnu_Help", "mnu_Linkage"})
        if (auto* item = form.findChild<QAction*>(name)) return item;
    return nullptr;
}

}  // namespace

class HelpWindowPlaceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

    // The help window's frame once the window manager has put it where the
    // program placed it; empty when it never framed it.
    QRect helpFrame() { return test::PlacedFrameOf(f->ctx.form<frm_Help>()); }

    // The home screen as the notice's Next leaves it at start-up.
    frm_HomeScreen& startAtHome() {
        Init_Common(f->ctx);
        f->m.Startup_Flag = false;
        return f->StartAtHome();
    }

    // Whether the window manager stacks `upper` above `lower`, waiting for
    // it as long as a very busy machine could make it take.
    static bool stacked(const QWidget& upper, const QWidget& lower) {
        return QTest::qWaitFor([&] { return test::StackedAbove(upper, lower); }, test::WindowManagerPatience);
    }

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("VANTREL_WINDOW_MANAGER"), "run under tests/support/with-window-manager");
    }
    void init() { f = std::make_unique<test::ProgramFixture>(); }
    void cleanup() { f.reset(); }

    void helpWindowKeepsItsFrameOnTheDisplayAndItsSize() {
        auto& home = startAtHome();
        QVERIFY(test::BecomesActive(&home));
        const QRect display = test::DisplayInDevicePixels();

        home.findChild<QAction*>("mnu_FileGeneral")->trigger();
        const QRect first = helpFrame();
        QVERIFY2(display.contains(first), qPrintable(QString("from the home screen, the help window's frame %1 "
                                                             "leaves the display's available area %2")
                                                         .arg(test::Described(first), test::Described(display))));
        QStringList faults;
        int screens = 0;
        auto& helpWindow = f->ctx.form<frm_Help>();
        if (!stacked(helpWindow, home)) faults << "from the home screen, it stands behind the screen";
        // Left open behind the home screen, it comes in front again.
        home.Show();
        if (!stacked(home, helpWindow)) faults << "the home screen never came in front of it";
        home.findChild<QAction*>("mnu_FileGeneral")->trigger();
        if (!stacked(helpWindow, home))
            faults << "from the home screen, the help window left open behind: it stands behind the screen";
        for (const std::string& name : f->ctx.forms.names()) {
            Form& screen = f->ctx.forms.get(name);
            QAction* help = HelpItemOf(screen);
            if (!help) continue;
            ++screens;
            for (const bool leftOpen : {false, true}) {
                const QString from = QString("from %1, the help window %2").arg(name.c_str(), leftOpen ? "left open behind" : "closed before");
                if (leftOpen)
                    home.findChild<QAction*>("mnu_FileGeneral")->trigger();
                else
                    helpWindow.mnu_Close->trigger();
                Show_Centred(f->ctx, screen, ShowMode::Modeless);
                QVERIFY(test::BecomesActive(&screen));
                if (leftOpen && !stacked(screen, helpWindow))
                    faults << QString("%1: the screen never came in front of it").arg(from);
                help->trigger();
                const QRect frame = helpFrame();
                if (!display.contains(frame))
                    faults << QString("%1: its frame %2 leaves the display's available area %3")
                                  .arg(from, test::Described(frame), test::Described(display));
                if (frame.size() != first.size())
                    faults << QString("%1: its frame %2 is not as large as at first, %3")
                                  .arg(from, test::Described(frame), test::Described(first));
                if (!stacked(helpWindow, screen)) faults << QString("%1: it stands behind the screen").arg(from);
                screen.Hide();
            }
        }
        QVERIFY2(screens >= 10, "the walk reaches the screens with a Help menu");
        for (const QString& fault : faults) qWarning("the help window: %s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "the help window keeps its frame on the display and its size");
    }

    // The home screen brought forward at once after the help window, before
    // the window system has even reported the help window mapped, stays in
    // front of it and active: the help window's activation, held by the
    // window system until then, does not bring it back over.
    void aScreenBroughtForwardRightAfterTheHelpWindowStaysInFront() {
        auto& home = startAtHome();
        QVERIFY(test::BecomesActive(&home));
        auto& helpWindow = f->ctx.form<frm_Help>();
        home.findChild<QAction*>("mnu_FileGeneral")->trigger();
        home.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&helpWindow, test::WindowManagerPatience));
        QVERIFY2(stacked(home, helpWindow), "the home screen stands in front of the help window");
        QVERIFY2(test::BecomesActive(&home), "the home screen is the active window");
    }

    // Enlarged from the home screen, the help window stands centred across
    // the display by its frame as the window manager draws it, not by the
    // classic frame the design sizes count.
    void theEnlargedHelpWindowIsCentred() {
        auto& home = startAtHome();
        QVERIFY(test::BecomesActive(&home));
        home.findChild<QAction*>("mnu_FileGeneral")->trigger();
        auto& help = f->ctx.form<frm_Help>();
        QVERIFY(test::BecomesActive(&help));
        help.mnu_Full->trigger();
        // The window manager carries out the enlarging and the centring one
        // after the other: read until it has done both.
        const QRect display = test::DisplayInDevicePixels();
        QRect frame;
        int left = 0, right = 0;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                frame = helpFrame();
                left = frame.left() - display.left(), right = display.right() - frame.right();
                return std::abs(left - right) <= 1;
            },
            test::WindowManagerPatience));
        QVERIFY2(std::abs(left - right) <= 1, qPrintable(QString("the frame %1 leaves %2 px left and %3 px right of it "
                                                                "on the display's available area %4")
                                                            .arg(test::Described(frame)).arg(left).arg(right)
                                                            .arg(test::Described(display))));
        help.mnu_Close->trigger();
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::HelpWindowPlaceTest)
#include "help_window_place_test.moc"
