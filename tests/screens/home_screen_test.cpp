// The home screen: the status panel for combinations of result flags, the
// menu and button states, the close box and the quit screen, Balance, the
// aspect-ratio question and the User menu.
#include <QPushButton>
#include <QtTest>
#include <map>

#include "model/initialize.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "screens/quit.h"
#include "screens/user.h"

namespace vantrel {

// Each test gets a new ProgramFixture from init, and cleanup drops it. Model flags, shown forms
// and recorded messages therefore never carry over from one test to the next.
class HomeScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    // Points into the current fixture's context. It is set again in each init because cleanup
    // destroys what it refers to.
    frm_HomeScreen* home = nullptr;

    // Collects the texts of status labels 0 to 8, in index order, that would show inside the
    // status panel. isVisibleTo judges visibility relative to the panel, so the result holds while
    // the home screen itself is hidden. Label 10, the unit system, lies outside this range and is
    // checked on its own.
    QStringList visibleStatus() {
        QStringList shown;
        for (int index = 0; index <= 8; ++index)
            if (home->lbl_Status[index]->isVisibleTo(home->pnl_Status)) shown << home->lbl_Status[index]->text();
        return shown;
    }

private slots:
    // Sizes here are worked out by hand at 15 twips a pixel.
    void initTestCase() { QVERIFY(test::UseDesignSizedFont()); }

    // Fetches the home screen from the fixture's context. Tests that need it on screen call Show
    // themselves.
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->ctx.form<frm_HomeScreen>();
    }
    void cleanup() { f.reset(); }

    // Each row gives the model flags to set, the current cognate and the expected status texts in
    // label order. Dynamics and Saved without Calc show nothing. DiskFile takes the place of
    // "Calculated". Link or Cam turns it into "Imported" followed by the drive. The two spaces in
    // "Cognate  1" are part of the exact text.
    void statusPanel_data() {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<int>("cognate");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing calculated") << QStringList{"Dynamics", "Saved"} << 1 << QStringList{};
        QTest::newRow("calculated") << QStringList{"Calc"} << 1 << QStringList{"Calculated", "Cognate  1"};
        QTest::newRow("from a file, saved")
            << QStringList{"Calc", "DiskFile", "Saved"} << 2 << QStringList{"DiskFile", "Cognate  2", "Saved"};
        QTest::newRow("file driven by imported motion")
            << QStringList{"Calc", "DiskFile", "Link"} << 1 << QStringList{"Imported", "Link Driven", "Cognate  1"};
        QTest::newRow("cam driven") << QStringList{"Calc", "Cam"} << 3
                                    << QStringList{"Imported", "Cam Driven", "Cognate  3"};
        QTest::newRow("every result")
            << QStringList{"Calc", "Dynamics", "Balance", "FFT", "Synth"} << 1
            << QStringList{"Calculated", "Dynamics", "Balanced", "FFT Done", "Synthesized", "Cognate  1"};
    }

    // Every flag is assigned from the row, true or false, so no value left by the fixture's
    // defaults can affect the outcome. Update_Status then rebuilds the labels from the model.
    void statusPanel() {
        QFETCH(QStringList, flags);
        QFETCH(int, cognate);
        QFETCH(QStringList, shown);
        Model& m = f->m;
        m.Calc_Done = flags.contains("Calc");
        m.From_DiskFile = flags.contains("DiskFile");
        m.Link_Driven = flags.contains("Link");
        m.Cam_Driven = flags.contains("Cam");
        m.Dynamics_Done = flags.contains("Dynamics");
        m.Balance_Done = flags.contains("Balance");
        m.FFT_Done = flags.contains("FFT");
        m.Synth_Done = flags.contains("Synth");
        m.Saved = flags.contains("Saved");
        m.Current_Cognate = cognate;
        Update_Status(f->ctx);
        QCOMPARE(visibleStatus(), shown);
    }

    void statusPanelNamesTheUnitSystem_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "in-lb-bl-s";
        QTest::newRow("2") << 2 << "ft-lb-sl-s";
        QTest::newRow("3") << 3 << "m-kg-N-s";
        QTest::newRow("4") << 4 << "cm-kg-N-s";
        QTest::newRow("5") << 5 << "mm-kg-N-s";
    }

    // The second half sets Units to 9, which has no row in the table. The label must keep the name
    // it last showed rather than change.
    void statusPanelNamesTheUnitSystem() {
        QFETCH(int, units);
        QFETCH(QString, name);
        f->m.Units = units;
        Update_Status(f->ctx);
        QCOMPARE(home->lbl_Status[10]->text(), name);
        f->m.Units = 9;
        Update_Status(f->ctx);
        QCOMPARE(home->lbl_Status[10]->text(), name);
    }

    // With StandIn for frm_Inputnew, showing the home screen before any calculation leaves Export,
    // Balance and Animate off. Quit, Change User and About stay on.
    void beforeACalculationOnlyTheAlwaysAvailableCommandsAreOn() {
        f->StandIn("frm_Inputnew");
        auto& fresh = *home;
        fresh.Show();
        QVERIFY(!fresh.mnu_Export->menuAction()->isEnabled());
        QVERIFY(!fresh.cmd_Balance->isEnabled());
        QVERIFY(!fresh.cmd_Animate->isEnabled());
        QVERIFY(fresh.cmd_Quit->isEnabled());
        QVERIFY(fresh.mnu_Quit->isEnabled());
        QVERIFY(fresh.mnu_ChangeUser->isEnabled());
        QVERIFY(fresh.mnu_About->isEnabled());
    }

    // Calc_Done with Calc_Type 3 still leaves Animate and Input off while their screens are not
    // available to the fixture. Once StandIn supplies frm_Animate, a second Set_Home_Buttons call
    // turns Animate on, so the button state is recomputed on every call.
    void commandsWhoseScreensAreMissingStayOff() {
        f->m.Calc_Done = true;
        f->m.Calc_Type = 3;
        Set_Home_Buttons(f->ctx);
        QVERIFY(!home->cmd_Animate->isEnabled());
        QVERIFY(!home->cmd_Input->isEnabled());
        f->StandIn("frm_Animate");
        Set_Home_Buttons(f->ctx);
        QVERIFY(home->cmd_Animate->isEnabled());
    }

    // The close box opens the quit screen modally. The queued lambda records that it is visible
    // and modal, then presses No. After close() returns, the home screen must still be shown and
    // loaded, and programEnded stays 0.
    void theCloseBoxRunsQuitAndNoLeavesTheHomeScreenAsItWas() {
        home->Show();
        bool quitAsked = false;
        test::Later([&] {
            auto& quit = f->ctx.form<frm_Quit>();
            quitAsked = quit.isVisible() && quit.IsShownModal();
            test::Click(quit.findChild<QPushButton*>("cmd_NoQuit"));
        });
        home->close();
        QVERIFY(quitAsked);
        QVERIFY(home->isVisible());
        QVERIFY(f->ctx.isLoaded<frm_HomeScreen>());
        QCOMPARE(f->programEnded, 0);
    }

    // Yes on the quit screen, reached here through the menu, ends the program exactly once
    // (programEnded 1) and hides the home screen.
    void quitYesEndsTheProgram() {
        home->Show();
        test::Later([&] {
            test::Click(f->ctx.form<frm_Quit>().findChild<QPushButton*>("cmd_YesQuit"));
        });
        home->mnu_Quit->trigger();
        QCOMPARE(f->programEnded, 1);
        QVERIFY(!home->isVisible());
    }

    // Dynamics is done, but Calc_Type 2 is not a constant-Omega2 run. Clicking Balance therefore
    // shows the refusal with style 64 instead of opening frm_Balance.
    void balanceNeedsACrankAngleRun() {
        f->StandIn("frm_Balance");
        f->m.Dynamics_Done = true;
        f->m.Calc_Type = 2;
        home->Show();
        test::Click(home->cmd_Balance);
        QCOMPARE(f->ui.lastText(), std::string("You must calculate the linkage for a constant Omega2 in order to balance it."));
        QCOMPARE(f->ui.messages.back().style, 64);
    }

    // OK on the aspect prompt applies the correction: the scale becomes 1.6 / 1.25 = 1.28. The
    // 9480-twip design height grows to 9480 × 1.28 = 12134.4 twips, checked to within 8 twips,
    // about half a pixel.
    void aspectRatioOkCorrectsAndCancelUndoes() {
        home->Show();
        f->ui.answers = {MsgAnswer::Ok};
        home->mnu_Aspect->trigger();
        QVERIFY(f->ctx.screen.Aspect_Corrected);
        QVERIFY(qAbs(f->ctx.screen.Screen_Scale - 1.28f) < 1e-6f);  // 1.6 / 1.25
        QVERIFY(qAbs(home->Height() - 9480 * 1.28) <= 8);
        QVERIFY(f->ui.lastText().find("Your aspect ratio is 1.25\r\n\r\n"
                                      "If your circles appear as ellipses you can apply a correction here.\r\n") !=
                std::string::npos);

        // With a correction already applied, the same menu asks whether to keep it. Cancel clears
        // the flag, puts the scale back to exactly 1.0 and returns the height to 9480.
        f->ui.answers = {MsgAnswer::Cancel};
        home->mnu_Aspect->trigger();
        QVERIFY(f->ui.lastText().ends_with("An aspect-ratio correction has already been applied.\r\n"
                                           "Choose OK to keep the correction and Cancel to undo it.\r\n"));
        QVERIFY(!f->ctx.screen.Aspect_Corrected);
        QCOMPARE(f->ctx.screen.Screen_Scale, 1.0f);
        QVERIFY(qAbs(home->Height() - 9480) <= 8);
    }

    // The correction makes the screens taller at the same width: every control
    // keeps its place, the home screen's button row at the top, and the extra
    // height is left below, on the home and the input screen alike.
    void theAspectCorrectionAddsItsHeightBelowTheControls() {
        // Initialize runs on the fixture's model, hooks and ui before the input screen is fetched
        // and shown.
        Initialize(f->m, f->hooks, f->ui);
        auto& input = f->ctx.form<frm_Inputnew>();
        // Maps each direct child of a screen's client area, by objectName, to its geometry. The
        // comparison is by name, so two children with the same name would count as one.
        auto placesOf = [](Form& screen) {
            std::map<QString, QRect> places;
            for (const QWidget* control : screen.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                places[control->objectName()] = control->geometry();
            return places;
        };
        home->Show();
        input.Show();
        // Places and client heights are recorded before the correction. The input screen is hidden
        // so that it is shown again, at the new scale, after the menu acts.
        const auto homePlaces = placesOf(*home), inputPlaces = placesOf(input);
        const int homeHeight = home->Client()->height(), inputHeight = input.Client()->height();
        input.Hide();

        f->ui.answers = {MsgAnswer::Ok};
        home->mnu_Aspect->trigger();
        input.Show();
        // The home screen's button row must stay at y 0 after the correction.
        QCOMPARE(home->cmd_Input->y(), 0);
        // Holds each screen with a reference to the places recorded for it, so the maps are not
        // copied. They outlive the loop.
        struct Before {
            Form* screen;
            const std::map<QString, QRect>& places;
            int height;
        };
        for (const auto& [screen, places, height] :
             {Before{home, homePlaces, homeHeight}, Before{&input, inputPlaces, inputHeight}}) {
            // 1.28 times the design height (1.6 / 1.25), less the menu bar and frame.
            QVERIFY(screen->Client()->height() > height * 1.25);
            // Every control must keep its recorded geometry exactly; the failure message names the
            // screen and the control. at() throws if a control appears that was not recorded
            // before.
            for (const auto& [name, place] : placesOf(*screen))
                QVERIFY2(place == places.at(name), qPrintable(QString::fromStdString(screen->Name()) + "." + name));
        }
        input.Hide();
    }

    // UseDisplay(1280, 800) gives a ratio of 1.6, the numerator of the correction. The menu then
    // only reports the ratio with style 64, asks nothing and applies no correction.
    void aDisplayOfRatioOnePointSixOnlyGetsTheInformation() {
        f->UseDisplay(1280, 800);
        home->mnu_Aspect->trigger();
        QCOMPARE(f->ui.messages.back().style, 64);
        QVERIFY(f->ui.lastText().ends_with("Your aspect ratio is 1.6\r\n\r\n"));
        QVERIFY(!f->ctx.screen.Aspect_Corrected);
    }

    // Full screen sets Full_Screen and sizes the home screen to 15360 less 400 twips. Standard
    // size clears the flag and brings the height back to 9480, each within 8 twips.
    void maximizeHoldsForScreensOpenedLater() {
        home->mnu_Fullscreen->trigger();
        QVERIFY(f->m.Full_Screen);
        QVERIFY(qAbs(home->Height() - (15360 - 400)) <= 8);
        home->mnu_Standardsize->trigger();
        QVERIFY(!f->m.Full_Screen);
        QVERIFY(qAbs(home->Height() - 9480) <= 8);
    }

    // With File_Path empty, the saved-file path is built from documentsFolder plus a program
    // folder. Once File_Path is set it is shown as stored, even when it names a file. The
    // application path is shown as stored, the user name must not be empty, and Change User opens
    // frm_User modeless.
    void userMenu() {
        f->ctx.documentsFolder = "/home/j/Documents";
        f->m.File_Path.clear();
        f->m.App_Path = "/opt/vantrel/";
        home->mnu_FilePath->trigger();
        QCOMPARE(f->ui.lastText(), std::string("Path for saved files is /home/j/Documents/VANTREL/"));
        f->m.File_Path = "/tmp/Pump.vtr";
        home->mnu_FilePath->trigger();
        QCOMPARE(f->ui.lastText(), std::string("Path for saved files is /tmp/Pump.vtr"));
        home->mnu_AppPath->trigger();
        QCOMPARE(f->ui.lastText(), std::string("The application path is /opt/vantrel/"));
        home->mnu_UserName->trigger();
        QVERIFY(f->ui.lastText().starts_with("Current user name is "));
        QVERIFY(f->ui.lastText().size() > std::string("Current user name is ").size());
        home->mnu_ChangeUser->trigger();
        QVERIFY(f->ctx.form<frm_User>().isVisible());
        QVERIFY(!f->ctx.form<frm_User>().IsShownModal());
    }
};

}  // namespace vantrel

// Builds the Qt test application and runs every private slot of HomeScreenTest.
QTEST_MAIN(vantrel::HomeScreenTest)
#include "home_screen_test.moc"
