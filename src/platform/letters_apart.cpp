// Measuring the gap between rendered letters.
#include "platform/letters_apart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vantrel {

namespace {
const char* const Pairs[] = {"rn", "ri", "cl", "lc", "il", "nn"};

// A column between two letters whose darkest pixel is at most this (of 255,
// under two fifths ink) reads as a gap; a darker one joins the letters.
constexpr int LightColumn = 96;

double DevicePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Where a caption's letters fall between the display's pixels: glyphs are
// placed at fractions of a pixel, and each fraction renders differently.
constexpr double PixelFractions[] = {0, 0.25, 0.5, 0.75};

// The pair rendered black on white at the display's pixels, starting
// `fraction` of a pixel into one: both letters, or only letter `only`, at
// its place in the pair.
QImage Rendered(const QFont& font, const QString& pair, double fraction, std::optional<int> only) {
    QTextLayout layout(pair, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QFontMetricsF metrics(font);
    const double ratio = DevicePixelRatio();
    const QSizeF size(metrics.horizontalAdvance(pair) + 2 * metrics.height(), 2 * metrics.height());
    QImage image((size * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    const QPointF origin((std::round(metrics.height() * ratio) + fraction) / ratio, std::round(metrics.height() / 2));
    for (QGlyphRun run : layout.glyphRuns()) {
        if (only) {
            run.setGlyphIndexes({run.glyphIndexes().value(*only)});
            run.setPositions({run.positions().value(*only)});
        }
        painter.drawGlyphRun(origin, run);
    }
    return image;
}

int Darkness(QRgb pixel) { return 255 - qGray(pixel); }

double InkCentre(const QImage& image) {
    double moment = 0, ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int dark = Darkness(image.pixel(x, y));
            moment += dark * x;
            ink += dark;
        }
    return ink > 0 ? moment / ink : 0;
}

// The darkness of the lightest column between the two letters' ink
// centres, each column by its darkest pixel, where the pair renders
// closest.
int DarkestGapColumn(const QFont& font, const QString& pair) {
    int closest = 0;
    for (const double fraction : PixelFractions) {
        const QImage both = Rendered(font, pair, fraction, std::nullopt);
        const int from = static_cast<int>(std::ceil(InkCentre(Rendered(font, pair, fraction, 0))));
        const int to = static_cast<int>(std::floor(InkCentre(Rendered(font, pair, fraction, 1))));
        int lightest = 255;
        for (int x = from; x <= to; ++x) {
            int darkest = 0;
            for (int y = 0; y < both.height(); ++y) darkest = std::max(darkest, Darkness(both.pixel(x, y)));
            lightest = std::min(lightest, darkest);
        }
        closest = std::max(closest, lightest);
    }
    return closest;
}

bool Measured(const QFont& font) {
    for (const char* pair : Pairs)
        if (DarkestGapColumn(font, pair) > LightColumn) return false;
    return true;
}
}  // namespace

bool KeepsLettersApart(const QFont& font) {
    // Measured once per font, size, stretch and display.
    static QHash<QString, bool> known;
    const QString key = font.key() + QString::number(DevicePixelRatio());
    const auto found = known.constFind(key);
    if (found != known.constEnd()) return *found;
    return known[key] = Measured(font);
}

}  // namespace vantrel
