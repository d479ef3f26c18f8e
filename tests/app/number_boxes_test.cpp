// Every kind of number box, typed letter by letter on its screen as a user
// whose desktop writes decimal commas types, and committed as the screen
// commits it: a comma between thousands is read through ("1,234.5",
// "1,200.00"); a decimal comma ("6,5") and a number with more after it
// ("12abc") are refused with a message naming the box, the model as it was;
// an empty box reads as its screen reads one. Then a Turkish desktop, whose
// locale lowers "I" to a dotless i: numbers and names typed there read as
// anywhere else.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>

#include "animation/ui/frm_animate.h"
#include "dynamics/dynamics_solve.h"
#include "dynamics/ui/frm_balance.h"
#include "dynamics/ui/frm_massprop.h"
#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "output/fourier_harmonics.h"
#include "output/table_settings.h"
#include "output/ui/frm_fft.h"
#include "output/ui/frm_printselect.h"
#include "platform/combo_box.h"
#include "platform/form_timer.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "screens/user.h"
#include "synthesis/ui/frm_synth2a.h"
#include "synthesis/ui/frm_synth3.h"
#include "turkish_locale.h"
#include "user_actions.h"

namespace vantrel {

namespace {

enum class Box {
    InputLink,
    LineAngle,
    Cycles,
    Wait,
    DynamicsMass,
    Friction,
    CounterweightMass,
    Product,
    Fluctuation,
    TwoPosition,
    ThreePosition,
    DesignNumber,
    Harmonics,
    PrintStep
};

// The value the model holds after a refusal: the value before.
constexpr double AsBefore = std::numeric_limits<double>::quiet_NaN();

// What the user typed came to: the value before and after, and the messages.
struct Typed {
    double before = 0, after = 0;
    std::vector<std::string> messages;
};

// Replaces a box's text letter by letter, as a user does.
void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

}  // namespace

class NumberBoxesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;

    Model& m() { return f->m; }

    // The default crank-rocker calculated over its range, the home screen
    // offering what follows from it.
    void calculate() {
        QVERIFY(f->CalculateCrankRun());
        home->Form_Activate();
    }

    // `work` on the modal screen that `open` shows from the home screen,
    // once the screen is active; the screen is then left.
    void onModal(const std::function<void()>& open, const char* screen, const std::function<void(Form&)>& work) {
        bool shown = false;
        test::Later([&] {
            Form& s = f->ctx.forms.get(screen);
            shown = QTest::qWaitForWindowActive(&s);
            if (shown) work(s);
            if (s.isVisible()) s.Hide();
        });
        open();
        if (!shown) QFAIL(qPrintable(QString("%1 did not show").arg(screen)));
    }

    // `box` typed on its screen and committed; `read` gives the value the
    // box sets, before the typing and after the commit.
    Typed typeAndCommit(Box box, const QString& text) {
        Typed t;
        const auto typeThen = [&](const std::function<double()>& read, QLineEdit* edit,
                                  const std::function<void()>& commit) {
            t.before = read();
            f->ui.messages.clear();
            Type(edit, text);
            commit();
            t.after = read();
            for (const auto& message : f->ui.messages) t.messages.push_back(message.text);
        };
        const auto tab = [](QLineEdit* edit) { return [edit] { QTest::keyClick(edit, Qt::Key_Tab); }; };
        switch (box) {
        case Box::InputLink:
            onModal([&] { test::Click(home->cmd_Input); }, "frm_Inputnew", [&](Form& s) {
                QLineEdit* l2 = static_cast<frm_Inputnew&>(s).txt_Linkout[1];
                typeThen([&] { return m().L2; }, l2, tab(l2));
            });
            break;
        case Box::LineAngle:
        case Box::Cycles:
        case Box::Wait:
            calculate();
            onModal([&] { test::Click(home->cmd_Animate); }, "frm_Animate", [&](Form& form) {
                auto& s = static_cast<frm_Animate&>(form);
                // The user types once the first drawing has put the model into the boxes.
                if (!QTest::qWaitFor([&] { return !s.Timer1->isActive(); }, 5000)) return;
                const auto run = [&] { test::Click(s.cmd_Animate); };
                if (box == Box::LineAngle) typeThen([&] { return m().Line_Angle; }, s.txt_LineAngle, tab(s.txt_LineAngle));
                if (box == Box::Cycles) typeThen([&] { return m().Anim_Cycles; }, s.txt_Cycles, tab(s.txt_Cycles));
                if (box == Box::Wait) typeThen([&] { return m().Anim_Wait; }, s.cmb_wait->lineEdit(), run);
            });
            break;
        case Box::DynamicsMass:
        case Box::Friction: {
            calculate();
            test::Click(home->cmd_Dynamics);
            auto& s = f->ctx.form<frm_MassProp>();
            if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("no dynamics screen", __FILE__, __LINE__);
            if (box == Box::DynamicsMass) typeThen([&] { return m().Mass[3]; }, s.txt_Mass[3], tab(s.txt_Mass[3]));
            else typeThen([&] { return m().Friction3; }, s.txt_Frict[3], tab(s.txt_Frict[3]));
            break;
        }
        case Box::CounterweightMass:
        case Box::Product:
        case Box::Fluctuation:
            calculate();
            if (!Solve_Dynamics(m(), f->ui, f->hooks)) QTest::qFail("no dynamics", __FILE__, __LINE__);
            home->Form_Activate();
            onModal([&] { test::Click(home->cmd_Balance); }, "frm_Balance", [&](Form& form) {
                auto& s = static_cast<frm_Balance&>(form);
                if (box == Box::CounterweightMass)
                    typeThen([&] { return m().Bal_Mass[2]; }, s.txt_BerkMass[2], tab(s.txt_BerkMass[2]));
                if (box == Box::Product)
                    typeThen([&] { return double(m().Bal_Mass[2]) * m().Bal_Radius[2]; }, s.txt_MRproduct[2],
                             tab(s.txt_MRproduct[2]));
                // The coefficient is the screen's own: the box shows the one in use.
                if (box == Box::Fluctuation)
                    typeThen([&] { return s.txt_Fluct->text().toDouble(); }, s.txt_Fluct, tab(s.txt_Fluct));
            });
            break;
        case Box::TwoPosition:
            onModal([&] { home->mnu_Twopos1->trigger(); }, "frm_Synth2A", [&](Form& form) {
                QLineEdit* beta2 = static_cast<frm_Synth2A&>(form).txt_Beta2;
                typeThen([&] { return m().Beta2; }, beta2, tab(beta2));
            });
            break;
        case Box::ThreePosition:
            onModal([&] { home->mnu_Unspec->trigger(); }, "frm_Synth3", [&](Form& form) {
                QLineEdit* beta2 = static_cast<frm_Synth3&>(form).txt_Beta2;
                typeThen([&] { return m().Beta2; }, beta2, tab(beta2));
            });
            break;
        case Box::DesignNumber: {
            home->mnu_ChangeUser->trigger();
            auto& s = f->ctx.form<frm_User>();
            if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("no user screen", __FILE__, __LINE__);
            auto* designNo = s.findChild<QLineEdit*>("txt_DesignNo");
            typeThen([&] { return m().Design_No; }, designNo, tab(designNo));
            break;
        }
        case Box::Harmonics:
            fineRun();
            onModal([&] { home->mnu_CalcFFT->trigger(); }, "frm_FFT", [&](Form& form) {
                auto& s = static_cast<frm_FFT&>(form);
                test::Pick(s, "cmb_Var1", "Theta2");
                QLineEdit* count = s.cmb_Harmonics->lineEdit();
                typeThen([&] { return m().Num_Harmonics; }, count, [&] { QTest::keyClick(count, Qt::Key_Return); });
            });
            break;
        case Box::PrintStep:
            calculate();
            onModal([&] { test::Click(home->cmd_Print); }, "frm_PrintSelect", [&](Form& s) {
                test::Pick(s, "cmb_Preset", "Theta magnitudes for all links");
                typeThen([&] { return m().Print_Step; }, test::Find<ComboBox>(s, "cmb_Step")->lineEdit(),
                         [&] { test::Click(s, "cmd_Done"); });
            });
            break;
        }
        return t;
    }

    // A full crank turn in 2880 steps: the Fourier screen then offers up to
    // 1440 harmonics.
    void fineRun() {
        Store_Crank_Range(m(), 0, 360, 0.125f, m().Omega2_Input);
        m().N_Steps = 2880;
        calculate();
        QCOMPARE(m().N_Steps, 2880);
    }

    static QString comma(const QString& box) {
        return "The box \"" + box +
               "\" holds no valid number: a comma may only separate thousands, as in 1,234.5.\rPlease type decimals "
               "with a point.";
    }
    static QString more(const QString& box) {
        return "The box \"" + box + "\" holds more than a number.\rPlease type only a number there.";
    }
    static QString none(const QString& box) {
        return "The box \"" + box + "\" holds no number.\rPlease type a number there.";
    }

    // The five texts typed into one box: two grouped numbers, an empty box,
    // a decimal comma and trailing letters. A box read as it is typed takes
    // the number before the comma or the letters.
    struct Reading {
        double value;
        QString message;
    };
    static void rows(Box box, const QString& name, Reading grouped, Reading cents, Reading empty,
                     bool readAsTyped = false) {
        const auto row = [&](const char* typed, Reading r) {
            QTest::newRow(qPrintable(name + ": \"" + typed + "\"")) << int(box) << QString(typed) << r.value
                                                                    << r.message;
        };
        row("1,234.5", grouped);
        row("1,200.00", cents);
        row("", empty);
        row("6,5", {readAsTyped ? 6.0 : AsBefore, comma(name)});
        row("12abc", {readAsTyped ? 12.0 : AsBefore, more(name)});
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
    }
    void cleanup() { f.reset(); }

    void everyNumberBoxReadsByOneRule_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");  // AsBefore: the model as it was
        QTest::addColumn<QString>("message");
        const QString positive = "This value must be positive.  Please redo.";
        const QString fluct = " Coefficient of fluctuation must be between zero and one - Try .05 ";
        const QString cycles = "The number of cycles must be from 1 to 32767.";
        const QString step = Print_Step_Message;
        rows(Box::InputLink, "Link 2 (Crank)", {1234.5, ""}, {1200, ""}, {AsBefore, none("Link 2 (Crank)")});
        rows(Box::LineAngle, "Cplr Lines @", {1234.5, ""}, {1200, ""}, {0, ""});
        rows(Box::Cycles, "Cycles", {1234, ""}, {1200, ""}, {AsBefore, cycles});
        // Read as it is typed: "6" and "12" were numbers before the fault.
        rows(Box::Wait, "Range", {1234, ""}, {1200, ""}, {0, ""}, true);
        rows(Box::DynamicsMass, "Mass of Link 3", {1234.5, ""}, {1200, ""}, {0, ""});
        rows(Box::Friction, "Friction Force on Link 3", {1234.5, ""}, {1200, ""},
             {AsBefore, none("Friction Force on Link 3")});
        rows(Box::CounterweightMass, "Mass for Link 2", {1234.5, ""}, {1200, ""}, {AsBefore, positive});
        rows(Box::Product, "MR Product for Link 2", {1234.5, ""}, {1200, ""}, {0, ""});
        rows(Box::Fluctuation, "Flywheel Coefficient of Fluctuation", {0.05, fluct}, {0.05, fluct}, {0.05, fluct});
        rows(Box::TwoPosition, "Beta2", {1234.5, ""}, {1200, ""}, {AsBefore, none("Beta2")});
        rows(Box::ThreePosition, "Beta2", {1234.5, ""}, {1200, ""}, {AsBefore, none("Beta2")});
        rows(Box::DesignNumber, "Design Number", {1234, ""}, {1200, ""}, {0, ""});
        rows(Box::Harmonics, "No of Harmonics", {1234, ""}, {1200, ""}, {AsBefore, Harmonics_Positive_Message});
        rows(Box::PrintStep, "Print Every", {AsBefore, step}, {AsBefore, step}, {AsBefore, step});
    }
    void everyNumberBoxReadsByOneRule() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, message);
        const Typed t = typeAndCommit(Box(box), typed);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(t.messages, message.isEmpty() ? std::vector<std::string>{} : std::vector{FromQt(message)});
        const double expected = std::isnan(stored) ? t.before : stored;
        QVERIFY2(std::abs(t.after - expected) <= 1e-6 * std::abs(expected),
                 qPrintable(QString("holds %1, not %2").arg(t.after).arg(expected)));
    }

    // A box showing a model value rounded stands for the value itself: a
    // command that reads every box, a box typed back to the number it
    // showed, or another box committed beside it keeps the exact value, and
    // only the box the user typed takes a new one.
    void aBoxShowingTheModelsValueKeepsItExactly_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("action");
        for (const char* action : {"Solve", "the same number typed", "another box committed"})
            QTest::newRow(qPrintable(QString("dynamics, ") + action)) << "dynamics" << action;
        for (const char* action : {"Calculate", "the same number typed", "another box committed"})
            QTest::newRow(qPrintable(QString("input, ") + action)) << "input" << action;
        QTest::newRow("two positions, the same number typed") << "two positions" << "the same number typed";
    }
    void aBoxShowingTheModelsValueKeepsItExactly() {
        QFETCH(QString, screen);
        QFETCH(QString, action);
        // 0.35 rad is 20.0535 degrees, shown as 20.05; 2.34567 is shown as 2.346.
        const float angle = 0.35f, coupler = 2.34567f, gamma = 12.3456f;
        m().Gamma2 = gamma;
        m().L3 = coupler;
        LoadLinkArray(m());
        m().CG[3][1] = angle;
        calculate();
        if (screen == "dynamics") {
            test::Click(home->cmd_Dynamics);
            auto& s = f->ctx.form<frm_MassProp>();
            QVERIFY(QTest::qWaitForWindowActive(&s));
            QCOMPARE(s.txt_AngCG[3]->text(), QString("20.05"));
            if (action == "Solve") test::Click(s.cmd_Solve);
            if (action == "the same number typed") {
                Type(s.txt_AngCG[3], "20.050");
                QTest::keyClick(s.txt_AngCG[3], Qt::Key_Tab);
            }
            if (action == "another box committed") {
                Type(s.txt_Mass[3], "0.5");
                QTest::keyClick(s.txt_Mass[3], Qt::Key_Tab);
                test::Click(s.cmd_Solve);
                QCOMPARE(m().Mass[3], 0.5f);
            }
        } else if (screen == "two positions") {
            onModal([&] { home->mnu_Twopos1->trigger(); }, "frm_Synth2A", [&](Form& s) {
                auto* box = test::Find<QLineEdit>(s, "txt_Gamma2");
                QCOMPARE(box->text(), QString("12.35"));
                Type(box, "12.350");
                QTest::keyClick(box, Qt::Key_Tab);
            });
        } else {
            onModal([&] { test::Click(home->cmd_Input); }, "frm_Inputnew", [&](Form& form) {
                auto& s = static_cast<frm_Inputnew&>(form);
                QCOMPARE(s.txt_Linkout[2]->text(), QString("2.346"));
                if (action == "Calculate") test::Click(s.cmd_Calc);
                if (action == "the same number typed") {
                    Type(s.txt_Linkout[2], "2.346");
                    QTest::keyClick(s.txt_Linkout[2], Qt::Key_Tab);
                }
                if (action == "another box committed") {
                    Type(s.txt_Linkout[1], "1.5");
                    QTest::keyClick(s.txt_Linkout[1], Qt::Key_Tab);
                    QCOMPARE(m().L2, 1.5f);
                    test::Click(s.cmd_Calc);
                }
            });
        }
        QCOMPARE(f->ui.messages.size(), std::size_t{0});
        QCOMPARE(m().CG[3][1], angle);
        QCOMPARE(m().L3, coupler);
        QCOMPARE(m().Gamma2, gamma);
    }

    // On a Turkish desktop a function typed in lower case is the catalogue's
    // and a grouped count reads whole.
    void aTurkishDesktopReadsAsAnyOther() {
        if (const std::string why = test::UseTurkishLocale(); !why.empty()) QSKIP(why.c_str());
        struct Back {
            ~Back() { test::UseCLocale(); }
        } back;
        fineRun();
        onModal([&] { home->mnu_CalcFFT->trigger(); }, "frm_FFT", [&](Form& form) {
            auto& s = static_cast<frm_FFT&>(form);
            test::TypeInto(s, "cmb_Var1", "veloc i 2,3");
            QTest::keyClick(s.cmb_Var1->lineEdit(), Qt::Key_Return);
            QCOMPARE(s.cmb_Var1->currentText(), QString("Veloc I 2,3"));
            QLineEdit* count = s.cmb_Harmonics->lineEdit();
            Type(count, "1,200.00");
            QTest::keyClick(count, Qt::Key_Return);
        });
        QCOMPARE(f->ui.messages.size(), std::size_t{0});
        QCOMPARE(m().Num_Harmonics, 1200);
        QVERIFY(m().FFT_Done);
        QCOMPARE(m().FFT_Function, std::string("Veloc I 2,3 X"));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::NumberBoxesTest)
#include "number_boxes_test.moc"
