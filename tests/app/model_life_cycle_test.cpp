// A user's model through the commands that put another linkage in its place:
// each asks first to save unsaved work, Ctrl+S never writes the other linkage
// over the file saved before, no screen
// shows results of the linkage before, an edit left behind is never
// committed into another linkage, both Cognates menus tick the current
// cognate, and screens left open show the model as it now is.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>

#include "dynamics/ui/frm_massprop.h"
#include "dynamics/ui/frm_matrix.h"
#include "files/model_file.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/ui/frm_synth2a.h"
#include "synthesis/ui/frm_synth3.h"

namespace vantrel {

namespace {

const char* const UnsavedQuestion =
    "The current data has not been saved.  Do you want to save it before resetting?";

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ModelLifeCycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;
    QTemporaryDir folder;

    frm_Inputnew& input() { return f->ctx.form<frm_Inputnew>(); }

    // The input screen a command opens modally: `act` runs while it is
    // shown, then Back leaves it.
    void whileInputShown(std::function<void()> act = [] {}) {
        test::Later([this, act] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            act();
            test::Click(input().cmd_Cancel);
        });
    }

    // An example chosen from the Examples menu, and Back on the input screen.
    void example(QAction* item, std::function<void()> onInput = [] {}) {
        whileInputShown(onInput);
        item->trigger();
    }

    QStringList visibleStatus() { return test::VisibleStatus(*home); }

    // Roberts' example saved as the user's own file; its bytes.
    QByteArray saveRoberts() {
        example(home->mnu_Roberts);
        f->ui.chosenFiles = {FromQt(folder.filePath("Roberts.vtr"))};
        home->mnu_Saveas->trigger();
        [&] { QVERIFY(visibleStatus().contains("Saved")); }();
        return Contents(folder.filePath("Roberts.vtr"));
    }

    // Replaces the box's text letter by letter as a user does.
    static void type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void typeAll(QWidget& screen, std::initializer_list<std::pair<const char*, const char*>> entries) {
        for (const auto& [name, text] : entries) type(screen.findChild<QLineEdit*>(name), text);
    }

    // A synthesis screen the home screen opens modally: values typed,
    // Calculate, then Back.
    template <class Screen>
    void synthesise(QAction* item, std::initializer_list<std::pair<const char*, const char*>> entries) {
        test::Later([this, entries] {
            auto& s = f->ctx.form<Screen>();
            QVERIFY(QTest::qWaitForWindowActive(&s));
            typeAll(s, entries);
            test::Click(s.cmd_Calc);
            test::Click(s.cmd_Cancel);
        });
        item->trigger();
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    // Grashof's example with Link 2 typed as 7, Enter and Calculate: the
    // user's own linkage, calculated and not saved. Every road to another
    // linkage first asks whether to save it: Yes saves it (the file holds
    // Link 2 = 7), No does not; either way the other linkage comes in.
    void everyRoadToAnotherLinkageAsksFirst_data() {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("answer");
        const char* const roads[] = {"Watts", "Synthesis Test Linkage", "three positions", "two positions"};
        for (int road = 0; road < 4; ++road)
            for (const auto& [answer, name] : {std::pair{MsgAnswer::Yes, "Yes"}, std::pair{MsgAnswer::No, "No"}})
                QTest::addRow("%s, %s", roads[road], name) << road << answer;
    }
    void everyRoadToAnotherLinkageAsksFirst() {
        QFETCH(int, road);
        QFETCH(int, answer);
        example(home->mnu_Grashof, [this] {
            type(input().txt_Linkout[1], "7");
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Return);
            test::Click(input().cmd_Calc);
        });
        QCOMPARE(f->m.L2, 7.0f);
        QVERIFY(visibleStatus().contains("Calculated") && !visibleStatus().contains("Saved"));

        const QString saved = folder.filePath(QString("road%1_%2.vtr").arg(road).arg(answer));
        f->ui.messages.clear();
        f->ui.answers = {answer};
        if (answer == MsgAnswer::Yes) f->ui.chosenFiles = {FromQt(saved)};
        switch (road) {
        case 0: example(home->mnu_Watts); break;
        case 1:
            test::Later([this] { test::Click(f->ctx.form<frm_Synth3>().cmd_Cancel); });
            home->mnu_Syntest->trigger();
            break;
        case 2:
            synthesise<frm_Synth3>(home->mnu_Unspec, {{"txt_P21x", "43.8"}, {"txt_P21y", "-9.13"},
                                                      {"txt_P31x", "58.38"}, {"txt_P31y", "-19.04"},
                                                      {"txt_Alpha2", "-23.15"}, {"txt_Alpha3", "-36.07"},
                                                      {"txt_Beta2", "25"}, {"txt_Beta3", "50"},
                                                      {"txt_Gamma2", "-19.1"}, {"txt_Gamma3", "-22.82"}});
            break;
        case 3:
            synthesise<frm_Synth2A>(home->mnu_Twopos1, {{"txt_P21x", "-2"}, {"txt_P21y", "0"},
                                                        {"txt_Alpha2", "90"}, {"txt_Theta", "0"},
                                                        {"txt_Beta2", "90"}, {"txt_Phi", "90"},
                                                        {"txt_Sigma", "-30"}, {"txt_Gamma2", "60"},
                                                        {"txt_Xi", "90"}});
            break;
        }
        QVERIFY(!f->ui.messages.empty());
        QCOMPARE(f->ui.messages.front().text, std::string(UnsavedQuestion));
        QVERIFY(f->m.L2 != 7.0f);
        QCOMPARE(QFile::exists(saved), answer == MsgAnswer::Yes);
        if (answer != MsgAnswer::Yes) return;
        auto file = std::make_unique<Model>(f->m);
        Hooks none;
        test::ScriptedUi quiet;
        QVERIFY(Readfile(*file, FromQt(saved), quiet, none).read);
        QCOMPARE(file->L2, 7.0f);
    }

    // A cognate keeps the user's linkage as cognate 1: it asks nothing.
    void aCognateAsksNothing() {
        example(home->mnu_Grashof, [this] { test::Click(input().cmd_Calc); });
        f->ui.messages.clear();
        example(home->mnu_Cog[2]);
        QCOMPARE(f->m.Current_Cognate, 2);
        for (const auto& message : f->ui.messages) QVERIFY(message.text != UnsavedQuestion);
    }

    // After each command Ctrl+S asks for a name where there are results to
    // save, and is not on offer where there are none; the file saved before
    // stays as it was.
    void ctrlSNeverWritesAnotherLinkageOverTheSavedFile_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("calculated");
        QTest::newRow("Grashof Test Linkage") << 0 << true;
        QTest::newRow("Synthesis Test Linkage") << 1 << false;
        QTest::newRow("Cognate 2") << 2 << false;
    }
    void ctrlSNeverWritesAnotherLinkageOverTheSavedFile() {
        QFETCH(int, command);
        QFETCH(bool, calculated);
        const QByteArray saved = saveRoberts();
        QVERIFY(!saved.isEmpty());
        switch (command) {
        case 0: example(home->mnu_Grashof); break;
        case 1:
            test::Later([this] {
                auto& synth = f->ctx.form<frm_Synth3>();
                QVERIFY(QTest::qWaitForWindowActive(&synth));
                test::Click(synth.cmd_Cancel);
            });
            home->mnu_Syntest->trigger();
            break;
        case 2: example(home->mnu_Cog[2]); break;
        }
        QVERIFY(!visibleStatus().contains("Saved"));
        QCOMPARE(f->m.Calc_Done, calculated);
        QCOMPARE(home->mnu_Save->isEnabled(), calculated);

        f->ui.dialogs.clear();
        f->ui.chosenFiles = {std::nullopt};
        QVERIFY(QTest::qWaitForWindowActive(home));
        QTest::keyClick(home, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f->ui.dialogs.size(), size_t(calculated ? 1 : 0));
        QCOMPARE(Contents(folder.filePath("Roberts.vtr")), saved);
    }

    // The test linkage after Roberts': nothing calculated to print or plot.
    void theSynthesisTestLinkageShowsNoResultOfTheLinkageBefore() {
        example(home->mnu_Roberts);
        QVERIFY(visibleStatus().contains("Calculated"));
        test::Later([this] { test::Click(f->ctx.form<frm_Synth3>().cmd_Cancel); });
        f->ui.answers = {MsgAnswer::No};  // Roberts' example is not saved first
        home->mnu_Syntest->trigger();
        QVERIFY(!f->m.Calc_Done);
        QVERIFY(!visibleStatus().contains("Calculated"));
        QVERIFY(!home->cmd_Print->isEnabled());
        QVERIFY(!home->cmd_Plot->isEnabled());
        QVERIFY(!home->cmd_Animate->isEnabled());
    }

    // Grashof's example with Link 2 typed as 5 and Enter: cognate 1 is the
    // edited linkage. A cognate's link beside the crank is L2 * Rpa / L3
    // (similar triangles of the Cayley diagram): 5 * 14.420 / 16 = 4.506.
    void aCommittedLinkIsCognateOneWithCognatesOfItsOwn() {
        example(home->mnu_Grashof, [this] {
            type(input().txt_Linkout[1], "5");
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Return);
            QCOMPARE(f->m.L2, 5.0f);
            QCOMPARE(f->m.Cognate[1][2], 5.0f);
            const float beside = 5.0f * f->m.Rpa / f->m.L3;
            QVERIFY(std::abs(beside - 4.506f) < 0.001f);
            bool found = false;
            for (int row = 2; row <= 3; ++row)
                for (int col = 1; col <= 4; ++col) found |= std::abs(f->m.Cognate[row][col] - beside) < 0.001f;
            QVERIFY(found);

            input().mnu_Cog[1]->trigger();
            QCOMPARE(input().txt_Linkout[1]->text().toDouble(), 5.0);
            QCOMPARE(f->m.L2, 5.0f);
        });
    }

    // Link 2 typed as 7 without Enter, then Escape: the edit is left behind.
    void leaveAnEditBehind() {
        example(home->mnu_Grashof, [this] {
            type(input().txt_Linkout[1], "7");
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Escape);
        });
        QCOMPARE(f->m.L2, 6.0f);
        QVERIFY(!input().isVisible());
    }

    // In Roberts' example a Tab through the box commits nothing.
    void anEditLeftBehindIsNeverCommittedIntoAnExample() {
        leaveAnEditBehind();
        const int design = f->m.Design_No;
        example(home->mnu_Roberts, [this] {
            const float robertsL2 = f->m.L2;
            input().txt_Linkout[1]->setFocus();
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Tab);
            QCOMPARE(f->m.L2, robertsL2);
            QVERIFY(f->m.Calc_Done);
            QVERIFY(input().cmd_Animate->isEnabled());
            QVERIFY(input().cmd_Done->isEnabled());
            QVERIFY(!f->m.Design_Changed);
        });
        QCOMPARE(f->m.Design_No, design);
    }

    // Cognate 2 of Grashof's example calculated from the box the edit was
    // left in: it stays cognate 2 of the example's own table.
    void anEditLeftBehindIsNeverCommittedIntoACognate() {
        leaveAnEditBehind();
        example(home->mnu_Grashof);
        example(home->mnu_Cog[2], [this] {
            input().txt_Linkout[1]->setFocus();
            test::Click(input().cmd_Calc);
        });
        QCOMPARE(f->m.Current_Cognate, 2);
        QVERIFY(visibleStatus().contains("Cognate 2"));
        const float example[] = {18, 6, 16, 12};
        for (int col = 1; col <= 4; ++col) QCOMPARE(f->m.Cognate[1][col], example[col - 1]);
    }

    // The input screen's Cognate 2 then Calculate, and the home screen's
    // Cognate 1: both menus tick the cognate in the model.
    void bothCognateMenusTickTheCurrentCognate() {
        example(home->mnu_Grashof, [this] {
            input().mnu_Cog[2]->trigger();
            test::Click(input().cmd_Calc);
        });
        QCOMPARE(f->m.Current_Cognate, 2);
        QVERIFY(home->mnu_Cog[2]->isChecked() && !home->mnu_Cog[1]->isChecked());

        example(home->mnu_Cog[1]);
        QCOMPARE(f->m.Current_Cognate, 1);
        QVERIFY(input().mnu_Cog[1]->isChecked() && !input().mnu_Cog[2]->isChecked());
    }

    // Grashof's example solved on the dynamics screen, then link 4's torque
    // imported from a file of 37 x 50 lb-in, solved again and saved, then
    // given back: each change of the torque withdraws the solve and
    // balancing built on the torque before, and the untick is unsaved.
    void aTorqueImportOrUntickWithdrawsTheSolveBefore() {
        example(home->mnu_Grashof);
        home->cmd_Dynamics->click();
        auto& dynamics = f->ctx.form<frm_MassProp>();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        test::Click(dynamics.cmd_Solve);
        QVERIFY(visibleStatus().contains("Dynamics"));
        QVERIFY(home->cmd_Balance->isEnabled());

        QFile torque(folder.filePath("fifty.trq"));
        QVERIFY(torque.open(QIODevice::WriteOnly));
        torque.write(QByteArray::number(f->m.N_Steps) + "\r\n" + QByteArray("50\r\n").repeated(f->m.N_Steps + 1));
        torque.close();
        QCOMPARE(f->m.N_Steps, 36);
        f->ui.chosenFiles = {FromQt(torque.fileName())};
        dynamics.chk_Torque->click();
        QVERIFY(f->m.Torque_Imported);
        QVERIFY(!visibleStatus().contains("Dynamics"));
        QVERIFY(visibleStatus().contains("Calculated"));
        QVERIFY(!home->cmd_Balance->isEnabled());
        QVERIFY(!home->mnu_Export_Torque->isEnabled());
        QVERIFY(!dynamics.cmd_Done->isEnabled());

        test::Click(dynamics.cmd_Solve);
        f->ui.chosenFiles = {FromQt(folder.filePath("torque.vtr"))};
        home->mnu_Saveas->trigger();
        QVERIFY(visibleStatus().contains("Saved"));
        dynamics.chk_Torque->click();
        QVERIFY(!f->m.Torque_Imported);
        QVERIFY(!visibleStatus().contains("Saved"));
        QVERIFY(!visibleStatus().contains("Dynamics"));
        QVERIFY(!home->cmd_Balance->isEnabled());
    }

    // Units > mm opens the input screen modeless; after Calculate there and
    // the dynamics solved with the matrix shown, File > New: the screens left
    // open show the default inch linkage with nothing calculated.
    void screensLeftOpenFollowFileNew() {
        home->mnu_pick[5]->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&input()));
        QVERIFY(!input().IsShownModal());
        test::Click(input().cmd_Calc);
        QVERIFY(f->m.Calc_Done);
        QVERIFY(input().cmd_Animate->isEnabled());

        home->cmd_Dynamics->click();
        auto& dynamics = f->ctx.form<frm_MassProp>();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        test::Click(dynamics.cmd_Solve);
        QVERIFY(f->m.Dynamics_Done);
        auto& matrix = f->ctx.form<frm_Matrix>();
        QVERIFY(!matrix.lbl_B[1]->text().isEmpty());
        const QString metricMass = dynamics.txt_Mass[2]->text();

        f->ui.answers = {MsgAnswer::No, MsgAnswer::Ok};
        home->mnu_New->trigger();
        QCOMPARE(f->m.Units, 1);
        QVERIFY(input().isVisible());
        QVERIFY(std::abs(f->m.L1 - 2.667f) < 1e-4f);
        QCOMPARE(input().txt_Linkout[0]->text(), QString("2.667"));
        QCOMPARE(input().lbl_Units[0]->text(), QString("in"));
        QVERIFY(!input().cmd_Animate->isEnabled());
        QVERIFY(!input().cmd_Step->isEnabled());
        QVERIFY(!input().cmd_Done->isEnabled());

        QVERIFY(dynamics.isVisible());
        QVERIFY(dynamics.txt_Mass[2]->text() != metricMass);
        QVERIFY(!dynamics.cmd_Done->isEnabled());
        QVERIFY(!dynamics.cmd_Matrix->isEnabled());
        QVERIFY(matrix.lbl_B[1]->text().isEmpty());
        QVERIFY(matrix.lbl_A[1][1]->text().isEmpty());
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ModelLifeCycleTest)
#include "model_life_cycle_test.moc"
