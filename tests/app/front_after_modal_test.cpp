// What stands in front when a modal screen ends, under a window manager
// (tests/support/with-window-manager), which stacks and activates windows as
// a user's desktop does: the screen a modal screen's Next opened stays in
// front of the home screen and has the focus, the home screen never coming
// back over it; Back returns to the home screen, in front of a screen left
// open; the help window left open over the modal screen changes neither.
#include <QApplication>
#include <QtTest>

#include "modal_watchdog.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "program_fixture.h"
#include "screens/help_window.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/ui/frm_synth3.h"
#include "user_actions.h"
#include "window_manager_frames.h"

namespace vantrel {

class FrontAfterModalTest : public QObject {
    Q_OBJECT

    // The screens are driven inside their modal loops while the window
    // manager gets to them.
    test::ModalWatchdog watchdog{std::chrono::milliseconds(2 * test::WindowManagerPatience)};
    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;

    frm_PrintSelect& selection() { return f->ctx.form<frm_PrintSelect>(); }

    // Whether `front` becomes the active window standing above `behind`;
    // what stands instead is told.
    static bool inFront(QWidget& front, QWidget& behind) {
        const bool held = QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == &front && test::StackedAbove(front, behind); },
            test::WindowManagerPatience);
        if (!held)
            qWarning("active: %s; %s stands %s %s", QApplication::activeWindow()
                         ? qPrintable(QApplication::activeWindow()->objectName()) : "none",
                     qPrintable(front.objectName()), test::StackedAbove(front, behind) ? "above" : "below",
                     qPrintable(behind.objectName()));
        return held;
    }

    // Whether `window` becomes the active window itself.
    static bool activeAlone(QWidget& window) {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, test::WindowManagerPatience);
    }

    // Examples > Grashof, calculated, and Back on the input screen it opens.
    void calculatedExample() {
        test::Later([this] {
            auto& input = f->ctx.form<frm_Inputnew>();
            QVERIFY(test::BecomesActive(&input));
            test::Click(input.cmd_Cancel);
        });
        home->mnu_Grashof->trigger();
        QVERIFY(f->m.Calc_Done);
        QVERIFY(test::BecomesActive(home));
    }

    // Home, Print, maybe Help, a preset, then `button` on the print selection.
    void print(const char* button, bool help) {
        test::Later([this, button, help] {
            QVERIFY(test::BecomesActive(&selection()));
            // Help activates the selection anew, which starts it afresh. The
            // help window counts as active with the selection it belongs to
            // until the window manager has activated it itself.
            if (help) {
                selection().mnu_Help->trigger();
                QVERIFY(activeAlone(f->ctx.form<frm_Help>()));
            }
            test::Pick(selection(), "cmb_Preset", "Theta magnitudes for all links");
            test::Click(selection(), button);
        });
        test::Click(home->cmd_Print);
        QVERIFY(!selection().isVisible());
    }

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("VANTREL_WINDOW_MANAGER"), "run under tests/support/with-window-manager");
    }
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(test::BecomesActive(home));
    }
    void cleanup() { f.reset(); }

    // Print's Next with the output on the screen: the table.
    void theTableNextOpenedStaysInFront_data() {
        QTest::addColumn<bool>("help");
        QTest::newRow("help closed") << false;
        QTest::newRow("help open over the selection") << true;
    }
    void theTableNextOpenedStaysInFront() {
        QFETCH(bool, help);
        calculatedExample();
        test::StackingWatch stacking;
        print("cmd_Done", help);
        auto& table = f->ctx.form<frm_PrintData>();
        QVERIFY(table.isVisible());
        QVERIFY2(f->ctx.forms.active() == &table, "nothing is activated over the table");
        QVERIFY2(inFront(table, *home), "the table stands in front of the home screen, active");
        QVERIFY2(!stacking.CameBackOver(*home, table), "the home screen never comes back over the table");
        QVERIFY(!f->ctx.form<frm_Help>().isVisible());
    }

    // Back on the print selection, the table of an earlier Next left open
    // behind the home screen: the home screen comes back in front.
    void backReturnsToTheHomeScreen_data() { theTableNextOpenedStaysInFront_data(); }
    void backReturnsToTheHomeScreen() {
        QFETCH(bool, help);
        calculatedExample();
        print("cmd_Done", false);
        auto& table = f->ctx.form<frm_PrintData>();
        QVERIFY(inFront(table, *home));
        home->Show();
        QVERIFY(inFront(*home, table));
        print("cmd_Cancel", help);
        QVERIFY(table.isVisible());
        QVERIFY2(inFront(*home, table), "the home screen stands in front of the table, active");
    }

    // The synthesis test linkage calculated, and Next: the input screen.
    void theInputScreenSynthesisNextOpenedStaysInFront() {
        auto& synthesis = f->ctx.form<frm_Synth3>();
        test::Later([&] {
            QVERIFY(test::BecomesActive(&synthesis));
            test::Click(synthesis.cmd_Calc);
            test::Click(synthesis.cmd_Done);
        });
        test::StackingWatch stacking;
        home->mnu_Syntest->trigger();
        auto& input = f->ctx.form<frm_Inputnew>();
        QVERIFY(input.isVisible());
        QVERIFY2(f->ctx.forms.active() == &input, "nothing is activated over the input screen");
        QVERIFY2(inFront(input, *home), "the input screen stands in front of the home screen, active");
        QVERIFY2(!stacking.CameBackOver(*home, input), "the home screen never comes back over the input screen");
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::FrontAfterModalTest)
#include "front_after_modal_test.moc"
