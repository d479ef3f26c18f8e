// A value typed into a box and not yet committed, then the screen left by
// Escape, the access key of "< Back", a click on it, the close box or Next:
// every road commits the value as the click on Back does, on every screen
// with boxes. The model holds it and File > Save as writes it where a model
// file keeps it. A value the screen refuses is explained, the user stays on
// the screen and the model is as it was. A command of the home screen
// commits what a modeless screen holds typed before it runs.
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "files/model_file.h"
#include "dynamics/dynamics_solve.h"
#include "platform/combo_box.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/home_screen.h"
#include "user_actions.h"

namespace vantrel {

namespace {

enum class Road { Escape, AccessKey, ClickBack, CloseBox, Next };

// A screen with a box: how the home screen shows it, the box typed into and
// what is typed, its way back, and the model's value the box sets, as text.
struct ScreenWithBox {
    const char* form;
    bool modal;
    const char* box;
    const char* typed;
    const char* back;
    std::function<QString(const Model&)> value;
    // The model file keeps the value.
    bool saved;
};

QString Number(float value) { return QString::number(value); }

const std::map<QString, ScreenWithBox>& Screens() {
    static const std::map<QString, ScreenWithBox> screens{
        {"input", {"frm_Inputnew", true, "txt_Linkout(1)", "1.25", "cmd_Cancel", [](const Model& m) { return Number(m.L2); }, true}},
        {"animation", {"frm_Animate", true, "txt_Linkout(1)", "1.25", "cmd_Back", [](const Model& m) { return Number(m.L2); }, true}},
        {"dynamics", {"frm_MassProp", false, "txt_Mass(4)", "5", "cmd_Cancel", [](const Model& m) { return Number(m.Mass[4]); }, true}},
        {"balancing", {"frm_Balance", true, "txt_BerkMass(2)", "0.5", "cmd_Back", [](const Model& m) { return Number(m.Bal_Mass[2]); }, false}},
        {"two-position A", {"frm_Synth2A", true, "txt_Gamma2", "12.5", "cmd_Cancel", [](const Model& m) { return Number(m.Gamma2); }, true}},
        {"two-position B", {"frm_Synth2B", true, "txt_Gamma2", "12.5", "cmd_Cancel", [](const Model& m) { return Number(m.Gamma2); }, true}},
        {"three-position", {"frm_Synth3", true, "txt_P21x", "1.5", "cmd_Cancel", [](const Model& m) { return Number(m.P21x); }, true}},
        {"user", {"frm_User", false, "txt_Filename", "Pump", nullptr, [](const Model& m) { return ToQt(m.Model_Name); }, false}},
        {"user name", {"frm_User", false, "txt_UserName", "J. Watt", nullptr, [](const Model& m) { return ToQt(m.User_Name); }, true}},
        {"design number", {"frm_User", false, "txt_DesignNo", "7", nullptr, [](const Model& m) { return QString::number(m.Design_No); }, true}},
        {"Fourier", {"frm_FFT", true, "cmb_Harmonics", "9", "cmd_Cancel", [](const Model& m) { return QString::number(m.Num_Harmonics); }, false}},
    };
    return screens;
}

const char* RoadName(Road road) {
    switch (road) {
    case Road::Escape: return "Escape";
    case Road::AccessKey: return "Alt+B";
    case Road::ClickBack: return "click on Back";
    case Road::CloseBox: return "close box";
    case Road::Next: return "Next";
    }
    return "";
}

}  // namespace

class LeavingAScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;
    QTemporaryDir folder;

    // The default crank-rocker calculated over a crank turn, its dynamics
    // solved, the home screen's commands following.
    void calculateAndSolve() {
        QVERIFY(f->CalculateCrankRun());
        QVERIFY(Solve_Dynamics(f->m, f->ui, f->hooks));
        home->Form_Activate();
        f->ui.messages.clear();
    }

    void open(const ScreenWithBox& s) {
        const std::map<QString, std::function<void()>> commands{
            {"frm_Inputnew", [this] { test::Click(home->cmd_Input); }},
            {"frm_Animate", [this] { test::Click(home->cmd_Animate); }},
            {"frm_MassProp", [this] { test::Click(home->cmd_Dynamics); }},
            {"frm_Balance", [this] { test::Click(home->cmd_Balance); }},
            {"frm_Synth2A", [this] { home->mnu_Twopos1->trigger(); }},
            {"frm_Synth2B", [this] { home->mnu_Twopos2->trigger(); }},
            {"frm_Synth3", [this] { home->mnu_Unspec->trigger(); }},
            {"frm_User", [this] { home->mnu_ChangeUser->trigger(); }},
            {"frm_FFT", [this] { home->mnu_CalcFFT->trigger(); }},
        };
        commands.at(s.form)();
    }

    // `act` on the screen once it is in front: at once on a modeless one,
    // inside the modal showing of a modal one, which ends when the screen is
    // left (or hidden after a failed check).
    void onScreen(const ScreenWithBox& s, const std::function<void(Form&)>& act) {
        bool ran = false;
        auto run = [this, &s, &act, &ran] {
            Form& screen = f->ctx.forms.get(s.form);
            ran = true;
            if (!QTest::qWaitForWindowActive(&screen)) return QTest::qFail("the screen is not in front", __FILE__, __LINE__);
            act(screen);
        };
        if (s.modal) {
            test::Later([this, &s, run] {
                run();
                if (QTest::currentTestFailed() && f->ctx.forms.isLoaded(s.form)) f->ctx.forms.get(s.form).Hide();
            });
            open(s);
        } else {
            open(s);
            run();
        }
        QVERIFY(ran);
    }

    // Replaces the box's text letter by letter, as a user does.
    static void type(Form& screen, const char* box, const QString& text) {
        if (screen.findChild<ComboBox*>(box)) return test::TypeInto(screen, box, text);
        auto* edit = test::Find<QLineEdit>(screen, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // The road taken, with the focus still in the box typed into. The
    // animation screen's Back shows the input screen, which its own Back leaves.
    void leave(Form& screen, const ScreenWithBox& s, Road road) {
        QWidget* box = screen.focusWidget();
        if (QString(s.form) == "frm_Animate")
            test::Later([this] {
                if (Form& input = f->ctx.forms.get("frm_Inputnew"); input.isVisible()) test::Click(input, "cmd_Cancel");
            });
        switch (road) {
        case Road::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Road::AccessKey: QTest::keyClick(box, Qt::Key_B, Qt::AltModifier); break;
        case Road::ClickBack: click(test::Find<QPushButton>(screen, s.back)); break;
        case Road::CloseBox: screen.close(); break;
        case Road::Next: click(test::Find<QPushButton>(screen, "cmd_Done")); break;
        }
    }
    // A click as the window system delivers it: the focus leaves the box
    // before the button hears of the press.
    static void click(QPushButton* button) { test::ClickThroughWindowSystem(*button, test::WhereUserClicks(*button)); }

    // The model as File > Save as writes it, read back.
    std::unique_ptr<Model> saved() {
        home->Form_Activate();
        const QString path = folder.filePath("typed.vtr");
        QFile::remove(path);
        f->ui.chosenFiles = {FromQt(path)};
        home->mnu_Saveas->trigger();
        auto file = std::make_unique<Model>(f->m);
        Hooks none;
        test::ScriptedUi quiet;
        if (!Readfile(*file, FromQt(path), quiet, none).read) QTest::qFail("no model file saved", __FILE__, __LINE__);
        return file;
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
    }
    void cleanup() { f.reset(); }

    // The roads each screen has: the input and animation screens' "< Back"
    // has no access key, and Next is greyed while a box is typed into but
    // on the balancing and Fourier screens; the user screen has no way back.
    void everyRoadCommitsTheTypedValue_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("road");
        const auto row = [](const char* screen, Road road) {
            QTest::addRow("%s, %s", screen, RoadName(road)) << QString(screen) << int(road);
        };
        for (const char* screen : {"input", "animation", "balancing"})
            for (Road road : {Road::Escape, Road::ClickBack, Road::CloseBox}) row(screen, road);
        row("balancing", Road::Next);
        for (const char* screen : {"dynamics", "two-position A", "two-position B", "three-position"})
            for (Road road : {Road::Escape, Road::AccessKey, Road::ClickBack, Road::CloseBox}) row(screen, road);
        for (const char* box : {"user", "user name", "design number"}) row(box, Road::CloseBox);
        for (Road road : {Road::Next, Road::Escape}) row("Fourier", road);
    }
    void everyRoadCommitsTheTypedValue() {
        QFETCH(QString, screen);
        QFETCH(int, road);
        const ScreenWithBox& s = Screens().at(screen);
        const QString typed = s.typed;
        calculateAndSolve();
        QPointer<Form> shown;
        onScreen(s, [&](Form& screen) {
            shown = &screen;
            // The Fourier screen's count of harmonics shows a transform; the
            // balancing screen's Next passes a balance on.
            if (QString(s.form) == "frm_FFT") test::Pick(screen, "cmb_Var1", "Omega3");
            if (QString(s.form) == "frm_Balance") test::Click(screen, "cmd_Calc");
            type(screen, s.box, typed);
            leave(screen, s, Road(road));
            QTRY_VERIFY(!screen.isVisible());
        });
        QVERIFY(!shown || !shown->isVisible());
        QCOMPARE(s.value(f->m), typed);
        QVERIFY(f->ui.messages.empty() || QString(s.form) == "frm_FFT");
        if (s.saved) QCOMPARE(s.value(*saved()), typed);
    }

    // A value the screen refuses: its message, the screen still in front and
    // the model as it was; the next click on Back then leaves.
    void aRefusedValueKeepsTheUserOnTheScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("typed");
        QTest::newRow("input, Escape") << "input" << int(Road::Escape) << "x";
        QTest::newRow("dynamics, close box") << "dynamics" << int(Road::CloseBox) << "1e99";
        QTest::newRow("two-position A, Alt+B") << "two-position A" << int(Road::AccessKey) << "x";
        QTest::newRow("three-position, click on Back") << "three-position" << int(Road::ClickBack) << "x";
        QTest::newRow("balancing, Next") << "balancing" << int(Road::Next) << "-1";
    }
    void aRefusedValueKeepsTheUserOnTheScreen() {
        QFETCH(QString, screen);
        QFETCH(int, road);
        QFETCH(QString, typed);
        const ScreenWithBox& s = Screens().at(screen);
        calculateAndSolve();
        QString before;
        QPointer<Form> shown;
        onScreen(s, [&](Form& screen) {
            shown = &screen;
            if (QString(s.form) == "frm_Balance") test::Click(screen, "cmd_Calc");
            before = s.value(f->m);
            type(screen, s.box, typed);
            leave(screen, s, Road(road));
            QVERIFY(!test::ButtonBeingClicked());
            QVERIFY(screen.isVisible());
            QCOMPARE(f->ui.messages.size(), std::size_t(1));
            QCOMPARE(s.value(f->m), before);
            test::Click(screen, s.back);
        });
        QVERIFY(shown && !shown->isVisible());
    }

    // A screen left open holds a typed value, the user turns to the home
    // screen and saves or quits: the value is committed first, and saved.
    void aHomeCommandCommitsWhatAScreenLeftOpenHoldsTyped_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("command");
        QTest::newRow("dynamics, File > Save as") << "dynamics" << "save";
        QTest::newRow("dynamics, the home screen's close box") << "dynamics" << "quit";
        QTest::newRow("input screen, File > Save as") << "input" << "save";
    }
    void aHomeCommandCommitsWhatAScreenLeftOpenHoldsTyped() {
        QFETCH(QString, screen);
        QFETCH(QString, command);
        calculateAndSolve();
        const ScreenWithBox& s = Screens().at(screen);
        // Shown modeless, as the dynamics screen always is and the input
        // screen after a unit change or a synthesis.
        Form& leftOpen = f->ctx.forms.get(s.form);
        Show_Centred(f->ctx, leftOpen, ShowMode::Modeless);
        QVERIFY(QTest::qWaitForWindowActive(&leftOpen));
        type(leftOpen, s.box, s.typed);
        QVERIFY(test::LookElsewhereAndBack(leftOpen, *home));
        std::unique_ptr<Model> file;
        if (command == "save") {
            file = saved();
        } else {
            const QString path = folder.filePath("quit.vtr");
            f->ui.chosenFiles = {FromQt(path)};
            test::Later([this] {
                auto& quit = f->ctx.forms.get("frm_Quit");
                if (QTest::qWaitForWindowActive(&quit)) test::Click(quit, "cmd_NoQuit");
            });
            home->close();
            file = std::make_unique<Model>(f->m);
            Hooks none;
            test::ScriptedUi quiet;
            QVERIFY(Readfile(*file, FromQt(path), quiet, none).read);
        }
        QCOMPARE(s.value(f->m), QString(s.typed));
        QCOMPARE(s.value(*file), QString(s.typed));
    }

    // The file name typed on the user screen is the name Save as offers.
    void saveAsOffersTheFileNameTypedOnTheUserScreen() {
        calculateAndSolve();
        const ScreenWithBox& s = Screens().at("user");
        onScreen(s, [&](Form& screen) { type(screen, s.box, s.typed); });
        QVERIFY(test::LookElsewhereAndBack(f->ctx.forms.get(s.form), *home));
        saved();
        QCOMPARE(f->ui.dialogs.back().fileName, std::string("Pump.vtr"));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::LeavingAScreenTest)
#include "leaving_a_screen_test.moc"
