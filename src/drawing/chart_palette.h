// The chart's 16-colour palette and the colours of what is drawn on a
// chart's background, chosen so that text and lines stay readable on it.
#pragma once

#include "drawing/color.h"

namespace vantrel {

// The classic palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, 8 grey, 9..14 their light forms, 15 white. An
// index outside 0..15 gives white.
Color PaletteColor(int index);

// Black on a light background, white on a dark one.
Color TextColorOn(Color background);

// The line colour of set k (0-based) on the background: dark colours on a
// light background, light ones on a dark background: blue, red, green,
// magenta and yellow, cyan, green, magenta.
Color SetColorOn(Color background, int set);

}  // namespace vantrel
