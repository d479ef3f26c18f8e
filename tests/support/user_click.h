// A user's click on an option button, check box or push button: aimed where
// the user aims, and checked to have taken.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <source_location>

namespace vantrel::test {

// Where a user clicks `button`: an option button's circle or a check box's
// box as the style draws them, since the caption may end well before the
// control's centre and a click beside it does nothing; a push button's
// caption otherwise.
inline QPoint WhereUserClicks(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement aim = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button)) aim = QStyle::SE_RadioButtonIndicator;
    else if (qobject_cast<const QCheckBox*>(&button)) aim = QStyle::SE_CheckBoxIndicator;
    return button.style()->subElementRect(aim, &option, &button).center();
}

namespace detail {

inline QString Named(const QAbstractButton& button) {
    const QString name = QString("%1 \"%2\"").arg(button.objectName(), button.text()).trimmed();
    return button.isEnabled() ? name : name + " (disabled)";
}

// Clicks `button` where a user does; whether it reported the click.
inline bool ReportsClick(QAbstractButton* button) {
    bool clicked = false;
    QObject receiver;
    QObject::connect(button, &QAbstractButton::clicked, &receiver, [&clicked] { clicked = true; });
    QTest::mouseClick(button, Qt::LeftButton, {}, WhereUserClicks(*button));
    return clicked;
}

inline bool Verify(bool held, const QString& failure, std::source_location caller) {
    if (!held) QTest::qFail(qPrintable(failure), caller.file_name(), int(caller.line()));
    return held;
}

}  // namespace detail

// Clicks `button` there. A click that does not take (the button reports no
// click, or an option button is not left checked) fails the test at the
// caller's line, naming the control; the result says whether it took. The
// click returns when a modal screen it opens has closed.
inline bool Click(QAbstractButton* button, std::source_location caller = std::source_location::current()) {
    const QString name = detail::Named(*button);
    const QPointer<QAbstractButton> alive(button);
    const bool clicked = detail::ReportsClick(button);
    const bool option = alive && qobject_cast<QRadioButton*>(alive.data());
    const bool took = clicked && (!option || alive->isChecked());
    return detail::Verify(took, QString("the click on %1 did not take").arg(name), caller);
}

// A user's try at a button that is disabled just now: the test fails unless
// the button is disabled and the click does nothing.
inline bool ClickDisabled(QAbstractButton* button, std::source_location caller = std::source_location::current()) {
    const QString name = detail::Named(*button);
    const bool refused = !button->isEnabled() && !detail::ReportsClick(button);
    return detail::Verify(refused, QString("%1 took a click it should have refused").arg(name), caller);
}

}  // namespace vantrel::test
