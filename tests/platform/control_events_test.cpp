// The control-event helper: Change from code, focus that only visits a
// message box, commit once per edit, KeyPress, clicks on plain controls and
// the error safety net.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <initializer_list>

#include "platform/control_events.h"
#include "base/run_error.h"
#include "screen_fixture.h"

namespace vantrel {

// A form with two edits and a label whose object names make up the handler name in error reports,
// as in frm_Boxes.txt_Name_Change.
class BoxesForm : public Form {
public:
    static constexpr const char* FormName = "frm_Boxes";
    explicit BoxesForm(AppContext& ctx) : Form(ctx, FormName) {
        txt_Name->setObjectName("txt_Name");
        txt_Other->setObjectName("txt_Other");
        lbl_Note->setObjectName("lbl_Note");
        txt_Name->setGeometry(10, 10, 100, 20);
        txt_Other->setGeometry(10, 40, 100, 20);
        lbl_Note->setGeometry(10, 70, 100, 20);
    }
    // These initialisers run before the constructor body, which names and places the controls. All
    // three are children of the client area.
    QLineEdit* txt_Name = new QLineEdit(Client());
    QLineEdit* txt_Other = new QLineEdit(Client());
    QLabel* lbl_Note = new QLabel("note", Client());
};

class ControlEventsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScreenFixture> f;
    // Owned by the fixture's context; the pointer is left dangling once cleanup resets the
    // fixture.
    BoxesForm* form = nullptr;

    // Waits for the form to be active before giving the focus, as Tab would, so that keystrokes
    // and focus events reach the edit.
    void showWithFocusOnName() {
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->txt_Name->setFocus(Qt::TabFocusReason);
    }

    // A message box takes the focus and gives it back.
    void visitMessageBox() {
        // Shown without exec, so the call returns at once. The form is then activated again and
        // waited on, which hands the focus back.
        QMessageBox box(form);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.hide();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

private slots:
    // A new fixture for each test, so handlers attached with On in one test never fire in the
    // next.
    void init() {
        f = std::make_unique<test::ScreenFixture>();
        form = &f->ctx.form<BoxesForm>();
    }
    void cleanup() { f.reset(); }

    void changeIsRaisedForTypingAndForCode() {
        int changes = 0;
        On(form->txt_Name).Change([&] { ++changes; });
        // Text set by code raises Change even before the form is shown.
        form->txt_Name->setText("12");
        QCOMPARE(changes, 1);
        showWithFocusOnName();
        QTest::keyClicks(form->txt_Name, "3");
        QCOMPARE(changes, 2);
    }

    void gettingTheFocusSelectsTheWholeText() {
        form->txt_Other->setText("Model1");
        // With the whole text selected on Tab, the typed "Gear" replaces "Model1" instead of
        // adding to it.
        On(form->txt_Other).SelectAllOnFocus();
        showWithFocusOnName();
        QTest::keyClick(form->txt_Name, Qt::Key_Tab);
        QCOMPARE(form->txt_Other->selectedText(), QString("Model1"));
        QTest::keyClicks(form->txt_Other, "Gear");
        QCOMPARE(form->txt_Other->text(), QString("Gear"));
    }

    void focusVisitingAMessageBoxIsNoFocusEvent() {
        int got = 0, lost = 0;
        showWithFocusOnName();
        // Handlers are attached after the first focus, so only the message box visit could count;
        // the Tab below is a real loss.
        On(form->txt_Name).GotFocus([&] { ++got; }).LostFocus([&] { ++lost; });
        visitMessageBox();
        QCOMPARE(form->focusWidget(), form->txt_Name);
        QCOMPARE(got, 0);
        QCOMPARE(lost, 0);
        QTest::keyClick(form->txt_Name, Qt::Key_Tab);
        QCOMPARE(lost, 1);
    }

    void enterCommitsOnceEvenWhenTheCommitShowsAMessage() {
        int commits = 0;
        // The commit itself moves the focus away and back. The counts below show that this neither
        // commits again nor lets Tab commit the same edit twice.
        On(form->txt_Name).Commit([&] {
            ++commits;
            visitMessageBox();
            return true;
        });
        showWithFocusOnName();
        QTest::keyClick(form->txt_Name, Qt::Key_Return);
        QCOMPARE(commits, 0);  // nothing typed yet

        QTest::keyClicks(form->txt_Name, "42");
        QTest::keyClick(form->txt_Name, Qt::Key_Return);
        QCOMPARE(commits, 1);
        QTest::keyClick(form->txt_Name, Qt::Key_Tab);
        QCOMPARE(commits, 1);

        form->txt_Name->setFocus(Qt::TabFocusReason);
        // A new edit is committed by leaving the box with Tab, as well as by Return.
        QTest::keyClicks(form->txt_Name, "7");
        QTest::keyClick(form->txt_Name, Qt::Key_Tab);
        QCOMPARE(commits, 2);
    }

    // Text the program writes over what the user typed, or a box it empties,
    // is no edit of the user's: leaving the box commits nothing.
    void aBoxTheProgramWritesOrEmptiesHoldsNothingTyped() {
        int commits = 0;
        On(form->txt_Name).Commit([&] {
            ++commits;
            return true;
        });
        showWithFocusOnName();
        // Runs twice, once emptying the box and once writing over it. Each time the typed "7"
        // stops counting as modified, so Tab commits nothing, and the focus is given back before
        // the next pass.
        for (const auto& write : std::initializer_list<std::function<void()>>{
                 [&] { form->txt_Name->clear(); }, [&] { form->txt_Name->setText("45"); }}) {
            QTest::keyClicks(form->txt_Name, "7");
            write();
            QVERIFY(!form->txt_Name->isModified());
            QTest::keyClick(form->txt_Name, Qt::Key_Tab);
            form->txt_Name->setFocus(Qt::TabFocusReason);
        }
        QCOMPARE(commits, 0);
    }

    void keyPressSeesEnterAndCanSwallowKeys() {
        QList<int> keys;
        // The key arrives by reference; setting it to 0 swallows it, so 'x' never reaches the
        // text. Return is reported as 13.
        On(form->txt_Name).KeyPress([&](int& key) {
            keys << key;
            if (key == 'x') key = 0;
        });
        showWithFocusOnName();
        QTest::keyClicks(form->txt_Name, "axb");
        QTest::keyClick(form->txt_Name, Qt::Key_Return);
        QCOMPARE(keys, QList<int>({'a', 'x', 'b', 13}));
        QCOMPARE(form->txt_Name->text(), QString("ab"));
    }

    void clickOnALabel() {
        int clicks = 0;
        On(form->lbl_Note).Click([&] { ++clicks; });
        form->Show();
        QTest::mouseClick(form->lbl_Note, Qt::LeftButton);
        // A right click raises no Click.
        QTest::mouseClick(form->lbl_Note, Qt::RightButton);
        QCOMPARE(clicks, 1);
    }

    void doubleClickOnALabelIsOneClickThenDblClick() {
        int clicks = 0, doubleClicks = 0;
        On(form->lbl_Note).Click([&] { ++clicks; }).DblClick([&] { ++doubleClicks; });
        form->Show();
        QTest::mouseClick(form->lbl_Note, Qt::LeftButton);
        // Press, release, double-click, release: the second click becomes DblClick, not a second
        // Click.
        QTest::mouseDClick(form->lbl_Note, Qt::LeftButton);
        QTest::mouseRelease(form->lbl_Note, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(doubleClicks, 1);
    }

    void anUntrappedErrorIsReportedUnderTheHandlersName() {
        // setText raises Change at once, and the thrown error is shown once through the fixture's
        // Ui, named after the form, the control and the event.
        On(form->txt_Name).Change([] { throw RunError(ErrorNumber::DivisionByZero); });
        form->txt_Name->setText("0");
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QVERIFY(QString::fromStdString(f->ui.lastText()).contains("has occurred in frm_Boxes.txt_Name_Change"));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ControlEventsTest)
#include "control_events_test.moc"
