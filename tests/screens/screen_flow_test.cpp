// The program's screens as the user goes from one to another: the input
// screen back in front with the animation screen's Back, and the help window
// in front of the screen that opened it. Run offscreen and on an X server.
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "animation/ui/frm_animate.h"
#include "app/program.h"
#include "model/initialize.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/help_window.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

class ScreenFlowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

    frm_HomeScreen& home() { return f->ctx.form<frm_HomeScreen>(); }
    frm_Inputnew& input() { return f->ctx.form<frm_Inputnew>(); }
    frm_Animate& animate() { return f->ctx.form<frm_Animate>(); }
    frm_Help& help() { return f->ctx.form<frm_Help>(); }

    // The help window in front of `screen` and usable; its Close Form,
    // clicked as the window system delivers it, returns to `screen`, which
    // is activated again and still modal.
    void closeHelpInFrontOf(Form& screen) {
        QVERIFY(help().isVisible());
        QCOMPARE(help().WebBrowser1->source().scheme(), QString("qrc"));
        QVERIFY(QTest::qWaitForWindowActive(&help()));
        QTRY_COMPARE(QApplication::activeWindow(), &help());
        QVERIFY(test::UserCanReach(help()));
        QCOMPARE(QApplication::activeModalWidget(), &screen);
        QVERIFY(!test::UserCanReach(home()));

        QMenuBar* bar = help().menuBar();
        test::ClickThroughWindowSystem(*bar, bar->actionGeometry(help().mnu_Close).center());
        QVERIFY(!help().isVisible());
        test::VerifyInFrontAndModal(screen, home());
    }

    // Opens the input screen from the home screen, runs `user`'s actions and
    // checks that the user ends on the home screen, free to work.
    void fromTheHomeScreen(test::UserScript& user) {
        user.press(home().cmd_Input);
        QVERIFY(user.finished());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        for (Form* screen : {static_cast<Form*>(&input()), static_cast<Form*>(&animate()), static_cast<Form*>(&help())})
            QVERIFY(!screen->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&home()));
        QVERIFY(test::UserCanReach(home()));
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        f->ctx.screen.Timer_Interval_Ms = 10;
        f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(&home()));
    }
    void cleanup() { f.reset(); }

    void animationBackBringsTheInputScreenBackModalAndActivated() {
        test::UserScript user(f->ctx.forms);
        user.then([&] {
                test::VerifyInFrontAndModal(input(), home());
                test::Click(input().cmd_Calc);
                QVERIFY(f->m.Calc_Done);
                user.press(input().cmd_Animate);
            })
            .then([&] {
                test::VerifyInFrontAndModal(animate(), home());
                QVERIFY(!input().isVisible());
                user.press(animate().cmd_Back);
            })
            .then([&] {
                test::VerifyInFrontAndModal(input(), home());
                QVERIFY(!animate().isVisible());
                // Animate cleared it; only the activation sets it again.
                QVERIFY(f->m.Input_Active);
                user.press(input().cmd_Cancel);
            });
        fromTheHomeScreen(user);
    }

    void helpFromTheInputScreenReturnsToItStillModal() {
        test::UserScript user(f->ctx.forms);
        user.then([&] {
            test::VerifyInFrontAndModal(input(), home());
            input().mnu_Linkage->trigger();
            QCOMPARE(help().WebBrowser1->source(), QUrl("qrc:/help/linkage_data.html"));
            QVERIFY(input().isVisible());
            f->m.Input_Active = false;
            closeHelpInFrontOf(input());
            QTRY_VERIFY(f->m.Input_Active);
            user.press(input().cmd_Cancel);
        });
        fromTheHomeScreen(user);
    }

    void helpFromTheAnimationScreenReturnsToItStillModal() {
        test::UserScript user(f->ctx.forms);
        user.then([&] {
                test::Click(input().cmd_Calc);
                user.press(input().cmd_Animate);
            })
            .then([&] {
                test::VerifyInFrontAndModal(animate(), home());
                animate().mnu_Help->trigger();
                QCOMPARE(help().WebBrowser1->source(), QUrl("qrc:/help/animate.html"));
                closeHelpInFrontOf(animate());
                user.press(animate().cmd_Done);
            });
        fromTheHomeScreen(user);
    }

    // The help window goes with the screen it was opened from.
    void theHelpWindowHidesWithItsScreen() {
        test::UserScript user(f->ctx.forms);
        user.then([&] {
            input().mnu_Calculations->trigger();
            QVERIFY(help().isVisible());
            user.press(input().cmd_Cancel);
        });
        fromTheHomeScreen(user);
        home().findChild<QAction*>("mnu_UnitsHelp")->trigger();
        QVERIFY(help().isVisible());
        QVERIFY(help().isWindow());
        QCOMPARE(help().parentWidget(), nullptr);
        QVERIFY(test::UserCanReach(help()));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ScreenFlowTest)
#include "screen_flow_test.moc"
