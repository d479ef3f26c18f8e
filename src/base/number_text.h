// Numbers as the program writes and reads them: plain and signed number text,
// the picture formats of FNRoundStr, the leading-number reading of typed text,
// and the two ways a number becomes a 16-bit integer. Always the C locale.
#pragma once

#include <string>

namespace vantrel {

// Shortest text of the single value with up to 7 significant digits, a 0
// before a leading point, exponent form for very large or small values:
// 0.5 -> "0.5", 1e7 -> "1E+07", -2.25 -> "-2.25".
std::string PlainNumberText(float value);

// The same digits after a blank (not negative) or "-", without a 0 before
// a leading point: 0.5 -> " .5", -0.5 -> "-.5", 45 -> " 45".
std::string SignedNumberText(float value);

// x with grouped thousands and n decimals: 0 -> "1,235.", 2 -> "-1,234,567.89",
// 5 or more -> six decimals with a blank after the third ("1,234.567 891"),
// negative n -> "1.23E+4". Halves are rounded away from zero. A value that
// is not finite raises MathError("FNRoundStr").
std::string FNRoundStr(double x, int n);

// x with exactly n decimals (n >= 0), no grouping and no point for n = 0,
// for files other programs read and boxes that must read back the value they
// show: (1234.5, 5) -> "1234.50000", (2.5, 0) -> "3".
// Halves are rounded away from zero, as FNRoundStr does. A value that is not
// finite raises MathError("FNRoundStr").
std::string PlainFixedText(double x, int n);

// The longest leading decimal number of the text after leading blanks
// (sign, digits with at most one point, exponent); 0 when there is none.
// A number beyond the double range raises Overflow.
double LeadingNumber(const std::string& text);

// The leading-number reading of a typed text as a single. A value beyond the
// single range raises Overflow; a typed "-0" reads as 0.
float Typed_Single(const std::string& text);

// Conversion to a 16-bit integer: nearest, a half to the even neighbour;
// Overflow outside -32768..32767.
int RoundToInt16(double value);

// A step count: the quotient plus 0.5, rounded down; Overflow beyond 16 bits.
int StepCount(double quotient);

}  // namespace vantrel
