// The focus after an edit, on every screen that recalculates when the user
// leaves a box or that the user edits box after box: the user types into one
// box, clicks another and types on. What is typed lands in the box clicked,
// and Return there leaves the screen open; on the balancing screen it
// balances and hands the user on to Next. Keys go to whatever has the focus
// and the click goes through the window system, as a user's do.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "dynamics/dynamics_solve.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

class FocusAfterEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

    // Typed at the keyboard: the keys reach the control that has the focus.
    static void typeAtKeyboard(const QString& text) { QTest::keyClicks(nullptr, text); }
    static void pressReturn() { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return); }
    static QString focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("nothing");
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        QVERIFY(QTest::qWaitForWindowActive(&f->StartAtHome()));
        // A run with its dynamics solved, which every screen here can work on.
        QVERIFY(f->CalculateCrankRun());
        QVERIFY(Solve_Dynamics(f->m, f->ui, f->hooks));
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    void theFocusStaysInTheBoxTheUserClicks_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterReturn");
        QTest::newRow("balancing, a mass then the other link's") << "frm_Balance" << "txt_BerkMass(2)" << "txt_BerkMass(4)" << "0.25" << "cmd_Done";
        QTest::newRow("balancing, a radius then the fluctuation") << "frm_Balance" << "txt_Radius(2)" << "txt_Fluct" << "0.1" << "cmd_Done";
        QTest::newRow("dynamics") << "frm_MassProp" << "txt_Mass(2)" << "txt_Mass(3)" << "2.5" << "txt_Mass(3)";
        QTest::newRow("input, Autocalc on") << "frm_Inputnew" << "txt_Linkout(4)" << "txt_Linkout(5)" << "30" << "txt_Linkout(5)";
        QTest::newRow("two positions, assumed angles") << "frm_Synth2A" << "txt_Theta" << "txt_Phi" << "80" << "txt_Phi";
        QTest::newRow("two positions, assumed vectors") << "frm_Synth2B" << "txt_Zmag" << "txt_Phi" << "80" << "txt_Phi";
        QTest::newRow("three positions") << "frm_Synth3" << "txt_Beta2" << "txt_Beta3" << "80" << "txt_Beta3";
    }
    void theFocusStaysInTheBoxTheUserClicks() {
        QFETCH(QString, screen);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, typed);
        QFETCH(QString, afterReturn);
        Form& s = f->ctx.forms.get(FromQt(screen));
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        QVERIFY(QTest::qWaitForWindowActive(&s));
        if (auto* input = qobject_cast<frm_Inputnew*>(&s)) {
            test::ClickThroughWindowSystem(*input->chk_autocalc, QPoint(4, input->chk_autocalc->height() / 2));
            QVERIFY(input->chk_autocalc->isChecked());
        }
        auto* from = s.findChild<QLineEdit*>(first);
        auto* to = s.findChild<QLineEdit*>(second);
        QVERIFY(from && to);

        test::ClickThroughWindowSystem(*from, QPoint(4, from->height() / 2));
        QTRY_VERIFY(from->hasFocus());
        from->selectAll();
        QTest::keyClicks(from, "1.5");
        test::ClickThroughWindowSystem(*to, QPoint(4, to->height() / 2));
        QVERIFY2(to->hasFocus(), qPrintable(QApplication::focusWidget()
                                                ? QApplication::focusWidget()->objectName() + " has the focus"
                                                : QString("nothing has the focus")));
        // The click selects the whole text after the focus arrives.
        QTRY_COMPARE(to->selectedText(), to->text());
        typeAtKeyboard(typed);
        pressReturn();
        QVERIFY(s.isVisible());
        QCOMPARE(to->text(), typed);
        QCOMPARE(focused(), afterReturn);
        QVERIFY2(f->ui.messages.empty(), f->ui.messages.empty() ? "" : f->ui.messages.front().text.c_str());
    }

    // Enter in a counterweight or fluctuation box commits it at once; the
    // balancing that follows hands the user on to Next, and a second Enter
    // goes on. A mass left as it was runs nothing and a refused one takes
    // the user back to the box: the focus stays there.
    void enterInABalancingBoxLeadsOnToNext_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leadsOn");
        QTest::newRow("a mass typed") << "txt_BerkMass(4)" << "0.25" << true;
        QTest::newRow("a radius as it stands") << "txt_Radius(2)" << "" << true;
        QTest::newRow("a fluctuation typed") << "txt_Fluct" << "0.1" << true;
        QTest::newRow("a mass as it stands") << "txt_BerkMass(2)" << "" << false;
        QTest::newRow("a mass refused") << "txt_BerkMass(2)" << "0" << false;
    }
    void enterInABalancingBoxLeadsOnToNext() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, leadsOn);
        Form& s = f->ctx.forms.get("frm_Balance");
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        QVERIFY(QTest::qWaitForWindowActive(&s));
        auto* edited = s.findChild<QLineEdit*>(box);
        test::ClickThroughWindowSystem(*edited, QPoint(4, edited->height() / 2));
        QTRY_COMPARE(edited->selectedText(), edited->text());
        typeAtKeyboard(typed);
        pressReturn();
        QCOMPARE(focused(), leadsOn ? QString("cmd_Done") : box);
        QCOMPARE(f->ui.messages.size(), std::size_t{typed == "0" ? 1u : 0u});
        if (!leadsOn) return;
        f->m.Reload_Lists = false;
        pressReturn();
        QVERIFY(!s.isVisible());
        QVERIFY(f->m.Reload_Lists);
    }

    // The button that calculates hands the user on to Next whether it is
    // clicked, pressed with Enter or reached by its access key from the box
    // the user is in, with the results of a first calculation on show (and
    // Copy with them): Return then presses Next and the screen goes.
    void calculatingLeadsOnToNextOnEveryRoad_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("calculate");
        QTest::addColumn<QString>("road");
        for (const char* road : {"click", "Enter", "access key"}) {
            QTest::addRow("balancing, %s", road) << "frm_Balance" << "txt_Radius(2)" << "cmd_Calc" << road;
            QTest::addRow("dynamics, %s", road) << "frm_MassProp" << "txt_Mass(2)" << "cmd_Solve" << road;
        }
    }
    void calculatingLeadsOnToNextOnEveryRoad() {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        QFETCH(QString, calculate);
        QFETCH(QString, road);
        Form& s = f->ctx.forms.get(FromQt(screen));
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        QVERIFY(QTest::qWaitForWindowActive(&s));
        auto* button = s.findChild<QPushButton*>(calculate);
        auto* in = s.findChild<QLineEdit*>(box);
        QVERIFY(button && in);
        test::Click(button);
        test::ClickThroughWindowSystem(*in, QPoint(4, in->height() / 2));
        QTRY_VERIFY(in->hasFocus());
        if (road == "click") {
            test::ClickThroughWindowSystem(*button, QPoint(button->width() / 2, 4));
        } else if (road == "Enter") {
            button->setFocus(Qt::TabFocusReason);
            pressReturn();
        } else {
            const QChar key = button->text().at(button->text().indexOf('&') + 1).toUpper();
            QTest::keyClick(&s, Qt::Key(key.unicode()), Qt::AltModifier);
        }
        QTRY_COMPARE(focused(), QString("cmd_Done"));
        f->m.Reload_Lists = false;
        pressReturn();
        QVERIFY(!s.isVisible());
        QVERIFY(f->m.Reload_Lists);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::FocusAfterEditTest)
#include "focus_after_edit_test.moc"
