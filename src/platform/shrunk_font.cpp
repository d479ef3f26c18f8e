// Choosing a smaller font by measuring it.
#include "platform/shrunk_font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <optional>

#include "platform/letters_apart.h"

namespace vantrel {

namespace {
// Captions are words of mixed case with a few figures; their width follows
// this text's more closely than the font's average character.
const QString Sample = QStringLiteral("Link 3 (Coupler) Angle to Coupler Pt Autocalc On X-ed Cplr Pt 0123456789");

// Narrower than this a font reads worse than the next smaller size.
constexpr int NarrowestStretch = 80;

QFont At(QFont font, int pixels, int stretch) {
    font.setPixelSize(pixels);
    font.setStretch(stretch);
    return font;
}

double Height(const QFont& font) { return QFontMetricsF(font).height(); }
double Width(const QFont& font) { return QFontMetricsF(font).horizontalAdvance(Sample); }

// The widest stretch, at most `stretch`, at which the text of `font` at
// `pixels` fits `textRoom` with its letters apart; none if only a narrower
// one would fit.
std::optional<int> FittingStretch(const QFont& font, int pixels, int stretch, double textRoom) {
    if (Width(At(font, pixels, stretch)) <= textRoom) return stretch;
    int narrow = NarrowestStretch, wide = stretch;
    if (Width(At(font, pixels, narrow)) > textRoom) return std::nullopt;
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (Width(At(font, pixels, middle)) <= textRoom ? narrow : wide) = middle;
    }
    // The pixel grid makes letters touch at some stretches and not at
    // narrower ones, so each is measured.
    for (int apart = narrow; apart >= NarrowestStretch; --apart)
        if (KeepsLettersApart(At(font, pixels, apart))) return apart;
    return std::nullopt;
}
}  // namespace

QFont ShrunkFont(const QFont& font, double heightFactor, double widthFactor) {
    if (heightFactor >= 1 && widthFactor >= 1) return font;
    const double lineRoom = Height(font) * std::min(1.0, heightFactor);
    const double textRoom = Width(font) * std::min(1.0, widthFactor);
    const int stretch = font.stretch() > 0 ? font.stretch() : int(QFont::Unstretched);
    const int pixels = QFontInfo(font).pixelSize();
    // A font made smaller than readable on purpose keeps its size.
    const int smallest = std::min(pixels, ReadablePixels);
    for (int size = pixels; size >= smallest; --size) {
        if (Height(At(font, size, stretch)) > lineRoom) continue;
        if (const auto fitting = FittingStretch(font, size, stretch, textRoom)) return At(font, size, *fitting);
    }
    return At(font, smallest, stretch);
}

}  // namespace vantrel
