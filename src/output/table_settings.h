// The print step and the decimal places as typed into the table screen's
// boxes. Only the boxes' ranges are accepted: a step of 0 would never get past
// the first row, and a negative count of decimals would turn every number
// into exponent form.
#pragma once

#include <optional>
#include <string>

namespace vantrel {

constexpr int MinPrintStep = 1, MaxPrintStep = 10;
constexpr int MinDecimals = 0, MaxDecimals = 6;

// The whole number a box's text reads as (its leading number, a half to the
// even neighbour), when it lies in first..last; nothing otherwise, an empty
// or non-numeric text included.
std::optional<int> Read_Print_Step(const std::string& text);
std::optional<int> Read_Decimal_Places(const std::string& text);

extern const char* const Print_Step_Message;
extern const char* const Decimal_Places_Message;

}  // namespace vantrel
