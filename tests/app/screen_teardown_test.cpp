// Every registered screen, loaded and shown, its boxes given the focus in
// turn, then hidden, and the program's screens destroyed while one of its
// boxes still holds the focus with an edit not yet committed. Qt moves the
// focus while the controls die; no handler may run then on a screen already
// coming apart. The walk is meant for scripts/test-sanitized, where such a
// handler is a use after free.
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "model/initialize.h"
#include "model/linkage.h"
#include "program_fixture.h"

namespace vantrel {

namespace {
// The boxes a user can put the focus in, in the order they were created.
std::vector<QWidget*> Boxes(Form& form) {
    std::vector<QWidget*> boxes;
    for (QWidget* control : form.Client()->findChildren<QWidget*>()) {
        const bool box = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control);
        if (box && control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
            boxes.push_back(control);
    }
    return boxes;
}
}  // namespace

class ScreenTeardownTest : public QObject {
    Q_OBJECT

private slots:
    void aScreenDiesQuietlyWithAFocusedBox_data() {
        QTest::addColumn<QString>("screen");
        test::ProgramFixture f;
        RegisterScreens(f.ctx);
        for (const std::string& name : f.ctx.forms.names()) QTest::newRow(name.c_str()) << QString::fromStdString(name);
    }

    void aScreenDiesQuietlyWithAFocusedBox() {
        QFETCH(QString, screen);
        auto f = std::make_unique<test::ProgramFixture>();
        f->ctx.screen.Timer_Interval_Ms = 10;
        f->StartAtHome();
        LoadLinkArray(f->m);
        f->CalculateCrankRun();
        Form& form = f->ctx.forms.get(screen.toStdString());
        QLineEdit* edited = nullptr;
        // Shown modally over the home screen and left as Back or Next leaves
        // it: hidden, with a box still the focus widget.
        test::Later([&] {
            if (!QTest::qWaitForWindowActive(&form)) QTest::qFail("the screen is not shown", __FILE__, __LINE__);
            QLineEdit* last = nullptr;
            for (QWidget* box : Boxes(form)) {
                box->setFocus(Qt::TabFocusReason);
                if (auto* line = qobject_cast<QLineEdit*>(box); line && !line->isReadOnly()) last = line;
            }
            if (last) {
                last->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(last, "1");
                edited = last;
            }
            form.Hide();
        });
        form.Show(ShowMode::Modal);
        QVERIFY(!form.isVisible());
        f->ctx.forms.hideAll();
        // The platform may deliver a screen's activation after it has hidden
        // (offscreen does on a second show): the screen then dies as the
        // active window, and its focused box gets a focus-out from inside the
        // screen's destructor.
        if (edited) {
            QApplication::setActiveWindow(&form);
            edited->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(edited, "1");
            QVERIFY(edited->hasFocus());
        }
        f.reset();
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ScreenTeardownTest)
#include "screen_teardown_test.moc"
