// What the user's work is, as File > New and Quit see it: a committed change
// that the model file keeps, or a new result, since the model was opened or
// saved. Typing alone is none, nor is a box committed as the model holds it,
// nor a command refused with the model as it was; the animation screen's
// options that the file keeps are, and the file saved then holds them. An
// Open ends the work. File > Save asks for a name for work, and writes at
// once only a model saved with nothing new since. Yes to saving first, then
// Cancel in the Save dialog or a save that fails, stops New with the user's
// model as it was; Quit still asks whether to quit, with "< No" first.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "animation/ui/frm_animate.h"
#include "dynamics/ui/frm_balance.h"
#include "dynamics/ui/frm_massprop.h"
#include "files/model_file.h"
#include "kinematics/model_change.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "screens/quit.h"
#include "user_actions.h"

namespace vantrel {

namespace {

const char* const UnsavedQuestion = "The current data has not been saved.  Do you want to save it before resetting?";
const char* const NewConfirmation = "Please confirm your order to reset all variables to their default values";

enum Road { Quit, New, Save };

// A 0 typed before a box's number, which then reads the same.
void ZeroBefore(QLineEdit* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_0);
}

// Replaces the box's text letter by letter as a user does.
void Type(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The print selection's step picked, then Next.
std::function<void(frm_PrintSelect&)> NextEvery(const char* step) {
    return [step](frm_PrintSelect& select) {
        test::Pick(select, "cmb_Step", step);
        test::Click(select, "cmd_Done");
    };
}

}  // namespace

class UsersWorkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;
    QTemporaryDir folder;

    std::string path(const char* name) const { return FromQt(folder.filePath(name)); }
    frm_Inputnew& input() { return f->ctx.form<frm_Inputnew>(); }

    // `act` on a modal screen that `open` shows; the screen is left after it.
    void onModal(Form& screen, const std::function<void()>& open, const std::function<void()>& act) {
        test::Later([&screen, act] {
            if (!QTest::qWaitForWindowActive(&screen)) QTest::qFail("the screen did not show", __FILE__, __LINE__);
            else act();
            if (screen.isVisible()) screen.Hide();
        });
        open();
    }

    // Roberts' example, calculated as it loads, saved by the user: no work.
    void savedExample() {
        onModal(input(), [this] { home->mnu_Roberts->trigger(); }, [this] { test::Click(input().cmd_Cancel); });
        QVERIFY(f->m.Calc_Done);
        f->ui.chosenFiles = {path("roberts.vtr")};
        home->mnu_Saveas->trigger();
        QVERIFY(f->m.Saved);
    }

    // The saved model with `change` made to it, saved again and opened: a
    // model as a file gives it, which the user has done nothing to yet.
    void openedAfter(const std::function<void(Model&)>& change) {
        savedExample();
        change(f->m);
        f->ui.chosenFiles = {path("given.vtr")};
        home->mnu_Saveas->trigger();
        QVERIFY(f->m.Saved);
        f->ui.chosenFiles = {path("given.vtr")};
        onModal(input(), [this] { home->mnu_Open->trigger(); }, [this] { test::Click(input().cmd_Cancel); });
    }

    // Home's Input, a click on `command` there, and Back.
    void clickOnInput(QPushButton* frm_Inputnew::*command) {
        onModal(input(), [this] { test::Click(home->cmd_Input); },
                [this, command] {
                    test::Click(input().*command);
                    test::Click(input().cmd_Cancel);
                });
    }

    // Home, Print, a preset of the run, and `choose` on the print selection:
    // its step and Next, on the example saved.
    void tableOfTheRun(const std::function<void(frm_PrintSelect&)>& choose) {
        savedExample();
        auto& select = f->ctx.form<frm_PrintSelect>();
        onModal(select, [this] { test::Click(home->cmd_Print); },
                [&select, choose] {
                    test::Pick(select, "cmb_Preset", "Theta magnitudes for all links");
                    choose(select);
                });
        QVERIFY(f->ctx.form<frm_PrintData>().isVisible());
    }

    // The example with the centrodes ticked on the animation screen, saved.
    void savedWithCentrodes() {
        savedExample();
        onAnimation([](frm_Animate& a) { test::Click(a.chk_Centrodes); });
        f->ui.chosenFiles = {path("centrodes.vtr")};
        home->mnu_Saveas->trigger();
        QVERIFY(f->m.Saved && f->m.Centrode_Opt == "Y");
    }

    // `change` on the animation screen, then Next, with nothing drawn since:
    // an option the file keeps is taken as the user sets it.
    void onAnimation(const std::function<void(frm_Animate&)>& change) {
        auto& animate = f->ctx.form<frm_Animate>();
        onModal(animate, [this] { test::Click(home->cmd_Animate); },
                [&animate, change] {
                    change(animate);
                    test::Click(animate.cmd_Done);
                });
    }

    // One case of the table below: how the user got there, whether that is
    // work to offer for saving, and what the file saved then must hold.
    struct Case {
        const char* name;
        std::function<void(UsersWorkTest&)> act;
        std::function<bool(const Model&)> kept;  // none: no work
    };
    static const std::vector<Case>& Cases();

    // The road taken: Quit, cancelled with "< No", New, confirmed, or File >
    // Save. Work offered is saved to work.vtr on the way. True when the road
    // offered the model for saving.
    bool offeredBy(Road road) {
        f->ui.messages.clear();
        f->ui.dialogs.clear();
        f->ui.chosenFiles = {path("work.vtr")};
        const auto saveDialog = [this] { return !f->ui.dialogs.empty() && f->ui.dialogs.front().title == "Save the Model"; };
        if (road == Quit) {
            test::Later([this] { test::Click(f->ctx.form<frm_Quit>().findChild<QPushButton*>("cmd_NoQuit")); });
            home->mnu_Quit->trigger();
            return saveDialog();
        }
        // Without work a saved model is written again at once, without a dialog.
        if (road == Save) {
            home->mnu_Save->trigger();
            return saveDialog();
        }
        // Yes to the question where it comes, OK to the confirmation.
        f->ui.answers.clear();
        home->mnu_New->trigger();
        return !f->ui.messages.empty() && f->ui.messages.front().text == UnsavedQuestion;
    }

    std::unique_ptr<Model> readBack(const char* name) {
        auto file = std::make_unique<Model>(f->m);
        Hooks none;
        test::ScriptedUi quiet;
        if (!Readfile(*file, path(name), quiet, none).read) return nullptr;
        return file;
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    void workIsWhatTheUserCommitted_data() {
        QTest::addColumn<int>("kase");
        QTest::addColumn<int>("road");
        for (int k = 0; k < int(Cases().size()); ++k) {
            QTest::addRow("%s, Quit", Cases()[k].name) << k << int(Quit);
            QTest::addRow("%s, New", Cases()[k].name) << k << int(New);
            QTest::addRow("%s, Save", Cases()[k].name) << k << int(Save);
        }
    }
    void workIsWhatTheUserCommitted() {
        QFETCH(int, kase);
        QFETCH(int, road);
        const Case& c = Cases()[kase];
        c.act(*this);
        if (QTest::currentTestFailed()) return;
        const bool work = bool(c.kept);
        QCOMPARE(home->mnu_Save->isEnabled() && Unsaved_Work(f->m), work);
        QCOMPARE(offeredBy(Road(road)), work);
        if (road == New) QCOMPARE(f->ui.lastText(), std::string(NewConfirmation));
        if (!work) return;
        const auto file = readBack("work.vtr");
        QVERIFY(file);
        QVERIFY(c.kept(*file));
    }

    // Open ends the work, also with a file whose drive is not the one the
    // input screen showed: the screen putting in the file's own mode is no
    // edit of the user's. Neither Quit nor New offers anything then.
    void anOpenEndsTheWork_data() {
        QTest::addColumn<int>("road");
        QTest::newRow("Quit") << int(Quit);
        QTest::newRow("New") << int(New);
    }
    void anOpenEndsTheWork() {
        QFETCH(int, road);
        onModal(input(), [this] { home->mnu_Roberts->trigger(); }, [this] { test::Click(input().cmd_Cancel); });
        QVERIFY(Unsaved_Work(f->m));
        auto timeSteps = std::make_unique<Model>(f->m);
        timeSteps->Calc_Type = 2;
        test::ScriptedUi quiet;
        QVERIFY(Writefile(*timeSteps, path("time_steps.vtr"), quiet));
        f->ui.answers = {MsgAnswer::No};
        f->ui.chosenFiles = {path("time_steps.vtr")};
        onModal(input(), [this] { home->mnu_Open->trigger(); }, [this] { test::Click(input().cmd_Cancel); });
        QCOMPARE(f->m.Calc_Type, 2);
        QVERIFY(!Unsaved_Work(f->m));
        QVERIFY(!offeredBy(Road(road)));
    }

    // Work offered for saving, Yes, and then the Save dialog cancelled or
    // the file not written: New stops with the edited model as it was, still
    // unsaved; Quit asks whether to quit, and "< No" keeps it too.
    void aSaveCancelledOrFailedKeepsTheModel_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("road");
        for (bool cancelled : {true, false})
            for (Road road : {Quit, New})
                QTest::addRow("%s, %s", cancelled ? "Cancel" : "save failed", road == Quit ? "Quit" : "New")
                    << cancelled << int(road);
    }
    void aSaveCancelledOrFailedKeepsTheModel() {
        QFETCH(bool, cancelled);
        QFETCH(int, road);
        savedExample();
        onModal(input(), [this] { test::Click(home->cmd_Input); },
                [this] {
                    Type(input().txt_Linkout[1], "1.3");
                    QTest::keyClick(input().txt_Linkout[1], Qt::Key_Return);
                    test::Click(input().cmd_Cancel);
                });
        QCOMPARE(f->m.L2, 1.3f);
        QVERIFY(Unsaved_Work(f->m));

        f->ui.messages.clear();
        f->ui.dialogs.clear();
        f->ui.chosenFiles = {cancelled ? std::nullopt : std::optional(path("no such folder/work.vtr"))};
        bool quitAsked = false;
        if (road == Quit) {
            test::Later([this, &quitAsked] {
                auto& quit = f->ctx.form<frm_Quit>();
                auto* no = quit.findChild<QPushButton*>("cmd_NoQuit");
                quitAsked = QTest::qWaitForWindowActive(&quit) && no->hasFocus();
                test::Click(no);
            });
            home->mnu_Quit->trigger();
            QVERIFY(quitAsked);
            QCOMPARE(f->programEnded, 0);
        } else {
            f->ui.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
            home->mnu_New->trigger();
            QVERIFY(!f->ui.messages.empty());
            QCOMPARE(f->ui.messages.front().text, std::string(UnsavedQuestion));
            for (const auto& shown : f->ui.messages) QVERIFY(shown.text != NewConfirmation);
        }
        QCOMPARE(int(f->ui.dialogs.size()), 1);
        QCOMPARE(f->m.L2, 1.3f);
        QVERIFY(f->m.Calc_Done == false && Unsaved_Work(f->m));
        QVERIFY(home->mnu_Save->isEnabled());
        QVERIFY(!QFile::exists(folder.filePath("no such folder/work.vtr")));
    }
};

const std::vector<UsersWorkTest::Case>& UsersWorkTest::Cases() {
    using T = UsersWorkTest;
    static const std::vector<Case> cases{
        // A digit typed before the crank's length, which reads the same, and
        // Escape: the typed text is no work, committed or not.
        {"a keystroke in a link box, then Escape",
         [](T& t) {
             t.savedExample();
             t.onModal(t.input(), [&t] { test::Click(t.home->cmd_Input); },
                       [&t] {
                           QLineEdit* crank = t.input().txt_Linkout[1];
                           ZeroBefore(crank);
                           QVERIFY(t.f->m.Saved);
                           QTest::keyClick(crank, Qt::Key_Escape);
                       });
         },
         {}},
        // The same digit, and Tab: the boxes read as the model holds them, so
        // the commit takes nothing, not even the coupler angle the screen
        // rounds (Roberts' -70.529 shown as -70.53).
        {"a link box committed as the model holds it",
         [](T& t) {
             t.savedExample();
             t.onModal(t.input(), [&t] { test::Click(t.home->cmd_Input); },
                       [&t] {
                           QLineEdit* crank = t.input().txt_Linkout[1];
                           ZeroBefore(crank);
                           QTest::keyClick(crank, Qt::Key_Tab);
                           test::Click(t.input().cmd_Cancel);
                       });
             QCOMPARE(t.f->m.Delta3_Deg, -70.529f);
         },
         {}},
        {"an animation link box committed as the model holds it",
         [](T& t) {
             t.savedExample();
             auto& animate = t.f->ctx.form<frm_Animate>();
             t.onModal(animate, [&t] { test::Click(t.home->cmd_Animate); },
                       [&animate] {
                           QLineEdit* crank = animate.txt_Linkout[1];
                           ZeroBefore(crank);
                           QTest::keyClick(crank, Qt::Key_Tab);
                           QVERIFY(animate.cmd_Animate->isEnabled());
                           test::Click(animate.cmd_Done);
                       });
             QVERIFY(t.f->m.Calc_Done);
             QCOMPARE(t.f->m.Delta3_Deg, -70.529f);
         },
         {}},
        // A linkage whose links cannot close, as its file gives it.
        {"a Calculate refused",
         [](T& t) {
             t.openedAfter([&t](Model& m) {
                 m.L2 = 50;
                 Edited_Linkage(m, t.f->ui, t.f->hooks);
             });
             t.f->ui.messages.clear();
             t.clickOnInput(&frm_Inputnew::cmd_Calc);
             QVERIFY(!t.f->m.Calc_Done);
             QVERIFY(t.f->ui.lastText().starts_with("Your link lengths are incompatible"));
         },
         {}},
        // A mass whose forces overflow, as the saved file gives it.
        {"a Solve refused",
         [](T& t) {
             t.savedExample();
             t.f->m.Mass[3] = 3e38f;
             t.f->ui.chosenFiles = {t.path("heavy.vtr")};
             t.home->mnu_Saveas->trigger();
             QVERIFY(t.f->m.Saved);
             test::Click(t.home->cmd_Dynamics);
             auto& dynamics = t.f->ctx.form<frm_MassProp>();
             QVERIFY(QTest::qWaitForWindowActive(&dynamics));
             test::Click(dynamics.cmd_Solve);
             QVERIFY(!t.f->m.Dynamics_Done);
         },
         {}},
        // A balancing saved, then a counterweight's radius whose forces
        // overflow; the balancing screen's boxes set nothing the file keeps.
        {"a balancing refused",
         [](T& t) {
             t.savedExample();
             test::Click(t.home->cmd_Dynamics);
             auto& dynamics = t.f->ctx.form<frm_MassProp>();
             QVERIFY(QTest::qWaitForWindowActive(&dynamics));
             test::Click(dynamics.cmd_Solve);
             test::Click(dynamics.cmd_Done);
             QVERIFY(t.f->m.Dynamics_Done);
             auto& balance = t.f->ctx.form<frm_Balance>();
             const auto typeAndEnter = [&balance](QLineEdit* box, const char* text) {
                 Type(box, text);
                 QTest::keyClick(box, Qt::Key_Return);
             };
             t.onModal(balance, [&t] { test::Click(t.home->cmd_Balance); },
                       [&] { typeAndEnter(balance.txt_BerkMass[2], "3e38"); });
             QVERIFY(t.f->m.Balance_Done);
             t.f->ui.chosenFiles = {t.path("balanced.vtr")};
             t.home->mnu_Saveas->trigger();
             QVERIFY(t.f->m.Saved);
             t.onModal(balance, [&t] { test::Click(t.home->cmd_Balance); },
                       [&] { typeAndEnter(balance.txt_Radius[2], "3e38"); });
             QVERIFY(!t.f->m.Balance_Done);
         },
         {}},
        {"a Calculate",
         [](T& t) {
             t.savedExample();
             t.clickOnInput(&frm_Inputnew::cmd_Calc);
             QVERIFY(t.f->m.Calc_Done);
         },
         [](const Model&) { return true; }},
        {"the animation speed",
         [](T& t) {
             t.savedExample();
             t.onAnimation([](frm_Animate& a) { a.hsc_speed->setValue(8000); });
         },
         [](const Model& file) { return file.Anim_Delay == 32767 - 8000; }},
        {"the cycles",
         [](T& t) {
             t.savedExample();
             t.onAnimation([](frm_Animate& a) { Type(a.txt_Cycles, "3"); });
         },
         [](const Model& file) { return file.Anim_Cycles == 3; }},
        {"the coupler lines' angle",
         [](T& t) {
             t.savedExample();
             t.onAnimation([](frm_Animate& a) { Type(a.txt_LineAngle, "45"); });
         },
         [](const Model& file) { return file.Line_Angle == 45; }},
        {"the trace",
         [](T& t) {
             t.savedExample();
             t.onAnimation([](frm_Animate& a) { test::Click(a.chk_Trace); });
         },
         [](const Model& file) { return file.Trace_Opt == "Y"; }},
        {"the links hidden",
         [](T& t) {
             t.savedExample();
             t.onAnimation([](frm_Animate& a) { test::Click(a.chk_Showlinks); });
         },
         [](const Model& file) { return file.Hide_Links == "Y"; }},
        {"the centrodes",
         [](T& t) {
             t.savedExample();
             t.onAnimation([](frm_Animate& a) { test::Click(a.chk_Centrodes); });
         },
         [](const Model& file) { return file.Centrode_Opt == "Y"; }},
        {"the zoom",
         [](T& t) {
             t.savedExample();
             t.onAnimation([](frm_Animate& a) { a.mnu_Plus->trigger(); });
         },
         [](const Model& file) { return file.Zoom < 1; }},
        {"the ground link entered by O4",
         [](T& t) {
             t.savedExample();
             t.onAnimation([](frm_Animate& a) { test::Click(a.opt_Polar[0]); });
         },
         [](const Model& file) { return !file.Polar_Ground; }},
        // The example's step is 10; the box shows 1 until the user picks another.
        {"a table by Next, every position",
         [](T& t) { t.tableOfTheRun([](frm_PrintSelect& s) { test::Click(s, "cmd_Done"); }); },
         [](const Model& file) { return file.Print_Step == 1; }},
        {"a table by Next, every 5th position", [](T& t) { t.tableOfTheRun(NextEvery("5")); },
         [](const Model& file) { return file.Print_Step == 5; }},
        {"a table by a preset's double-click",
         [](T& t) {
             t.tableOfTheRun([](frm_PrintSelect& s) {
                 test::DoubleClickEntry(s, "cmb_Preset", "Omega magnitudes for all links");
             });
         },
         [](const Model& file) { return file.Print_Step == 1; }},
        {"a table from the output screen's Select Another",
         [](T& t) {
             t.tableOfTheRun(NextEvery("10"));
             QVERIFY(t.f->m.Saved);
             auto& select = t.f->ctx.form<frm_PrintSelect>();
             t.onModal(select, [&t] { test::Click(t.f->ctx.form<frm_PrintData>(), "cmd_Reprint"); },
                       [&select] {
                           test::Pick(select, "cmb_Preset", "Theta magnitudes for all links");
                           NextEvery("2")(select);
                       });
         },
         [](const Model& file) { return file.Print_Step == 2; }},
        // A file's trace, hidden links and slow speed, which the animation
        // screen's controls did not show before: calculated and saved, then
        // drawn on the animation screen, they stay the file's.
        {"the animation screen after a file with the trace and the links hidden",
         [](T& t) {
             t.openedAfter([](Model& m) {
                 m.Trace_Opt = "Y";
                 m.Hide_Links = "Y";
                 m.Anim_Delay = 30000;
             });
             t.clickOnInput(&frm_Inputnew::cmd_Calc);
             t.f->ui.chosenFiles = {t.path("calc.vtr")};
             t.home->mnu_Saveas->trigger();
             QVERIFY(t.f->m.Saved);
             auto& animate = t.f->ctx.form<frm_Animate>();
             t.onModal(animate, [&t] { test::Click(t.home->cmd_Animate); },
                       [&animate] {
                           QVERIFY(animate.chk_Trace->isChecked() && !animate.chk_Showlinks->isChecked());
                           QCOMPARE(animate.hsc_speed->value(), 32767 - 30000);
                           test::Click(animate.cmd_Step);
                           test::Click(animate.cmd_Done);
                       });
             QCOMPARE(t.f->m.Trace_Opt, std::string("Y"));
             QCOMPARE(t.f->m.Hide_Links, std::string("Y"));
             QCOMPARE(t.f->m.Anim_Delay, 30000L);
         },
         {}},
        // The input screen turns the centrodes off as it shows; neither that
        // nor a drawing after it is the user's doing.
        {"the input screen after the centrodes saved, from the home screen",
         [](T& t) {
             t.savedWithCentrodes();
             t.clickOnInput(&frm_Inputnew::cmd_Step);
             QCOMPARE(t.f->m.Centrode_Opt, std::string("N"));
         },
         {}},
        {"the input screen after the centrodes saved, by the animation's Back",
         [](T& t) {
             t.savedWithCentrodes();
             auto& animate = t.f->ctx.form<frm_Animate>();
             t.onModal(animate, [&t] { test::Click(t.home->cmd_Animate); },
                       [&t, &animate] {
                           test::Later([&t] {
                               QVERIFY(QTest::qWaitForWindowActive(&t.input()));
                               test::Click(t.input().cmd_Step);
                               test::Click(t.input().cmd_Cancel);
                           });
                           test::Click(animate.cmd_Back);
                       });
             QCOMPARE(t.f->m.Centrode_Opt, std::string("N"));
         },
         {}},
    };
    return cases;
}

}  // namespace vantrel

QTEST_MAIN(vantrel::UsersWorkTest)
#include "users_work_test.moc"
