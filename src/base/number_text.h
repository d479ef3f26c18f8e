// Numbers as the program writes and reads them: plain and signed number text,
// the picture formats of FNRoundStr, the leading-number reading of the texts
// files hold, the one rule every number box is read by, and the two ways a
// number becomes a 16-bit integer. Never the user's locale.
#pragma once

#include <optional>
#include <string>

#include "base/ui.h"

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
// For texts the program or a file holds, never for a box the user typed
// into. A number beyond the double range raises Overflow.
double LeadingNumber(const std::string& text);

// The leading-number reading of a text the model keeps (a crank range read
// from a model file or an example) as a single. A value beyond the single
// range raises Overflow; a "-0" reads as 0.
float Typed_Single(const std::string& text);

// Number boxes. What a box shows for a value: FNRound(value, decimals) as
// plain number text, never with thousands separators, so that reading the box
// back gives the value shown.
std::string Rounded_Text(double value, int decimals);

// A number text without any comma: for texts the program made itself, whose
// commas are the thousands separators of FNRoundStr (the decimal point is
// always ".").
std::string Without_Grouping(const std::string& text);

// What a box the user typed into holds, by the one rule every number box
// reads with: the whole text, blanks around it aside, is one decimal number
// (sign, digits with at most one point, exponent; the point is always ".").
// A comma separates thousands only between digit groups of three after a
// first group of one to three ("1,234.5", "12,345", "1,200.00"); any other
// comma ("6,5", "1,23", "0,500", "1.5,2") is a decimal comma or a slip, never
// read as a number ten times larger or as its whole part. Nor is a number
// followed by anything else ("12abc", "5 in") read as its leading part.
enum class BoxText { Number, Blank, NoNumber, MoreThanANumber, Comma, TooLarge };
struct BoxReading {
    BoxText kind;
    // The number (Number); +-infinity beyond the single range (TooLarge).
    float value = 0;
};
BoxReading Read_Box(const std::string& text);

// Why a box's text is refused, naming the box as `box` gives it.
std::string Box_Refusal(BoxText kind, const std::string& box);

// The number a box holds, or nothing (no message).
std::optional<float> Box_Single(const std::string& text);

// The one rule for a box the program filled with a model's value: whether
// its text reads as the same number as `shown`, the text the program wrote
// there for the value. Such a box stands for the model's exact value, not
// for the rounding it shows, whether it was left as filled or typed again.
bool Box_Shows(const std::string& text, const std::string& shown);

// The number a box holds; any other text is explained in a message naming
// the box and reads nothing.
std::optional<float> Box_Number(Ui& ui, const std::string& text, const std::string& box);

// The same for a box whose blank text stands for a value: `blank`.
std::optional<float> Box_Number(Ui& ui, const std::string& text, const std::string& box, float blank);

// Conversion to a 16-bit integer: nearest, a half to the even neighbour;
// Overflow outside -32768..32767.
int RoundToInt16(double value);

// A step count: the quotient plus 0.5, rounded down; Overflow beyond 16 bits.
int StepCount(double quotient);

}  // namespace vantrel
