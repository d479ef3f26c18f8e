// The smaller font of a screen shown below its design size: never under
// the smallest size read without effort.
#include <QApplication>
#include <QFontInfo>
#include <QtTest>

#include "platform/shrunk_font.h"

namespace vantrel {

class ShrunkFontTest : public QObject {
    Q_OBJECT

private slots:
    // Text shrinks to 9 pixels at the least, a control's own font as well;
    // a font smaller than that on purpose keeps its size.
    void textShrinksNoFurtherThanReadable_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("shrunk");
        QTest::newRow("desktop font in a third of the room") << 15 << 0.33 << 9;
        QTest::newRow("large title in a fifth of the room") << 40 << 0.2 << 9;
        QTest::newRow("small own font in two thirds of the room") << 11 << 0.66 << 9;
        QTest::newRow("a font smaller than readable") << 8 << 0.5 << 8;
    }

    void textShrinksNoFurtherThanReadable() {
        QFETCH(int, pixels);
        QFETCH(double, factor);
        QFETCH(int, shrunk);
        QFont font = QApplication::font();
        font.setPixelSize(pixels);
        QCOMPARE(QFontInfo(ShrunkFont(font, factor, factor)).pixelSize(), shrunk);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ShrunkFontTest)
#include "shrunk_font_test.moc"
