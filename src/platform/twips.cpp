// Twips-to-pixel conversion from the primary screen's logical dpi and the
// application's font.
#include "platform/twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/client_area.h"

namespace vantrel {

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double DesignCharWidthTwips = 75.0;
constexpr double DesignCharHeightTwips = 195.0;

double DotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// The scale is asked for every control placed, so it is kept until the
// font or the dpi changes.
struct ScaleCache {
    QFont font;
    double dotsPerInch = 0;
    double twipsPerPixel = 0;
};
}  // namespace

double FontScale(const QFont& font, double dotsPerInch) {
    const QFontMetricsF metrics(font);
    const double twipsPerPixel = TwipsPerInch / dotsPerInch;
    return std::max(metrics.averageCharWidth() * twipsPerPixel / DesignCharWidthTwips,
                    metrics.height() * twipsPerPixel / DesignCharHeightTwips);
}

double TwipsPerPixel() {
    static ScaleCache cache;
    const QFont font = QGuiApplication::font();
    const double dpi = DotsPerInch();
    if (cache.twipsPerPixel == 0 || cache.dotsPerInch != dpi || cache.font != font) {
        // A whole number of twips to the pixel, as on the classic systems
        // (15 for small fonts, 12 for large ones): a display's size in
        // twips then has the display's exact aspect ratio. Rounded down, so
        // that a caption gets at least the room the design gave it; the
        // tolerance keeps an exact ratio from dropping by a rounding error.
        const double exact = TwipsPerInch / dpi / FontScale(font, dpi);
        const double twipsPerPixel = std::max(1.0, std::floor(exact + 1e-9));
        cache = {font, dpi, twipsPerPixel};
    }
    return cache.twipsPerPixel;
}

double DesignLinePixels() { return DesignCharHeightTwips / TwipsPerPixel(); }

int ToPixels(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

int ToTwips(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel())); }

QRect DisplayArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize DisplaySizeTwips() {
    const QSize pixels = DisplayArea().size();
    return {ToTwips(pixels.width()), ToTwips(pixels.height())};
}

void PlaceTwips(QWidget* control, int x, int y, int width, int height) {
    PlaceInTwips(control, QRect(x, y, width, height));
}

}  // namespace vantrel
