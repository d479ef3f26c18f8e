// A user's hands on a screen: finding a control by its name, clicking it,
// picking an entry of a drop-down box with the arrow keys, and typing into it.
#pragma once

#include <QAbstractButton>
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
