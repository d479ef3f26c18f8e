// Every control a user can change on every registered screen (a text box, a
// drop-down list, a check box, an option button, a scroll bar) has declared
// what becomes of what the user sets there: taken by the gate, read by a
// named command, or not kept. A box declared taken is one the gate commits,
// so no road out of its screen loses what was typed there. A control added
// without a fate fails here, named with its screen.
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "platform/control_events.h"
#include "program_fixture.h"

namespace vantrel {

namespace {

using Fate = ControlEvents::Fate;

// A control the user sets: not a part of another (the text of a drop-down
// list, the scroll bars of a scrolled area) and not a box that only shows.
bool UserSets(QWidget& control) {
    for (QWidget* w = control.parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w)) return false;
    if (auto* box = qobject_cast<QLineEdit*>(&control)) return !box->isReadOnly();
    return qobject_cast<QComboBox*>(&control) || qobject_cast<QCheckBox*>(&control) ||
           qobject_cast<QRadioButton*>(&control) || qobject_cast<QAbstractSlider*>(&control);
}

bool IsTextBox(QWidget& control) {
    auto* list = qobject_cast<QComboBox*>(&control);
    return qobject_cast<QLineEdit*>(&control) || (list && list->isEditable());
}

// What is wrong with the control's fate, if anything.
QString Fault(QWidget& control) {
    switch (ControlEvents::FateOf(control)) {
    case Fate::Undeclared: return "no fate declared";
    case Fate::Taken:
        if (IsTextBox(control) && !ControlEvents::Commits(control)) return "taken, but not by the gate";
        return {};
    case Fate::ReadBy:
        if (ControlEvents::ReaderOf(control).empty()) return "read by no command named";
        return {};
    case Fate::NotKept: return {};
    }
    return {};
}

}  // namespace

class ControlFatesTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlTheUserChangesHasAFate_data() {
        QTest::addColumn<QString>("screen");
        test::ProgramFixture f;
        f.StartAtHome();
        for (const std::string& name : f.ctx.forms.names()) QTest::newRow(name.c_str()) << QString::fromStdString(name);
    }
    void everyControlTheUserChangesHasAFate() {
        QFETCH(QString, screen);
        test::ProgramFixture f;
        f.StartAtHome();
        Form& form = f.ctx.forms.get(screen.toStdString());
        QStringList faults;
        for (QWidget* control : form.findChildren<QWidget*>())
            if (UserSets(*control))
                if (const QString fault = Fault(*control); !fault.isEmpty())
                    faults << QString("%1: %2").arg(control->objectName(), fault);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The walk reaches the screens' controls: a screen without them would pass
    // it whatever was declared.
    void theWalkSeesTheBoxesTheGateCommits() {
        test::ProgramFixture f;
        f.StartAtHome();
        int committed = 0;
        for (const std::string& name : f.ctx.forms.names())
            for (QWidget* control : f.ctx.forms.get(name).findChildren<QWidget*>())
                if (UserSets(*control) && ControlEvents::Commits(*control)) ++committed;
        QVERIFY2(committed >= 40, qPrintable(QString::number(committed)));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ControlFatesTest)
#include "control_fates_test.moc"
