// The screen base class: when Form_Activate runs, modal showing and nesting,
// unloading through the close box, and sizes in twips.
#include <QMessageBox>
#include <QMenuBar>
#include <QtTest>

#include "platform/app_context.h"
#include "platform/twips.h"
#include "screen_fixture.h"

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
