// The font of a screen shown smaller than its design. Fonts do not scale
// evenly: their sizes come in whole pixels, so a font is chosen by what its
// text measures, not by its nominal size.
#pragma once

#include <QFont>

namespace vantrel {

// The smallest text a user reads without effort, in pixels: 7 points at
// 96 dpi. Text shrinks no further, whatever room the screen has.
inline constexpr int ReadablePixels = 9;

// The largest font of `font`'s family, at most as large as `font`, whose
// line height is at most `heightFactor` times `font`'s and whose text is at
// most `widthFactor` times as wide: the largest whole pixel size whose line
// fits, narrowed a little where its text would still be too wide, but only
// as far as its letters stay apart. Never smaller than 9 pixels, the
// smallest text read without effort, unless `font` itself is. Factors of 1
// or more give `font` itself.
QFont ShrunkFont(const QFont& font, double heightFactor, double widthFactor);

}  // namespace vantrel
