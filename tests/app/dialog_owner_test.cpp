// Message boxes and dialogs on a desktop with a window manager
// (tests/support/with-window-manager), the program's own boxes and dialogs
// driven as a user drives the screens: a notice shown while a screen is being
// shown is stacked directly over that screen.
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program.h"
#include "model/initialize.h"
#include "platform/identity.h"
#include "platform/qt_text.h"
#include "screen_fixture.h"
#include "screens/disclaimer.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

namespace {

// The window manager's clients, bottom to top (_NET_CLIENT_LIST_STACKING).
QList<WId> Stacking() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    if (!xprop.waitForFinished(5000)) return {};
    static const QRegularExpression window("0x[0-9a-fA-F]+");
    QList<WId> order;
    const QString ids = QString::fromLatin1(xprop.readAllStandardOutput()).section(QChar('#'), 1);
    for (const QRegularExpressionMatch& match : window.globalMatch(ids)) order << match.captured().toULongLong(nullptr, 16);
    return order;
}

// What `read` gives once the window manager has stopped changing it.
template <class Read>
auto Settled(Read read) {
    auto last = read();
    for (int look = 0; look < 20; ++look) {
        QTest::qWait(150);
        auto now = read();
        if (now == last) break;
        last = now;
    }
    return last;
}

// The object name of the window the window manager stacks directly under
// `box`, or what stands there instead.
QString WindowUnder(QWidget& box) {
    if (!QTest::qWaitForWindowActive(&box)) return "(the box never became active)";
    const QList<WId> order = Settled(Stacking);
    const qsizetype at = order.indexOf(box.winId());
    if (at < 0) return "(the box is not stacked)";
    if (at == 0) return "(nothing)";
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->internalWinId() == order[at - 1]) return window->objectName();
    return "(a window not the program's)";
}

// Runs `act` on the next modal window shown that is a T, from inside its own
// loop. It looks without waiting, so that the event loops turned before the
// window comes run on undisturbed; it stops with `life`.
template <class T>
void WhenInFront(QObject& life, std::function<void(T&)> act) {
    auto* look = new QTimer(&life);
    QObject::connect(look, &QTimer::timeout, [look, act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<T*>(window);
            if (!shown || !shown->isVisible() || !shown->isModal()) continue;
            look->stop();
            look->deleteLater();
            act(*shown);
            return;
        }
    });
    look->start(20);
}

// The window directly under the next message box and its text; the box is
// then answered with its default button, and `after` runs once it is gone.
void NoteWhatIsUnderTheNextBox(QObject& life, QString& under, QString& text, std::function<void()> after = [] {}) {
    WhenInFront<QMessageBox>(life, [&under, &text, after](QMessageBox& box) {
        text = box.text();
        under = WindowUnder(box);
        test::Later(after);
        test::Click(box.defaultButton());
    });
}

}  // namespace

class DialogOwnerTest : public QObject {
    Q_OBJECT

    test::ModalWatchdog watchdog;
    // What looks for the test's boxes and dialogs ends with the test.
    std::unique_ptr<QObject> looks;
    QTemporaryDir folder;
    std::unique_ptr<DesktopProgram> program;
    frm_HomeScreen* home = nullptr;

    AppContext& ctx() { return program->ctx; }
    Model& m() { return *program->model; }
    frm_Inputnew& input() { return ctx().form<frm_Inputnew>(); }

    // The home screen as the notice's Next leaves it at start-up.
    void startAtHome() {
        m().Startup_Flag = false;
        home = &ctx().form<frm_HomeScreen>();
        home->Show();
        QVERIFY(QTest::qWaitForWindowActive(home));
    }

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("VANTREL_WINDOW_MANAGER"), "run under tests/support/with-window-manager");
    }
    void init() {
        looks = std::make_unique<QObject>();
        program = std::make_unique<DesktopProgram>();
        ctx().endProgram = [] {};
        ctx().documentsFolder = FromQt(folder.path());
        Set_Identity(m());
        Init_Common(ctx());
        RegisterScreens(ctx());
        Initialize(m(), ctx().hooks(), ctx().ui);
        m().File_Path = FromQt(folder.path() + "/");
    }
    void cleanup() {
        looks.reset();
        ctx().forms.hideAll();
        program.reset();
    }

    // Hoekens' linkage, Back, then its cognate 2 from the home screen: the
    // cognate is a double-rocker, and its notice comes over the input screen
    // showing it, which is being shown when the notice comes.
    void theCognatesNoticeIsStackedOverTheInputScreen() {
        startAtHome();
        test::Later([this] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            test::Click(input().cmd_Cancel);
        });
        home->mnu_Hoekens->trigger();
        QVERIFY(QTest::qWaitForWindowActive(home));

        QString under, text;
        NoteWhatIsUnderTheNextBox(*looks, under, text, [this] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            test::Click(input().cmd_Cancel);
        });
        home->mnu_Cog[2]->trigger();
        QVERIFY2(text.startsWith("Cognate 2 is a Grashof double-rocker."), qPrintable(text));
        QCOMPARE(under, QString(frm_Inputnew::FormName));
    }

    // The notice's Next at start-up shows the home screen, which tells the
    // default path for saved files as it comes: over the home screen.
    void theDefaultPathNoteIsStackedOverTheHomeScreen() {
        m().Startup_Flag = true;
        auto& notice = ctx().form<frm_Disclaimer>();
        QString under, text;
        test::Later([&] {
            QVERIFY(QTest::qWaitForWindowActive(&notice));
            NoteWhatIsUnderTheNextBox(*looks, under, text);
            test::Click(notice.cmd_Done);
        });
        notice.Show(ShowMode::Modal);
        QVERIFY2(text.startsWith("Your default path for saved files is:"), qPrintable(text));
        QCOMPARE(under, QString(frm_HomeScreen::FormName));
    }

};

}  // namespace vantrel

QTEST_MAIN(vantrel::DialogOwnerTest)
#include "dialog_owner_test.moc"
