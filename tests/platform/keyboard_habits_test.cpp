// Enter presses the focused button, Escape the way back or the screen's own
// Escape action; a control that takes the key itself keeps it.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/form.h"
#include "platform/keyboard_habits.h"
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
        cmd_Run->move(0, 0);
        cmd_Back->move(0, 40);
        cmd_Own->move(0, 80);
        txt_Value->move(0, 120);
    }
    QPushButton *cmd_Run, *cmd_Back, *cmd_Own;
    QLineEdit* txt_Value;
    QStringList clicks;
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
