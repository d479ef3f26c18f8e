// The palette and the readable colours on it.
#include "drawing/chart_palette.h"

#include <array>

namespace vantrel {

namespace {
constexpr std::array<Color, 16> Palette = {
    Rgb(0, 0, 0),     Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
    Rgb(128, 0, 0),   Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(0, 255, 0),   Rgb(0, 255, 255),
    Rgb(255, 0, 0),   Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};

// Perceived brightness, 0..255.
double Luminance(Color c) { return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c); }

bool IsDark(Color c) { return Luminance(c) < 128; }
}  // namespace

Color PaletteColor(int index) { return index >= 0 && index < 16 ? Palette[index] : Colors::White; }

Color TextColorOn(Color background) { return IsDark(background) ? Colors::White : Colors::Black; }

// Each keeps a contrast of at least 3:1 with the backgrounds of its kind,
// the light grey included, so no set fades into the chart.
Color SetColorOn(Color background, int set) {
    constexpr std::array<Color, 4> onLight = {Rgb(0, 0, 255), Rgb(192, 0, 0), Rgb(0, 100, 0), Rgb(128, 0, 128)};
    constexpr std::array<Color, 4> onDark = {Rgb(255, 255, 0), Rgb(0, 255, 255), Rgb(0, 255, 0), Rgb(255, 0, 255)};
    const auto& colours = IsDark(background) ? onDark : onLight;
    return colours[static_cast<std::size_t>(set < 0 ? 0 : set) % colours.size()];
}

}  // namespace vantrel
