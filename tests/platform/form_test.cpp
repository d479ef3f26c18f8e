// The screen base class: when Form_Activate runs, modal showing and nesting,
// chains of modal screens going back and forth, owned windows over a modal
// screen, unloading through the close box, and sizes in twips. Run offscreen
// and on an X server.
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/twips.h"
#include "screen_fixture.h"
#include "screen_flow.h"

namespace vantrel {

class CountingForm : public Form {
public:
    static constexpr const char* FormName = "frm_Counting";
    explicit CountingForm(AppContext& ctx) : Form(ctx, FormName) {}
    int loads = 0;
    int activations = 0;
    bool refuseClose = false;
    std::function<void()> onActivate;

protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override {
        ++activations;
        if (onActivate) onActivate();
    }
    bool Form_QueryUnload() override { return refuseClose; }
};

class OtherForm : public CountingForm {
public:
    static constexpr const char* FormName = "frm_Other";
    using CountingForm::CountingForm;
};

class ThirdForm : public CountingForm {
public:
    static constexpr const char* FormName = "frm_Third";
    using CountingForm::CountingForm;
};

// A screen of a chain as the result screens make them: Next hides it and
// shows the next one modally, Back hides it and shows the one before modally;
// each handler notes when it goes on after the screen it opened.
class ChainScreen : public Form {
public:
    ChainScreen(AppContext& ctx, int depth, int last, QStringList& log)
        : Form(ctx, Named(depth)), depth_(depth), last_(last), log_(log) {
        cmd_Back = new QPushButton("< &Back", Client());
        cmd_Done = new QPushButton("&Next >", Client());
        cmd_Done->move(100, 0);
        On(cmd_Back).Click([this] { cmd_Back_Click(); });
        On(cmd_Done).Click([this] { cmd_Done_Click(); });
    }
    static const char* Named(int depth) {
        static const char* names[] = {"", "frm_Chain1", "frm_Chain2", "frm_Chain3"};
        return names[depth];
    }
    QPushButton* cmd_Back;
    QPushButton* cmd_Done;
    int activations = 0;

private:
    void Form_Activate() override { ++activations; }
    void cmd_Back_Click() {
        Hide();
        if (depth_ > 1) ctx.forms.get(Named(depth_ - 1)).Show(ShowMode::Modal);
        log_ << QString("%1 Back").arg(depth_);
    }
    void cmd_Done_Click() {
        Hide();
        if (depth_ < last_) ctx.forms.get(Named(depth_ + 1)).Show(ShowMode::Modal);
        log_ << QString("%1 Next").arg(depth_);
    }
    int depth_;
    int last_;
    QStringList& log_;
};

class FormTest : public QObject {
    Q_OBJECT

private slots:
    // Sizes here are worked out by hand at 15 twips a pixel.
    void initTestCase() { QVERIFY(test::UseDesignSizedFont()); }

    void loadsOnceOnFirstUseWithItsCaption() {
        test::ScreenFixture f;
        f.ctx.forms.setCaption(CountingForm::FormName, "VANTREL");
        QVERIFY(!f.ctx.isLoaded<CountingForm>());
        auto& form = f.ctx.form<CountingForm>();
        QCOMPARE(&f.ctx.form<CountingForm>(), &form);
        QCOMPARE(form.loads, 1);
        QCOMPARE(form.windowTitle(), QString("VANTREL"));
        QVERIFY(!form.isVisible());
    }

    void activateRunsOnShowButNotAfterAMessageBox() {
        test::ScreenFixture f;
        auto& home = f.ctx.form<CountingForm>();
        home.Show();
        QCOMPARE(home.activations, 1);

        QMessageBox box(&home);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.hide();
        home.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        QCoreApplication::processEvents();
        QCOMPARE(home.activations, 1);
    }

    void activateRunsAgainComingBackFromAnotherScreen() {
        test::ScreenFixture f;
        auto& home = f.ctx.form<CountingForm>();
        auto& other = f.ctx.form<OtherForm>();
        home.Show();
        other.Show();
        QCOMPARE(other.activations, 1);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        home.activateWindow();
        QTRY_COMPARE(home.activations, 2);
        QCOMPARE(other.activations, 1);
    }

    void modalShowReturnsWhenHiddenAndReactivatesTheCaller() {
        test::ScreenFixture f;
        auto& home = f.ctx.form<CountingForm>();
        auto& dialog = f.ctx.form<OtherForm>();
        home.Show();
        bool blockedWhileModal = false;
        test::Later([&] {
            blockedWhileModal = dialog.IsShownModal() && QApplication::activeModalWidget() == &dialog;
            dialog.Hide();
        });
        dialog.Show(ShowMode::Modal);
        QVERIFY(blockedWhileModal);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(home.activations, 2);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The return to the home screen leaves its window activation still on its
    // way when the next modal screen opens: it must not count as the return
    // from that screen.
    void everyModalScreenReactivatesTheCallerOnceWhenItHides() {
        test::ScreenFixture f;
        auto& home = f.ctx.form<CountingForm>();
        auto& dialog = f.ctx.form<OtherForm>();
        home.Show();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        for (int shown = 1; shown <= 3; ++shown) {
            int homeWhileShown = -1;
            test::Later([&] {
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
                homeWhileShown = home.activations;
                dialog.Hide();
            });
            dialog.Show(ShowMode::Modal);
            QCOMPARE(homeWhileShown, shown);
            QCOMPARE(home.activations, shown + 1);
        }
        QVERIFY(QTest::qWaitForWindowActive(&home));
        QCoreApplication::processEvents();
        QCOMPARE(home.activations, 4);
        QCOMPARE(dialog.activations, 3);
    }

    // The home screen hides the screen on top of it and opens a modal one
    // before the window system has moved the activation back.
    void aModalScreenOpenedRightAfterTheActiveOneHidReturnsToTheOneBelow() {
        test::ScreenFixture f;
        auto& home = f.ctx.form<CountingForm>();
        auto& input = f.ctx.form<OtherForm>();
        auto& dialog = f.ctx.form<ThirdForm>();
        home.Show();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        input.Show();
        input.Hide();
        test::Later([&] { dialog.Hide(); });
        dialog.Show(ShowMode::Modal);
        QCOMPARE(home.activations, 2);
        QCoreApplication::processEvents();
        QCOMPARE(home.activations, 2);
    }

    // A Next that hides its modal screen and shows a modeless one (the print
    // selection's table) leaves the user on that one: the screen below is
    // not activated over it.
    void aScreenShownAsTheModalOneHidStaysActive() {
        test::ScreenFixture f;
        auto& home = f.ctx.form<CountingForm>();
        auto& selection = f.ctx.form<OtherForm>();
        auto& table = f.ctx.form<ThirdForm>();
        home.Show();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        test::Later([&] {
            selection.Hide();
            table.Show();
        });
        selection.Show(ShowMode::Modal);
        QCOMPARE(f.ctx.forms.active(), static_cast<Form*>(&table));
        QVERIFY(QTest::qWaitForWindowActive(&table));
        QCoreApplication::processEvents();
        QCOMPARE(home.activations, 1);
        QCOMPARE(table.activations, 1);
    }

    void modalScreensNestAndUnwindInOrder() {
        test::ScreenFixture f;
        auto& first = f.ctx.form<CountingForm>();
        auto& second = f.ctx.form<OtherForm>();
        auto& third = f.ctx.form<ThirdForm>();
        QStringList order;
        second.onActivate = [&] {
            if (second.activations > 1) return;
            test::Later([&] { third.Hide(); });
            third.Show(ShowMode::Modal);
            order << "third returned";
            test::Later([&] { second.Hide(); });
        };
        first.Show();
        second.Show(ShowMode::Modal);
        order << "second returned";
        QCOMPARE(order, QStringList({"third returned", "second returned"}));
        QCOMPARE(second.activations, 2);
        QCOMPARE(first.activations, 2);
    }

    void aModalScreenShownAgainModelessBlocksNothing() {
        test::ScreenFixture f;
        auto& home = f.ctx.form<CountingForm>();
        auto& input = f.ctx.form<OtherForm>();
        home.Show();
        test::Later([&] {
            input.Hide();
            input.Show();
        });
        input.Show(ShowMode::Modal);
        QVERIFY(input.isVisible());
        QVERIFY(!input.IsShownModal());
        QCOMPARE(input.windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Back at every depth brings the screen below back in front, modal and
    // activated, while the Next that left it is still running; the last Next
    // then unwinds every handler in order down to the home screen.
    void aChainOfThreeGoesBackAtEveryDepthAndUnwindsInOrder() {
        test::ScreenFixture f;
        QStringList log;
        for (int depth = 1; depth <= 3; ++depth)
            f.ctx.forms.add(ChainScreen::Named(depth),
                            [&f, &log, depth] { return std::make_unique<ChainScreen>(f.ctx, depth, 3, log); });
        auto chain = [&f](int depth) -> ChainScreen& {
            return static_cast<ChainScreen&>(f.ctx.forms.get(ChainScreen::Named(depth)));
        };
        auto& home = f.ctx.form<CountingForm>();
        home.Show();
        QVERIFY(QTest::qWaitForWindowActive(&home));

        test::UserScript user(f.ctx.forms);
        auto at = [&](int depth, int activations, QPushButton* ChainScreen::*button) {
            user.then([&, depth, activations, button] {
                test::VerifyInFrontAndModal(chain(depth), home);
                QCOMPARE(chain(depth).activations, activations);
                for (int other = 1; other <= 3; ++other) QCOMPARE(chain(other).isVisible(), other == depth);
                user.press(chain(depth).*button);
            });
        };
        at(1, 1, &ChainScreen::cmd_Done);
        at(2, 1, &ChainScreen::cmd_Done);
        at(3, 1, &ChainScreen::cmd_Back);
        at(2, 2, &ChainScreen::cmd_Back);
        at(1, 2, &ChainScreen::cmd_Done);
        at(2, 3, &ChainScreen::cmd_Done);
        at(3, 2, &ChainScreen::cmd_Done);
        user.start();
        chain(1).Show(ShowMode::Modal);

        QVERIFY(user.finished());
        QCOMPARE(log, QStringList({"3 Next", "2 Next", "1 Next", "2 Back", "3 Back", "2 Next", "1 Next"}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&home));
        QCOMPARE(home.activations, 2);
        for (int depth = 1; depth <= 3; ++depth) QVERIFY(!chain(depth).isVisible());
    }

    // The help window's place: in front of the modal screen that opened it and
    // usable, the screens below still blocked; closed, it leaves the user on
    // that screen, still modal; it hides when that screen hides.
    void anOwnedWindowIsUsableOverItsModalOwnerAndHidesWithIt() {
        test::ScreenFixture f;
        auto& home = f.ctx.form<CountingForm>();
        auto& input = f.ctx.form<OtherForm>();
        auto& help = f.ctx.form<ThirdForm>();
        home.Show();
        QVERIFY(QTest::qWaitForWindowActive(&home));
        test::Later([&] {
            help.SetOwner(&input);
            help.Show();
            QVERIFY(QTest::qWaitForWindowActive(&help));
            QVERIFY(test::UserCanReach(help));
            QVERIFY(!test::UserCanReach(home));
            QCOMPARE(QApplication::activeModalWidget(), &input);

            help.Hide();
            test::VerifyInFrontAndModal(input, home);
            QCOMPARE(input.activations, 2);

            help.Show();
            input.Hide();
            QVERIFY(!help.isVisible());
        });
        input.Show(ShowMode::Modal);
        QVERIFY(!input.isVisible());
        QCOMPARE(help.parentWidget(), &input);
        help.SetOwner(nullptr);
        help.Show();
        QVERIFY(help.isWindow());
        QVERIFY(test::UserCanReach(help));
    }

    void closeBoxAsksFirstThenUnloads() {
        test::ScreenFixture f;
        auto* form = &f.ctx.form<CountingForm>();
        form->Show();
        form->refuseClose = true;
        form->close();
        QVERIFY(form->isVisible());
        QVERIFY(f.ctx.isLoaded<CountingForm>());

        form->refuseClose = false;
        form->close();
        QVERIFY(!form->isVisible());
        QVERIFY(!f.ctx.isLoaded<CountingForm>());
        auto& fresh = f.ctx.form<CountingForm>();
        QVERIFY(&fresh != form);
        QCOMPARE(fresh.loads, 1);
    }

    void sizesAndPositionsAreInTwips() {
        test::ScreenFixture f;
        auto& plain = f.ctx.form<CountingForm>();
        auto& withMenu = f.ctx.form<OtherForm>();
        withMenu.menuBar()->addMenu("&File");
        for (Form* form : {static_cast<Form*>(&plain), static_cast<Form*>(&withMenu)}) {
            form->SetHeight(9900);
            form->SetWidth(12015);
            form->Move(1500, 300);
            QCOMPARE(form->Height(), 9900);
            QCOMPARE(form->Width(), 12015);
            QCOMPARE(form->Left(), 1500);
            QCOMPARE(form->Top(), 300);
        }
        // Without a menu bar the window is the design size less the classic frame.
        QCOMPARE(ToTwips(plain.height()), 9900 - 390);
        QCOMPARE(ToTwips(plain.width()), 12015 - 120);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::FormTest)
#include "form_test.moc"
