// Enter presses the focused button, Escape the way back or the screen's own
// Escape action; a control that takes the key itself keeps it. An Alt key
// nothing uses types nothing; a button's access key commits the box left
// before the button's click. Tab enters
// an option group at its checked option; an option chosen with the arrow
// keys gets its Click once it has the focus.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/form.h"
#include "platform/keyboard_habits.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"
#include "screen_fixture.h"

namespace vantrel {

namespace {
class KeyScreen : public Form {
public:
    static constexpr const char* FormName = "frm_Keys";
    explicit KeyScreen(AppContext& ctx) : Form(ctx, FormName) {
        for (auto [button, caption] : {std::pair{&cmd_Run, "&Run"}, {&cmd_Back, "< &Back"}, {&cmd_Own, "&Own"}}) {
            *button = new QPushButton(caption, Client());
            On(*button).Click([this, caption = QString(caption)] { clicks << caption; });
        }
        On(cmd_Own).KeyPress([this](int& key) {
            if (key == 13) key = 0, clicks << "own Enter";
        });
        txt_Value = new QLineEdit(Client());
        On(txt_Value).Commit([this] {
            clicks << "commit " + txt_Value->text();
            return true;
        });
        cmd_Run->move(0, 0);
        cmd_Back->move(0, 40);
        cmd_Own->move(0, 80);
        txt_Value->move(0, 120);
    }
    QPushButton *cmd_Run, *cmd_Back, *cmd_Own;
    QLineEdit* txt_Value;
    QStringList clicks;
};
// Three options in a frame between two boxes, the last checked as a screen
// checks one when it loads; the middle one's Click gives the box after the
// group the focus, as a screen's handler may.
class OptionScreen : public Form {
public:
    static constexpr const char* FormName = "frm_Options";
    explicit OptionScreen(AppContext& ctx) : Form(ctx, FormName) {
        txt_Before = Named(new QLineEdit(Client()), "txt_Before");
        PlaceTwips(txt_Before, 120, 120, 1500, 285);
        QWidget* frame = Frame(Client(), "fra_Group", "Group", 120, 500, 2000, 1200);
        for (int k = 0; k < 3; ++k) {
            opt[k] = Option(frame, Indexed("opt", k), QString("Option %1").arg(k), 150, 280 + k * 300, 1500);
            On(opt[k]).Click([this, k] {
                clicks << k;
                if (k == 1) txt_After->setFocus();
            });
        }
        txt_After = Named(new QLineEdit(Client()), "txt_After");
        PlaceTwips(txt_After, 120, 1800, 1500, 285);
        opt[2]->setChecked(true);
        clicks.clear();
    }
    QLineEdit *txt_Before, *txt_After;
    QRadioButton* opt[3];
    QList<int> clicks;
};
}  // namespace

class KeyboardHabitsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScreenFixture> f;
    KeyScreen* s = nullptr;

private slots:
    void init() {
        f = std::make_unique<test::ScreenFixture>();
        s = &f->ctx.form<KeyScreen>();
        s->Show();
        QVERIFY(QTest::qWaitForWindowActive(s));
    }
    void cleanup() { f.reset(); }

    void enterPressesTheFocusedButtonOnly() {
        s->cmd_Run->setFocus();
        QTest::keyClick(s->cmd_Run, Qt::Key_Return);
        QTest::keyClick(s->cmd_Run, Qt::Key_Enter, Qt::KeypadModifier);
        s->txt_Value->setFocus();
        QTest::keyClick(s->txt_Value, Qt::Key_Return);
        QCOMPARE(s->clicks, QStringList({"&Run", "&Run"}));
    }

    void aButtonThatTakesEnterItselfIsNotPressedAgain() {
        s->cmd_Own->setFocus();
        QTest::keyClick(s->cmd_Own, Qt::Key_Return);
        QCOMPARE(s->clicks, QStringList({"own Enter"}));
    }

    void escapePressesTheWayBackWhereverTheFocusIs() {
        s->txt_Value->setFocus();
        QTest::keyClick(s->txt_Value, Qt::Key_Escape);
        s->cmd_Back->setEnabled(false);
        QTest::keyClick(s->txt_Value, Qt::Key_Escape);
        QCOMPARE(s->clicks, QStringList({"< &Back"}));
    }

    void tabEntersAnOptionGroupAtItsCheckedOption() {
        auto& o = f->ctx.form<OptionScreen>();
        o.Show();
        QVERIFY(QTest::qWaitForWindowActive(&o));
        o.txt_Before->setFocus();
        QTest::keyClick(o.txt_Before, Qt::Key_Tab);
        QVERIFY(o.opt[2]->hasFocus());
        QTest::keyClick(o.opt[2], Qt::Key_Tab);
        QVERIFY(o.txt_After->hasFocus());
        QTest::keyClick(o.txt_After, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(o.opt[2]->hasFocus());
        // Checked by code elsewhere, the group is entered there.
        o.opt[0]->setChecked(true);
        o.txt_Before->setFocus();
        QTest::keyClick(o.txt_Before, Qt::Key_Tab);
        QVERIFY(o.opt[0]->hasFocus());
    }

    // Up from the third option checks the second, whose Click moves the
    // focus on; Up from there checks the first, which keeps the focus.
    void anOptionChosenWithTheArrowKeysGetsItsClickOnceItHasTheFocus() {
        auto& o = f->ctx.form<OptionScreen>();
        o.Show();
        QVERIFY(QTest::qWaitForWindowActive(&o));
        o.opt[2]->setFocus();
        QTest::keyClick(o.opt[2], Qt::Key_Up);
        QVERIFY(o.opt[1]->isChecked());
        QVERIFY(o.txt_After->hasFocus());
        o.opt[1]->setFocus();
        QTest::keyClick(o.opt[1], Qt::Key_Up);
        QVERIFY(o.opt[0]->isChecked() && o.opt[0]->hasFocus());
        QCOMPARE(o.clicks, QList<int>({1, 0}));
    }

    // In a box, Alt+Z, which nothing uses, types nothing; Alt+R takes the
    // focus to "&Run", as a click does, so the box commits its edit first,
    // then presses it.
    void anAltKeyPressesItsControlOrTypesNothing() {
        s->txt_Value->setFocus();
        QTest::keyClicks(s->txt_Value, "12");
        QTest::keyClick(s->txt_Value, Qt::Key_Z, Qt::AltModifier);
        QTest::keyClick(s->txt_Value, Qt::Key_R, Qt::AltModifier);
        QVERIFY(s->cmd_Run->hasFocus());
        // An access key's click shows the button pressed for a moment first.
        QTRY_COMPARE(s->clicks, QStringList({"commit 12", "&Run"}));
        QCOMPARE(s->txt_Value->text(), QString("12"));
    }

    void aScreensOwnEscapeActionComesFirst() {
        int closed = 0;
        SetEscapeAction(*s, [&closed] { ++closed; });
        QTest::keyClick(s, Qt::Key_Escape);
        QCOMPARE(closed, 1);
        QVERIFY(s->clicks.isEmpty());
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::KeyboardHabitsTest)
#include "keyboard_habits_test.moc"
