// The print step and the decimal places as typed into the table screen's
// boxes. Only the boxes' ranges are accepted: a step of 0 would never get past
// the first row, and a negative count of decimals would turn every number
// into exponent form.
#pragma once

#include <optional>
#include <string>

#include "base/ui.h"

namespace vantrel {

constexpr int MinPrintStep = 1, MaxPrintStep = 10;
constexpr int MinDecimals = 0, MaxDecimals = 6;

extern const char* const Print_Step_Message;
extern const char* const Decimal_Places_Message;

// The whole number a box's text reads as by the number-box rule (a half to
// the even neighbour), when it lies in the box's range; otherwise a message
// and nothing: one naming the box for a text that is not a number, the
// box's own for an empty box and any other value.
std::optional<int> Read_Print_Step(Ui& ui, const std::string& text);
std::optional<int> Read_Decimal_Places(Ui& ui, const std::string& text);

}  // namespace vantrel
