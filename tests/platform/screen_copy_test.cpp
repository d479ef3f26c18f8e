// Copy: the screen's picture on the clipboard, and the message that says so.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/screen_copy.h"
#include "platform/twips.h"
#include "screen_fixture.h"

namespace vantrel {

// A bare screen whose Copy button calls CopyForm through the usual click wiring, so the test
// reaches the copy by a real click on the button.
class CopyingForm : public Form {
public:
    static constexpr const char* FormName = "frm_Copying";
    explicit CopyingForm(AppContext& ctx) : Form(ctx, FormName) {
        cmd_Copy = new QPushButton("&Copy", Client());
        cmd_Copy->setObjectName("cmd_Copy");
        PlaceTwips(cmd_Copy, 100, 100, 1200, 400);
        On(cmd_Copy).Click([this] { CopyForm(this->ctx.ui, *this); });
    }
    QPushButton* cmd_Copy;
};

class ScreenCopyTest : public QObject {
    Q_OBJECT

private slots:
    void copyPutsTheScreensPictureOnTheClipboard() {
        test::ScreenFixture f;
        auto& form = f.ctx.form<CopyingForm>();
        form.SetWidth(6000);
        form.SetHeight(4000);
        form.Show();
        // Clearing the clipboard first means an image found after the click can only have come
        // from the copy.
        QGuiApplication::clipboard()->clear();

        test::Click(form.cmd_Copy);

        const QImage image = QGuiApplication::clipboard()->image();
        // The picture is at physical pixels: the form's logical size times the device pixel ratio,
        // and pixel for pixel what grab() shows.
        QCOMPARE(image.size(), form.size() * form.devicePixelRatio());
        QCOMPARE(image, form.grab().toImage());
        QCOMPARE(f.ui.messages.size(), std::size_t(1));
        QCOMPARE(f.ui.messages[0].style, MsgStyle::Information);
        // Only the opening of the message is fixed; any text after it may change without failing
        // the test.
        QVERIFY(f.ui.messages[0].text.starts_with("A picture of this screen is now on the clipboard."));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ScreenCopyTest)
#include "screen_copy_test.moc"
