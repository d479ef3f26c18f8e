// Pictures at the display's scale: the image in the display's device pixels,
// lines stepped by one device pixel and as thick as at 100 %, text drawn at
// the device's resolution and fitted to its pixels, a screen's Copy as
// sharp, and a picture moved to a display of another scale drawn again at
// that scale. Run at 100 %, 150 % and 200 % desktop scale (QT_SCALE_FACTOR)
// and on two displays of different scales.
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <cmath>

#include "platform/picture_area.h"
#include "platform/screen_copy.h"
#include "scripted_ui.h"

namespace vantrel {

namespace {
// The scale the run is made at.
qreal AskedRatio() {
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// A 200 by 100 picture with user units of one pixel and a shallow line from
// (10, 20) to (190, 80): one pixel down for every three across.
void DrawShallowLine(PictureArea& picture) {
    picture.resize(200, 100);
    picture.Scale(0, 0, 200, 100);
    picture.SetBackColor(Qt::white);
    picture.Line(10, 20, 190, 80, Qt::black);
}

struct Column {
    int top = -1, count = 0;
};

// The black pixels of each column of `area` in `image`.
std::vector<Column> BlackColumns(const QImage& image, const QRect& area) {
    std::vector<Column> columns;
    for (int x = area.left(); x <= area.right(); ++x) {
        Column c;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixelColor(x, y) == Qt::black) {
                if (c.top < 0) c.top = y;
                ++c.count;
            }
        columns.push_back(c);
    }
    return columns;
}

// The shallow line as shown, away from its ends: it steps down one device
// pixel at a time, never in blocks of an enlarged picture, and is as thick
// as a one-pixel line at 100 % (at least one device pixel).
void VerifyShallowLine(const QImage& shown, QPoint pictureAt, qreal ratio) {
    const QRect middle = QRectF(QPointF(pictureAt + QPoint(20, 0)) * ratio, QPointF(pictureAt + QPoint(180, 100)) * ratio)
                             .toRect()
                             .adjusted(0, 0, -1, -1);
    const std::vector<Column> columns = BlackColumns(shown, middle);
    const int thickness = std::max(1, int(std::lround(ratio)));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        QVERIFY2(columns[i].count >= thickness && columns[i].count <= thickness + 1,
                 qPrintable(QString("column %1 has %2 pixels of the line").arg(i).arg(columns[i].count)));
        if (i > 0)
            QVERIFY2(columns[i].top - columns[i - 1].top <= 1,
                     qPrintable(QString("the line drops %1 pixels at column %2")
                                    .arg(columns[i].top - columns[i - 1].top)
                                    .arg(i)));
    }
}

// The lines of text in `image`: each run of rows with black ink, cut to the
// ink's bounds.
std::vector<QImage> InkLines(const QImage& image) {
    const auto inkIn = [&image](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Qt::black) return true;
        return false;
    };
    std::vector<QImage> lines;
    for (int y = 0; y < image.height();) {
        if (!inkIn(y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < image.height() && inkIn(y)) ++y;
        QRect bounds;
        for (int row = top; row < y; ++row)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, row) == Qt::black) bounds |= QRect(x, row, 1, 1);
        lines.push_back(image.copy(bounds));
    }
    return lines;
}

// Whether every aligned block of `size` by `size` pixels is of one colour:
// a picture made at a smaller size and enlarged.
bool MadeOfBlocks(const QImage& image, int size) {
    for (int y = 0; y + size <= image.height(); y += size)
        for (int x = 0; x + size <= image.width(); x += size)
            for (int dy = 0; dy < size; ++dy)
                for (int dx = 0; dx < size; ++dx)
                    if (image.pixel(x + dx, y + dy) != image.pixel(x, y)) return false;
    return true;
}
}  // namespace

class PictureScaleTest : public QObject {
    Q_OBJECT

private slots:
    void thePictureHasTheDisplaysOwnPixels() {
        PictureArea picture;
        DrawShallowLine(picture);
        const qreal ratio = picture.devicePixelRatioF();
        QCOMPARE(ratio, AskedRatio());
        const QImage& image = picture.Image();
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(image.size(), QSize(std::lround(200 * ratio), std::lround(100 * ratio)));
        VerifyShallowLine(picture.grab().toImage(), QPoint(0, 0), ratio);
    }

    // Each letter fitted to the device's pixels: a line of text looks the
    // same wherever it starts, also a fraction of a pixel away.
    void textLooksTheSameWhereverItStands() {
        PictureArea picture;
        picture.resize(300, 100);
        picture.Scale(0, 0, 300, 100);
        picture.SetBackColor(Qt::white);
        picture.SetFixedPitch(true);
        const float spacing = picture.TextHeight("IiEn1m") + 3.3f;
        for (int line = 0; line < 3; ++line) {
            picture.SetCurrent(10 + 0.3f * line, 1 + spacing * line);
            picture.Print("IiEn1m", Qt::black);
        }
        const std::vector<QImage> lines = InkLines(picture.grab().toImage());
        QCOMPARE(lines.size(), std::size_t(3));
        for (const QImage& line : lines) QCOMPARE(line, lines[0]);
    }

    // Run at 200 %, where an enlarged picture shows as blocks of 2 by 2 pixels.
    void textIsDrawnAtTheDeviceResolution() {
        QCOMPARE(AskedRatio(), 2.0);
        PictureArea picture;
        picture.resize(200, 100);
        picture.SetBackColor(Qt::white);
        picture.SetCurrent(10, 10);
        picture.Print("Crank 1500.0 Nm", Qt::black);
        QVERIFY(!MadeOfBlocks(picture.grab().toImage().copy(QRect(0, 0, 400, 80)), 2));
    }

    void aScreensCopyShowsThePictureAsSharp() {
        test::ScriptedUi ui;
        QWidget screen;
        screen.resize(300, 160);
        auto* picture = new PictureArea(&screen);
        DrawShallowLine(*picture);
        picture->move(40, 30);
        screen.show();
        QGuiApplication::clipboard()->clear();

        CopyForm(ui, screen);

        const qreal ratio = screen.devicePixelRatioF();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(std::lround(300 * ratio), std::lround(160 * ratio)));
        VerifyShallowLine(copied, picture->pos(), ratio);
    }

    // Run on two displays of different scales.
    void aPictureMovedToADisplayOfAnotherScaleIsDrawnAgainAtIt() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QVERIFY(screens[0]->devicePixelRatio() != screens[1]->devicePixelRatio());
        PictureArea picture;
        DrawShallowLine(picture);
        picture.move(screens[0]->geometry().topLeft() + QPoint(50, 50));
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        QCOMPARE(picture.Image().devicePixelRatio(), screens[0]->devicePixelRatio());

        picture.move(screens[1]->geometry().topLeft() + QPoint(50, 50));

        const qreal ratio = screens[1]->devicePixelRatio();
        QTRY_COMPARE(picture.devicePixelRatioF(), ratio);
        const QImage shown = picture.grab().toImage();
        QCOMPARE(shown.size(), QSize(std::lround(200 * ratio), std::lround(100 * ratio)));
        VerifyShallowLine(shown, QPoint(0, 0), ratio);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::PictureScaleTest)
#include "picture_scale_test.moc"
