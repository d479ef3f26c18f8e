// Number boxes: a value written into an editable box reads back as the value
// shown, in every unit system (the cm and mm systems show lengths times 100
// and 1000); a box without a number is explained; the boxes' colours.
#include <QLineEdit>
#include <QtTest>

#include "base/number_text.h"
#include "scripted_ui.h"
#include "platform/number_box.h"

namespace vantrel {

class NumberBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Texts worked out by hand: the length times the system's factor, rounded
    // to its length decimals (3, 3, 4, 3, 2), at most seven significant digits.
    void lengthsRoundTripInEveryUnitSystem_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("readBack");
        struct System {
            const char* name;
            float factor;
            int decimals;
        };
        for (const System s : {System{"in", 1, 3}, System{"ft", 1, 3}, System{"m", 1, 4}}) {
            const QString name = s.name;
            QTest::newRow(qPrintable(name + " 0")) << 0.0 << s.factor << s.decimals << "0" << 0.0;
            QTest::newRow(qPrintable(name + " 1500")) << 1500.0 << s.factor << s.decimals << "1500" << 1500.0;
            QTest::newRow(qPrintable(name + " 1234567.891"))
                << 1234567.891 << s.factor << s.decimals << "1234568" << 1234568.0;
            QTest::newRow(qPrintable(name + " -0.5")) << -0.5 << s.factor << s.decimals << "-0.5" << -0.5;
            QTest::newRow(qPrintable(name + " 1E-7")) << 1e-7 << s.factor << s.decimals << "0" << 0.0;
        }
        QTest::newRow("cm 0") << 0.0 << 100.0f << 3 << "0" << 0.0;
        QTest::newRow("cm 1500") << 1500.0 << 100.0f << 3 << "150000" << 1500.0;
        QTest::newRow("cm 1234567.891") << 1234567.891 << 100.0f << 3 << "1.234568E+08" << 1234568.0;
        QTest::newRow("cm -0.5") << -0.5 << 100.0f << 3 << "-50" << -0.5;
        QTest::newRow("cm 1E-7") << 1e-7 << 100.0f << 3 << "0" << 0.0;
        QTest::newRow("mm 0") << 0.0 << 1000.0f << 2 << "0" << 0.0;
        QTest::newRow("mm 1500") << 1500.0 << 1000.0f << 2 << "1500000" << 1500.0;
        QTest::newRow("mm 1234567.891") << 1234567.891 << 1000.0f << 2 << "1.234568E+09" << 1234568.0;
        QTest::newRow("mm -0.5") << -0.5 << 1000.0f << 2 << "-500" << -0.5;
        QTest::newRow("mm 1E-7") << 1e-7 << 1000.0f << 2 << "0" << 0.0;
    }
    void lengthsRoundTripInEveryUnitSystem() {
        QFETCH(double, length);
        QFETCH(float, factor);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        QFETCH(double, readBack);
        QLineEdit box;
        const float stored = static_cast<float>(length);
        Put_Number(&box, double(stored) * factor, decimals);
        QCOMPARE(box.text(), shown);
        test::ScriptedUi ui;
        const float read = *Read_Number(ui, &box, "Link 1 mag") / factor;
        // Within one step of a single (the division by 1000 rounds once more).
        QVERIFY2(std::abs(read - readBack) <= 1.2e-7 * std::abs(readBack), qPrintable(QString::number(read)));
        // A second write of what was read shows the same text: a Calculate
        // without an edit changes nothing more.
        Put_Number(&box, double(read) * factor, decimals);
        QCOMPARE(box.text(), shown);
    }

    // Values shown as stored (no rounding) keep even the smallest of them.
    void storedValuesRoundTripUnrounded() {
        QLineEdit box;
        test::ScriptedUi ui;
        for (const float value : {0.0f, 1500.0f, -0.5f, 1e-7f}) {
            Put_Number(&box, value);
            QCOMPARE(Read_Number(ui, &box, "Mass"), value);
        }
        Put_Number(&box, 1e-7f);
        QCOMPARE(box.text(), QString("1E-07"));
    }

    // Texts made with thousands separators (FNRoundStr pictures, typed text)
    // read back whole instead of stopping at the first comma.
    void separatorsNeverCutANumber() {
        QLineEdit box;
        test::ScriptedUi ui;
        Put_Number_Text(&box, FNRoundStr(1500, 3));
        QCOMPARE(box.text(), QString("1500.000"));
        QCOMPARE(Read_Number(ui, &box, "Mass"), 1500.0f);
        box.setText("1,234,567.5");
        QCOMPARE(Read_Number(ui, &box, "Mass"), 1234567.5f);
        QVERIFY(ui.messages.empty());
    }

    // An empty box, or one that holds more than a number, is explained and
    // reads nothing, unless an empty box stands for a value.
    void aBoxWithoutANumberIsExplained() {
        QLineEdit box;
        test::ScriptedUi ui;
        for (const char* text : {"", "12abc"}) {
            box.setText(text);
            QCOMPARE(Read_Number(ui, &box, "Mass"), std::nullopt);
        }
        QCOMPARE(ui.messages.size(), std::size_t(2));
        QCOMPARE(ui.messages[0].text, std::string("The box \"Mass\" holds no number.\rPlease type a number there."));
        box.setText("");
        QCOMPARE(Read_Number(ui, &box, "Mass", 0), 0.0f);
        QCOMPARE(ui.messages.size(), std::size_t(2));
    }

    void resultBoxesAreWhiteAndReadOnly() {
        QLineEdit box;
        Make_Result_Box(&box);
        QVERIFY(box.isReadOnly());
        QCOMPARE(Back_Color(&box), QColor(255, 255, 255));
        Set_Back_Color(&box, EnteredColor);
        QCOMPARE(Back_Color(&box), QColor(255, 255, 0));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::NumberBoxTest)
#include "number_box_test.moc"
