// A value typed into a box and not yet committed, then the screen left by
// Escape, the access key of "< Back", a click on it, the close box or Next:
// every road commits the value as the click on Back does, on every screen
// with boxes. The model holds it and File > Save as writes it where a model
// file keeps it. A value the screen refuses is explained, the user stays on
// the screen, back in the box with its whole text selected, and the model is
// as it was; so too for Enter, Tab, a click into another box and a command
// of the screen. A command of the home screen commits what a modeless screen
// holds typed before it runs; one refused there brings its box forward.
#include <QApplication>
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

enum class Road { Escape, AccessKey, ClickBack, CloseBox, Next, Enter, Tab, ClickAnotherBox, ClickCommand, CommandKey };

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
    // Another box of the screen, and a button with a command of its own.
    const char* other = nullptr;
    const char* command = nullptr;
};

QString Number(float value) { return QString::number(value); }

const std::map<QString, ScreenWithBox>& Screens() {
    static const std::map<QString, ScreenWithBox> screens{
        {"input", {"frm_Inputnew", true, "txt_Linkout(1)", "1.25", "cmd_Cancel", [](const Model& m) { return Number(m.L2); }, true, "txt_Linkout(2)", "cmd_Calc"}},
        {"input figure", {"frm_Inputnew", true, "txt_Figure", "Pump", "cmd_Cancel", [](const Model& m) { return ToQt(m.Description); }, true}},
        {"animation", {"frm_Animate", true, "txt_Linkout(1)", "1.25", "cmd_Back", [](const Model& m) { return Number(m.L2); }, true}},
        {"cycles", {"frm_Animate", true, "txt_Cycles", "3", "cmd_Back", [](const Model& m) { return QString::number(m.Anim_Cycles); }, true, nullptr, "cmd_Animate"}},
        {"line angle", {"frm_Animate", true, "txt_LineAngle", "45", "cmd_Back", [](const Model& m) { return Number(m.Line_Angle); }, true}},
        {"animation figure", {"frm_Animate", true, "txt_Figure", "Pump", "cmd_Back", [](const Model& m) { return ToQt(m.Description); }, true}},
        {"dynamics", {"frm_MassProp", false, "txt_Mass(4)", "5", "cmd_Cancel", [](const Model& m) { return Number(m.Mass[4]); }, true, "txt_Mass(3)", "cmd_Solve"}},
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
    case Road::Enter: return "Enter";
    case Road::Tab: return "Tab";
    case Road::ClickAnotherBox: return "a click into another box";
    case Road::ClickCommand: return "a click on a command";
    case Road::CommandKey: return "a command's access key";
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
        case Road::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Road::Tab: QTest::keyClick(box, Qt::Key_Tab); break;
        case Road::ClickAnotherBox: {
            auto* other = test::Find<QLineEdit>(screen, s.other);
            test::ClickThroughWindowSystem(*other, QPoint(4, other->height() / 2));
            break;
        }
        case Road::ClickCommand: click(test::Find<QPushButton>(screen, s.command)); break;
        case Road::CommandKey: {
            const QString caption = test::Find<QPushButton>(screen, s.command)->text();
            const QChar key = caption.at(caption.indexOf('&') + 1).toUpper();
            QTest::keyClick(box, Qt::Key(key.unicode()), Qt::AltModifier);
            break;
        }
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
    // has no access key, and Next is greyed while a link box is typed into
    // but on the balancing and Fourier screens; the user screen has no way back.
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
        for (const char* box : {"cycles", "line angle", "animation figure"})
            for (Road road : {Road::Escape, Road::ClickBack, Road::CloseBox, Road::Next}) row(box, road);
        for (Road road : {Road::Escape, Road::ClickBack, Road::CloseBox}) row("input figure", road);
        for (const char* box : {"user", "user name", "design number"})
            for (Road road : {Road::CloseBox, Road::Next}) row(box, road);
        for (Road road : {Road::Next, Road::Escape}) row("Fourier", road);
    }
    void everyRoadCommitsTheTypedValue() {
        QFETCH(QString, screen);
        QFETCH(int, road);
        const ScreenWithBox& s = Screens().at(screen);
        const QString typed = s.typed;
        calculateAndSolve();
        // The user screen's Next asks for a name first.
        f->m.User_Name = "Lab 3";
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
    // the model as it was; the user is back in the box with its whole text
    // selected, so the next key typed replaces it, and Back then leaves.
    void aRefusedValueKeepsTheUserOnTheScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("typed");
        const auto row = [](const char* screen, Road road, const char* typed) {
            QTest::addRow("%s, %s", screen, RoadName(road)) << QString(screen) << int(road) << QString(typed);
        };
        for (Road road : {Road::Escape, Road::Enter, Road::Tab, Road::ClickAnotherBox, Road::ClickCommand, Road::CommandKey})
            row("input", road, "abc");
        for (Road road : {Road::CloseBox, Road::Enter, Road::ClickAnotherBox, Road::ClickCommand})
            row("dynamics", road, "1e99");
        row("two-position A", Road::AccessKey, "x");
        row("three-position", Road::ClickBack, "x");
        row("balancing", Road::Next, "-1");
        for (Road road : {Road::ClickCommand, Road::CommandKey, Road::Escape}) row("cycles", road, "0");
        row("line angle", Road::Tab, "abc");
        row("user name", Road::CloseBox, "a\"b");
        row("design number", Road::Next, "99999");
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
            auto* box = test::Find<QLineEdit>(screen, s.box);
            QTRY_COMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->selectedText(), box->text());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
            QCOMPARE(box->text(), QString("7"));
            if (s.back) leave(screen, s, Road::ClickBack);
            else screen.close();
        });
        QVERIFY(shown && !shown->isVisible());
    }

    // A value refused as a command of the home screen commits what a screen
    // left open behind it holds: that screen comes forward with the user in
    // the refused box, its whole text selected, and the command does not run.
    // The text stays selected through the activations that follow.
    void aRefusalBehindTheHomeScreenBringsItsBoxForward_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"Ctrl+Q", "Alt+I", "a click on Plot", "File > Save as"}) QTest::newRow(command) << command;
    }
    void aRefusalBehindTheHomeScreenBringsItsBoxForward() {
        QFETCH(QString, command);
        calculateAndSolve();
        Form& dynamics = f->ctx.forms.get("frm_MassProp");
        Show_Centred(f->ctx, dynamics, ShowMode::Modeless);
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        type(dynamics, "txt_Frict(3)", "abc");
        home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(home));
        // A command that ran anyway would show its screen: it is put away.
        bool ran = false;
        test::Later([this, &ran] {
            for (const char* name : {"frm_Quit", "frm_Inputnew", "frm_PlotType"})
                if (f->ctx.forms.isLoaded(name) && f->ctx.forms.get(name).isVisible()) {
                    ran = true;
                    f->ctx.forms.get(name).Hide();
                }
        });
        if (command == "Ctrl+Q") QTest::keyClick(home, Qt::Key_Q, Qt::ControlModifier);
        if (command == "Alt+I") QTest::keyClick(home, Qt::Key_I, Qt::AltModifier);
        if (command == "a click on Plot") click(home->cmd_Plot);
        if (command == "File > Save as") home->mnu_Saveas->trigger();
        // An access key clicks its button a moment later, as the desktop shows the press.
        QTRY_COMPARE(f->ui.messages.size(), std::size_t(1));
        QVERIFY(f->ui.dialogs.empty());
        auto* box = test::Find<QLineEdit>(dynamics, "txt_Frict(3)");
        QTRY_VERIFY(dynamics.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), box->text());
        QVERIFY(!ran);
        // A look at the home screen and back, as a window manager may also
        // move the activation: the box is still ready to be typed over.
        home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(home));
        QTest::qWait(50);
        dynamics.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_7);
        QCOMPARE(box->text(), QString("7"));
    }

    // A screen left open holds a typed value, the user turns to the home
    // screen and saves or quits: the value is committed first, and saved.
    void aHomeCommandCommitsWhatAScreenLeftOpenHoldsTyped_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("command");
        QTest::newRow("dynamics, File > Save as") << "dynamics" << "save";
        QTest::newRow("dynamics, the home screen's close box") << "dynamics" << "quit";
        QTest::newRow("input screen, File > Save as") << "input" << "save";
        QTest::newRow("user name, File > Save as") << "user name" << "save";
        QTest::newRow("design number, the home screen's close box") << "design number" << "quit";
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
