// The home screen's File and model menus in the program: the real menu items
// through the dialogs' seam, the input screen they open, and the ticks and
// status they leave.
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <ranges>

#include "platform/form_timer.h"
#include "platform/picture_area.h"
#include "platform/qt_text.h"
#include "app/program.h"
#include "files/model_file.h"
#include "kinematics/model_change.h"
#include "model/initialize.h"
#include "model/units.h"
#include "screens/commands/cognate_commands.h"
#include "screens/commands/model_commands.h"
#include "screens/quit.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/ui/frm_synth2a.h"

namespace vantrel {

class HomeMenusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;
    QTemporaryDir folder;

    std::string path(const char* name) const { return FromQt(folder.filePath(name)); }
    frm_Inputnew& input() { return f->ctx.form<frm_Inputnew>(); }

    // The input screen a command opens modally: `check` runs while it is
    // shown, then Back leaves it.
    void whileInputShown(std::function<void()> check = [] {}) {
        test::Later([this, check] {
            QVERIFY(input().isVisible() && input().IsShownModal());
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            check();
            test::Click(input().cmd_Cancel);
        });
    }

    // Something besides the background is drawn in the picture.
    static bool drawn(PictureArea& picture) {
        const QImage& image = picture.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != picture.BackColor().rgb()) return true;
        return false;
    }

    QStringList visibleStatus() { return test::VisibleStatus(*home); }

    // Calculates the model on the input screen and comes back.
    void calculateOnInput() {
        whileInputShown([this] { test::Click(input().cmd_Calc); });
        home->cmd_Input_Click();
        QVERIFY(f->m.Calc_Done);
        QVERIFY(home->mnu_Saveas->isEnabled());
    }

    // The user's change to a saved model, one that withdraws its results.
    void changeTheSavedModel(const QString& change) {
        Model& m = f->m;
        if (change == "edit") {
            m.L2 = 0.4f;
            Edited_Linkage(m, f->ui, f->hooks);
        } else if (change == "units") {
            Choose_Unit_System(m, f->ui, f->hooks, UnitSystem::MKgS);
            input().Hide();
        } else {
            Switch_To_Cognate(m, f->ui, f->hooks, 2);
        }
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    void newWithUnsavedResultsAsksFirst() {
        calculateOnInput();
        f->ui.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
        f->ui.chosenFiles = {path("before_new.vtr")};
        home->mnu_New->trigger();
        QCOMPARE(f->ui.messages[0].text,
                 std::string("The current data has not been saved.  Do you want to save it before resetting?"));
        QVERIFY(QFile::exists(folder.filePath("before_new.vtr")));
        QCOMPARE(f->ui.lastText(), std::string("Please confirm your order to reset all variables to their default values"));
        QVERIFY(!f->m.Calc_Done);
        QVERIFY(!home->mnu_Save->isEnabled());
        QVERIFY(visibleStatus().isEmpty());
    }

    // A saved model changed by the user, no run after it: Save is on offer,
    // and Quit offers the work for saving before it asks; the file then holds
    // the change, uncalculated.
    void quitOffersTheUsersWork_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("link edited") << "edit";
        QTest::newRow("units converted") << "units";
        QTest::newRow("cognate chosen") << "cognate";
    }
    void quitOffersTheUsersWork() {
        QFETCH(QString, change);
        calculateOnInput();
        f->ui.chosenFiles = {path("saved.vtr")};
        home->mnu_Saveas->trigger();
        QVERIFY(f->m.Saved);
        Model& m = f->m;
        changeTheSavedModel(change);
        QVERIFY(!m.Calc_Done);
        QVERIFY(home->mnu_Save->isEnabled() && home->mnu_Saveas->isEnabled());
        const float l2 = m.L2;
        const int units = m.Units;

        f->ui.dialogs.clear();
        f->ui.chosenFiles = {path("work.vtr")};
        test::Later([this] { test::Click(f->ctx.form<frm_Quit>().findChild<QPushButton*>("cmd_NoQuit")); });
        home->mnu_Quit->trigger();
        QCOMPARE(int(f->ui.dialogs.size()), 1);
        QCOMPARE(f->ui.dialogs[0].title, std::string("Save the Model"));
        auto file = std::make_unique<Model>(m);
        Hooks none;
        test::ScriptedUi quiet;
        QVERIFY(Readfile(*file, path("work.vtr"), quiet, none).read);
        QCOMPARE(file->L2, l2);
        QCOMPARE(file->Units, units);

        // Saved, it has nothing more to offer.
        f->ui.dialogs.clear();
        test::Later([this] { test::Click(f->ctx.form<frm_Quit>().findChild<QPushButton*>("cmd_NoQuit")); });
        home->mnu_Quit->trigger();
        QVERIFY(f->ui.dialogs.empty());
    }

    // Saved from the File menu, the work no longer offers Save, though the
    // home screen stays active all along.
    void savingTheWorkGreysSave_data() { quitOffersTheUsersWork_data(); }
    void savingTheWorkGreysSave() {
        QFETCH(QString, change);
        calculateOnInput();
        f->ui.chosenFiles = {path("saved.vtr")};
        home->mnu_Saveas->trigger();
        changeTheSavedModel(change);
        QVERIFY(home->mnu_Save->isEnabled());
        f->ui.chosenFiles = {path("work.vtr")};
        home->mnu_Save->trigger();
        QVERIFY(f->m.Saved);
        QVERIFY(!home->mnu_Save->isEnabled() && !home->mnu_Saveas->isEnabled());
    }

    void saveAsOpenAndSave() {
        calculateOnInput();
        f->ui.chosenFiles = {path("four_bar.vtr")};
        home->mnu_Save->trigger();
        QVERIFY(f->m.Saved);
        QVERIFY(visibleStatus().contains("Saved"));
        QCOMPARE(f->m.Model_Name, std::string("four_bar"));

        f->m.L2 = 1.3f;
        f->ui.chosenFiles = {path("four_bar.vtr")};
        whileInputShown([this] { QCOMPARE(input().txt_Linkout[1]->text(), QString("1.115")); });
        home->mnu_Open->trigger();
        QCOMPARE(f->m.L2, 1.115f);
        QVERIFY(!f->m.Saved);
        QVERIFY(f->ui.lastText().ends_with("four_bar.vtr successfully read."));
    }

    void aFailedSaveLeavesTheModelUnsaved() {
        calculateOnInput();
        f->ui.chosenFiles = {path("missing folder/model.vtr")};
        home->mnu_Saveas->trigger();
        QVERIFY(!f->m.Saved);
        QVERIFY(!visibleStatus().contains("Saved"));
        QCOMPARE(f->m.Model_Name, std::string("Model_1"));
    }

    void exportsWriteButDoNotSave() {
        calculateOnInput();
        f->ui.chosenFiles = {path("link4.out"), path("model.plx")};
        home->mnu_Link_Data_Export->trigger();
        home->mnu_plx->trigger();
        QVERIFY(QFile::exists(folder.filePath("link4.out")));
        QVERIFY(QFile::exists(folder.filePath("model.plx")));
        QVERIFY(!f->m.Saved);
        // An exported file is no model file: the model keeps its name.
        QCOMPARE(f->m.Model_Name, std::string("Model_1"));
        QVERIFY(!home->mnu_Export_Torque->isEnabled());  // until dynamics are solved
    }

    void importedDriveIsCalculatedOnTheInputScreen() {
        f->ui.chosenFiles = {std::string(VANTREL_GOLDEN_DIR) + "/link4.out"};
        whileInputShown([this] {
            QVERIFY(input().lbl_camdriven->isVisible());
            test::Click(input().cmd_Calc);
            QVERIFY(f->m.Calc_Done);
        });
        home->mnu_Link_Data_Import->trigger();
        QCOMPARE(f->m.Calc_Type, 5);
        QVERIFY(visibleStatus().contains("Imported"));
        QVERIFY(visibleStatus().contains("Link Driven"));
    }

    void unitsConvertAndOpenTheInputScreen() {
        home->mnu_pick[5]->trigger();
        QVERIFY(home->mnu_pick[5]->isChecked());
        QVERIFY(!home->mnu_pick[1]->isChecked());
        QCOMPARE(f->m.Units, 5);
        QVERIFY(input().isVisible());
        QVERIFY(!input().IsShownModal());
        QCOMPARE(input().txt_Linkout[1]->text(), QString("28.32"));  // 1.115 in in mm
        QCOMPARE(home->lbl_Status[10]->text(), QString("mm-kg-N-s"));
    }

    void examplesCalculateAndTickTheirUnitsAfterTheInputScreen() {
        home->mnu_pick[4]->trigger();
        input().Hide();
        whileInputShown([this] {
            // Still the old tick while the input screen is open.
            QVERIFY(home->mnu_pick[4]->isChecked());
            QCOMPARE(input().lbl_Units[1]->text(), QString("in"));
            test::Click(input().cmd_Calc);
        });
        f->ui.answers = {MsgAnswer::No};  // the converted model is not saved first
        home->mnu_Roberts->trigger();
        QVERIFY(f->m.Calc_Done);
        QCOMPARE(f->m.N_Steps, 10);
        QVERIFY(home->mnu_pick[1]->isChecked());
        QVERIFY(!home->mnu_pick[4]->isChecked());
        QVERIFY(home->mnu_Cog[1]->isChecked());
        QCOMPARE(home->lbl_Status[10]->text(), QString("in-lb-bl-s"));

        whileInputShown([this] { QCOMPARE(input().txt_Linkout[1]->text().toFloat(), f->m.Cognate[2][2]); });
        home->mnu_Cog[2]->trigger();
        QVERIFY(home->mnu_Cog[2]->isChecked());
        QVERIFY(!home->mnu_Cog[1]->isChecked());
        QVERIFY(!f->m.Calc_Done);
    }

    // A calculated example opens with its own result: position 0 drawn at its
    // own start angle, its own Grashof class, stepping on.
    void anExampleOpensShowingItsOwnResult() {
        calculateOnInput();  // the default crank-rocker, Grashof, left at 55 degrees
        whileInputShown([this] {
            QVERIFY(f->m.Calc_Done);
            QTRY_VERIFY(!input().Timer1->isActive());
            QVERIFY(drawn(*input().Picture1));
            QCOMPARE(input().lbl_Grashof->text(), QString("Non-Grashof"));
            // Watts' linkage runs from -40 to 20 degrees by 2.
            const double shown = input().txt_Thetazero->text().toDouble();
            QVERIFY2(std::abs(std::remainder(shown + 40, 360.0)) < 0.06, qPrintable(input().txt_Thetazero->text()));
            QCOMPARE(input().hsc_step->maximum(), 30);
            QCOMPARE(input().hsc_step->value(), 0);
            QVERIFY(input().cmd_Step->isEnabled());
            QVERIFY(input().cmd_Done->isEnabled());
        });
        f->ui.answers = {MsgAnswer::No};  // the crank-rocker is not saved first
        home->mnu_Watts->trigger();
        QVERIFY(f->m.Calc_Done);
        QVERIFY(visibleStatus().contains("Calculated"));
        QVERIFY(home->cmd_Animate->isEnabled());
    }

    // Results cleared by another command take the home screen's result
    // buttons with them.
    void homeButtonsFollowTheResults() {
        calculateOnInput();
        QVERIFY(home->cmd_Animate->isEnabled());
        home->mnu_pick[2]->trigger();
        QVERIFY(!f->m.Calc_Done);
        input().Hide();
        home->activateWindow();
        QTRY_VERIFY(!home->cmd_Animate->isEnabled());
        QVERIFY(!home->cmd_Print->isEnabled());
    }

    // A new model has no title of its own; the last one's is not kept.
    void newLeavesTheTitleBoxEmpty() {
        whileInputShown([this] {
            QCOMPARE(input().txt_Figure->text(), QString("Watts Straight Line Linkage - Non-Grashof Triple Rocker"));
        });
        home->mnu_Watts->trigger();
        f->ui.answers = {MsgAnswer::No, MsgAnswer::Ok};
        home->mnu_New->trigger();
        QCOMPARE(f->m.Description, std::string());
        whileInputShown([this] { QCOMPARE(input().txt_Figure->text(), QString()); });
        home->cmd_Input_Click();
        QCOMPARE(f->m.Description, std::string());
    }

    // The status behind the input screen is the example's own while the
    // example is shown: its cognate and its results, whatever came before.
    void anExampleShowsItsOwnStatusAtOnce_data() {
        QTest::addColumn<int>("before");  // the cognate loaded before the example
        QTest::newRow("Hoekens after cognate 2") << 2;
        QTest::newRow("Roberts first") << 0;
    }
    void anExampleShowsItsOwnStatusAtOnce() {
        QFETCH(int, before);
        if (before == 2) {
            calculateOnInput();
            whileInputShown();
            home->mnu_Cog[2]->trigger();
            calculateOnInput();
            QVERIFY(visibleStatus().contains("Cognate 2"));
            f->ui.answers = {MsgAnswer::No};  // the cognate is not saved first
        }
        QStringList shown;
        whileInputShown([&] { shown = visibleStatus(); });
        (before == 2 ? home->mnu_Hoekens : home->mnu_Roberts)->trigger();
        QCOMPARE(f->m.Current_Cognate, 1);
        QVERIFY2(shown.contains("Calculated") && shown.contains("Cognate 1"), qPrintable(shown.join(", ")));
        QVERIFY(!shown.contains("Cognate 2"));
        QCOMPARE(visibleStatus(), shown);
    }

    // The toggle frame is the non-Grashof linkage's: the default crank-rocker
    // shows none on first start, Watts' triple rocker shows it, and after New
    // the default linkage has its own class and no frame again.
    void theToggleFrameFollowsTheLinkagesClass() {
        whileInputShown([this] { QVERIFY(!input().fra_toggle->isVisible()); });
        home->cmd_Input_Click();
        whileInputShown([this] {
            QCOMPARE(input().lbl_Grashof->text(), QString("Non-Grashof"));
            QVERIFY(input().fra_toggle->isVisible());
        });
        home->mnu_Watts->trigger();
        f->ui.answers = {MsgAnswer::No, MsgAnswer::Ok};
        home->mnu_New->trigger();
        whileInputShown([this] {
            QCOMPARE(input().lbl_Grashof->text(), QString("Grashof"));
            QVERIFY(!input().fra_toggle->isVisible());
        });
        home->cmd_Input_Click();
    }

    // A synthesis calculated and left with "< Back" takes its pivot with it:
    // the linkage loaded next shows its own O4 (an example; New; a model file
    // saved while a synthesis was marked done), Calculate takes that linkage
    // as it is, and the status claims no synthesis for it.
    void aLinkageLoadedAfterASynthesisShowsItsOwnPivot_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("pivot");
        QTest::addColumn<float>("L1");
        QTest::newRow("Hoekens") << "Hoekens" << QStringList({"2", "0"}) << 2.0f;
        QTest::newRow("New") << "New" << QStringList({"2.667", "0"}) << 2.667f;
        QTest::newRow("Open") << "Open" << QStringList({"2.667", "0"}) << 2.667f;
    }
    void aLinkageLoadedAfterASynthesisShowsItsOwnPivot() {
        QFETCH(QString, command);
        QFETCH(QStringList, pivot);
        QFETCH(float, L1);
        if (command == "Open") {
            calculateOnInput();
            f->m.Synth_Done = true;
            f->ui.chosenFiles = {path("marked.vtr")};
            home->mnu_Saveas->trigger();
            QVERIFY(QFile::exists(folder.filePath("marked.vtr")));
        }
        test::Later([this] {
            auto& synthesis = f->ctx.form<frm_Synth2A>();
            test::Click(synthesis.cmd_Calc);
            test::Click(synthesis.cmd_Cancel);
        });
        home->mnu_Twopos1->trigger();
        QVERIFY(f->m.Synth_Done);
        QVERIFY(std::abs(f->m.L1 - L1) > 1);
        f->ui.messages.clear();

        QStringList shown, status;
        whileInputShown([&] {
            shown = {input().txt_Linkout[15]->text(), input().txt_Linkout[16]->text()};
            status = visibleStatus();
            test::Click(input().cmd_Calc);
        });
        // The synthesised linkage is the user's work: it is offered for saving first.
        if (command == "Hoekens") {
            f->ui.answers = {MsgAnswer::No};
            home->mnu_Hoekens->trigger();
        } else if (command == "New") {
            f->ui.answers = {MsgAnswer::No, MsgAnswer::Ok};
            home->mnu_New->trigger();
            home->cmd_Input_Click();
        } else {
            f->ui.answers = {MsgAnswer::No};
            f->ui.chosenFiles = {path("marked.vtr")};
            home->mnu_Open->trigger();
        }
        QCOMPARE(shown, pivot);
        QVERIFY2(!status.contains("Synthesized"), qPrintable(status.join(", ")));
        QCOMPARE(f->m.L1, L1);
        QVERIFY(f->m.Calc_Done);
        QCOMPARE(f->ui.messages.front().text,
                 std::string("The current data has not been saved.  Do you want to save it before resetting?"));
        for (const auto& message : f->ui.messages | std::views::drop(1))
            QVERIFY2(message.text.find("successfully read") != std::string::npos ||
                         message.text.starts_with("Please confirm"),
                     message.text.c_str());
    }

    // Cognate 2 of Hoekens' linkage is a double-rocker: the notice of its
    // swing comes over the input screen showing that cognate (ground Rpa L1 /
    // L3 = 4, crank Rpa = 5), not over the home screen before it.
    void theDoubleRockerNoticeComesOverTheInputScreen() {
        whileInputShown();
        home->mnu_Hoekens->trigger();
        f->ui.messages.clear();
        QStringList whileTold;
        f->ui.whileShown = [&](const test::ShownMessage&) {
            if (input().isVisible()) whileTold = {input().txt_Linkout[0]->text(), input().txt_Linkout[1]->text()};
        };
        whileInputShown();
        home->mnu_Cog[2]->trigger();
        f->ui.whileShown = nullptr;
        QCOMPARE(int(f->ui.messages.size()), 1);
        QVERIFY(f->ui.lastText().starts_with("Cognate 2 is a Grashof double-rocker."));
        QCOMPARE(whileTold, QStringList({"4", "5"}));
    }

    // Cognate 2 of Hoekens' linkage (ground 4, crank 5, coupler 2, rocker 5)
    // swings while the crank pin stays 3 to 7 from O4: cos theta = (41 -
    // d^2) / 40 from 0.8 to -0.2, 36.8699 to 101.5370 deg. In hundredths,
    // 36.87 to 101.53 (6466), in steps no longer than 10: 7 to 14 steps of
    // whole hundredths first divide 6464, 8 steps of 8.08 to 101.51. The
    // input screen shows that range, also when the user comes back to it.
    void aCognatesSwingReachesTheInputScreenInHundredths() {
        whileInputShown();
        home->mnu_Hoekens->trigger();
        const QStringList swing{"36.87", "101.51", "8.08"};
        const auto range = [this] {
            return QStringList({input().txt_initial[0]->text(), input().txt_initial[1]->text(),
                                input().txt_initial[2]->text()});
        };
        QStringList shown;
        whileInputShown([&] { shown = range(); });
        home->mnu_Cog[2]->trigger();
        QCOMPARE(shown, swing);
        whileInputShown([&] { shown = range(); });
        home->cmd_Input_Click();
        QCOMPARE(shown, swing);
    }

    // Every screen is there: the model menus are on, and the Fourier command
    // waits for a crank-angle run.
    void modelMenusAreOnAndTheFourierCommandWaitsForResults() {
        QVERIFY(!home->mnu_CalcFFT->isEnabled());
        for (QAction* item : {home->mnu_Twopos1, home->mnu_Twopos2, home->mnu_Unspec, home->mnu_Spec,
                              home->mnu_Syntest})
            QVERIFY(item->isEnabled());
        QVERIFY(home->mnu_Grashof->isEnabled());
        QVERIFY(home->mnu_pick[3]->isEnabled());
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::HomeMenusTest)
#include "home_menus_test.moc"
