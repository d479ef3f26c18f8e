// Keys on every screen, pressed as a keyboard user presses them: Tab goes
// once round each screen in reading order and stops only where the focus
// shows, and the first focus shows before any key; the output grid, the charts, the animation speed, the step bars,
// the home screen's shared access key, F10 and an unused Alt key behave as
// on the desktop's own programs.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "animation/ui/frm_animate.h"
#include "dynamics/dynamics_solve.h"
#include "platform/chart_area.h"
#include "platform/combo_box.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "screens/input/frm_inputnew.h"
#include "user_click.h"

namespace vantrel {

namespace {

// A key pressed at the keyboard: it reaches the control with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QString Focused() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("nothing");
}

QRect PlaceOn(const QWidget& control, const QWidget& window) {
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// Reading order from one stop to the next: on along a row to the right;
// down to a later row; or up only into a column wholly to the right, as
// from the foot of one panel to the head of the next.
bool ReadsOn(const QRect& from, const QRect& to) {
    const auto within = [](const QRect& r, int y) { return r.top() <= y && y <= r.bottom(); };
    const bool sameRow = within(from, to.center().y()) || within(to, from.center().y());
    if (sameRow) return to.center().x() > from.center().x();
    if (to.top() > from.top()) return true;
    return to.left() >= from.right();
}

// The frame a control stands in, if any.
const QGroupBox* FrameOf(const QWidget& control) {
    for (const QWidget* w = control.parentWidget(); w; w = w->parentWidget())
        if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return frame;
    return nullptr;
}

// Whether Tab could stop anywhere on `screen` but at `control`.
bool OtherStop(const QWidget& screen, const QWidget& control) {
    for (const QWidget* w : screen.findChildren<QWidget*>())
        if (w != &control && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return true;
    return false;
}

// Tab once round `screen` from the control that has the focus: each stop
// must show that it has the focus (its look changes), follow the one
// before it in reading order (but once, where the round turns from the
// last control back to the first), and be read with the rest of its
// frame; the round must come back where it began, and Shift+Tab go back.
QStringList TabRoundFaults(Form& screen) {
    QStringList faults;
    const QString name = screen.objectName();
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != &screen) return {name + ": nothing has the first focus"};
    // There and back, so that the first stop too has the focus from the
    // keyboard, which the desktop styles show.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    if (QApplication::focusWidget() != start)
        return {QString("%1: Shift+Tab after Tab goes to %2, not back to %3").arg(name, Focused(), start->objectName())};
    QList<QWidget*> round{start};
    QStringList turns;
    QList<const QGroupBox*> framesLeft;
    for (int k = 0; k < 200; ++k) {
        QWidget* from = QApplication::focusWidget();
        const QImage focused = from->grab().toImage();
        Press(Qt::Key_Tab);
        QWidget* to = QApplication::focusWidget();
        if (!to || to->window() != &screen)
            return faults << QString("%1: Tab from %2 leaves the screen").arg(name, from->objectName());
        if (to != from && from->grab().toImage() == focused)
            faults << QString("%1: the focus on %2 shows nothing").arg(name, from->objectName());
        if (!ReadsOn(PlaceOn(*from, screen), PlaceOn(*to, screen)))
            turns << QString("from %1 to %2").arg(from->objectName(), to->objectName());
        if (to == start) {
            if (round.size() == 1 && OtherStop(screen, *start))
                faults << QString("%1: Tab never leaves %2").arg(name, start->objectName());
            if (turns.size() > 1)
                faults << QString("%1: Tab goes out of reading order, %2").arg(name, turns.join(", "));
            return faults;
        }
        if (round.contains(to))
            return faults << QString("%1: Tab comes back to %2 before the round ends").arg(name, to->objectName());
        const QGroupBox* left = FrameOf(*from);
        if (left && left != FrameOf(*to) && !left->isAncestorOf(to)) framesLeft << left;
        if (const QGroupBox* frame = FrameOf(*to); frame && framesLeft.contains(frame))
            faults << QString("%1: Tab comes back into %2 at %3").arg(name, frame->objectName(), to->objectName());
        round << to;
    }
    return faults << QString("%1: Tab never comes back to %2").arg(name, start->objectName());
}

// Whether `control`, which has the focus, shows it: it looks otherwise
// once the focus is taken away (by no key), and it has the focus again after.
bool FocusShows(QWidget& control) {
    const QImage focused = control.grab().toImage();
    control.clearFocus();
    const QImage unfocused = control.grab().toImage();
    control.setFocus(Qt::OtherFocusReason);
    return focused != unfocused;
}

}  // namespace

class ScreenKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

    Form& show(const char* name) {
        Form& s = f->ctx.forms.get(name);
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("the screen is not active", __FILE__, __LINE__);
        return s;
    }
    template <class Control>
    static Control* find(const Form& s, const char* name) {
        auto* control = s.findChild<Control*>(name);
        if (!control) QTest::qFail(qPrintable(QString("%1 has no %2").arg(s.objectName(), name)), __FILE__, __LINE__);
        return control;
    }

    // The output screen as the program shows it: with a table, sent from
    // the print selection screen.
    void showATable() {
        Form& select = show("frm_PrintSelect");
        auto* presets = find<ComboBox>(select, "cmb_Preset");
        presets->SetListIndex(presets->findText("Theta magnitudes for all links"));
        test::Click(find<QPushButton>(select, "cmd_Done"));
    }

    // A screen with a Calculate of its own shows its results, charts
    // among them, once it has calculated.
    static void calculate(Form& s) {
        if (auto* calculate = s.findChild<QPushButton*>("cmd_Calc")) test::Click(calculate);
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        QVERIFY(QTest::qWaitForWindowActive(&f->StartAtHome()));
        QVERIFY(f->CalculateCrankRun());
        QVERIFY(Solve_Dynamics(f->m, f->ui, f->hooks));
        Set_Home_Buttons(f->ctx);
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    void tabGoesOnceRoundEveryScreenInReadingOrder() {
        QStringList faults;
        int screens = 0;
        for (const std::string& name : f->ctx.forms.names()) {
            if (name == "frm_PrintData") showATable();
            Form& s = show(name.c_str());
            if (name == "frm_Balance") calculate(s);
            if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != &s) {
                // A screen without a control to type into or press has no round.
                s.Hide();
                continue;
            }
            ++screens;
            faults << TabRoundFaults(s);
            s.Hide();
        }
        QVERIFY2(screens >= 25, qPrintable(QString("the walk reaches %1 screens with controls").arg(screens)));
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "Tab reads every screen once round, in reading order, and the focus always shows");
    }

    // Tab leaves the table for the buttons beside it, Shift+Tab comes
    // back; the arrow keys move from cell to cell.
    void tabLeavesTheOutputGridAndTheArrowsMoveInIt() {
        showATable();
        Form& s = show("frm_PrintData");
        auto* grid = find<QTableWidget>(s, "grd_Data");
        QVERIFY(grid->rowCount() > 3);
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(0, 0);
        Press(Qt::Key_Right);
        Press(Qt::Key_Down);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 1);
        Press(Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == find<QPushButton>(s, "cmd_Reprint"), qPrintable(Focused()));
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY2(grid->hasFocus(), qPrintable(Focused()));
        QCOMPARE(grid->currentRow(), 1);
    }

    // Past the charts: one Tab from "Copy", the last stop on balancing,
    // reaches a box that takes what the user types.
    void tabFromTheLastStopOnBalancingReachesABox() {
        Form& s = show("frm_Balance");
        calculate(s);
        auto* copy = find<QPushButton>(s, "cmd_Copy");
        QVERIFY(copy->isEnabled() && find<ChartArea>(s, "grf_Plot(0)")->isVisible());
        copy->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(box && !box->isReadOnly(), qPrintable(Focused() + " has the focus"));
        QTest::keyClicks(box, "0.02");
        QVERIFY2(box->text().contains("0.02"), qPrintable(box->text()));
    }

    // The balancing screen reads as it is laid out: the left column (link
    // 2's counterweight, then the coefficient of fluctuation below it), then
    // the right (link 4's counterweight, the background, the buttons row by
    // row); Shift+Tab goes back the same way.
    void tabReadsTheBalancingScreenColumnByColumn() {
        Form& s = show("frm_Balance");
        calculate(s);
        const QStringList order{"txt_BerkMass(2)", "txt_Radius(2)", "txt_MRproduct(2)", "txt_Fluct",
                                "txt_BerkMass(4)", "txt_Radius(4)", "txt_MRproduct(4)", "opt_Back(1)",
                                "cmd_Calc",        "cmd_Back",      "cmd_Print",        "cmd_Done",
                                "cmd_Copy",        "txt_BerkMass(2)"};
        find<QLineEdit>(s, "txt_BerkMass(2)")->setFocus(Qt::TabFocusReason);
        QStringList forth{Focused()}, back{Focused()};
        for (qsizetype k = 1; k < order.size(); ++k) {
            Press(Qt::Key_Tab);
            forth << Focused();
        }
        for (qsizetype k = 1; k < order.size(); ++k) {
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            back.prepend(Focused());
        }
        QCOMPARE(forth, order);
        QCOMPARE(back, order);
    }

    // The control a screen gives the first focus shows it at once, before
    // any key is pressed, and again when the screen is shown anew: it looks
    // otherwise without the focus. (The matrix screen's Copy and the cognate
    // screen's first option drew no mark, and an arrow key there chose
    // another cognate unseen.)
    void theFirstFocusShowsOnEveryScreen() {
        Form& home = f->ctx.forms.get("frm_HomeScreen");
        QStringList faults, seen;
        for (const std::string& name : f->ctx.forms.names()) {
            if (name == "frm_PrintData") showATable();
            for (const char* showing : {"first", "again"}) {
                Form& s = show(name.c_str());
                const auto focusedHere = [&s] {
                    return QApplication::focusWidget() && QApplication::focusWidget()->window() == &s;
                };
                // A screen without a control to type into or press has no focus.
                if (QTest::qWaitFor(focusedHere, 500)) {
                    QWidget* first = QApplication::focusWidget();
                    seen << QString("%1 %2").arg(s.objectName(), showing);
                    // The help window's page is marked as browsers mark theirs:
                    // Tab marks a link, the other keys scroll.
                    if (!qobject_cast<QTextBrowser*>(first) && !FocusShows(*first))
                        faults << QString("%1, shown %2: the focus on %3 shows nothing")
                                      .arg(s.objectName(), showing, first->objectName());
                }
                // The home screen stays while the program runs.
                if (&s == &home) break;
                s.Hide();
                // The user is back home before the screen is shown again.
                home.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&home));
            }
        }
        QVERIFY(seen.contains("frm_Matrix again") && seen.contains("frm_Cayley again"));
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "the first focus shows on every screen");
    }

    // Tab reaches the speed from the control before it, and the arrow keys
    // move it as far as a user sees.
    void theAnimationSpeedIsReachedByTabAndMovedByTheArrows() {
        Form& s = show("frm_Animate");
        auto* speed = find<QScrollBar>(s, "hsc_speed");
        QWidget* before = speed->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible()) before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
        QVERIFY2(speed->hasFocus(), qPrintable(Focused() + " has the focus"));
        const int value = speed->value();
        Press(Qt::Key_Right);
        QVERIFY2(speed->value() - value >= (speed->maximum() - speed->minimum()) / 50,
                 qPrintable(QString("from %1 to %2").arg(value).arg(speed->value())));
        Press(Qt::Key_Left);
        QCOMPARE(speed->value(), value);
    }

    void theStepBarIsReachedByTabAndStepsByTheKeys_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("before");
        QTest::newRow("input") << "frm_Inputnew" << "txt_Figure";
        QTest::newRow("animation, first in the round") << "frm_Animate" << "cmd_Done";
    }
    // Tab comes to the step bar from the control before it in reading
    // order. Its keys move it as a click on its arrows or its trough does:
    // the step display shows the crank angle of the position reached, one
    // position for an arrow key, a tenth of the run for Page Up and Down.
    void theStepBarIsReachedByTabAndStepsByTheKeys() {
        QFETCH(QString, screen);
        QFETCH(QString, before);
        // 0 to 360 degrees by 10: 37 positions, a tenth of the run 3.6, so 4.
        QCOMPARE(f->m.N_Steps, 36);
        QCOMPARE(f->m.Delta_Theta_Deg, 10.0f);
        Form& s = show(qPrintable(screen));
        auto* bar = find<QScrollBar>(s, "hsc_step");
        find<QWidget>(s, qPrintable(before))->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
        QVERIFY2(bar->hasFocus(), qPrintable(Focused() + " has the focus"));
        QCOMPARE(bar->value(), 0);

        const QLabel* shown = f->ctx.form<frm_Animate>().lbl_StepNumber;
        const auto angleAt = [&](int position) { return f->m.Min_Theta_Deg + 10 * position; };
        const struct {
            Qt::Key key;
            int position;
        } presses[] = {{Qt::Key_Right, 1}, {Qt::Key_PageUp, 5}, {Qt::Key_PageUp, 9}, {Qt::Key_Left, 8},
                       {Qt::Key_PageDown, 4}};
        for (const auto& press : presses) {
            Press(press.key);
            QCOMPARE(bar->value(), press.position);
            QCOMPARE(f->m.Step_Index, press.position);
            QVERIFY2(qAbs(shown->text().toDouble() - angleAt(press.position)) < 0.05,
                     qPrintable(QString("%1 shown at position %2").arg(shown->text()).arg(press.position)));
        }
        QVERIFY(f->ui.messages.empty());
    }

    // "&Animate" and "&About" share their key: presses go to each in turn.
    void altAAlternatesBetweenAnimateAndAbout() {
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        auto* animate = find<QPushButton>(home, "cmd_Animate");
        QVERIFY(animate->isEnabled());
        QStringList reached;
        for (int k = 0; k < 4; ++k) {
            Press(Qt::Key_A, Qt::AltModifier);
            if (QWidget* popup = QApplication::activePopupWidget()) {
                reached << popup->objectName();
                QTest::keyClick(popup, Qt::Key_Escape);
                if (home.menuBar()->hasFocus()) Press(Qt::Key_Escape);
            } else {
                reached << Focused();
            }
        }
        QCOMPARE(reached, QStringList({"cmd_Animate", "mnu_Version", "cmd_Animate", "mnu_Version"}));
        QVERIFY2(f->ui.messages.empty(), "a press clicked instead of choosing");
    }

    void f10OpensTheMenuBar_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::newRow("a button at home") << "frm_HomeScreen" << "cmd_Input";
        QTest::newRow("a length box") << "frm_Inputnew" << "txt_Linkout(1)";
        QTest::newRow("a synthesis box") << "frm_Synth3" << "txt_P21x";
    }
    // F10 hands the keys to the menu bar, as a tap of Alt does: Down opens
    // its first menu (a command of its own on the bar keeps the bar); Escape
    // leaves, and the control has the focus again.
    void f10OpensTheMenuBar() {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        Form& s = show(qPrintable(screen));
        QWidget* start = find<QWidget>(s, qPrintable(control));
        start->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_F10);
        QVERIFY2(s.menuBar()->hasFocus(), qPrintable(Focused() + " has the focus"));
        QCOMPARE(s.menuBar()->activeAction(), s.menuBar()->actions().first());
        if (QMenu* first = s.menuBar()->actions().first()->menu()) {
            Press(Qt::Key_Down);
            QCOMPARE(QApplication::activePopupWidget(), first);
            QTest::keyClick(first, Qt::Key_Escape);
        }
        Press(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), start);
    }

    // "< Back" on the input screen has no access key: Alt+B types nothing
    // into a length box, and the results stay.
    void anAltKeyNothingUsesTypesNothing() {
        auto& in = static_cast<frm_Inputnew&>(show("frm_Inputnew"));
        QLineEdit* box = in.txt_Linkout[2];
        box->setFocus(Qt::TabFocusReason);
        box->deselect();
        const QString before = box->text();
        Press(Qt::Key_B, Qt::AltModifier);
        QCOMPARE(box->text(), before);
        Press(Qt::Key_Tab);
        QVERIFY(f->m.Calc_Done);
        QVERIFY2(f->ui.messages.empty(), f->ui.messages.empty() ? "" : f->ui.messages.front().text.c_str());
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ScreenKeysTest)
#include "screen_keys_test.moc"
