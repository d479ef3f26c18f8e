// Message boxes and dialogs on a desktop with a window manager
// (tests/support/with-window-manager), the program's own boxes and dialogs
// driven as a user drives the screens: a notice shown while a screen is being
// shown is stacked directly over that screen, and the file and printer
// dialogs open centred over the screen that opened them.
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "desktop_program.h"
#include "dynamics/ui/frm_massprop.h"
#include "synthesis/ui/frm_synth3.h"
#include "output/ui/frm_printselect.h"
#include "platform/combo_box.h"
#include "platform/dialog_place.h"
#include "screen_fixture.h"
#include "screens/disclaimer.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "window_manager_frames.h"

namespace vantrel {

namespace {

using test::Described;
using test::DisplayInDevicePixels;
using test::FrameOf;

// The window manager's clients, bottom to top (_NET_CLIENT_LIST_STACKING).
QList<WId> Stacking() {
    static const QRegularExpression window("0x[0-9a-fA-F]+");
    QList<WId> order;
    const QString ids = test::XClientOutput("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section(QChar('#'), 1);
    for (const QRegularExpressionMatch& match : window.globalMatch(ids)) order << match.captured().toULongLong(nullptr, 16);
    return order;
}

// The object name of the window the window manager stacks directly under
// `box`, or what stands there instead, once it is `expected` or the window
// manager has had all the time a test gives it to stack the box.
QString WindowUnder(QWidget& box, const QString& expected) {
    if (!test::BecomesActive(&box)) return "(the box never became active)";
    QString under;
    const auto read = [&] {
        const QList<WId> order = Stacking();
        const qsizetype at = order.indexOf(box.winId());
        under = at < 0 ? "(the box is not stacked)" : at == 0 ? "(nothing)" : "(a window not the program's)";
        for (QWidget* window : QApplication::topLevelWidgets())
            if (at > 0 && window->internalWinId() == order[at - 1]) under = window->objectName();
        return under == expected;
    };
    static_cast<void>(QTest::qWaitFor(read, test::WindowManagerPatience));
    return under;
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

// Where a box or dialog is placed: its frame, and the frames of the screens
// it may belong to.
struct Owner {
    QString name;
    const QWidget* window;
    QRect frame;
};
struct DialogPlace {
    QRect frame;
    QList<Owner> owners;
};

// Whether the frame is centred over one of its owners' frames, within a few
// pixels, as far as the display lets it: a dialog taller or wider than the
// room beside its owner is moved onto the display.
bool Centred(const DialogPlace& place) {
    const QRect display = DisplayInDevicePixels();
    for (const Owner& owner : place.owners) {
        QRect expected(QPoint(), place.frame.size());
        expected.moveCenter(owner.frame.center());
        expected.moveTo(std::clamp(expected.left(), display.left(), display.right() - expected.width() + 1),
                        std::clamp(expected.top(), display.top(), display.bottom() - expected.height() + 1));
        const QPoint off = place.frame.topLeft() - expected.topLeft();
        if (std::abs(off.x()) <= 3 && std::abs(off.y()) <= 3) return true;
    }
    return false;
}

// Reads the frames of `dialog` and of its owners still shown until the
// window manager has put the dialog centred over one of them, or has had
// all the time a test gives it; the last readings stay in `place`. An owner
// hidden to open the dialog (unframed then) keeps the frame it had as the
// command was given.
void ReadUntilCentred(const QWidget& dialog, DialogPlace& place) {
    static_cast<void>(QTest::qWaitFor(
        [&] {
            place.frame = FrameOf(dialog);
            for (Owner& owner : place.owners)
                if (owner.window->isVisible()) owner.frame = FrameOf(*owner.window);
            return !place.frame.isEmpty() && Centred(place);
        },
        test::WindowManagerPatience));
}

// Where the next file or printer dialog is placed, among the screens it may
// belong to, each read once it stands where the program put it (the window
// manager may not have got to it yet). The dialog is then cancelled.
void NoteWhereTheNextDialogIs(QObject& life, DialogPlace& place, const QList<const QWidget*>& owners) {
    for (const QWidget* owner : owners) place.owners.append({owner->objectName(), owner, test::PlacedFrameOf(*owner)});
    WhenInFront<QDialog>(life, [&place](QDialog& dialog) {
        if (qobject_cast<QFileDialog*>(&dialog) || qobject_cast<QPrintDialog*>(&dialog)) ReadUntilCentred(dialog, place);
        dialog.reject();
    });
}

// The next message box: its text, the window stacked directly under it, and
// where it is placed over that window. The box is then answered with its
// default button, and `after` runs once it is gone.
struct BoxSeen {
    QString text;
    QString under;
    DialogPlace place;
};
void NoteTheNextBox(QObject& life, BoxSeen& seen, const QString& expectedUnder, std::function<void()> after = [] {}) {
    WhenInFront<QMessageBox>(life, [&seen, expectedUnder, after](QMessageBox& box) {
        seen.text = box.text();
        seen.under = WindowUnder(box, expectedUnder);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->objectName() == seen.under)
                seen.place.owners.append({seen.under, window, QRect()});
        ReadUntilCentred(box, seen.place);
        test::Later(after);
        test::Click(box.defaultButton());
    });
}

}  // namespace

class DialogOwnerTest : public QObject {
    Q_OBJECT

    // A box is read inside its own loop while the window manager places it,
    // and the screens a dialog may come over inside the loop of the screen
    // that opens it: the watchdog waits longer than the most waits for the
    // window manager a test makes inside one loop (three, for a box to
    // become active, be stacked and be placed), or it would end a slow one.
    test::ModalWatchdog watchdog{std::chrono::milliseconds(4 * test::WindowManagerPatience)};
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
        QVERIFY(test::BecomesActive(home));
    }

    // The model calculated as the input screen's Calculate leaves it.
    void calculate() {
        test::Later([this] {
            QVERIFY(test::BecomesActive(&input()));
            test::Click(input().cmd_Calc);
            test::Click(input().cmd_Cancel);
        });
        test::Click(home->cmd_Input);
        QVERIFY(m().Calc_Done);
        m().Saved = true;
    }

    // The box's or dialog's frame centred over one of its owners' frames
    // and on the display.
    static void checkCentred(const DialogPlace& place) {
        QVERIFY2(!place.frame.isEmpty(), "the dialog was never placed");
        QStringList owners;
        for (const Owner& owner : place.owners) owners << QString("%1's %2").arg(owner.name, Described(owner.frame));
        QVERIFY2(Centred(place), qPrintable(QString("the dialog's frame %1 is not centred over %2")
                                                .arg(Described(place.frame), owners.join(" or "))));
        const QRect display = DisplayInDevicePixels();
        QVERIFY2(display.contains(place.frame), qPrintable(QString("the dialog's frame %1 leaves the display's %2")
                                                                .arg(Described(place.frame), Described(display))));
    }

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("VANTREL_WINDOW_MANAGER"), "run under tests/support/with-window-manager");
    }
    void init() {
        looks = std::make_unique<QObject>();
        program = test::ReadyProgram(folder.path());
    }
    void cleanup() {
        looks.reset();
        ctx().forms.hideAll();
        program.reset();
    }

    // Hoekens' linkage, Back, then its cognate 2 from the home screen: the
    // cognate is a double-rocker, and its notice comes over the input screen
    // showing it, which is being shown when the notice comes.
    void theCognatesNoticeComesOverTheInputScreen() {
        startAtHome();
        test::Later([this] {
            QVERIFY(test::BecomesActive(&input()));
            test::Click(input().cmd_Cancel);
        });
        home->mnu_Hoekens->trigger();
        QVERIFY(test::BecomesActive(home));

        BoxSeen box;
        NoteTheNextBox(*looks, box, frm_Inputnew::FormName, [this] {
            QVERIFY(test::BecomesActive(&input()));
            test::Click(input().cmd_Cancel);
        });
        home->mnu_Cog[2]->trigger();
        QVERIFY2(box.text.startsWith("Cognate 2 is a Grashof double-rocker."), qPrintable(box.text));
        QCOMPARE(box.under, QString(frm_Inputnew::FormName));
        checkCentred(box.place);
    }

    // The notice's Next at start-up shows the home screen, which tells the
    // default path for saved files as it comes: over the home screen.
    void theDefaultPathNoteComesOverTheHomeScreen() {
        m().Startup_Flag = true;
        auto& notice = ctx().form<frm_Disclaimer>();
        BoxSeen box;
        test::Later([&] {
            QVERIFY(test::BecomesActive(&notice));
            NoteTheNextBox(*looks, box, frm_HomeScreen::FormName);
            test::Click(notice.cmd_Done);
        });
        notice.Show(ShowMode::Modal);
        QVERIFY2(box.text.startsWith("Your default path for saved files is:"), qPrintable(box.text));
        QCOMPARE(box.under, QString(frm_HomeScreen::FormName));
        checkCentred(box.place);
    }

    // A box asked for on a screen the user works on: over that screen.
    void aBoxComesCentredOverTheScreenInUse() {
        startAtHome();
        BoxSeen box;
        NoteTheNextBox(*looks, box, frm_HomeScreen::FormName);
        home->mnu_FilePath->trigger();
        QVERIFY2(box.text.startsWith("Path for saved files is"), qPrintable(box.text));
        QCOMPARE(box.under, QString(frm_HomeScreen::FormName));
        checkCentred(box.place);
    }

    // The three-position example with its fixed pivots, calculated: the
    // summary of the linkage found comes over the synthesis screen.
    void theSynthesisSummaryComesOverItsScreen() {
        startAtHome();
        m().P1x = m().P1y = 0;
        m().P21x = -0.575f, m().P21y = 0.803f, m().P31x = -1.928f, m().P31y = 0.553f;
        m().Synth_Alpha2 = -8.686f, m().Synth_Alpha3 = -10.961f;
        m().Synth_O2x = -2.264f, m().Synth_O2y = -5.279f, m().Synth_O4x = 7.111f, m().Synth_O4y = -5.279f;
        auto& synthesis = ctx().form<frm_Synth3>();
        BoxSeen box;
        test::Later([&] {
            QVERIFY(test::BecomesActive(&synthesis));
            NoteTheNextBox(*looks, box, frm_Synth3::FormName, [&] { test::Click(synthesis.cmd_Cancel); });
            test::Click(synthesis.cmd_Calc);
        });
        home->mnu_Spec->trigger();
        QVERIFY2(box.text.startsWith(" The resulting link lengths and coupler point location are:"), qPrintable(box.text));
        QCOMPARE(box.under, QString(frm_Synth3::FormName));
        checkCentred(box.place);
    }

    // The file and printer dialogs, each opened from its screen's own menu
    // item or button and cancelled.
    void dialogsOpenCentredOverTheirScreen_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"Save as", "Open", "Torque import", "Table to a file", "Table to the printer"})
            QTest::newRow(command) << command;
    }
    void dialogsOpenCentredOverTheirScreen() {
        QFETCH(QString, command);
        startAtHome();
        calculate();
        DialogPlace dialog;
        if (command == "Save as" || command == "Open") {
            NoteWhereTheNextDialogIs(*looks, dialog, {home});
            (command == "Open" ? home->mnu_Open : home->mnu_Saveas)->trigger();
        } else if (command == "Torque import") {
            test::Click(home->cmd_Dynamics);
            auto& dynamics = ctx().form<frm_MassProp>();
            QVERIFY(test::BecomesActive(&dynamics));
            NoteWhereTheNextDialogIs(*looks, dialog, {&dynamics});
            test::Click(dynamics.chk_Torque);
            QVERIFY(!m().Torque_Imported);
        } else {
            auto& selection = ctx().form<frm_PrintSelect>();
            test::Later([&] {
                QVERIFY(test::BecomesActive(&selection));
                QTest::keyClick(selection.cmb_Preset, Qt::Key_Down);
                test::Click(selection.opt_Whereto[command == "Table to a file" ? 2 : 1]);
                // Next hides the selection for the table's target: the dialog
                // comes over it, or over the home screen once that is active.
                NoteWhereTheNextDialogIs(*looks, dialog, {&selection, home});
                test::Click(selection.cmd_Done);
            });
            test::Click(home->cmd_Print);
        }
        checkCentred(dialog);
    }

    // A dialog over a window that moves near the display's top, too tall to
    // be centred over it there, is moved down onto the display: its frame
    // stays below the desktop's panel at every scale, where the title bar's
    // height and the display's top are known to Qt only in whole logical
    // pixels. A window manager keeps a window it maps off its panel, but
    // moves one already shown where it is asked: as a dialog is when the
    // screen under it settles late, on a busy machine.
    void aDialogFollowingItsOwnerToTheTopStaysBelowThePanel() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget owner;
        owner.setObjectName("owner");
        owner.setGeometry(area.left() + 40, area.center().y(), 300, 60);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner, test::WindowManagerPatience));
        QDialog dialog(&owner);
        dialog.resize(300, area.height() / 2);
        KeepCentredOverOwner(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, test::WindowManagerPatience));
        const QRect display = DisplayInDevicePixels();
        QRect frame;
        QVERIFY(QTest::qWaitFor([&] { return !(frame = FrameOf(dialog)).isEmpty(); }, test::WindowManagerPatience));

        owner.move(area.left() + 40, area.top() + 40);
        // At the display's top within a few seconds even on a busy machine.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                frame = FrameOf(dialog);
                return !frame.isEmpty() && frame.top() <= display.top() + 3;
            },
            test::WindowManagerPatience));
        QVERIFY2(frame.top() <= display.top() + 3, qPrintable(Described(frame)));
        QVERIFY2(display.contains(frame), qPrintable(QString("the dialog's frame %1 leaves the display's %2")
                                                          .arg(Described(frame), Described(display))));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::DialogOwnerTest)
#include "dialog_owner_test.moc"
