// Centring across the display to the window system's pixel, and a frame kept
// below the display's top, at desktop scales where a logical pixel is not a
// whole number of them. Each expected
// place and width is worked out by hand in the window system's pixels:
// places and widths rounded half up on their own, widths at 150 and 175 %
// trimmed by the window manager to even ones.
#include <QtTest>

#include "platform/device_centring.h"

namespace vantrel {

class DeviceCentringTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowIsCentredWithinAPixelOfTheDevice_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("displayWidth");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("centredLeft");
        QTest::addColumn<int>("centredWidth");
        // 23 | 1233 | 24: as near the centre as whole pixels go.
        QTest::newRow("100 %, its own place") << 1.0 << 1280 << 23 << 1233 << 1280 << 23 << 1233;
        // 1231 is 1846.5 pixels, trimmed to 1846: no place centres it
        // (37 | 1846 | 37 needs a left edge at 24.67). 1232 is 36 | 1848 | 36.
        QTest::newRow("150 %, half a pixel wide") << 1.5 << 1280 << 24 << 1231 << 1280 << 24 << 1232;
        QTest::newRow("150 %, centred already") << 1.5 << 1280 << 24 << 1232 << 1280 << 24 << 1232;
        // 1230 is 1845, trimmed; 1229 is 1843.5, shown 1844: 38 | 1844 | 38 at 25.
        QTest::newRow("150 %, no room to grow") << 1.5 << 1280 << 24 << 1231 << 1231 << 25 << 1229;
        // 1054 is 1844.5 pixels, shown 1845 and trimmed; 1055 is 1846.25,
        // shown 1846: 37 | 1846 | 37 at 21 (36.75) on the display's 1919.75.
        QTest::newRow("175 %") << 1.75 << 1097 << 21 << 1054 << 1097 << 21 << 1055;
    }
    void aWindowIsCentredWithinAPixelOfTheDevice() {
        QFETCH(double, ratio);
        QFETCH(int, displayWidth);
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, maximum);
        QFETCH(int, centredLeft);
        QFETCH(int, centredWidth);
        const Across centred = CentredToTheDevicePixel({left, width}, {0, displayWidth}, 0, maximum, ratio);
        QCOMPARE(centred.left, centredLeft);
        QCOMPARE(centred.width, centredWidth);
    }

    // The highest client top whose frame stays below the display's top, for
    // a title bar Qt reports in whole logical pixels: worked out in the
    // window system's pixels, for the tallest title that rounds to it.
    void aFrameAtTheDisplaysTopStaysBelowThePanel_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("displayTop");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("clientTop");
        // Top 30; title 20: the client at 50.
        QTest::newRow("100 %") << 1.0 << 30 << 20 << 50;
        // Top 20 is 30; titles of 22 and 23 report 15 (23 / 1.5 = 15.33):
        // 35 is 52.5, shown 53, and 53 - 23 = 30.
        QTest::newRow("150 %") << 1.5 << 20 << 15 << 35;
        // Top 17 is 29.75, shown 30; titles of 24 and 25 report 14 (25 / 1.75
        // = 14.29): 17 + 14 = 31 is 54.25, shown 54, a frame at 29 under a
        // title of 25; 32 is 56, a frame at 31.
        QTest::newRow("175 %") << 1.75 << 17 << 14 << 32;
        // Openbox's top frame of 20 (and 19) reports 11 (20 / 1.75 = 11.43):
        // 17 + 11 = 28 is 49, a frame at 29, over the panel; 29 is 50.75,
        // shown 51, a frame at 31.
        QTest::newRow("175 %, openbox's title") << 1.75 << 17 << 11 << 29;
    }
    void aFrameAtTheDisplaysTopStaysBelowThePanel() {
        QFETCH(double, ratio);
        QFETCH(int, displayTop);
        QFETCH(int, title);
        QFETCH(int, clientTop);
        QCOMPARE(TopBelowThePanel(displayTop, title, ratio), clientTop);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::DeviceCentringTest)
#include "device_centring_test.moc"
