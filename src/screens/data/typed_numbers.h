// Numbers as the screens' boxes and labels give and take them: typed text read
// into a single, and values written back rounded, never as anything a box
// could not read back to the same value.
#pragma once

#include <optional>
#include <string>

#include "base/ui.h"
#include "base/math.h"
#include "base/number_text.h"

namespace vantrel {

// A text converted as a whole: blanks around it allowed, anything else that
// is not part of one number (an empty text included) raises TypeMismatch.
float Whole_Single(const std::string& text);

// The leading-number reading of a box that must hold a number: text that
// starts with one keeps it ("12abc" reads 12); text without one (an empty
// box included) or with one beyond the single range gives nothing.
std::optional<float> Leading_Single(const std::string& text);

// The same for a box the user typed into: a refused text is explained in a
// message that names the box, as `box` gives it.
std::optional<float> Box_Number(Ui& ui, const std::string& text, const std::string& box);

// FNRound(value, decimals) written as plain number text.
std::string Rounded_Text(double value, int decimals);

// A number text without the thousands separators some formats put in, so
// that a box reads back the value it was given (the decimal point is always ".").
std::string Without_Grouping(const std::string& text);

}  // namespace vantrel
