// Tab and the arrow keys on the screens' option groups, pressed as a user
// presses them: Tab enters the input screen's Calculation Mode at the mode
// chosen, the plot type screen opens at the layout chosen, and a setup
// method chosen with the arrow keys on a plot-data screen gives the focus
// where a click gives it.
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "output/ui/selection_form.h"
#include "platform/combo_box.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

class OptionKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

    // A key pressed at the keyboard: it reaches the control with the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static QString focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("nothing");
    }

    Form& show(const char* name) {
        Form& s = f->ctx.forms.get(name);
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("the screen is not active", __FILE__, __LINE__);
        return s;
    }

    static QRadioButton* plotLayout(const Form& s, int k) {
        return s.findChild<QRadioButton*>(QString("opt_PickPlot(%1)").arg(k));
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        QVERIFY(QTest::qWaitForWindowActive(&f->StartAtHome()));
        // A run in angle steps, which the input screen then shows chosen.
        QVERIFY(f->CalculateCrankRun());
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    // Tab from the screen's first control reaches the group at "Angle
    // Steps", goes on past the group, and Shift+Tab comes back to it.
    void tabEntersTheCalculationModeAtTheModeChosen() {
        auto& in = static_cast<frm_Inputnew&>(show("frm_Inputnew"));
        QVERIFY(in.opt_Calctype[3]->isChecked());
        for (int k = 0; k < 100 && QApplication::focusWidget()->parentWidget() != in.fra_calcmode; ++k)
            press(Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == in.opt_Calctype[3], qPrintable(focused() + " has the focus"));
        press(Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget()->parentWidget() != in.fra_calcmode, qPrintable(focused()));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY2(QApplication::focusWidget() == in.opt_Calctype[3], qPrintable(focused() + " has the focus"));
    }

    // The plot type screen's four layouts, one option in each frame, are
    // one group. It opens with the focus on the layout selected ("Four
    // Windows" at first), so Space keeps that layout.
    void thePlotTypeScreenOpensAtTheLayoutSelected() {
        Form& s = show("frm_PlotType");
        QRadioButton* four = plotLayout(s, 2);
        QVERIFY(four->isChecked());
        QVERIFY2(four->hasFocus(), qPrintable(focused() + " has the focus"));
        press(Qt::Key_Space);
        QVERIFY(four->isChecked());
    }

    // The arrow keys move the choice from frame to frame.
    void theArrowKeysChooseAPlotLayout() {
        Form& s = show("frm_PlotType");
        plotLayout(s, 2)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);
        QVERIFY2(plotLayout(s, 3)->hasFocus(), qPrintable(focused() + " has the focus"));
        QVERIFY(plotLayout(s, 3)->isChecked());
        press(Qt::Key_Up);
        QVERIFY(plotLayout(s, 1)->isChecked());
        QVERIFY(!plotLayout(s, 2)->isChecked() && !plotLayout(s, 3)->isChecked());
    }

    void theArrowKeysChooseASetupMethodAsAClickDoes_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("one plot") << "frm_PlotSelect1";
        QTest::newRow("two plots") << "frm_PlotSelect2";
        QTest::newRow("four plots") << "frm_PlotSelect3";
        QTest::newRow("print selection") << "frm_PrintSelect";
    }
    // Down to "Mix and Match" puts the focus in the first variable box, Up
    // to "Preset Formats" in the preset box.
    void theArrowKeysChooseASetupMethodAsAClickDoes() {
        QFETCH(QString, screen);
        auto& s = dynamic_cast<SelectionForm&>(show(qPrintable(screen)));
        QVERIFY(s.opt_PrintSet[0]->isChecked());
        s.opt_PrintSet[0]->setFocus();
        press(Qt::Key_Down);
        QVERIFY(s.opt_PrintSet[1]->isChecked());
        QVERIFY2(s.cmb_Var[1]->hasFocus(), qPrintable(focused() + " has the focus"));
        s.opt_PrintSet[1]->setFocus();
        press(Qt::Key_Up);
        QVERIFY(s.opt_PrintSet[0]->isChecked());
        QVERIFY2(s.cmb_Preset->hasFocus(), qPrintable(focused() + " has the focus"));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::OptionKeysTest)
#include "option_keys_test.moc"
