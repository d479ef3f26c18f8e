// A user's hands on a screen: finding a control by its name, clicking it,
// picking an entry of a drop-down box with the arrow keys or the mouse,
// double-clicking one, and typing into a box.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QWidget>
#include <QtTest>

#include "platform/combo_box.h"
#include "user_click.h"

namespace vantrel::test {

template <class W>
W* Find(QWidget& form, const char* name) {
    W* widget = form.findChild<W*>(name);
    if (!widget) qFatal("no control %s", name);
    return widget;
}
// A click on the button of that name, failing the test where it does not take.
inline bool Click(QWidget& form, const char* name, std::source_location caller = std::source_location::current()) {
    return Click(Find<QAbstractButton>(form, name), caller);
}
// Arrow keys from the shown entry to the wanted one, as a user picks it.
inline void Pick(QWidget& form, const char* box, const QString& entry) {
    auto* combo = Find<ComboBox>(form, box);
    const int target = combo->findText(entry);
    QVERIFY2(target >= 0, qPrintable(entry));
    while (combo->currentIndex() < target) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target) QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), entry);
}

// The box's list opened from the keyboard and scrolled to `entry`; the point
// inside the entry, near its left edge, where the user clicks it.
inline QPoint OpenListAt(ComboBox& combo, const QString& entry) {
    const int row = combo.findText(entry);
    if (row < 0) qFatal("no entry %s", qPrintable(entry));
    QTest::keyClick(&combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = combo.view();
    if (!QTest::qWaitForWindowExposed(list->window())) qWarning("the list did not open");
    list->scrollTo(combo.model()->index(row, 0));
    const QRect rect = list->visualRect(combo.model()->index(row, 0));
    return {rect.left() + 4, rect.center().y()};
}
// An entry picked with the mouse from the open list. On a box that waits for
// a double-click the pick comes once the double-click time is over.
inline void ClickEntry(QWidget& form, const char* box, const QString& entry) {
    auto* combo = Find<ComboBox>(form, box);
    const QPoint at = OpenListAt(*combo, entry);
    QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), entry);
}
// An entry double-clicked in the open list, as a window system delivers it:
// press, release, double-click, release.
inline void DoubleClickEntry(QWidget& form, const char* box, const QString& entry) {
    auto* combo = Find<ComboBox>(form, box);
    const QPoint at = OpenListAt(*combo, entry);
    QWidget* list = combo->view()->viewport();
    QTest::mouseClick(list, Qt::LeftButton, {}, at);
    QTest::mouseDClick(list, Qt::LeftButton, {}, at);
    QTest::mouseRelease(list, Qt::LeftButton, {}, at);
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), entry);
}

// A click into a drop-down box, which selects its whole text, and `text`
// typed letter by letter over it.
inline void TypeInto(QWidget& form, const char* box, const QString& text) {
    auto* combo = Find<ComboBox>(form, box);
    const bool hadFocus = combo->hasFocus();
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(combo->hasFocus());
    // In a box that had the focus the click only places the cursor: the user
    // selects the text.
    if (hadFocus) QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
    QTRY_COMPARE(combo->lineEdit()->selectedText(), combo->currentText());
    QTest::keyClicks(combo, text);
    QCOMPARE(combo->currentText(), text);
    QVERIFY(combo->hasFocus());
}

}  // namespace vantrel::test
