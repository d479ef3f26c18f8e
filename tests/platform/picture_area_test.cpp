// The picture area: user coordinates and the windows it refuses, exact
// erasing, circle radius in x units, wide pens, discs, fixed-pitch text, the
// current position, the drawing made again at a new size, equal-aspect
// windows and mouse positions.
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

#include "platform/picture_area.h"
#include "platform/picture_canvas.h"
#include "base/run_error.h"

namespace vantrel {

namespace {
// Compares each pixel's exact colour, so a count of 200 * 200 proves the whole image is one
// colour; a single pixel of another shade makes it fall short.
int CountPixels(const QImage& image, QColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == color;
    return n;
}
}  // namespace

// Each test gets a fresh area from init, so no drawing, scale or current position carries over;
// the previous area is freed when pict is replaced.
class PictureAreaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PictureArea> pict;

private slots:
    void init() {
        pict = std::make_unique<PictureArea>();
        // At 200 by 200 pixels, 100 x units give 2 pixels a unit and 50 y units give 4.
        pict->resize(200, 200);
        // x from 0 to 100 (2 pixels a unit), y from 50 down to 0 (4 pixels a unit).
        pict->Scale(0, 50, 100, 0);
        pict->SetBackColor(Qt::white);
    }

    void unrepresentableWindowsAreRefusedAndTheOldScaleStays() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        // Refused in turn: zero width (x1 equals x2), zero height, an infinite corner, a NaN
        // corner, and a width of 6e38, beyond a float's range.
        const std::array<float, 4> refused[] = {
            {5, 0, 5, 10}, {0, 3, 10, 3}, {0, inf, 10, 0}, {std::nanf(""), 0, 10, 5}, {-3e38f, 1, 3e38f, 0}};
        for (auto [x1, y1, x2, y2] : refused) {
            // Both the plain and the equal-aspect forms must refuse each window.
            for (bool equalAspect : {false, true}) {
                try {
                    equalAspect ? pict->ScaleEqualAspect(x1, y1, x2, y2) : pict->Scale(x1, y1, x2, y2);
                    QFAIL("an unrepresentable window was accepted");
                } catch (const RunError& error) {
                    // Any other exception type escapes this catch and fails the test.
                    QCOMPARE(error.number(), ErrorNumber::IllegalFunctionCall);
                }
            }
        }
        // Width 100 and height 0 - 50 = -50 are still those of the init window, so a refused call
        // changed nothing.
        QCOMPARE(pict->ScaleWidth(), 100.f);
        QCOMPARE(pict->ScaleHeight(), -50.f);
    }

    void userCoordinatesMapToPixels() {
        // (25, 25) maps to x 25 * 2 = 50 and y (50 - 25) * 4 = 100.
        QCOMPARE(pict->ToPixel(0, 50), QPointF(0, 0));
        QCOMPARE(pict->ToPixel(100, 0), QPointF(200, 200));
        QCOMPARE(pict->ToPixel(25, 25), QPointF(50, 100));
        QCOMPARE(pict->ToUser(QPointF(50, 100)), QPointF(25, 25));
    }

    void drawingAgainInTheBackgroundColourErasesExactly() {
        // Fractional coordinates land between pixels; LineTo and LineBy start from the position
        // the previous call left.
        auto drawAll = [&](QColor c) {
            pict->Line(3.3f, 7.1f, 91.7f, 44.9f, c);
            pict->LineTo(12.4f, 2.2f, c);
            pict->LineBy(30.1f, 11.3f, c);
            pict->Circle(47.3f, 23.9f, 17.77f, c);
            pict->PSet(66.6f, 33.3f, c);
        };
        drawAll(Qt::black);
        QVERIFY(CountPixels(pict->Image(), Qt::black) > 100);
        // The same calls in white must cover every pixel the black ones set, leaving no pixel of
        // another shade.
        drawAll(Qt::white);
        QCOMPARE(CountPixels(pict->Image(), Qt::white), 200 * 200);
    }

    void circleRadiusIsInHorizontalUnits() {
        pict->Circle(50, 25, 10, Qt::red);  // centre pixel (100, 100), radius 20 pixels
        const QImage& image = pict->Image();
        // 10 x units at 2 pixels a unit is 20 pixels, so the outline passes (120, 100) and (100,
        // 80).
        QCOMPARE(image.pixelColor(120, 100), QColor(Qt::red));
        QCOMPARE(image.pixelColor(100, 80), QColor(Qt::red));
        QCOMPARE(image.pixelColor(100, 60), QColor(Qt::white));  // a radius of 10 y units
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::white));  // an outline only
    }

    void eachOperationLeavesTheCurrentPosition() {
        pict->Line(10, 10, 20, 30);
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(20, 30));
        pict->LineBy(5, -10);
        // LineBy is relative to the current position: (20 + 5, 30 - 10) = (25, 20).
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(25, 20));
        pict->Circle(70, 40, 3);
        // A circle leaves the position at its centre, and a point at itself.
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(70, 40));
        pict->PSet(1, 2);
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(1, 2));
        pict->Cls();
        // Cls returns the position to the window's top left corner, (0, 50).
        QCOMPARE(QPointF(pict->CurrentX(), pict->CurrentY()), QPointF(0, 50));
    }

    void aLeftOutColourIsTheForegroundColour() {
        pict->SetForeColor(Qt::blue);
        pict->PSet(50, 25);
        // (50, 25) is pixel (50 * 2, (50 - 25) * 4) = (100, 100).
        QCOMPARE(pict->Image().pixelColor(100, 100), QColor(Qt::blue));
    }

    void settingTheBackgroundColourClears() {
        pict->Line(0, 0, 100, 50, Qt::black);
        pict->SetBackColor(Qt::cyan);
        // The line is gone too: setting the colour repaints every pixel.
        QCOMPARE(CountPixels(pict->Image(), Qt::cyan), 200 * 200);
    }

    void theDrawingIsMadeAgainInUserCoordinatesAtANewSize() {
        pict->PSet(50, 25, Qt::black);  // pixel (100, 100) at 200 x 200
        pict->Line(0, 40, 100, 40, Qt::red);
        pict->show();
        pict->hide();
        // At 300 by 250 the same window gives 3 pixels an x unit and 5 a y unit, so the drawing is
        // made again in user coordinates, not stretched.
        pict->resize(300, 250);
        const QImage& image = pict->Image();
        QCOMPARE(image.size(), QSize(300, 250));
        QCOMPARE(image.pixelColor(150, 125), QColor(Qt::black));  // (50, 25) at 3 and 5 pixels a unit
        // The point's old pixel is now background.
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 50), QColor(Qt::red));  // y = 40 on the new row 50
        // The line still spans the width, to the last column, 299.
        QCOMPARE(image.pixelColor(299, 50), QColor(Qt::red));
    }

    void aResizedPictureEqualsTheSameDrawingMadeAtThatSize() {
        // An erased circle, a wide pen, a filled circle and a change of scale midway, so each step
        // must be made again with the width and scale it was drawn at.
        auto draw = [](PictureArea& p) {
            p.Circle(50, 25, 10, Qt::black);
            p.Line(10, 10, 90, 40, Qt::black);
            p.SetDrawWidth(2);
            p.FillCircle(20, 30, 5, Qt::blue, Qt::green);
            p.Circle(50, 25, 10, Qt::white);  // erased, as the animation erases a frame
            p.Scale(0, 0, 10, 10);
            p.Line(1, 1, 9, 2, Qt::red);
        };
        draw(*pict);
        // Resizing after drawing must give exactly the pixels of the same drawing made at 260 by
        // 170 from the start.
        pict->resize(260, 170);
        PictureArea fresh;
        fresh.resize(260, 170);
        fresh.Scale(0, 50, 100, 0);
        fresh.SetBackColor(Qt::white);
        draw(fresh);
        QCOMPARE(pict->Image(), fresh.Image());
        // Keeps the comparison from passing on two blank images: most of the black line lies
        // outside the erased circle.
        QVERIFY(CountPixels(pict->Image(), Qt::black) > 50);
    }

    void aShapeDrawnAgainIsRecordedOnce() {
        PictureRecord record;
        for (int pass = 0; pass < 100; ++pass)
            for (int i = 0; i < 50; ++i) {
                // Fifty unit segments along x = 0, each drawn 100 times.
                PictureOp segment{PictureOp::Kind::Line, 0, float(i), 0, float(i + 1), 1};
                // Pass 99, the last, is odd, so each segment's last colour is white.
                segment.color = pass % 2 ? Qt::white : Qt::green;
                record.add(segment);
            }
        // 5000 adds of 50 distinct segments leave one entry per segment.
        QCOMPARE(record.size(), std::size_t(50));
        QColor last;
        record.forEach([&](const PictureOp& op) { last = op.color; });
        QCOMPARE(last, QColor(Qt::white));  // the last drawing of each shape is kept
    }

    void anEqualAspectWindowKeepsUnitsSquareThroughAResize() {
        pict->resize(200, 100);
        pict->ScaleEqualAspect(0, 10, 10, 0);  // widened in x: -5 .. 15
        // A 10 by 10 window in 200 by 100 pixels fits the height at 10 pixels a unit, so x spans
        // 20 units centred on 5.
        QCOMPARE(pict->ScaleLeft(), -5.f);
        QCOMPARE(pict->ScaleWidth(), 20.f);
        QCOMPARE(pict->ScaleHeight(), -10.f);
        pict->resize(100, 300);  // now widened in y: 20 .. -10
        QCOMPARE(pict->ScaleWidth(), 10.f);
        QCOMPARE(pict->ScaleTop(), 20.f);
        // At 100 by 300 it is 10 pixels a unit across, so y spans 30 units centred on 5: top 20,
        // height -30.
        QCOMPARE(pict->ScaleHeight(), -30.f);
        // (5, 5) is x 5 * 10 = 50 and y (20 - 5) * 10 = 150.
        QCOMPARE(pict->ToPixel(5, 5), QPointF(50, 150));
    }

    void widePensDrawWideAndEraseExactly() {
        pict->SetDrawWidth(3);
        pict->Line(0, 25, 100, 25, Qt::black);  // pixel row 100
        const QImage& image = pict->Image();
        // A width of 3 covers rows 99 to 101; row 103 stays white.
        QCOMPARE(image.pixelColor(100, 99), QColor(Qt::black));
        QCOMPARE(image.pixelColor(100, 101), QColor(Qt::black));
        QCOMPARE(image.pixelColor(100, 103), QColor(Qt::white));
        pict->Line(0, 25, 100, 25, Qt::white);
        QCOMPARE(CountPixels(pict->Image(), Qt::white), 200 * 200);
        pict->SetDrawWidth(0);
        // A width of 0 is raised to 1.
        QCOMPARE(pict->DrawWidth(), 1);
    }

    void aDiscIsFilledInsideItsOutline() {
        PictureCanvas canvas(*pict);
        canvas.Disc(50, 25, 10, Colors::Black, Colors::Magenta);  // centre pixel (100, 100), radius 20
        const QImage& image = pict->Image();
        // The centre and (110, 100), 10 pixels in, take the fill colour; (120, 100), at the
        // radius, the outline; (125, 100) lies outside.
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::magenta));
        QCOMPARE(image.pixelColor(110, 100), QColor(Qt::magenta));
        QCOMPARE(image.pixelColor(120, 100), QColor(Qt::black));
        QCOMPARE(image.pixelColor(125, 100), QColor(Qt::white));
    }

    void canvasTextIsFixedPitchAtItsPosition() {
        PictureCanvas canvas(*pict);
        // User (50, 25) is pixel (100, 100), the corner the later check measures from.
        canvas.Text(50, 25, "1500", Colors::Red);
        QVERIFY(CountPixels(pict->Image(), Qt::red) > 5);
        QVERIFY(pict->CurrentY() < 25);  // the next line
        QVERIFY(!pict->FixedPitch());    // the area's own text keeps its font
        pict->SetFixedPitch(true);
        // With a fixed pitch, narrow and wide letters take the same width.
        QCOMPARE(pict->TextWidth("iiii"), pict->TextWidth("WWWW"));
        for (int y = 0; y < 100; ++y)     // nothing above or left of the text's corner
            for (int x = 0; x < 200; ++x) QVERIFY(pict->Image().pixelColor(x, y) != QColor(Qt::red) || x >= 100);
    }

    void printedTextUsesTheForegroundColourAndMovesToTheNextLine() {
        pict->SetCurrent(10, 40);
        pict->Print("Theta2");
        // No colour is given, so the ink is the foreground colour, black here.
        QVERIFY(CountPixels(pict->Image(), Qt::black) > 10);
        // After a line of text, x returns to 0.
        QCOMPARE(pict->CurrentX(), 0.f);
        QVERIFY(pict->CurrentY() < 40);  // y grows upwards here
        QVERIFY(pict->TextWidth("Theta2") > 0);
    }

    void mouseEventsArriveInUserCoordinates() {
        pict->show();
        QSignalSpy down(pict.get(), &PictureArea::MouseDown);
        QTest::mouseClick(pict.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 100));
        QCOMPARE(down.count(), 1);
        // Argument 1 holds the modifiers, 2 and 3 the user x and y: pixel (50, 100) is x 50 / 2 =
        // 25 and y 50 - 100 / 4 = 25.
        QCOMPARE(down[0][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(down[0][2].toFloat(), 25.f);
        QCOMPARE(down[0][3].toFloat(), 25.f);
    }
};

}  // namespace vantrel

// Creates the application object and runs every private slot, calling init before each.
QTEST_MAIN(vantrel::PictureAreaTest)
#include "picture_area_test.moc"
