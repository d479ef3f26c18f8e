// What every screen test leans on: a click lands where a user's would and
// fails the test where it does not take, and a modal screen left open ends
// in a failure that names it instead of a hang.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "platform/form.h"
#include "screen_fixture.h"

namespace vantrel {

// A screen with a short-captioned option button and check box, each much
// wider than its caption, and a push button.
class ControlsForm : public Form {
public:
    static constexpr const char* FormName = "frm_Controls";
    explicit ControlsForm(AppContext& ctx) : Form(ctx, FormName) {
        option[0] = new QRadioButton("A", Client());
        option[1] = new QRadioButton("B", Client());
        check = new QCheckBox("C", Client());
        push = new QPushButton("OK", Client());
        for (QWidget* control : std::initializer_list<QWidget*>{option[0], option[1], check, push})
            control->setFixedWidth(400);
        option[0]->setChecked(true);
        option[1]->move(0, 40);
        check->move(0, 80);
        push->move(0, 120);
        resize(420, 180);
    }
    QRadioButton* option[2];
    QCheckBox* check;
    QPushButton* push;
};

class TestSupportTest : public QObject {
    Q_OBJECT

private slots:
    void clicksLandOnTheIndicatorNotTheCentre() {
        test::ScreenFixture f;
        auto& s = f.ctx.form<ControlsForm>();
        s.Show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        // What a click at the centre of a wide option button does: nothing.
        QTest::mouseClick(s.option[1], Qt::LeftButton);
        QVERIFY(!s.option[1]->isChecked());

        QVERIFY(test::Click(s.option[1]));
        QVERIFY(s.option[1]->isChecked() && !s.option[0]->isChecked());
        QVERIFY(test::Click(s.check));
        QVERIFY(s.check->isChecked());
        QVERIFY(test::Click(s.check));
        QVERIFY(!s.check->isChecked());
        int pushed = 0;
        connect(s.push, &QPushButton::clicked, [&pushed] { ++pushed; });
        QVERIFY(test::Click(s.push));
        QCOMPARE(pushed, 1);
    }

    void aClickThatDoesNotTakeFailsTheTest() {
        test::ScreenFixture f;
        auto& s = f.ctx.form<ControlsForm>();
        s.Show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        s.option[1]->setEnabled(false);
        QVERIFY(test::ClickDisabled(s.option[1]));
        QVERIFY(s.option[0]->isChecked());
        QEXPECT_FAIL("", "a click on a disabled option button does not take", Continue);
        test::Click(s.option[1]);
        QEXPECT_FAIL("", "an enabled option button takes the click", Continue);
        test::ClickDisabled(s.option[0]);
    }

    void aModalScreenLeftOpenFailsNamedWithinSeconds() {
        test::ScreenFixture f;
        auto& s = f.ctx.form<ControlsForm>();
        QElapsedTimer waited;
        waited.start();
        QEXPECT_FAIL("", "nothing closes the screen: the watchdog hides it and fails", Continue);
        s.Show(ShowMode::Modal);
        QVERIFY(!s.isVisible());
        QVERIFY(waited.elapsed() < 10000);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::TestSupportTest)
#include "test_support_test.moc"
