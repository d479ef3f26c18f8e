// The chart palette and the colours drawn on it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "drawing/chart_data.h"
#include "drawing/chart_palette.h"

namespace vantrel {
namespace {

// Relative luminance after the sRGB definition, 0..1.
double Luminance(Color c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(RedOf(c)) + 0.7152 * channel(GreenOf(c)) + 0.0722 * channel(BlueOf(c));
}

// The contrast ratio of the web's accessibility rules, 1..21.
double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ChartPalette, TheBackgroundOptionsAreWhiteNavyAndLightGrey) {
    EXPECT_EQ(PaletteColor(ChartBackground::White), Rgb(255, 255, 255));
    EXPECT_EQ(PaletteColor(ChartBackground::Blue), Rgb(0, 0, 128));
    EXPECT_EQ(PaletteColor(ChartBackground::Gray), Rgb(192, 192, 192));
    EXPECT_EQ(PaletteColor(0), Rgb(0, 0, 0));
    EXPECT_EQ(PaletteColor(16), Colors::White);
    EXPECT_EQ(PaletteColor(-1), Colors::White);
}

TEST(ChartPalette, TextIsLightOnBlueAndDarkOnWhiteAndGrey) {
    EXPECT_EQ(TextColorOn(PaletteColor(ChartBackground::Blue)), Colors::White);
    EXPECT_EQ(TextColorOn(PaletteColor(ChartBackground::White)), Colors::Black);
    EXPECT_EQ(TextColorOn(PaletteColor(ChartBackground::Gray)), Colors::Black);
}

// Every set keeps a contrast of at least 3:1 on all three backgrounds (the
// rule for graphics of the web's accessibility guidelines).
TEST(ChartPalette, FourSetsGetDistinctColoursThatStandOutOnEachBackground) {
    for (int background : {ChartBackground::White, ChartBackground::Blue, ChartBackground::Gray}) {
        const Color back = PaletteColor(background);
        EXPECT_GE(Contrast(TextColorOn(back), back), 7.0) << background;
        std::set<Color> colours;
        for (int set = 0; set < 8; ++set) {
            colours.insert(SetColorOn(back, set));
            EXPECT_GE(Contrast(SetColorOn(back, set), back), 3.0) << background << " set " << set;
        }
        EXPECT_EQ(colours.size(), 4u) << background;
    }
}

}  // namespace
}  // namespace vantrel
