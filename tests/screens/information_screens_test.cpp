// The title, notice and about screens: version lines, the notice's texts,
// and what a click on the notice or the about box does.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "program_fixture.h"
#include "screens/about.h"
#include "screens/disclaimer.h"
#include "screens/home_screen.h"
#include "screens/quit.h"
#include "screens/title.h"

namespace vantrel {

// Each test builds a new ProgramFixture in init and releases it in cleanup, so start-up flags and
// shown forms never leak between tests.
class InformationScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

private slots:
    // Sizes here are worked out by hand at 15 twips a pixel.
    void initTestCase() { QVERIFY(test::UseDesignSizedFont()); }

    void init() { f = std::make_unique<test::ProgramFixture>(); }
    void cleanup() { f.reset(); }

    // The title and about screens format the version line differently, the about box adding " - "
    // between release and revision. Each text is compared exactly, including its trailing date.
    void versionLines() {
        auto& title = f->ctx.form<frm_Title>();
        title.Show();
        QCOMPARE(title.findChild<QLabel*>("lbl_Version")->text(), QString("Release 9.0 Rev 2.2   11/30/08"));
        auto& about = f->ctx.form<frm_About>();
        QCOMPARE(about.findChild<QLabel*>("lbl_Version")->text(), QString("Release 9.0 - Rev 2.2   11/30/08"));
        QCOMPARE(about.findChild<QLabel*>("lblHeader")->text(),
                 QString("A Program for the Kinematic Analysis and Synthesis of Vantrel Linkages"));
    }

    // At 15 twips a pixel an 800 by 600 display is 9000 twips high. The title then shrinks to 8600
    // twips, 400 under the display height, and sits at the top.
    void titleOnAShortDisplayFitsItsHeight() {
        f->UseDisplay(800, 600);  // 9000 twips high, less than 8950 + 400
        auto& title = f->ctx.form<frm_Title>();
        title.Show();
        QVERIFY(qAbs(title.Height() - 8600) <= 8);
        QCOMPARE(title.Top(), 0);
    }

    // The captions are compared exactly. The "&" in "&Next >" is kept because Qt reads it as the
    // mnemonic marker for N.
    void noticeTexts() {
        auto& notice = f->ctx.form<frm_Disclaimer>();
        notice.Show();
        QCOMPARE(notice.Label1[0]->text(), QString("A Program for the Design and Analysis of Vantrel Linkages."));
        QVERIFY(notice.lbl_Disclaimer->text().contains("without warranty of any kind, express or implied"));
        QCOMPARE(notice.SSFrame3->title(), QString("Disclaimer"));
        QCOMPARE(notice.cmd_Done->text(), QString("&Next >"));
    }

    // With Startup_Flag set, a click on the disclaimer text itself hides the notice and shows the
    // home screen. It also clears the flag, so this start-up path runs only once.
    void aClickOnTheNoticeAtStartUpLeadsToTheHomeScreen() {
        f->m.Startup_Flag = true;
        auto& notice = f->ctx.form<frm_Disclaimer>();
        notice.Show();
        QTest::mouseClick(notice.lbl_Disclaimer, Qt::LeftButton);
        QVERIFY(!notice.isVisible());
        QVERIFY(f->ctx.form<frm_HomeScreen>().isVisible());
        QVERIFY(!f->m.Startup_Flag);
    }

    // Closing the notice with its close box at start-up hides it but keeps it loaded. The home
    // screen is still shown.
    void closingTheNoticeAtStartUpStillLeadsToTheHomeScreen() {
        f->m.Startup_Flag = true;
        auto& notice = f->ctx.form<frm_Disclaimer>();
        notice.Show();
        notice.close();
        QVERIFY(!notice.isVisible());
        QVERIFY(f->ctx.isLoaded<frm_Disclaimer>());
        QVERIFY(f->ctx.form<frm_HomeScreen>().isVisible());
    }

    // Opened from the menu with Startup_Flag unset, Next only hides the notice and leaves the home
    // screen as it was.
    void openedFromTheMenuTheNoticeOnlyCloses() {
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        home.mnu_Disclaimer->trigger();
        auto& notice = f->ctx.form<frm_Disclaimer>();
        QVERIFY(notice.isVisible());
        test::Click(notice.cmd_Done);
        QVERIFY(!notice.isVisible());
        QVERIFY(home.isVisible());
    }

    // The about box is modal, so trigger() waits inside it. The check and the click on a plain
    // label run in the queued lambda, and trigger returns once the box is gone.
    void anyClickClosesTheAboutBox() {
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        bool shownModal = false;
        test::Later([&] {
            auto& about = f->ctx.form<frm_About>();
            shownModal = about.IsShownModal();
            QTest::mouseClick(about.findChild<QLabel*>("Label1"), Qt::LeftButton);
        });
        home.mnu_About->trigger();
        QVERIFY(shownModal);
        QVERIFY(!f->ctx.form<frm_About>().isVisible());
    }

    // The keys a desktop user tries: Escape, Enter or Space closes the
    // about box, which has no button; on the quit screen Enter presses the
    // focused "< No" and Escape is No too.
    void keysCloseTheAboutBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    // Each row's key, sent to the about box window, must close the box and leave the home screen
    // shown.
    void keysCloseTheAboutBox() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        test::Later([&] {
            // As the keyboard sends it: to the window, which gives it to its
            // focused control, if any.
            QTest::keyClick(f->ctx.form<frm_About>().windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        // Returns only after the key in the queued lambda has closed the about box.
        home.mnu_About->trigger();
        QVERIFY(!f->ctx.form<frm_About>().isVisible());
        QVERIFY(home.isVisible());
    }

    void enterAndEscapeOnTheQuitScreenMeanNo_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter on the focused < No") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    // When the quit screen opens, the lambda notes whether No holds focus. It then sends the key
    // to the focused widget, or to the screen if none has focus. Either key must close the screen
    // without ending the program.
    void enterAndEscapeOnTheQuitScreenMeanNo() {
        QFETCH(int, key);
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        bool focusOnNo = false;
        test::Later([&] {
            auto& quit = f->ctx.form<frm_Quit>();
            focusOnNo = quit.focusWidget() == quit.findChild<QPushButton*>("cmd_NoQuit");
            QTest::keyClick(quit.focusWidget() ? quit.focusWidget() : &quit, Qt::Key(key));
        });
        test::Click(home.cmd_Quit);  // returns when the quit screen hides
        QVERIFY(focusOnNo);
        QVERIFY(!f->ctx.form<frm_Quit>().isVisible());
        QCOMPARE(f->programEnded, 0);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::InformationScreensTest)
#include "information_screens_test.moc"
