// Whether a narrowed font still shows its letters apart. A font narrowed too
// far runs letters into each other ("rn" reads "m", "lc" reads "k"); where
// that happens depends on the font and its pixel size, as the letters are
// snapped to the pixel grid, so it is measured on the rendered letters.
#pragma once

class QFont;

namespace vantrel {

// True when every pair of letters that narrowing runs together first (an
// arm or a round side beside a stem: "rn", "ri", "cl", "lc", "il", "nn")
// keeps a column of light pixels between its two letters, as `font`
// renders them at its pixel size and stretch on the display.
bool KeepsLettersApart(const QFont& font);

}  // namespace vantrel
