// A user's model through the commands that put another linkage in its place:
// Ctrl+S never writes the other linkage over the file saved before, no screen
// shows results of the linkage before, an edit left behind is never
// committed into another linkage, both Cognates menus tick the current
// cognate, and screens left open show the model as it now is. Every command
// that writes new results leaves no number of the results it replaced on a
// screen left open.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>

#include "dynamics/ui/frm_balance.h"
#include "dynamics/ui/frm_massprop.h"
#include "dynamics/ui/frm_matrix.h"
#include "output/ui/frm_fft.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/chart_area.h"
#include "platform/picture_area.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/ui/frm_synth3.h"
#include "user_actions.h"

namespace vantrel {

namespace {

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

    frm_MassProp& dynamics() { return f->ctx.form<frm_MassProp>(); }
    frm_PrintData& table() { return f->ctx.form<frm_PrintData>(); }

    // Home, Dynamics: the modeless dynamics screen in front.
    void openDynamics() {
        home->cmd_Dynamics->click();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics()));
    }

    // Home, Balance, `work` on the modal balancing screen, then Next.
    void onBalanceScreen(std::function<void(frm_Balance&)> work) {
        auto& balance = f->ctx.form<frm_Balance>();
        test::Later([&balance, work] {
            if (!QTest::qWaitForWindowActive(&balance)) QTest::qFail("no balancing screen", __FILE__, __LINE__);
            else work(balance);
            if (balance.cmd_Done->isEnabled()) test::Click(balance.cmd_Done);
            if (balance.isVisible()) balance.Hide();
        });
        test::Click(home->cmd_Balance);
    }

    // Home, FFT > Calculate FFT, `function` picked (and so transformed), then Next.
    void transform(const QString& function) {
        auto& fourier = f->ctx.form<frm_FFT>();
        test::Later([&fourier, function] {
            if (!QTest::qWaitForWindowActive(&fourier)) QTest::qFail("no Fourier screen", __FILE__, __LINE__);
            else test::Pick(fourier, "cmb_Var1", function);
            if (fourier.cmd_Done->isEnabled()) test::Click(fourier.cmd_Done);
            if (fourier.isVisible()) fourier.Hide();
        });
        home->mnu_CalcFFT->trigger();
    }

    // Home, Print, `preset`, Next: the table on the output screen, left open.
    void printTable(const QString& preset) {
        auto& select = f->ctx.form<frm_PrintSelect>();
        test::Later([&select, preset] {
            test::Pick(select, "cmb_Preset", preset);
            test::Click(select, "cmd_Done");
        });
        test::Click(home->cmd_Print);
    }

    // The cells of the open table, row by row.
    QStringList tableCells() {
        QStringList cells;
        const QTableWidget* grid = table().grd_Data;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) cells << (grid->item(r, c) ? grid->item(r, c)->text() : "");
        return cells;
    }

    // The matrix screen's C-vector, the right-hand side of the first position's equations.
    QStringList matrixColumn() {
        QStringList texts;
        for (int k = 1; k <= 9; ++k) texts << f->ctx.form<frm_Matrix>().lbl_B[k]->text();
        return texts;
    }

    // The commands that write results, and what the matrix screen then shows.
    enum Command { Calculate, Solve, FailedSolve, Balance, CounterweightEdit, Transform };
    enum Matrix { NewSolution, Cleared, Kept };

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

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

    // Grashof's example with every result there is, each screen that shows
    // results left open: the dynamics solved with the matrix shown, balanced,
    // the spectrum of Omega3 taken, and a table of the row's preset. Then a
    // command that writes results. The table keeps no number of the results
    // the command replaced (the old forces after a new Solve, the old
    // balanced shaking force after a counterweight edit), and keeps a table
    // of results it did not replace. The matrix shows the equations of the
    // new Solve's first position, even of one that failed further on; it
    // clears when the run goes, and stays while its solution stands.
    void everyCommandThatWritesResultsReachesTheScreensLeftOpen_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("tableCleared");
        QTest::addColumn<int>("matrix");
        const QString run = "Theta magnitudes for all links";
        const QString forces = "Force of Link 1 on 2  -  X, Y, Mag, Ang Coordinates";
        const QString balanced = "Shaking Force - Balanced   -  X, Y, Mag, Ang Coordinates";
        const QString spectrum = "Current FFT - Real, Imag, Mag, Phase";
        QTest::newRow("Calculate, a table of the run") << int(Calculate) << run << true << int(Cleared);
        QTest::newRow("Solve, a table of forces") << int(Solve) << forces << true << int(NewSolution);
        QTest::newRow("Solve, a table of the run") << int(Solve) << run << false << int(NewSolution);
        QTest::newRow("failed Solve, a table of forces") << int(FailedSolve) << forces << true << int(NewSolution);
        QTest::newRow("Balance, a table of the balanced force") << int(Balance) << balanced << true << int(Kept);
        QTest::newRow("Balance, a table of forces") << int(Balance) << forces << false << int(Kept);
        QTest::newRow("counterweight edit, a table of the balanced force")
            << int(CounterweightEdit) << balanced << true << int(Kept);
        QTest::newRow("FFT, a table of the spectrum") << int(Transform) << spectrum << true << int(Kept);
        QTest::newRow("FFT, a table of the balanced force") << int(Transform) << balanced << false << int(Kept);
    }
    void everyCommandThatWritesResultsReachesTheScreensLeftOpen() {
        QFETCH(int, command);
        QFETCH(QString, preset);
        QFETCH(bool, tableCleared);
        QFETCH(int, matrix);
        example(home->mnu_Grashof);
        openDynamics();
        test::Click(dynamics().cmd_Solve);
        // Each window left open is on the screen before the user goes on: a
        // window manager that focuses a window it maps does so by then.
        test::Click(dynamics().cmd_Matrix);
        QVERIFY(QTest::qWaitForWindowExposed(&f->ctx.form<frm_Matrix>()));
        onBalanceScreen([](frm_Balance& balance) { test::Click(balance.cmd_Calc); });
        transform("Omega3");
        QVERIFY(f->m.Dynamics_Done && f->m.Balance_Done && f->m.FFT_Done);
        printTable(preset);
        QVERIFY(QTest::qWaitForWindowExposed(&table()));
        const QStringList cellsBefore = tableCells();
        QVERIFY(cellsBefore.size() > 20);
        const QStringList matrixBefore = matrixColumn();
        QVERIFY(!matrixBefore.join("").isEmpty());

        switch (command) {
        case Calculate:
            whileInputShown([this] { test::Click(input().cmd_Calc); });
            test::Click(home->cmd_Input);
            QVERIFY(f->m.Calc_Done);
            break;
        case Solve:
            openDynamics();
            type(dynamics().txt_Mass[2], "0.3");
            test::Click(dynamics().cmd_Solve);
            QVERIFY(f->m.Dynamics_Done);
            break;
        case FailedSolve:
            openDynamics();
            type(dynamics().txt_Mass[3], "3e38");
            test::Click(dynamics().cmd_Solve);
            QVERIFY(!f->m.Dynamics_Done);
            QVERIFY(!dynamics().cmd_Done->isEnabled());
            break;
        case Balance:
            onBalanceScreen([](frm_Balance& balance) {
                test::Click(balance.cmd_Calc);
                QVERIFY(balance.pct_Pict1->isVisible() && balance.grf_Plot[0]->isVisible());
            });
            QVERIFY(f->m.Balance_Done);
            break;
        case CounterweightEdit:
            onBalanceScreen([](frm_Balance& balance) {
                type(balance.txt_MRproduct[2], "0.05");
                QTest::keyClick(balance.txt_MRproduct[2], Qt::Key_Tab);
                QVERIFY(balance.pct_Pict1->isVisible() && balance.grf_Plot[0]->isVisible());
            });
            QVERIFY(f->m.Balance_Done);
            QVERIFY(visibleStatus().contains("Balanced"));
            break;
        case Transform:
            transform("Omega4");
            QVERIFY(f->m.FFT_Done);
            break;
        }

        QVERIFY(table().isVisible());
        if (tableCleared) QCOMPARE(table().grd_Data->rowCount(), 0);
        else QCOMPARE(tableCells(), cellsBefore);
        const QStringList matrixAfter = matrixColumn();
        switch (matrix) {
        case NewSolution:
            QVERIFY(!matrixAfter.join("").isEmpty());
            QVERIFY(matrixAfter != matrixBefore);
            break;
        case Cleared: QVERIFY(matrixAfter.join("").isEmpty()); break;
        case Kept: QCOMPARE(matrixAfter, matrixBefore); break;
        }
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
