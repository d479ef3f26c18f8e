// Screens follow what the model holds, not what the user clicked and the
// screen did not take: a circuit option that the input or the animation
// screen does not act on shows the model's circuit again at once, and no
// later edit takes the click. The input screen left open follows an edit and
// a recalculation made on the animation screen.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>

#include "animation/ui/frm_animate.h"
#include "blank_picture.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/ui/frm_synth3.h"
#include "user_actions.h"

namespace vantrel {

class OpenScreensFollowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;
    QTemporaryDir folder;

    frm_Inputnew& input() { return f->ctx.form<frm_Inputnew>(); }
    frm_Animate& animate() { return f->ctx.form<frm_Animate>(); }

    static void type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The user's click on an option, which the screen may not take: unlike
    // test::Click, the option need not stay chosen.
    static void clickOption(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, test::WhereUserClicks(*option));
    }

    // The input screen a command opens modally: `act` runs while it shows,
    // then Back leaves it.
    void whileInputShown(std::function<void()> act = [] {}) {
        test::Later([this, act] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            act();
            test::Click(input().cmd_Cancel);
        });
    }

    // Grashof's example saved as the user's file, its drive imported from its
    // own link 4 motion when `importedDrive`, then that file opened: `act`
    // runs on the input screen that Open shows.
    void openSavedGrashof(bool importedDrive, std::function<void()> act) {
        whileInputShown();
        home->mnu_Grashof->trigger();
        if (importedDrive) {
            f->ui.chosenFiles = {FromQt(folder.filePath("rocker.out"))};
            home->mnu_Link_Data_Export->trigger();
            f->ui.answers = {MsgAnswer::No};
            f->ui.chosenFiles = {FromQt(folder.filePath("rocker.out"))};
            whileInputShown();
            home->mnu_Link_Data_Import->trigger();
            QCOMPARE(f->m.Calc_Type, 5);
        }
        f->ui.chosenFiles = {FromQt(folder.filePath("g.vtr"))};
        home->mnu_Saveas->trigger();
        f->ui.chosenFiles = {FromQt(folder.filePath("g.vtr"))};
        whileInputShown([this, act] {
            QVERIFY(f->m.From_DiskFile);
            act();
        });
        home->mnu_Open->trigger();
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
    }
    void cleanup() { f.reset(); }

    // g.vtr opened, calculated and animated: "Crossed", which the screen
    // does not take for a model from its file, shows "Open" again; link 2
    // changed and recalculated, the linkage stays open.
    void theAnimationScreenPutsBackACircuitItDoesNotTake() {
        openSavedGrashof(false, [this] {
            test::Click(input().cmd_Calc);
            test::Later([this] {
                QVERIFY(QTest::qWaitForWindowActive(&animate()));
                clickOption(animate().opt_OpenCross[1]);
                QVERIFY(animate().opt_OpenCross[0]->isChecked());
                type(animate().txt_Linkout[1], "6.5");
                QTest::keyClick(animate().txt_Linkout[1], Qt::Key_Tab);
                test::Click(animate().cmd_Recalc);
                QVERIFY(f->m.Calc_Done);
                QCOMPARE(f->m.L2, 6.5f);
                QCOMPARE(f->m.Branch_Sign, -1);
                QVERIFY(animate().opt_OpenCross[0]->isChecked());
                test::Click(animate().cmd_Done);
            });
            test::Click(input().cmd_Animate);
        });
        QCOMPARE(f->m.Assembly_Str, std::string("Open"));
    }

    // The same with a drive imported from Grashof's own link 4 motion, saved
    // and opened: the input screen takes no circuit for an imported drive.
    // "X-ed" shows "Open" again; link 2 changed and calculated, the linkage
    // stays open.
    void theInputScreenPutsBackACircuitItDoesNotTake() {
        openSavedGrashof(true, [this] {
            QCOMPARE(f->m.Calc_Type, 5);
            clickOption(input().opt_OpenCross[1]);
            QVERIFY(input().opt_OpenCross[0]->isChecked());
            type(input().txt_Linkout[1], "6.5");
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Tab);
            QCOMPARE(f->m.Branch_Sign, -1);
            test::Click(input().cmd_Calc);
            QVERIFY(f->m.Calc_Done);
            QCOMPARE(f->m.Branch_Sign, -1);
            QVERIFY(input().opt_OpenCross[0]->isChecked());
        });
        QCOMPARE(f->m.Assembly_Str, std::string("Open"));
    }

    // Over g.vtr opened and calculated, another linkage is none a model file
    // gave: a cognate from either Cognates menu, or a three-position
    // synthesis and its Next. Calculated, the status says "Calculated", not
    // "DiskFile"; and the circuit option is taken: "X-ed" crosses the
    // linkage.
    void anotherLinkageOverAnOpenedFileIsNoneFromTheFile_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("Home > Cognates") << "home";
        QTest::newRow("the input screen's Cognates") << "input";
        QTest::newRow("a three-position synthesis") << "synthesis";
    }
    void anotherLinkageOverAnOpenedFileIsNoneFromTheFile() {
        QFETCH(QString, road);
        const auto calculatedNotFromTheFile = [this] {
            test::Click(input().cmd_Calc);
            QVERIFY(f->m.Calc_Done);
            const QStringList status = test::VisibleStatus(*home);
            QVERIFY2(status.contains("Calculated") && !status.contains("DiskFile"), qPrintable(status.join(", ")));
            clickOption(input().opt_OpenCross[1]);
            QCOMPARE(f->m.Assembly_Str, std::string("Crossed"));
            QVERIFY(input().opt_OpenCross[1]->isChecked());
        };
        openSavedGrashof(false, [&] {
            test::Click(input().cmd_Calc);
            QVERIFY(test::VisibleStatus(*home).contains("DiskFile"));
            if (road != "input") return;
            input().mnu_Cog[2]->trigger();
            calculatedNotFromTheFile();
        });
        if (road == "home") {
            whileInputShown(calculatedNotFromTheFile);
            home->mnu_Cog[2]->trigger();
        }
        if (road == "synthesis") {
            test::Later([this] {
                auto& s = f->ctx.form<frm_Synth3>();
                QVERIFY(QTest::qWaitForWindowActive(&s));
                const std::pair<QLineEdit*, const char*> given[] = {
                    {s.txt_P21x, "43.8"},     {s.txt_P21y, "-9.13"},    {s.txt_P31x, "58.38"}, {s.txt_P31y, "-19.04"},
                    {s.txt_Alpha2, "-23.15"}, {s.txt_Alpha3, "-36.07"}, {s.txt_Beta2, "25"},   {s.txt_Beta3, "50"},
                    {s.txt_Gamma2, "-19.1"},  {s.txt_Gamma3, "-22.82"}};
                for (const auto& [box, text] : given) type(box, text);
                test::Click(s.cmd_Calc);
                test::Click(s.cmd_Done);
            });
            f->ui.answers = {MsgAnswer::No};  // the calculated file is not saved first
            home->mnu_Unspec->trigger();
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            calculatedNotFromTheFile();
            test::Click(input().cmd_Cancel);
        }
    }

    // Units > mm-kg-s opens the input screen modeless; Calculate there. On the
    // animation screen link 2 goes to 36 mm, Tab, Recalc. The input screen
    // behind it, not activated since, shows 36, no drawing of the linkage
    // before, and neither Step, Animate nor Next; after Next still 36.
    void theInputScreenLeftOpenFollowsAnEditOnTheAnimationScreen() {
        home->mnu_pick[5]->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&input()));
        QVERIFY(!input().IsShownModal());
        test::Click(input().cmd_Calc);
        QVERIFY(input().cmd_Animate->isEnabled());
        QVERIFY(!test::Blank(*input().Picture1));

        const auto verifyInputFollows = [this] {
            QCOMPARE(input().txt_Linkout[1]->text().toDouble(), 36.0);
            QVERIFY(test::Blank(*input().Picture1));
            QVERIFY(!input().cmd_Step->isEnabled());
            QVERIFY(!input().cmd_Animate->isEnabled());
            QVERIFY(!input().cmd_Done->isEnabled());
        };
        test::Later([this, verifyInputFollows] {
            QVERIFY(QTest::qWaitForWindowActive(&animate()));
            type(animate().txt_Linkout[1], "36");
            QTest::keyClick(animate().txt_Linkout[1], Qt::Key_Tab);
            test::Click(animate().cmd_Recalc);
            QVERIFY(f->m.Calc_Done);
            QVERIFY(input().isVisible() && !input().isActiveWindow());
            verifyInputFollows();
            test::Click(animate().cmd_Done);
        });
        test::Click(home->cmd_Animate);
        QVERIFY(std::abs(f->m.L2 - 0.036f) < 1e-7f);
        QVERIFY(input().isVisible());
        QCOMPARE(input().txt_Linkout[1]->text().toDouble(), 36.0);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::OpenScreensFollowTest)
#include "open_screens_follow_test.moc"
