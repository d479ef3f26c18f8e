// The dynamics and matrix screens driven from the home screen as a user
// drives them: typed values reaching the model, the result buttons following
// the results, a singular run, the torque import and a run that was discarded.
#include <QCheckBox>
#include <QFile>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "app/program.h"
#include "base/angle_constants.h"
#include "dynamics/balancing.h"
#include "dynamics/ui/frm_massprop.h"
#include "dynamics/ui/frm_matrix.h"
#include "files/torque_files.h"
#include "files/model_file.h"
#include "kinematics/drives.h"
#include "model/initialize.h"
#include "model/units.h"
#include "platform/file_filter.h"
#include "platform/qt_text.h"
#include "platform/system_paths.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/home_screen.h"

namespace vantrel {

class DynamicsScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;

    // The default crank-rocker in a unit system, calculated over a crank turn.
    void calculate(int units) {
        Initialize(f->m, f->hooks, f->ui);
        if (units != UnitSystem::InLbS) Change_Unit_System(f->m, units, f->ui);
        QVERIFY(f->CalculateCrankRun());
        f->ui.messages.clear();
    }

    // Home -> Dynamics.
    frm_MassProp& open() {
        home->Form_Activate();
        test::Click(home->cmd_Dynamics);
        auto& s = f->ctx.form<frm_MassProp>();
        if (!s.isVisible()) QTest::qFail("the dynamics screen is not shown", __FILE__, __LINE__);
        return s;
    }

    // Back on the screen: an activation.
    static void reshow(frm_MassProp& s) {
        s.Hide();
        s.Show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
    }

    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    static bool resultsEnabled(const frm_MassProp& s) {
        return s.cmd_Done->isEnabled() && s.cmd_Matrix->isEnabled() && s.cmd_Print->isEnabled() &&
               s.cmd_Copy->isEnabled();
    }
    static bool resultsDisabled(const frm_MassProp& s) {
        return !s.cmd_Done->isEnabled() && !s.cmd_Matrix->isEnabled() && !s.cmd_Print->isEnabled() &&
               !s.cmd_Copy->isEnabled();
    }

    // The number a matrix label shows.
    static double shown(const QLabel* label) { return label->text().toDouble(); }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
    }
    void cleanup() { f.reset(); }

    void homeOffersDynamicsOnceCalculated() {
        home->Form_Activate();
        QVERIFY(!home->cmd_Dynamics->isEnabled());
        calculate(UnitSystem::InLbS);
        auto& s = open();
        QVERIFY(resultsDisabled(s));
        QVERIFY(s.cmd_Solve->isEnabled());
        QCOMPARE(s.lbl_MassUnit->text(), ToQt(f->m.Unit_Label[14]));
    }

    // Typed in the cm system: lengths reach the model in metres, angles to
    // the centres of gravity in radians.
    void typedValuesReachTheModel_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("mass") << "txt_Mass" << 3 << "1,234.5" << 1234.5;
        QTest::newRow("inertia") << "txt_Inertia" << 2 << "0.25" << 0.25;
        QTest::newRow("cg distance") << "txt_DistCG" << 2 << "5" << 0.05;
        QTest::newRow("cg angle") << "txt_AngCG" << 4 << "90" << 1.5707963;
        QTest::newRow("force") << "txt_MagForce" << 3 << "40" << 40.0;
        QTest::newRow("force point") << "txt_DistP" << 4 << "120" << 1.2;
        QTest::newRow("torque") << "txt_Torque" << 3 << "" << 0.0;
    }
    void typedValuesReachTheModel() {
        QFETCH(QString, box);
        QFETCH(int, link);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        calculate(UnitSystem::CmKgS);
        auto& s = open();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        test::Click(s.cmd_Solve);
        QVERIFY(resultsEnabled(s));

        type(s.findChild<QLineEdit*>(QString("%1(%2)").arg(box).arg(link)), typed);
        QVERIFY(resultsDisabled(s));
        test::Click(s.cmd_Solve);
        QVERIFY(f->m.Dynamics_Done);
        QVERIFY(resultsEnabled(s));

        const Model& m = f->m;
        const std::map<QString, double> model = {
            {"txt_Mass", m.Mass[link]},          {"txt_Inertia", m.Inertia[link]},
            {"txt_DistCG", m.CG[link][0]},       {"txt_AngCG", m.CG[link][1]},
            {"txt_MagForce", m.Force_Mag[link]}, {"txt_DistP", link == 3 ? m.Force_Dist3 : m.Force_Dist4},
            {"txt_Torque", m.Ext_Torque[link]}};
        QVERIFY(std::abs(model.at(box) - stored) < 1e-6 * (1 + std::abs(stored)));
    }

    void aSolveWithoutEditsKeepsTheModel() {
        calculate(UnitSystem::MKgS);
        f->m.Ext_Torque[3] = 1500;
        f->m.Force_Dist3 = 1.2f;
        f->m.Force_Mag[3] = 10;
        auto& s = open();
        test::Click(s.cmd_Solve);
        QCOMPARE(f->m.Ext_Torque[3], 1500.0f);
        QCOMPARE(f->m.Force_Dist3, 1.2f);
        QVERIFY(f->m.Dynamics_Done);
    }

    // A run with a singular position: the messages, no results, and none
    // after the matrix screen and back either.
    void aSingularRunGivesNoResults() {
        calculate(UnitSystem::InLbS);
        auto& s = open();
        f->m.Theta[9][0] = f->m.Theta[9][1] = f->m.Theta[9][2] = 0;
        for (int k = 2; k <= 4; ++k) type(s.txt_AngCG[k], "0");
        f->ui.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
        test::Click(s.cmd_Solve);
        QCOMPARE(f->ui.lastText(), std::string("Error in Computing Simultaneous Equations at step    9"));
        QVERIFY(!f->m.Dynamics_Done);
        QVERIFY(resultsDisabled(s));
        reshow(s);
        QVERIFY(resultsDisabled(s));
    }

    void nextAfterShowMatrixFollowsTheResults() {
        calculate(UnitSystem::InLbS);
        auto& s = open();
        test::Click(s.cmd_Solve);
        test::Click(s.cmd_Matrix);
        auto& matrix = f->ctx.form<frm_Matrix>();
        QVERIFY(matrix.isVisible());
        test::Click(matrix.cmd_Back);
        reshow(s);
        QVERIFY(resultsEnabled(s));
        // Another calculation meanwhile: the old results are gone.
        f->CalculateCrankRun();
        reshow(s);
        QVERIFY(!f->m.Dynamics_Done);
        QVERIFY(!s.cmd_Done->isEnabled());
        test::Click(s.cmd_Solve);
        f->m.Reload_Lists = false;
        test::Click(s.cmd_Done);
        QVERIFY(f->m.Reload_Lists);
        QVERIFY(!s.isVisible());
    }

    // A return to the screen withdraws the results, except from the matrix
    // screen; a box the user typed into and solved shows the model's value
    // again (two decimals for an angle), and that refill is no edit.
    void aReturnOffersTheResultsOnlyFromTheMatrix_data() {
        QTest::addColumn<bool>("viaMatrix");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("offered");
        QTest::newRow("from elsewhere") << false << "" << "" << false;
        QTest::newRow("from the matrix") << true << "" << "" << true;
        QTest::newRow("from the matrix, a solved box") << true << "90" << "90.00" << true;
        QTest::newRow("from elsewhere, a solved box") << false << "45.5" << "45.50" << false;
    }
    void aReturnOffersTheResultsOnlyFromTheMatrix() {
        QFETCH(bool, viaMatrix);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, offered);
        calculate(UnitSystem::InLbS);
        auto& s = open();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        if (!typed.isEmpty()) type(s.txt_AngCG[3], typed);
        test::Click(s.cmd_Solve);
        QVERIFY(resultsEnabled(s));
        if (viaMatrix) {
            test::Click(s.cmd_Matrix);
            auto& matrix = f->ctx.form<frm_Matrix>();
            QVERIFY(QTest::qWaitForWindowActive(&matrix));
            test::Click(matrix.cmd_Back);
            // Back in front of the user: one activation.
            s.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&s));
            QCoreApplication::processEvents();
        } else {
            reshow(s);
        }
        if (!typed.isEmpty()) QCOMPARE(s.txt_AngCG[3]->text(), shown);
        QVERIFY(offered ? resultsEnabled(s) : resultsDisabled(s));
        QVERIFY(s.cmd_Solve->isEnabled());
    }

    // Link 2's mass typed as 0.5 and not solved yet: a look at the home
    // screen and back keeps it, so does closing the screen and opening it
    // again, and Solve then takes it.
    void typedTextOutlivesALookElsewhere() {
        calculate(UnitSystem::InLbS);
        auto& s = open();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        type(s.txt_Mass[2], "0.5");
        QVERIFY(test::LookElsewhereAndBack(*home, s));
        QCOMPARE(s.txt_Mass[2]->text(), QString("0.5"));

        // The close box commits it as Back would.
        s.close();
        QVERIFY(!s.isVisible());
        QCOMPARE(f->m.Mass[2], 0.5f);
        auto& again = open();
        QCOMPARE(again.txt_Mass[2]->text().toFloat(), 0.5f);
        test::Click(again.cmd_Solve);
        QVERIFY(f->m.Dynamics_Done);
        QCOMPARE(f->m.Mass[2], 0.5f);
    }

    // A box commits on Tab or Enter: its value alone reaches the model, which
    // is now work to save; the others keep their exact values behind the
    // rounded texts. Save then writes what the screen shows.
    void aCommittedBoxIsWhatSaveWrites() {
        calculate(UnitSystem::InLbS);
        auto& s = open();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        test::Click(s.cmd_Solve);
        QVERIFY(f->m.Dynamics_Done);
        // A value finer than its box shows, as a file may hold.
        f->m.Inertia[3] = 0.00345678f;
        QTemporaryDir folder;
        f->ui.chosenFiles = {FromQt(folder.filePath("h2.vtr"))};
        home->mnu_Saveas->trigger();
        QVERIFY(f->m.Saved);
        QVERIFY(QTest::qWaitForWindowActive(&s));

        type(s.txt_Mass[2], "7.5");
        QTest::keyClick(s.txt_Mass[2], Qt::Key_Tab);
        QCOMPARE(f->m.Mass[2], 7.5f);
        QCOMPARE(f->m.Inertia[3], 0.00345678f);
        QVERIFY(!f->m.Dynamics_Done);
        QVERIFY(!f->m.Saved);

        type(s.txt_DistCG[3], "2");
        QTest::keyClick(s.txt_DistCG[3], Qt::Key_Return);
        QCOMPARE(f->m.CG[3][0], 2.0f);

        f->ui.chosenFiles = {FromQt(folder.filePath("h2.vtr"))};
        test::Click(s.cmd_Cancel);
        home->mnu_Save->trigger();
        auto file = std::make_unique<Model>(f->m);
        Hooks none;
        test::ScriptedUi quiet;
        QVERIFY(Readfile(*file, FromQt(folder.filePath("h2.vtr")), quiet, none).read);
        QCOMPARE(file->Mass[2], 7.5f);
        QCOMPARE(file->CG[3][0], 2.0f);
        QCOMPARE(file->Inertia[3], 0.00345678f);
    }

    // File > New after the mass was typed: the default link 2 of 0.003 is
    // shown at once on a screen left open, and on opening again one closed
    // (once the new model is calculated). What is typed then stays.
    void aNewModelTakesTheTypedTextAway_data() {
        QTest::addColumn<bool>("leftOpen");
        QTest::newRow("left open") << true;
        QTest::newRow("closed") << false;
    }
    void aNewModelTakesTheTypedTextAway() {
        QFETCH(bool, leftOpen);
        calculate(UnitSystem::InLbS);
        auto& s = open();
        type(s.txt_Mass[2], "0.5");
        if (!leftOpen) s.close();
        f->ui.answers = {MsgAnswer::No, MsgAnswer::Ok};
        home->mnu_New->trigger();
        frm_MassProp* shown = &s;
        if (!leftOpen) {
            QVERIFY(f->CalculateCrankRun());
            shown = &open();
        }
        QCOMPARE(shown->txt_Mass[2]->text(), QString("0.0030"));
        type(shown->txt_Mass[2], "0.7");
        QVERIFY(test::LookElsewhereAndBack(*home, *shown));
        QCOMPARE(shown->txt_Mass[2]->text(), QString("0.7"));
    }

    // The friction box is read as one whole number: a text that is not one
    // is refused with a message naming the box as the click on Solve takes
    // the focus from it; the click does nothing more, nothing is stored and
    // the results stand. The link-2 box is out of use, showing 0.
    void aFrictionTextThatIsNoNumberIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString none = "The box \"Friction Force on Link 3\" holds no number.\rPlease type a number there.";
        QTest::newRow("letters") << "abc" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("a leading number")
            << "2x" << "The box \"Friction Force on Link 3\" holds more than a number.\rPlease type only a number there.";
    }
    void aFrictionTextThatIsNoNumberIsRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        calculate(UnitSystem::InLbS);
        f->m.Friction3 = 0.5f;
        auto& s = open();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QVERIFY(!s.txt_Frict[2]->isEnabled());
        QCOMPARE(s.txt_Frict[2]->text(), QString("0"));
        test::Click(s.cmd_Solve);
        const float torque = f->m.Torque[5][0];
        const bool saved = f->m.Saved;
        type(s.txt_Frict[3], typed);
        f->ui.messages.clear();
        QTest::mouseClick(s.cmd_Solve, Qt::LeftButton);
        QCOMPARE(f->ui.messages.size(), std::size_t(1));
        QCOMPARE(f->ui.lastText(), FromQt(message));
        // The box shows the model's friction again, and the user is in it.
        QCOMPARE(s.txt_Frict[3]->text().toFloat(), 0.5f);
        QVERIFY(s.txt_Frict[3]->hasFocus());
        QCOMPARE(f->m.Friction3, 0.5f);
        QVERIFY(f->m.Dynamics_Done);
        QCOMPARE(f->m.Torque[5][0], torque);
        QCOMPARE(f->m.Saved, saved);
        // Solve then goes on with it.
        test::Click(s.cmd_Solve);
        QCOMPARE(f->ui.messages.size(), std::size_t(1));
        QCOMPARE(f->m.Torque[5][0], torque);
        // A number with blanks around it is one.
        type(s.txt_Frict[3], " 1.5 ");
        QTest::keyClick(s.txt_Frict[3], Qt::Key_Return);
        QCOMPARE(f->m.Friction3, 1.5f);
    }

    // A tick that imports nothing gives the user's link-4 torque back: the
    // box shows it and takes input, and the next Solve keeps it.
    void aRefusedTorqueImportKeepsTheUsersTorque_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("wrong length") << "72";
        QTest::newRow("truncated") << "short";
        QTest::newRow("missing") << "gone";
        QTest::newRow("cancel") << "";
    }
    void aRefusedTorqueImportKeepsTheUsersTorque() {
        QFETCH(QString, file);
        calculate(UnitSystem::InLbS);
        auto& s = open();
        type(s.txt_Torque[4], "-0.2");
        test::Click(s.cmd_Solve);
        QCOMPARE(f->m.Ext_Torque[4], -0.2f);

        QTemporaryDir dir;
        const QString path = dir.filePath(file + ".trq");
        QString text = file == "72" ? "72\r\n" : QString("%1\r\n").arg(f->m.N_Steps);
        for (int i = 0; i <= (file == "72" ? 72 : 3); ++i) text += "1.5\r\n";
        if (file != "gone" && !file.isEmpty()) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toLatin1());
        }
        if (file.isEmpty()) f->ui.chosenFiles = {std::nullopt};
        else f->ui.chosenFiles = {FromQt(path)};
        test::Click(s.chk_Torque);
        QVERIFY(!s.chk_Torque->isChecked());
        QVERIFY(!f->m.Torque_Imported);
        QCOMPARE(s.txt_Torque[4]->text(), QString("-0.2"));
        QVERIFY(s.txt_Torque[4]->isEnabled());
        QVERIFY(s.cmd_Solve->isEnabled());
        test::Click(s.cmd_Solve);
        QCOMPARE(f->m.Ext_Torque[4], -0.2f);
        QVERIFY(f->m.Dynamics_Done);
        // So does the next activation.
        reshow(s);
        QVERIFY(!s.chk_Torque->isChecked());
        QVERIFY(s.txt_Torque[4]->isEnabled());
    }

    // The torque file is asked for among torque files, in the folder where
    // File > Open asks for a model: at first the save folder in the documents.
    void theTorqueDialogOffersTorqueFilesWhereModelsAre() {
        calculate(UnitSystem::InLbS);
        f->m.File_Path = SaveFolderIn("/home/user/Documents", f->m.File_Tag);
        f->m.Saved = true;
        f->ui.chosenFiles = {std::nullopt};
        home->mnu_Open->trigger();
        QCOMPARE(int(f->ui.dialogs.size()), 1);
        const std::string modelFolder = f->ui.dialogs.back().initialDir;
        QVERIFY(!modelFolder.empty());

        auto& s = open();
        f->ui.chosenFiles = {std::nullopt};
        test::Click(s.chk_Torque);
        QCOMPARE(int(f->ui.dialogs.size()), 2);
        const FileDialogRequest& torque = f->ui.dialogs.back();
        QCOMPARE(torque.title, std::string("Open a Torque Data file"));
        QCOMPARE(ToQtFilters(torque.filter).value(torque.filterIndex - 1), QString("Torque Import (*.trq)"));
        QCOMPARE(torque.initialDir, modelFolder);
    }

    // A model read from a file imports a torque like any other.
    void aTickImportsTheTorqueForAModelFromAFile() {
        calculate(UnitSystem::InLbS);
        auto& s = open();
        test::Click(s.cmd_Solve);
        QTemporaryDir dir;
        const std::string path = FromQt(dir.filePath("drive.trq"));
        QVERIFY(Export_Torque_Data(f->m, path, f->ui));
        const Model solved = f->m;
        f->m.From_DiskFile = true;
        f->ui.chosenFiles = {path};
        f->ui.messages.clear();
        test::Click(s.chk_Torque);
        QVERIFY(f->m.Torque_Imported);
        QVERIFY(s.cmd_Solve->isEnabled());
        QVERIFY(!s.txt_Torque[4]->isEnabled());
        for (int i = 0; i <= f->m.N_Steps; ++i)
            QVERIFY(std::abs(f->m.Torque_Data[i] - solved.Torque[i][0]) <= 1e-3f * (1 + std::abs(solved.Torque[i][0])));
        // Activation writes the tick from the model without asking again.
        f->ui.chosenFiles.clear();
        reshow(s);
        QVERIFY(s.chk_Torque->isChecked());
        test::Click(s.chk_Torque);
        QVERIFY(!f->m.Torque_Imported);
        QVERIFY(s.txt_Torque[4]->isEnabled());
    }

    void solveIsRefusedAfterFileNew() {
        calculate(UnitSystem::InLbS);
        auto& s = open();
        test::Click(s.cmd_Solve);
        QVERIFY(resultsEnabled(s));
        f->ui.answers = {MsgAnswer::No};
        home->mnu_New->trigger();
        QVERIFY(!f->m.Calc_Done);
        QVERIFY(resultsDisabled(s));
        f->ui.messages.clear();
        test::Click(s.cmd_Solve);
        QCOMPARE(f->ui.lastText(), std::string("You must calculate the linkage before solving its dynamics."));
        QVERIFY(!f->m.Dynamics_Done);
    }

    // The first position's system against the motion of that position: the
    // crank's x balance F12x + F32x = Mass(2) aG2x, colours by value.
    void theMatrixShowsTheFirstPosition() {
        calculate(UnitSystem::CmKgS);
        f->m.Mass[2] = 2;
        f->m.CG[2][0] = 0.02f;
        auto& s = open();
        test::Click(s.cmd_Solve);
        auto& matrix = f->ctx.form<frm_Matrix>();
        const Model& m = f->m;
        // Centre of gravity of the crank at constant speed: centripetal only.
        const double theta2 = m.Theta[0][0] * Deg2Rad, omega2 = m.Omega[0][0];
        const double aG2x = -m.CG[2][0] * omega2 * omega2 * std::cos(theta2 + m.CG[2][1]);
        const double decimals = std::pow(10.0, -(m.Len_Decimals + 2));

        QVERIFY(std::abs(shown(matrix.lbl_B[1]) - m.Mass[2] * aG2x) <= decimals);
        QCOMPARE(shown(matrix.lbl_A[1][1]), 1.0);
        QVERIFY(matrix.lbl_A[1][1]->styleSheet().contains("rgb(255, 0, 0)"));
        QCOMPARE(shown(matrix.lbl_A[1][9]), 0.0);
        QVERIFY(matrix.lbl_A[1][9]->styleSheet().contains("rgb(128, 128, 128)"));
        // Metres with the decimals of metres: a 3 mm arm is not 0.00.
        QCOMPARE(matrix.lbl_A[1][1]->text(), QString("1.00000"));
        // A balancing pass solves the counterweights alone and leaves the screen as it was.
        const QString c1 = matrix.lbl_B[1]->text();
        f->m.Calc_Type = 3;
        QVERIFY(Berkof_Setup(f->m, f->ui) && Default_Counterweights(f->m, f->ui));
        QVERIFY(Berkof_Calc(f->m, f->ui, f->hooks, f->m.Bal_Mass, f->m.Bal_Radius));
        QCOMPARE(matrix.lbl_B[1]->text(), c1);
    }

    void printAndCopy() {
        calculate(UnitSystem::InLbS);
        auto& s = open();
        test::Click(s.cmd_Solve);
        QVERIFY(f->PrintedPdfSize(s.cmd_Print) > 0);
        QGuiApplication::clipboard()->clear();
        test::Click(s.cmd_Copy);
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());

        test::Click(s.cmd_Matrix);
        auto& matrix = f->ctx.form<frm_Matrix>();
        QVERIFY(f->PrintedPdfSize(matrix.cmd_Print) > 0);
        QGuiApplication::clipboard()->clear();
        test::Click(matrix.cmd_Copy);
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::DynamicsScreenTest)
#include "frm_massprop_test.moc"
