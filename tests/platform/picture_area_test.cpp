// The picture area: user coordinates, exact erasing, circle radius in x
// units, the current position, persistence and mouse positions.
#include <QSignalSpy>
#include <QtTest>

#include "platform/picture_area.h"
#include "base/run_error.h"

namespace vantrel {

namespace {
int CountPixels(const QImage& image, QColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == color;
    return n;
}
}  // namespace

class PictureAreaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PictureArea> pict;

private slots:
    void init() {
        pict = std::make_unique<PictureArea>();
        pict->resize(200, 200);
        // x from 0 to 100 (2 pixels a unit), y from 50 down to 0 (4 pixels a unit).
        pict->Scale(0, 50, 100, 0);
        pict->SetBackColor(Qt::white);
    }

    void zeroWidthOrHeightIsRefusedAndTheOldScaleStays() {
        for (auto [x1, y1, x2, y2] : {std::array{5.f, 0.f, 5.f, 10.f}, std::array{0.f, 3.f, 10.f, 3.f}}) {
            try {
                pict->Scale(x1, y1, x2, y2);
                QFAIL("a zero-sized window was accepted");
            } catch (const RunError& error) {
                QCOMPARE(error.number(), ErrorNumber::IllegalFunctionCall);
            }
        }
        QCOMPARE(pict->ScaleWidth(), 100.f);
        QCOMPARE(pict->ScaleHeight(), -50.f);
    }

    void userCoordinatesMapToPixels() {
        QCOMPARE(pict->ToPixel(0, 50), QPointF(0, 0));
        QCOMPARE(pict->ToPixel(100, 0), QPointF(200, 200));
        QCOMPARE(pict->ToPixel(25, 25), QPointF(50, 100));
        QCOMPARE(pict->ToUser(QPointF(50, 100)), QPointF(25, 25));
    }

    void drawingAgainInTheBackgroundColourErasesExactly() {
        auto drawAll = [&](QColor c) {
            pict->Line(3.3f, 7.1f, 91.7f, 44.9f, c);
            pict->LineTo(12.4f, 2.2f, c);
            pict->LineBy(30.1f, 11.3f, c);
            pict->Circle(47.3f, 23.9f, 17.77f, c);
            pict->PSet(66.6f, 33.3f, c);
        };
        drawAll(Qt::black);
        QVERIFY(CountPixels(pict->Image(), Qt::black) > 100);
        drawAll(Qt::white);
        QCOMPARE(CountPixels(pict->Image(), Qt::white), 200 * 200);
    }

    void circleRadiusIsInHorizontalUnits() {
        pict->Circle(50, 25, 10, Qt::red);  // centre pixel (100, 100), radius 20 pixels
        const QImage& image = pict->Image();
        QCOMPARE(image.pixelColor(120, 100), QColor(Qt::red));
        QCOMPARE(image.pixelColor(100, 80), QColor(Qt::red));
        QCOMPARE(image.pixelColor(100, 60), QColor(Qt::white));  // a radius of 10 y units
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::white));  // an outline only
    }

    void eachOperationLeavesTheCurrentPosition() {
        pict->Line(10, 10, 20, 30);
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(20, 30));
        pict->LineBy(5, -10);
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(25, 20));
        pict->Circle(70, 40, 3);
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(70, 40));
        pict->PSet(1, 2);
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(1, 2));
        pict->Cls();
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(0, 50));
    }

    void aLeftOutColourIsTheForegroundColour() {
        pict->SetForeColor(Qt::blue);
        pict->PSet(50, 25);
        QCOMPARE(pict->Image().pixelColor(100, 100), QColor(Qt::blue));
    }

    void settingTheBackgroundColourClears() {
        pict->Line(0, 0, 100, 50, Qt::black);
        pict->SetBackColor(Qt::cyan);
        QCOMPARE(CountPixels(pict->Image(), Qt::cyan), 200 * 200);
    }

    void theDrawingStaysThroughHidingAndGrowing() {
        pict->PSet(50, 25, Qt::black);
        pict->show();
        pict->hide();
        pict->resize(300, 250);
        QCOMPARE(pict->Image().size(), QSize(300, 250));
        QCOMPARE(pict->Image().pixelColor(100, 100), QColor(Qt::black));
        QCOMPARE(pict->Image().pixelColor(299, 249), QColor(Qt::white));
    }

    void printedTextUsesTheForegroundColourAndMovesToTheNextLine() {
        pict->SetCurrent(10, 40);
        pict->Print("Theta2");
        QVERIFY(CountPixels(pict->Image(), Qt::black) > 10);
        QCOMPARE(pict->CurrentX(), 0.f);
        QVERIFY(pict->CurrentY() < 40);  // y grows upwards here
        QVERIFY(pict->TextWidth("Theta2") > 0);
    }

    void mouseEventsArriveInUserCoordinates() {
        pict->show();
        QSignalSpy down(pict.get(), &PictureArea::MouseDown);
        QTest::mouseClick(pict.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 100));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down[0][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(down[0][2].toFloat(), 25.f);
        QCOMPARE(down[0][3].toFloat(), 25.f);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::PictureAreaTest)
#include "picture_area_test.moc"
