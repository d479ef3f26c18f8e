// Twips-to-pixel conversion from the primary screen's logical dpi.
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace vantrel {

namespace {
constexpr double TwipsPerInch = 1440.0;
}

double TwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return TwipsPerInch / (dpi > 0 ? dpi : 96.0);
}

int ToPixels(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

int ToTwips(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel())); }

QSize DisplaySizeTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    return {ToTwips(pixels.width()), ToTwips(pixels.height())};
}

void PlaceTwips(QWidget* control, int x, int y, int width, int height) {
    control->setGeometry(ToPixels(x), ToPixels(y), ToPixels(width), ToPixels(height));
}

}  // namespace vantrel
