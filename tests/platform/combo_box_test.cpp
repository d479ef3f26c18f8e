// The drop-down box's events: which actions raise Click (and how often),
// Change and DblClick, and what each leaves selected.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "platform/combo_box.h"
#include "platform/control_events.h"

namespace vantrel {

namespace {

const QStringList Entries{"Theta2", "Theta3", "Theta4", "Omega3"};

void Fill(ComboBox& box) {
    for (const QString& entry : Entries) box.AddItem(entry);
}

// Shows the popup and waits until its window is exposed, so that mouse clicks land on a list that
// is on screen. If the wait fails it only warns and still returns the view, and the test's own
// checks then report the failure.
QAbstractItemView* OpenList(ComboBox& box) {
    box.showPopup();
    QAbstractItemView* list = box.view();
    if (!QTest::qWaitForWindowExposed(list->window())) qWarning("the list did not open");
    return list;
}

// Row centre in the list viewport's coordinates, which is where the simulated mouse clicks are
// aimed.
QPoint EntryCentre(ComboBox& box, int row) { return box.view()->visualRect(box.model()->index(row, 0)).center(); }

// One press and release on the row, with nothing following it. Whether Click comes at once or
// after the double-click wait depends on whether the box has a DblClick handler.
void PickWithMouse(ComboBox& box, int row) {
    QAbstractItemView* list = OpenList(box);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, EntryCentre(box, row));
}

// Event tallies for the fixture box; init resets them before the handlers are attached.
struct Counts {
    int click = 0, change = 0, dblClick = 0;
};

// One row of the action table: what to do, how many Clicks it must raise, and the ListIndex and
// Text it must leave. The action name is the failure message.
struct Step {
    const char* action;
    std::function<void(ComboBox&)> act;
    int clicks;
    int listIndex;
    QString text;
};

}  // namespace

class ComboBoxTest : public QObject {
    Q_OBJECT

    QWidget* screen = nullptr;
    ComboBox* box = nullptr;
    Counts counts;

private slots:
    // Each test gets a fresh screen and box, shown and exposed so that key and mouse events reach
    // the box. The box is deleted along with the screen in cleanup.
    void init() {
        screen = new QWidget;
        screen->resize(300, 200);
        box = new ComboBox(screen);
        box->setGeometry(10, 10, 150, 24);
        counts = {};
        // Attaching DblClick matters here: this box holds back a pick's Click until a second click
        // could no longer come, unlike the plain box in withoutDblClickAPickIsClickedAtOnce.
        On(box).Click([this] { ++counts.click; })
               .Change([this] { ++counts.change; })
               .DblClick([this] { ++counts.dblClick; });
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
    }
    void cleanup() { delete screen; }

    void eachActionRaisesItsClicks() {
        // The steps run in order on one box, and each starts from what the one before left. For
        // example, the arrow key after the selection was removed picks row 0, and selecting entry
        // 2 again still raises one Click.
        const Step steps[] = {
            {"fill", [](ComboBox& b) { Fill(b); }, 0, -1, ""},
            {"code selects an entry", [](ComboBox& b) { b.SetListIndex(2); }, 1, 2, "Theta4"},
            {"code selects the same entry again", [](ComboBox& b) { b.SetListIndex(2); }, 1, 2, "Theta4"},
            {"code removes the selection", [](ComboBox& b) { b.SetListIndex(-1); }, 1, -1, ""},
            {"user picks with the arrow key", [](ComboBox& b) { QTest::keyClick(&b, Qt::Key_Down); }, 1, 0,
             "Theta2"},
            {"refill keeps no selection", [](ComboBox& b) { b.Clear(); Fill(b); }, 0, -1, ""},
            {"code sets a text", [](ComboBox& b) { b.SetText("Mag"); }, 0, -1, "Mag"},
            {"clear", [](ComboBox& b) { b.Clear(); }, 0, -1, ""},
        };
        for (const Step& step : steps) {
            // Only Click is checked per step; Change and DblClick are checked as totals after
            // every step has run.
            const int before = counts.click;
            step.act(*box);
            QVERIFY2(counts.click - before == step.clicks, step.action);
            QVERIFY2(box->ListIndex() == step.listIndex, step.action);
            QVERIFY2(box->Text() == step.text, step.action);
        }
        QCOMPARE(counts.change, 1);  // only the text set by code
        QCOMPARE(counts.dblClick, 0);
    }

    void userPicksFromTheOpenListAlwaysRaiseClick() {
        Fill(*box);
        PickWithMouse(*box, 1);
        // QTRY polls, because with a DblClick handler the pick's Click arrives only after the
        // double-click wait.
        QTRY_COMPARE(counts.click, 1);
        QCOMPARE(box->ListIndex(), 1);
        QTRY_VERIFY(!box->view()->isVisible());

        PickWithMouse(*box, 1);  // the same entry again
        QTRY_COMPARE(counts.click, 2);
        QCOMPARE(box->ListIndex(), 1);
        QCOMPARE(counts.dblClick, 0);
    }

    void withoutDblClickAPickIsClickedAtOnce() {
        // A box with no DblClick handler, so its Clicks are counted as soon as PickWithMouse
        // returns, with no polling.
        ComboBox plain(screen);
        int clicks = 0;
        On(&plain).Click([&] { ++clicks; });
        Fill(plain);
        plain.show();
        PickWithMouse(plain, 2);
        QCOMPARE(clicks, 1);
        PickWithMouse(plain, 2);
        QCOMPARE(clicks, 2);
        QCOMPARE(plain.ListIndex(), 2);
    }

    void doubleClickOnAnEntryPicksItThenRaisesDblClick() {
        Fill(*box);
        QAbstractItemView* list = OpenList(*box);
        // As a window system delivers it: press, release, double-click, release.
        const QPoint entry = EntryCentre(*box, 3);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
        QCOMPARE(counts.click, 0);  // the list waits for a second click
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, entry);
        QCOMPARE(counts.click, 1);
        QCOMPARE(counts.dblClick, 1);
        QCOMPARE(box->ListIndex(), 3);
        QVERIFY(!list->isVisible());
        // Waits past the double-click interval so that any delayed single-click pick would already
        // have fired.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QCOMPARE(counts.click, 1);  // no late pick follows
    }

    void typedTextIsNeverAddedAndEnterActsAsDoubleClick() {
        Fill(*box);
        box->setFocus();
        // Three keystrokes, each raising one Change, which gives the total of 3 checked below.
        QTest::keyClicks(box, "Ome");
        QCOMPARE(box->Text(), QString("Ome"));  // not completed from the list
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->count(), Entries.size());
        QCOMPARE(box->Text(), QString("Ome"));
        QCOMPARE(counts.click, 0);
        QCOMPARE(counts.change, 3);
        QCOMPARE(counts.dblClick, 0);  // nothing selected

        // This selection raises a Click that is not checked; it gives Return an entry to act on.
        box->SetListIndex(0);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(counts.dblClick, 1);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ComboBoxTest)
#include "combo_box_test.moc"
