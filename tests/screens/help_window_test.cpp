// The help window: the help command, Enlarge and Shrink sizes, Close Form
// keeping the size and the close box bringing back the first size.
#include <QTextBrowser>
#include <QtTest>

#include "platform/twips.h"
#include "program_fixture.h"
#include "screens/help_window.h"
#include "screens/home_screen.h"

namespace vantrel {

class HelpWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

    frm_Help& help() { return f->ctx.form<frm_Help>(); }
    QSize browserTwips() {
        return {ToTwips(help().WebBrowser1->width()), ToTwips(help().WebBrowser1->height())};
    }

private slots:
    // Sizes here are worked out by hand at 15 twips a pixel.
    void initTestCase() { QVERIFY(test::UseDesignSizedFont()); }

    void init() {
        f = std::make_unique<test::ProgramFixture>();
        f->UseDisplay(1024, 768);  // 15360 by 11520 twips, 4:3
    }
    void cleanup() { f.reset(); }

    void aHelpCommandShowsItsPageCentredAndModeless() {
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        home.findChild<QAction*>("mnu_UnitsHelp")->trigger();
        QVERIFY(help().isVisible());
        QVERIFY(!help().IsShownModal());
        QCOMPARE(help().WebBrowser1->source(), QUrl("qrc:/help/units.html"));
        QVERIFY(help().WebBrowser1->toPlainText().contains("in-lb-s"));
        QCOMPARE(help().Top(), f->ctx.screen.Form_Top);
        QVERIFY(qAbs(help().Left() - (15360 - help().Width()) / 2) <= 8);
        QVERIFY(help().windowTitle().startsWith("Help for VANTREL   Release 9.0"));
        QVERIFY(help().windowTitle().endsWith("Help Screen"));

        home.findChild<QAction*>("mnu_FFTHelp")->trigger();
        QCOMPARE(help().WebBrowser1->source(), QUrl("qrc:/help/fft.html"));
    }

    void everyHomeHelpItemHasAPage() {
        auto& home = f->ctx.form<frm_HomeScreen>();
        for (QAction* item : home.mnu_HelpHeader->findChildren<QAction*>()) {
            if (item->menu() || item->isSeparator() || item->objectName().isEmpty()) continue;
            item->trigger();
            QVERIFY2(help().WebBrowser1->toPlainText().size() > 200, qPrintable(item->objectName()));
        }
    }

    void enlargeOnAFourByThreeDisplay() {
        f->ctx.screen.Form_Top = (11520 - 9480) / 2;  // the home screen's, centred
        help().Show();
        help().mnu_Full->trigger();
        // 0.97 * 0.97 of 11520 and 0.97 of 15360
        QVERIFY(qAbs(help().Height() - 10839) <= 8);
        QVERIFY(qAbs(help().Width() - 14899) <= 8);
        // 0.873 * 0.97 of the window's height; 0.873 * 0.75 of its width
        QVERIFY(qAbs(browserTwips().height() - 9178) <= 15);
        QVERIFY(qAbs(browserTwips().width() - 9755) <= 15);
        // Moved up as far as it takes to stay whole on the display.
        QVERIFY(help().Top() >= 0);
        QVERIFY(help().Top() + help().Height() <= f->ctx.screen.Display_Height);
        QCOMPARE(help().Top(), 11520 - help().Height());
    }

    // Resized by the user, the browser keeps its proportion of the window.
    void theBrowserGrowsWithTheWindow() {
        help().Show();
        const QSize before = help().WebBrowser1->size();
        help().resize(help().width() * 2, help().height() * 2);
        QVERIFY(qAbs(help().WebBrowser1->width() - 2 * before.width()) <= 2);
        QVERIFY(qAbs(help().WebBrowser1->height() - 2 * before.height()) <= 4);
    }

    void shrinkAlwaysGivesTheSameSizes() {
        help().Show();
        help().mnu_Full->trigger();
        help().mnu_Shrink->trigger();
        QCOMPARE(help().Height(), 9900);
        QCOMPARE(help().Width(), 12015);
        // to the nearest pixel of 15 twips
        QVERIFY(qAbs(browserTwips().width() - 8335) <= 7);
        QVERIFY(qAbs(browserTwips().height() - 8030) <= 7);
    }

    void closeFormKeepsTheSizeAndTheCloseBoxDoesNot() {
        help().Show();
        const int firstHeight = help().Height();
        help().mnu_Full->trigger();
        const int enlarged = help().Height();
        QVERIFY(enlarged != firstHeight);

        help().mnu_Close->trigger();
        QVERIFY(!help().isVisible());
        Show_Help(f->ctx, "manual.html", "test");
        QCOMPARE(help().Height(), enlarged);

        help().close();
        QVERIFY(!f->ctx.isLoaded<frm_Help>());
        Show_Help(f->ctx, "manual.html", "test");
        QCOMPARE(help().Height(), firstHeight);
        QCOMPARE(firstHeight, 9210 + 675);
    }

    // Escape, wherever the focus is in the window, closes it as Close Form
    // does: it keeps its size for the next help command.
    void escapeClosesTheHelpWindowAsCloseFormDoes() {
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        home.findChild<QAction*>("mnu_UnitsHelp")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&help()));
        help().mnu_Full->trigger();
        const int enlarged = help().Height();
        QVERIFY(help().WebBrowser1->hasFocus());
        QTest::keyClick(help().windowHandle(), Qt::Key_Escape);
        QVERIFY(!help().isVisible());
        QVERIFY(f->ctx.isLoaded<frm_Help>());
        home.findChild<QAction*>("mnu_FFTHelp")->trigger();
        QVERIFY(help().isVisible());
        QCOMPARE(help().Height(), enlarged);
    }

    void videoTutorialLeavesTheHomeScreenInFront() {
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        home.findChild<QAction*>("mnu_Video1")->trigger();
        QVERIFY(help().isVisible());
        QVERIFY(home.isVisible());
        QCOMPARE(f->ctx.forms.active(), &home);
        QCOMPARE(help().WebBrowser1->source(), QUrl("qrc:/help/tutorial.html"));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::HelpWindowTest)
#include "help_window_test.moc"
