// Where the focus lands as a keyboard user comes to a screen, all by keys:
// a screen shown again, by its access key on the home screen or by the
// Back of the screen it opened, starts where it started when first shown,
// on the box or the option the user works in, never on the button that
// left it; Recalc hands the focus to Run; Tab passes over the boxes that
// only show results.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "animation/ui/frm_animate.h"
#include "dynamics/dynamics_solve.h"
#include "platform/form_timer.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "screen_flow.h"

namespace vantrel {

namespace {

QString Focused() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("nothing");
}

// Keys at the keyboard: they reach the control that has the focus.
void TypeAtKeyboard(const QString& text) { QTest::keyClicks(nullptr, text); }
// An access key's click is made a moment after the key.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    QTRY_VERIFY(!test::ButtonBeingClicked());
}

}  // namespace

class FocusOnShowingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;

    Form& screen(const char* name) { return f->ctx.forms.get(name); }

    // Whether `s` becomes the active window, the focus on one of its controls.
    static bool active(Form& s) {
        return QTest::qWaitForWindowActive(&s) &&
               QTest::qWaitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == &s; });
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        // A run with its dynamics solved, which every screen here can work on.
        QVERIFY(f->CalculateCrankRun());
        QVERIFY(Solve_Dynamics(f->m, f->ui, f->hooks));
        Set_Home_Buttons(f->ctx);
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    // The dynamics screen, left and opened again with Alt+D: what the user
    // types goes into the first box, and Enter leaves the screen open.
    void theDynamicsScreenShownAgainTakesWhatIsTyped_data() {
        QTest::addColumn<QKeySequence>("leave");
        QTest::newRow("left by Back (Alt+B)") << QKeySequence("Alt+B");
        QTest::newRow("left by Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("left by Next after Solve") << QKeySequence("Alt+S, Alt+N");
    }
    void theDynamicsScreenShownAgainTakesWhatIsTyped() {
        QFETCH(QKeySequence, leave);
        Form& s = screen("frm_MassProp");
        Press(Qt::Key_D, Qt::AltModifier);
        QVERIFY(active(s));
        const QString first = Focused();
        QCOMPARE(first, QString("txt_Mass(2)"));
        for (int k = 0; k < leave.count(); ++k)
            Press(leave[k].key(), leave[k].keyboardModifiers());
        QTRY_VERIFY(!s.isVisible());
        // The desktop activates the home screen (offscreen the user's click does).
        home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(home));

        Press(Qt::Key_D, Qt::AltModifier);
        QVERIFY(active(s));
        QCOMPARE(Focused(), first);
        TypeAtKeyboard("0.004");
        Press(Qt::Key_Return);
        QVERIFY(s.isVisible());
        QCOMPARE(s.findChild<QLineEdit*>(first)->text(), QString("0.004"));
    }

    // The plot type screen shown again opens on the layout chosen, so the
    // first arrow key chooses another.
    void thePlotTypeScreenShownAgainOpensAtTheLayoutChosen_data() {
        QTest::addColumn<bool>("throughSelection");
        QTest::newRow("Back, then Plot (Alt+P) on the home screen") << false;
        QTest::newRow("Next, then Back on the selection screen") << true;
    }
    void thePlotTypeScreenShownAgainOpensAtTheLayoutChosen() {
        QFETCH(bool, throughSelection);
        Form& s = screen("frm_PlotType");
        auto layout = [&s](int k) { return s.findChild<QRadioButton*>(QString("opt_PickPlot(%1)").arg(k)); };
        test::UserScript user(f->ctx.forms);
        user.then([&] {
            QVERIFY(active(s));
            QVERIFY2(layout(2)->isChecked() && layout(2)->hasFocus(), qPrintable(Focused() + " has the focus"));
            if (throughSelection) return user.pressKey(Qt::Key_N, Qt::AltModifier);
            user.pressKey(Qt::Key_B, Qt::AltModifier);
        });
        if (throughSelection) {
            user.then([&] {
                Form& selection = screen("frm_PlotSelect3");
                QVERIFY(active(selection));
                user.pressKey(Qt::Key_B, Qt::AltModifier);
            });
        } else {
            user.then([&] {
                QVERIFY(QTest::qWaitForWindowActive(home));
                user.pressKey(Qt::Key_P, Qt::AltModifier);
            });
        }
        user.then([&] {
            QVERIFY(active(s));
            QVERIFY2(layout(2)->hasFocus(), qPrintable(Focused() + " has the focus"));
            user.pressKey(Qt::Key_Right);
        });
        user.then([&] {
            QVERIFY(layout(3)->isChecked());
            QVERIFY(!layout(2)->isChecked());
            user.pressKey(Qt::Key_Escape);
        });
        user.pressKey(Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(user.finished());
        QTRY_VERIFY(!s.isVisible());
    }

    // The input screen shown again starts at the box it first started at:
    // Enter there asks nothing and leaves the screen open.
    void theInputScreenShownAgainStartsAtItsFirstBox_data() {
        QTest::addColumn<bool>("throughAnimation");
        QTest::newRow("Print (Alt+P), Escape, then Input (Alt+I) on the home screen") << false;
        QTest::newRow("Animate (Alt+A, Enter), then Back (Escape) on the animation screen") << true;
    }
    void theInputScreenShownAgainStartsAtItsFirstBox() {
        QFETCH(bool, throughAnimation);
        Form& s = screen("frm_Inputnew");
        QString first;
        test::UserScript user(f->ctx.forms);
        user.then([&] {
            QVERIFY(active(s));
            first = Focused();
            QVERIFY2(qobject_cast<QLineEdit*>(QApplication::focusWidget()), qPrintable(first + " has the focus"));
            if (throughAnimation) {
                // Alt+A is shared with "Angle Steps": each press goes on to the next.
                auto* animate = s.findChild<QPushButton*>("cmd_Animate");
                for (int k = 0; k < 3 && !animate->hasFocus(); ++k) Press(Qt::Key_A, Qt::AltModifier);
                QVERIFY(animate->hasFocus());
                return user.pressKey(Qt::Key_Return);
            }
            f->ui.answers = {MsgAnswer::No};
            Press(Qt::Key_P, Qt::AltModifier);
            QCOMPARE(f->ui.messages.size(), std::size_t{1});
            user.pressKey(Qt::Key_Escape);
        });
        if (throughAnimation) {
            user.then([&] {
                QVERIFY(active(screen("frm_Animate")));
                user.pressKey(Qt::Key_Escape);
            });
        } else {
            user.then([&] {
                QVERIFY(QTest::qWaitForWindowActive(home));
                user.pressKey(Qt::Key_I, Qt::AltModifier);
            });
        }
        user.then([&] {
            QVERIFY(active(s));
            QCOMPARE(Focused(), first);
            f->ui.messages.clear();
            Press(Qt::Key_Return);
            QVERIFY2(f->ui.messages.empty(), f->ui.messages.empty() ? "" : f->ui.messages.front().text.c_str());
            QVERIFY(s.isVisible());
            user.pressKey(Qt::Key_Escape);
        });
        user.pressKey(Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(user.finished());
        QTRY_VERIFY(!s.isVisible());
    }

    // Recalc after an edit on the animation screen leaves the focus on Run,
    // so Enter runs the animation and does not leave the screen; with a
    // linkage that does not close, on the screen's first control, where
    // Enter does not leave either.
    void recalcHandsTheFocusToRun_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closes");
        QTest::newRow("a linkage that closes") << "txt_Linkout(3)" << "2.4" << true;
        QTest::newRow("a crank too long to close") << "txt_Linkout(1)" << "40" << false;
    }
    void recalcHandsTheFocusToRun() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        auto& s = f->ctx.form<frm_Animate>();
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        QVERIFY(active(s));
        // The screen draws the linkage a moment after it is activated, and
        // puts the model's lengths into the boxes as it draws: the user types
        // once the drawing is there.
        QTRY_VERIFY(!s.Timer1->isActive());
        auto* run = s.findChild<QPushButton*>("cmd_Animate");
        QVERIFY(run->hasFocus());
        auto* edited = s.findChild<QLineEdit*>(box);
        test::ClickThroughWindowSystem(*edited, QPoint(4, edited->height() / 2));
        QTRY_COMPARE(edited->selectedText(), edited->text());
        TypeAtKeyboard(typed);
        Press(Qt::Key_Return);
        QVERIFY(!f->m.Calc_Done);
        Press(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(f->m.Calc_Done, closes);
        if (closes) {
            QVERIFY2(run->hasFocus(), qPrintable(Focused() + " has the focus"));
            return;
        }
        QVERIFY2(!qobject_cast<QPushButton*>(QApplication::focusWidget()), qPrintable(Focused() + " has the focus"));
        Press(Qt::Key_Return);
        QVERIFY(s.isVisible());
    }

    // Tab goes from one box the user types into to the next: the boxes
    // that show results are no stops, and every box to type into is one.
    void tabPassesOverTheBoxesThatShowResults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("specifiedPivots");
        QTest::newRow("three positions") << "frm_Synth3" << false;
        QTest::newRow("three positions, specified pivots") << "frm_Synth3" << true;
        QTest::newRow("two positions, assumed vectors") << "frm_Synth2B" << false;
        QTest::newRow("cognates") << "frm_Cayley" << false;
    }
    void tabPassesOverTheBoxesThatShowResults() {
        QFETCH(QString, name);
        QFETCH(bool, specifiedPivots);
        f->m.Specified_Pivots = specifiedPivots;
        Form& s = screen(qPrintable(name));
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        QVERIFY(active(s));
        QWidget* start = QApplication::focusWidget();
        QStringList resultStops;
        QSet<QLineEdit*> reached;
        for (int k = 0; k < 200; ++k) {
            if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                if (box->isReadOnly()) resultStops << box->objectName();
                reached.insert(box);
            }
            Press(Qt::Key_Tab);
            if (QApplication::focusWidget() == start) break;
        }
        QVERIFY2(resultStops.isEmpty(), qPrintable("Tab stops at " + resultStops.join(", ")));
        int results = 0;
        for (QLineEdit* box : s.findChildren<QLineEdit*>()) {
            if (!box->isVisible()) continue;
            if (box->isReadOnly()) ++results;
            else QVERIFY2(reached.contains(box), qPrintable("Tab never reaches " + box->objectName()));
        }
        QVERIFY2(results > 0, "the screen shows results in boxes");
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::FocusOnShowingTest)
#include "focus_on_showing_test.moc"
