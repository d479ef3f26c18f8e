// The smaller font of a screen shown below its design size: narrowed only
// as far as its letters stay apart, and never under the smallest size read
// without effort.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/shrunk_font.h"

namespace vantrel {

namespace {
// A column between two letters whose darkest pixel is at most this (of
// 255) reads as a gap.
constexpr int LightColumn = 96;

// The darkest pixel of each column.
std::vector<int> DarkestPerColumn(const QImage& image) {
    std::vector<int> columns(image.width(), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            columns[x] = std::max(columns[x], 255 - qGray(image.pixel(x, y)));
    return columns;
}

// `text` drawn black on white at the display's pixels, `x` pixels into the
// line.
QImage Drawing(const QFont& font, const QString& text, double x) {
    const QFontMetricsF metrics(font);
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QImage image(static_cast<int>(4 * metrics.height() * ratio), static_cast<int>(2 * metrics.height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(std::round(metrics.height() / 2) + x, std::round(metrics.height() * 1.5)), text);
    return image;
}

// The column of a letter's ink centre, drawn alone.
double InkCentre(const QImage& image) {
    double moment = 0, ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int dark = 255 - qGray(image.pixel(x, y));
            moment += dark * x;
            ink += dark;
        }
    return moment / ink;
}

// How dark the lightest column between the two letters of `pair` is, as
// `font` draws the pair, from one letter's ink centre to the other's.
int GapDarkness(const QFont& font, const QString& pair) {
    const double second = QFontMetricsF(font).horizontalAdvance(pair.left(1));
    const std::vector<int> columns = DarkestPerColumn(Drawing(font, pair, 0));
    const int from = static_cast<int>(std::ceil(InkCentre(Drawing(font, pair.left(1), 0))));
    const int to = static_cast<int>(std::floor(InkCentre(Drawing(font, pair.mid(1), second))));
    return *std::min_element(columns.begin() + from, columns.begin() + to + 1);
}
}  // namespace

class ShrunkFontTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever room a screen leaves its text across, letters that narrowing
    // runs together first ("rn" reads "m", "lc" reads "k") keep a light
    // column between them in a narrowed font.
    void narrowedTextKeepsItsLettersApart() {
        QFont desktop = QApplication::font();
        QStringList faults;
        for (int pixels = 10; pixels <= 18; ++pixels) {
            desktop.setPixelSize(pixels);
            for (int percent = 80; percent < 100; percent += 2) {
                const QFont shrunk = ShrunkFont(desktop, 1, percent / 100.0);
                if (shrunk.stretch() == QFont::Unstretched) continue;
                for (const QString pair : {"rn", "lc"}) {
                    const int gap = GapDarkness(shrunk, pair);
                    if (gap > LightColumn)
                        faults << QString("\"%1\" at %2 px narrowed to %3 %: darkest gap column %4")
                                      .arg(pair).arg(QFontInfo(shrunk).pixelSize()).arg(shrunk.stretch()).arg(gap);
                }
            }
        }
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QApplication::font().family()));
    }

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
