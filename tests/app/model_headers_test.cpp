// The headers follow every change of what they name: Roberts' example with
// the dynamics screen, a table and the user screen left open and the
// animation screen hidden; then each road that changes the model's name,
// file or design number. Every header, and the user screen's boxes, name the
// model as it now is at once, before any of those screens is activated; after
// File > Open already while the input screen that Open shows is up.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <functional>

#include "animation/ui/frm_animate.h"
#include "dynamics/ui/frm_massprop.h"
#include "files/model_file.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "screens/user.h"
#include "synthesis/ui/frm_synth3.h"
#include "user_actions.h"

namespace vantrel {

class ModelHeadersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;
    QTemporaryDir folder;

    frm_Inputnew& input() { return f->ctx.form<frm_Inputnew>(); }
    frm_Animate& animate() { return f->ctx.form<frm_Animate>(); }
    frm_User& user() { return f->ctx.form<frm_User>(); }
    QLineEdit* userBox(const char* name) { return user().findChild<QLineEdit*>(name); }

    static void type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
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

    // The animation screen opened modally by `open`: `act` runs on it, then Next.
    void onAnimation(const std::function<void()>& open, std::function<void()> act = [] {}) {
        test::Later([this, act] {
            QVERIFY(QTest::qWaitForWindowActive(&animate()));
            act();
            test::Click(animate().cmd_Done);
        });
        open();
    }

    // The coupler point's distance typed anew and committed with Tab (an
    // edit of the linkage), then the linkage calculated by `calculate`.
    void editCouplerPoint(QLineEdit* box, QPushButton* calculate) {
        type(box, "1.6");
        QTest::keyClick(box, Qt::Key_Tab);
        test::Click(calculate);
        QVERIFY(f->m.Calc_Done);
    }

    // What each header shows that differs from the model's name and design
    // number, screen by screen.
    QStringList staleHeaders(const QString& name, int designNo) {
        const QString design = QString(" Design No. %1\n").arg(designNo);
        const QString file = QString(" File: %1").arg(name);
        QStringList stale;
        const auto check = [&](const char* screen, const QLabel* header) {
            const QString text = header->text();
            if (!text.contains(design) || !text.endsWith(file)) stale << QString("%1: %2").arg(screen, text);
        };
        check("dynamics", f->ctx.form<frm_MassProp>().lbl_Header);
        check("table", f->ctx.form<frm_PrintData>().lbl_Header);
        check("animation", animate().lbl_Header);
        if (userBox("txt_Filename")->text() != name || userBox("txt_DesignNo")->text() != QString::number(designNo))
            stale << "user: " + userBox("txt_Filename")->text() + ", " + userBox("txt_DesignNo")->text();
        return stale;
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        // The save folder, as start-up sets it: the headers name the model's file.
        f->m.File_Path = FromQt(folder.path()) + "/";
    }
    void cleanup() { f.reset(); }

    void everyHeaderFollowsEveryRoad_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("designNo");
        QTest::newRow("Examples > Hoekens") << "Hoekens" << "Hoeckens" << 1;
        QTest::newRow("File > New") << "New" << "Model_1" << 1;
        QTest::newRow("Synthesis Test Linkage") << "Syntest" << "Testlink" << 1;
        QTest::newRow("an edit left by the input screen's Next") << "input Next" << "Roberts" << 2;
        QTest::newRow("an edit left by the animation screen's Next") << "animation Next" << "Roberts" << 2;
        QTest::newRow("File > Open") << "Open" << "Second" << 1;
        QTest::newRow("File > Save as") << "Save as" << "Third" << 1;
        QTest::newRow("the user screen's Next") << "user Next" << "Pump" << 7;
    }
    void everyHeaderFollowsEveryRoad() {
        QFETCH(QString, road);
        QFETCH(QString, name);
        QFETCH(int, designNo);

        whileInputShown();
        home->mnu_Roberts->trigger();
        onAnimation([this] { test::Click(home->cmd_Animate); });
        home->cmd_Dynamics->click();
        QVERIFY(QTest::qWaitForWindowActive(&f->ctx.form<frm_MassProp>()));
        auto& select = f->ctx.form<frm_PrintSelect>();
        test::Later([&select] {
            test::Pick(select, "cmb_Preset", "Theta magnitudes for all links");
            test::Click(select, "cmd_Done");
        });
        test::Click(home->cmd_Print);
        QVERIFY(QTest::qWaitForWindowExposed(&f->ctx.form<frm_PrintData>()));
        home->mnu_ChangeUser->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&user()));
        const QStringList staleBefore = staleHeaders("Roberts", 1);
        QVERIFY2(staleBefore.isEmpty(), qPrintable(staleBefore.join("; ")));

        // Roberts' example is not saved first.
        const std::deque<int> notSaved{MsgAnswer::No};
        if (road == "Hoekens") {
            f->ui.answers = notSaved;
            whileInputShown();
            home->mnu_Hoekens->trigger();
        } else if (road == "New") {
            f->ui.answers = {MsgAnswer::No, MsgAnswer::Ok};
            home->mnu_New->trigger();
        } else if (road == "Syntest") {
            f->ui.answers = notSaved;
            test::Later([this] { test::Click(f->ctx.form<frm_Synth3>().cmd_Cancel); });
            home->mnu_Syntest->trigger();
        } else if (road == "input Next") {
            test::Later([this] {
                QVERIFY(QTest::qWaitForWindowActive(&input()));
                editCouplerPoint(input().txt_Linkout[4], input().cmd_Calc);
                onAnimation([this] { test::Click(input().cmd_Done); });
            });
            test::Click(home->cmd_Input);
        } else if (road == "animation Next") {
            onAnimation([this] { test::Click(home->cmd_Animate); },
                        [this] { editCouplerPoint(animate().txt_Linkout[4], animate().cmd_Recalc); });
        } else if (road == "Open") {
            test::ScriptedUi quiet;
            QVERIFY(Writefile(f->m, FromQt(folder.filePath("Second.vtr")), quiet));
            f->ui.answers = notSaved;
            f->ui.chosenFiles = {FromQt(folder.filePath("Second.vtr"))};
            QStringList staleWhileInputShown{"not seen"};
            whileInputShown([&] { staleWhileInputShown = staleHeaders(name, designNo); });
            home->mnu_Open->trigger();
            QVERIFY2(staleWhileInputShown.isEmpty(), qPrintable(staleWhileInputShown.join("; ")));
        } else if (road == "Save as") {
            f->ui.chosenFiles = {FromQt(folder.filePath("Third.vtr"))};
            home->mnu_Saveas->trigger();
        } else if (road == "user Next") {
            type(userBox("txt_UserName"), "Lab 3");
            type(userBox("txt_DesignNo"), "7");
            type(userBox("txt_Filename"), "Pump");
            test::Click(user(), "cmd_Done");
        }
        QCOMPARE(QString::fromStdString(f->m.Model_Name), name);
        QCOMPARE(f->m.Design_No, designNo);
        const QStringList stale = staleHeaders(name, designNo);
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join("; ")));
    }

    // A design number that a model file cannot hold (16 bits) is not raised:
    // Next reports the overflow and the edited design keeps its number.
    void aDesignNumberPastThe16BitRangeIsNotRaised() {
        whileInputShown();
        home->mnu_Roberts->trigger();
        QVERIFY(QTest::qWaitForWindowActive(home));
        f->m.Design_No = 32767;
        test::Later([this] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            editCouplerPoint(input().txt_Linkout[4], input().cmd_Calc);
            f->ui.messages.clear();
            test::Click(input().cmd_Done);
            QVERIFY(!f->ui.messages.empty());
            QVERIFY(QString::fromStdString(f->ui.lastText()).contains("Overflow"));
            QVERIFY(input().isVisible());
            test::Click(input().cmd_Cancel);
        });
        test::Click(home->cmd_Input);
        QCOMPARE(f->m.Design_No, 32767);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ModelHeadersTest)
#include "model_headers_test.moc"
