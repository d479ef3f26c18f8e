// The user screen: filling from the model but for what the user typed, each
// box stored on Enter or on leaving it, the design number as typed, and
// texts a model file or a file name cannot hold refused with a message.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/home_screen.h"
#include "kinematics/model_change.h"
#include "screens/user.h"
#include "user_click.h"

namespace vantrel {

// Each test gets a fresh fixture, whose model holds the name "J. Smith", design number 4 and file
// name "Model_1", with the user screen shown and active; cleanup drops the fixture, which hides
// every screen before the next test.
class UserScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_User* user = nullptr;

    // findChild gives null when no box has that object name, so a misspelt name crashes the test
    // rather than failing a comparison.
    QLineEdit* box(const char* name) { return user->findChild<QLineEdit*>(name); }
    QPushButton* done() { return user->findChild<QPushButton*>("cmd_Done"); }

    // Focus comes as a Tab would bring it, and the whole text is selected, so the keys typed
    // replace what the box held instead of adding to it.
    void type(const char* boxName, const QString& text) {
        box(boxName)->setFocus(Qt::TabFocusReason);
        box(boxName)->selectAll();
        QTest::keyClicks(box(boxName), text);
    }

private slots:
    // The model is filled before Show, so the boxes are filled from these values; waiting for the
    // window to be active lets focus and key events reach its boxes.
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        f->m.User_Name = "J. Smith";
        f->m.Design_No = 4;
        f->m.Model_Name = "Model_1";
        user = &f->ctx.form<frm_User>();
        user->Show();
        QVERIFY(QTest::qWaitForWindowActive(user));
    }
    void cleanup() { f.reset(); }

    void boxesAreFilledFromTheModel() {
        QCOMPARE(box("txt_UserName")->text(), QString("J. Smith"));
        QCOMPARE(box("txt_DesignNo")->text(), QString("4"));
        QCOMPARE(box("txt_Filename")->text(), QString("Model_1"));
    }

    // "1,234.5" reads as 1234.5, which rounds to 1234; halves go to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4; an empty box stores 0; 32767 is the largest value a signed 16-bit
    // number holds.
    void designNumberIsReadAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("grouped thousands") << "1,234.5" << 1234;
        QTest::newRow("half to even, down") << "2.5" << 2;
        QTest::newRow("half to even, up") << "3.5" << 4;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-7" << -7;
        QTest::newRow("largest") << "32767" << 32767;
    }

    void designNumberIsReadAsTyped() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        type("txt_DesignNo", typed);
        // Typing nothing leaves the selected "4" in place, so Delete removes it to make the box
        // really empty.
        if (typed.isEmpty()) QTest::keyClick(box("txt_DesignNo"), Qt::Key_Delete);
        // Done takes the design number, closes the user screen and leaves the home screen showing.
        test::Click(done());
        QCOMPARE(f->m.Design_No, stored);
        QVERIFY(!user->isVisible());
        QVERIFY(f->ctx.form<frm_HomeScreen>().isVisible());
    }

    // 40000 is past 32767, so the model keeps 4 and the dialog stays open.
    void aDesignNumberBeyondSixteenBitsIsRefused() {
        type("txt_DesignNo", "40000");
        QTest::mouseClick(done(), Qt::LeftButton);
        QCOMPARE(f->m.Design_No, 4);
        QVERIFY(user->isVisible());
        QCOMPARE(f->ui.lastText(), std::string("The design number must be a whole number from -32768 to 32767."));
        // The focus may come back only after the event loop turns, so QTRY retries until it does.
        QTRY_COMPARE(user->focusWidget(), box("txt_DesignNo"));
    }

    // The user is told why the dialog stays.
    void anEmptyNameKeepsTheDialogAndChangesNothing() {
        // A valid design number goes with the empty name, to show that it is not stored either
        // while the dialog refuses.
        box("txt_UserName")->clear();
        box("txt_DesignNo")->setText("9");
        test::Click(done());
        QVERIFY(user->isVisible());
        QCOMPARE(user->focusWidget(), box("txt_UserName"));
        QCOMPARE(f->m.User_Name, std::string("J. Smith"));
        QCOMPARE(f->m.Design_No, 4);
        QCOMPARE(f->ui.lastText(), std::string("Please enter your name and/or a project ID."));
    }

    // Clicking Done takes the focus out of the file name box, and leaving the box is what stores
    // the name.
    void theFileNameIsStoredOnLeavingItsBox() {
        type("txt_Filename", "Crusher12345");
        test::Click(done());
        QCOMPARE(f->m.Model_Name, std::string("Crusher12345"));
        QVERIFY(!user->isVisible());
    }

    // Return stores the file name without moving the focus, and without closing the dialog.
    void enterInTheFileNameStoresItAndKeepsTheFocus() {
        type("txt_Filename", "Press");
        QTest::keyClick(box("txt_Filename"), Qt::Key_Return);
        QCOMPARE(f->m.Model_Name, std::string("Press"));
        QCOMPARE(user->focusWidget(), box("txt_Filename"));
    }

    // The name is taken and the focus moves on: the dialog stays until Enter on Next.
    void enterInTheNameMovesToNext() {
        type("txt_UserName", "Lab 3");
        QTest::keyClick(box("txt_UserName"), Qt::Key_Return);
        QCOMPARE(user->focusWidget(), done());
        QVERIFY2(user->isVisible(), "one Enter in the name closed the dialog");
        QCOMPARE(f->m.User_Name, std::string("Lab 3"));
        QTest::keyClick(done(), Qt::Key_Return);
        QVERIFY(!user->isVisible());
    }

    // A name typed, a look at the home screen and back: the name is still
    // there, and Next takes it.
    void aTypedNameOutlivesALookElsewhere() {
        type("txt_UserName", "Lab 3");
        auto& home = f->ctx.form<frm_HomeScreen>();
        home.Show();
        QVERIFY(test::LookElsewhereAndBack(home, *user));
        QCOMPARE(box("txt_UserName")->text(), QString("Lab 3"));
        test::Click(done());
        QCOMPARE(f->m.User_Name, std::string("Lab 3"));
    }

    // Focus arriving as a Tab would bring it selects the whole of "4".
    void gettingTheFocusSelectsTheWholeText() {
        box("txt_DesignNo")->setFocus(Qt::TabFocusReason);
        QCOMPARE(box("txt_DesignNo")->selectedText(), QString("4"));
    }

    // Each row holds a character a file name cannot hold: a slash climbing to the parent folder, a
    // backslash, or a double quote.
    void fileNamesThatCannotBeFilesAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "../Pump";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("quote") << "say \"x\"";
    }

    void fileNamesThatCannotBeFilesAreRefused() {
        QFETCH(QString, name);
        type("txt_Filename", name);
        QTest::mouseClick(done(), Qt::LeftButton);
        QCOMPARE(f->m.Model_Name, std::string("Model_1"));
        QVERIFY(user->isVisible());
        // Exactly one message: the refusal is shown once, not once for each check that fails.
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QVERIFY(f->ui.lastText().starts_with("A file name cannot contain"));
        QTRY_COMPARE(user->focusWidget(), box("txt_Filename"));
    }

    void namesThatBreakAModelFileAreRefused() {
        type("txt_UserName", "The \"best\" lab");
        QTest::mouseClick(done(), Qt::LeftButton);
        QCOMPARE(f->m.User_Name, std::string("J. Smith"));
        QVERIFY(user->isVisible());
        QCOMPARE(f->ui.lastText(), std::string("The name or project ID cannot contain double quotes or line breaks."));
    }

    // Next or the file name's commit with another value is the user's work,
    // which the model file keeps; with the values the model holds, none.
    void anEditIsTheUsersWork_data() {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("work");
        QTest::newRow("nothing changed") << "txt_UserName" << "J. Smith" << false;
        QTest::newRow("the name") << "txt_UserName" << "Lab 3" << true;
        QTest::newRow("the design number") << "txt_DesignNo" << "5" << true;
        QTest::newRow("the file name") << "txt_Filename" << "Pump" << true;
    }
    // Saved starts true, so a false Saved afterwards shows the edit counted as work; typing "J.
    // Smith" over itself changes nothing and leaves Saved true.
    void anEditIsTheUsersWork() {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(bool, work);
        f->m.Saved = true;
        type(qPrintable(boxName), typed);
        test::Click(done());
        QVERIFY(!user->isVisible());
        QCOMPARE(Unsaved_Work(f->m), work);
        QCOMPARE(f->m.Saved, !work);
    }

    // Left open, the boxes follow a design number raised elsewhere; a name
    // typed and not yet taken stays.
    void theBoxesLeftOpenFollowTheModelButKeepWhatIsTyped() {
        // The name is typed but not taken, since the focus stays in its box.
        type("txt_UserName", "Lab 3");
        f->m.Design_No = 5;
        // The screens hear of the header change through the context's hooks, as they would when
        // the model is changed elsewhere.
        f->ctx.hooks().HeaderChanged(f->m);
        QCOMPARE(box("txt_DesignNo")->text(), QString("5"));
        QCOMPARE(box("txt_UserName")->text(), QString("Lab 3"));
    }
};

}  // namespace vantrel

// QTEST_MAIN builds the application and runs each private slot as a test, with init before it and
// cleanup after it.
QTEST_MAIN(vantrel::UserScreenTest)
#include "user_screen_test.moc"
