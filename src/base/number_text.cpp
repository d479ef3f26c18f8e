// Number text in the program's fixed forms. Every form starts from the
// shortest decimal digits of the value and rounds those, so a value typed as
// 1.005 is shown as 1.01 and never as 1.00 through its binary neighbour.
#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "base/ascii.h"
#include "base/run_error.h"
#include "base/math.h"

namespace vantrel {

namespace {

// A decimal number as sign, significant digits d1 d2 ... and the power of ten
// of d1: value = 0.d1d2... x 10^(pointPos).
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    // 123.45 is digits "12345" with pointPos 3; 0.05 is digits "5" with pointPos -1.
    int pointPos = 0;
};

template <class T>
Decimal ShortestDecimal(T value) {
    Decimal d;
    // -0 counts as unsigned.
    d.negative = std::signbit(value) && value != 0;
    char buffer[64];
    // Scientific to_chars without a precision writes the shortest digits that read back as the
    // same T, so a float is expanded by its own precision. 1234.5 gives "1.2345e+03", digits 12345
    // and pointPos 4.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    auto e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero is written "0e+00", whose only digit is trimmed away; the empty Decimal returned also
    // drops any sign.
    if (d.digits.empty()) return Decimal{};
    d.pointPos = exponent + 1;
    return d;
}

// Keeps `keep` digits (keep may be 0 or negative), rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
    if (static_cast<int>(d.digits.size()) <= keep) return;
    // A negative keep means the first digit lies at least two places below the last kept place, so
    // the value rounds to zero.
    if (keep < 0) {
        d = Decimal{false, {}, 0};
        return;
    }
    // keep 0 rounds on the first digit itself: 0.6 to whole numbers has digits "6" and pointPos 0,
    // and it rounds up to "1" with pointPos 1.
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) ++d.digits[i];
        else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Rounding down to nothing, as 0.4 to whole numbers does, leaves zero. The sign is kept here,
    // but Fixed shows none when the digits are empty.
    if (d.digits.empty()) d = Decimal{d.negative, {}, 0};
}

char DigitAt(const Decimal& d, int index) {
    // Places beyond the digits read as zeros, which pads the whole part of large values and the
    // fraction places.
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

// The unsigned text of up to 7 significant digits, as plain number text writes it.
std::string SevenDigitText(float value, bool zeroBeforePoint) {
    Decimal d = ShortestDecimal(value);
    RoundDigits(d, 7);
    if (d.digits.empty()) return "0";
    int exponent = d.pointPos - 1;
    // Decimal exponents from -4 to 6 print plainly. 12345678 rounds to 1234568 and prints as
    // 1.234568E+07; 0.00001 prints as 1E-05.
    if (exponent < -4 || exponent >= 7) {
        std::string text(1, d.digits[0]);
        if (d.digits.size() > 1) text += "." + d.digits.substr(1);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return text + buffer;
    }
    std::string whole, fraction;
    for (int i = 0; i < d.pointPos; ++i) whole += DigitAt(d, i);
    for (int i = std::max(d.pointPos, 0); i < static_cast<int>(d.digits.size()); ++i) fraction += DigitAt(d, i);
    // One zero is added for each place between the point and the first digit: 0.0001 has pointPos
    // -3 and becomes fraction 0001.
    for (int i = d.pointPos; i < 0; ++i) fraction.insert(fraction.begin(), '0');
    if (whole.empty() && zeroBeforePoint) whole = "0";
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string Grouped(const std::string& whole) {
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes before each group of three digits, counted from the right: 1234567 gives
        // 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0) text += ',';
        text += whole[i];
    }
    return text;
}

std::string ScientificPicture(double x) {
    // The picture has three significant digits, always two after the point, and an unpadded
    // exponent. -0.0012345 gives -1.23E-3, zero gives 0.00E+0, and 9.996 carries to 1.00E+1.
    Decimal d = ShortestDecimal(x);
    RoundDigits(d, 3);
    int exponent = d.digits.empty() ? 0 : d.pointPos - 1;
    std::string text = d.negative ? "-" : "";
    text += DigitAt(d, 0);
    text += '.';
    text += DigitAt(d, 1);
    text += DigitAt(d, 2);
    return text + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

// The power of ten of the first significant digit of a number text that
// from_chars found out of range.
long DecimalMagnitude(const std::string& number) {
    auto e = number.find_first_of("eE");
    std::string mantissa = number.substr(0, e);
    long exponent = e == std::string::npos ? 0 : std::strtol(number.c_str() + e + 1, nullptr, 10);
    auto point = mantissa.find('.');
    if (point == std::string::npos) point = mantissa.size();
    auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) return -1;
    // This is the position of the first nonzero digit against the point: "1.5e400" gives 0 + 400,
    // and "0.001e-400" gives -3 - 400. Only the sign of the result is used.
    long position = first < point ? long(point - first) - 1 : -long(first - point);
    // An exponent of many digits saturates strtol; the sum must not overflow too.
    long magnitude = 0;
    // __builtin_add_overflow is a GCC and Clang builtin; an overflowing sum saturates towards the
    // sign of the exponent.
    if (__builtin_add_overflow(position, exponent, &magnitude)) return exponent > 0 ? LONG_MAX : LONG_MIN;
    return magnitude;
}

// x rounded to `decimals` places, as sign, whole digits and fraction digits.
struct FixedParts {
    std::string sign, whole, fraction;
};

FixedParts Fixed(double x, int decimals) {
    Decimal d = ShortestDecimal(x);
    // keep = pointPos + decimals keeps the digits through the decimals-th place. 1234.5678 to 2
    // places keeps 123456, rounds up on the 7 to 123457, and gives whole 1234 and fraction 57.
    // 0.004 to 2 places keeps nothing and shows 0.00.
    RoundDigits(d, d.pointPos + decimals);
    FixedParts parts;
    parts.sign = d.negative && !d.digits.empty() ? "-" : "";
    for (int i = 0; i < d.pointPos; ++i) parts.whole += DigitAt(d, i);
    if (parts.whole.empty()) parts.whole = "0";
    for (int i = 0; i < decimals; ++i) parts.fraction += DigitAt(d, d.pointPos + i);
    return parts;
}

}  // namespace

std::string PlainNumberText(float value) {
    // Only a minus is written, with a zero before the point: -0.5 gives -0.5.
    return (std::signbit(value) && value != 0 ? "-" : "") + SevenDigitText(value, true);
}

std::string SignedNumberText(float value) {
    // A blank stands where a minus would be and no zero precedes the point: 0.5 gives " .5" and
    // -0.5 gives "-.5".
    return (std::signbit(value) && value != 0 ? "-" : " ") + SevenDigitText(value, false);
}

std::string FNRoundStr(double x, int n) {
    if (!std::isfinite(x)) throw MathError(ErrorNumber::Overflow, "FNRoundStr");
    // A negative n asks for the three-digit scientific picture.
    if (n < 0) return ScientificPicture(x);
    FixedParts parts = Fixed(x, n >= 5 ? 6 : n);
    // Five or more decimals show as six, spaced after the third: 3.14159265 with n = 5 gives 3.141
    // 593. The point is written even for n = 0, so 2.6 gives "3.", and 1234567.5 with n = 1 gives
    // 1,234,567.5.
    if (n >= 5) parts.fraction.insert(3, " ");
    return parts.sign + Grouped(parts.whole) + "." + parts.fraction;
}

std::string PlainFixedText(double x, int n) {
    // The error is thrown as "FNRoundStr", so Report_Trapped shows it only under that name.
    if (!std::isfinite(x)) throw MathError(ErrorNumber::Overflow, "FNRoundStr");
    const FixedParts parts = Fixed(x, std::max(n, 0));
    // This differs from FNRoundStr: there is no grouping, no point when there are no decimals, and
    // n >= 5 is not widened to six.
    return parts.sign + parts.whole + (parts.fraction.empty() ? "" : "." + parts.fraction);
}

namespace {

// The end of the decimal number that starts at `start` (sign, digits with at
// most one point, an exponent only when it has digits); `start` when no
// number starts there.
std::size_t NumberEnd(const std::string& text, std::size_t start) {
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (Is_Ascii_Digit(text[i])) ++digits;
        else if (text[i] == '.' && !point) point = true;
        else break;
    }
    // A sign or a point without a digit is no number, so "-" and "." return start.
    if (digits == 0) return start;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // An exponent counts only when it has a digit: "12.5e3x" ends after the 3, while "1e" and
        // "1e+" end after the 1.
        if (j < text.size() && Is_Ascii_Digit(text[j])) {
            while (j < text.size() && Is_Ascii_Digit(text[j])) ++j;
            end = j;
        }
    }
    return end;
}

}  // namespace

double LeadingNumber(const std::string& text) {
    // Leading blanks and tabs are skipped and anything after the number is ignored: "  -12.5kg"
    // gives -12.5, and text with no number gives 0.
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return 0;
    const std::size_t end = NumberEnd(text, start);
    if (end == start) return 0;
    std::string number = text.substr(start, end - start);
    // from_chars accepts a leading minus but not a plus.
    if (number[0] == '+') number.erase(0, 1);
    double value = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Tiny values underflow to zero; only magnitudes beyond the range are errors.
        if (DecimalMagnitude(number) < 0) return 0;
        throw RunError(ErrorNumber::Overflow);
    }
    return value;
}

int RoundToInt16(double value) {
    double rounded = std::nearbyint(value);  // the default rounding mode sends halves to even
    // 2.5 gives 2 and 3.5 gives 4. NaN fails both comparisons and raises Overflow, as does any
    // value outside -32768..32767.
    if (!(rounded >= -32768 && rounded <= 32767)) throw RunError(ErrorNumber::Overflow);
    return static_cast<int>(rounded);
}

int StepCount(double quotient) {
    // Halves go up here, unlike in RoundToInt16: 2.5 gives 3 and -2.5 gives -2.
    double count = std::floor(quotient + 0.5);
    if (!(count >= -32768 && count <= 32767)) throw RunError(ErrorNumber::Overflow);
    return static_cast<int>(count);
}

// A value beyond the single range raises Overflow from Single; Read_Box turns that into TooLarge.
float Typed_Single(const std::string& text) {
    // Adding zero turns a typed -0 into 0.
    return Single(LeadingNumber(text)) + 0.0f;
}

std::string Without_Grouping(const std::string& text) {
    std::string plain = text;
    // Every comma goes, wherever it stands, so "1,2" becomes "12"; Ungrouped checks the positions
    // instead.
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    return plain;
}

namespace {

constexpr const char* Blanks = " \t";

bool DigitsAt(const std::string& text, std::size_t at, std::size_t count) {
    // A run that reaches past the end of the text is not digits.
    if (at + count > text.size()) return false;
    for (std::size_t i = at; i < at + count; ++i)
        if (!Is_Ascii_Digit(text[i])) return false;
    return true;
}

// The text with the thousands separators of its leading number taken out;
// nothing when a comma at the number separates no thousands.
std::optional<std::string> Ungrouped(const std::string& text) {
    // The first group of the leading number must be one to three digits not starting with 0. Each
    // later group must be exactly three digits not followed by another digit. "1,234.5" gives
    // "1234.5", while "12,34", "0,123" and "1,2345" give nothing.
    std::size_t i = text.find_first_not_of(Blanks);
    // All-blank text is returned unchanged.
    if (i == std::string::npos) return text;
    if (text[i] == '+' || text[i] == '-') ++i;
    const std::size_t groupStart = i;
    while (i < text.size() && Is_Ascii_Digit(text[i])) ++i;
    std::string plain = text.substr(0, i);
    if (i < text.size() && text[i] == ',') {
        const std::size_t first = i - groupStart;
        if (first == 0 || first > 3 || text[groupStart] == '0') return std::nullopt;
        for (; i < text.size() && text[i] == ','; i += 4) {
            if (!DigitsAt(text, i + 1, 3) || DigitsAt(text, i + 4, 1)) return std::nullopt;
            plain += text.substr(i + 1, 3);
        }
    }
    plain += text.substr(i);
    const std::size_t start = plain.find_first_not_of(Blanks);
    const std::size_t end = NumberEnd(plain, start);
    // A comma right after the ungrouped number, as in "1.5,2", is refused too.
    if (end != start && end < plain.size() && plain[end] == ',') return std::nullopt;
    return plain;
}

}  // namespace

BoxReading Read_Box(const std::string& text) {
    const std::optional<std::string> plain = Ungrouped(text);
    // The comma check runs first, so "12,34 kg" is refused for its comma rather than for its
    // trailing text.
    if (!plain) return {BoxText::Comma};
    const std::size_t start = plain->find_first_not_of(Blanks);
    if (start == std::string::npos) return {BoxText::Blank};
    const std::size_t end = NumberEnd(*plain, start);
    if (end == start) return {BoxText::NoNumber};
    // Trailing blanks are allowed, but "12 kg" holds more than a number.
    if (plain->find_first_not_of(Blanks, end) != std::string::npos) return {BoxText::MoreThanANumber};
    try {
        // Typed_Single skips the leading blanks still present in the plain text.
        return {BoxText::Number, Typed_Single(*plain)};
    } catch (const RunError&) {
        const float beyond = std::numeric_limits<float>::infinity();
        // Both Single's overflow and LeadingNumber's out-of-range text end here. The sign comes
        // from the first non-blank character, so "-1e39" gives minus infinity.
        return {BoxText::TooLarge, (*plain)[start] == '-' ? -beyond : beyond};
    }
}

std::string Box_Refusal(BoxText kind, const std::string& box) {
    const char* fault = "";
    switch (kind) {
    case BoxText::Number: break;
    case BoxText::Blank:
    // "\r" breaks the line in the message box. Blank and NoNumber share one text, and Number adds
    // nothing after the box name.
    case BoxText::NoNumber: fault = "holds no number.\rPlease type a number there."; break;
    case BoxText::MoreThanANumber: fault = "holds more than a number.\rPlease type only a number there."; break;
    case BoxText::Comma:
        fault = "holds no valid number: a comma may only separate thousands, as in 1,234.5.\r"
                "Please type decimals with a point.";
        break;
    case BoxText::TooLarge: fault = "holds a number too large to use.\rPlease type a smaller number there."; break;
    }
    return "The box \"" + box + "\" " + fault;
}

std::optional<float> Box_Single(const std::string& text) {
    const BoxReading reading = Read_Box(text);
    // Any reading other than a number gives nothing, without a message.
    if (reading.kind != BoxText::Number) return std::nullopt;
    return reading.value;
}

bool Box_Shows(const std::string& text, const std::string& shown) {
    const std::optional<float> value = Box_Single(shown);
    // Values are compared, so "1,000" matches a shown "1000.0". A shown text without a number
    // never matches, even when both boxes are blank.
    return value && Box_Single(text) == value;
}

std::optional<float> Box_Number(Ui& ui, const std::string& text, const std::string& box) {
    const BoxReading reading = Read_Box(text);
    if (reading.kind == BoxText::Number) return reading.value;
    ui.MsgBox(Box_Refusal(reading.kind, box), MsgStyle::Exclamation);
    return std::nullopt;
}

std::optional<float> Box_Number(Ui& ui, const std::string& text, const std::string& box, float blank) {
    // Only a blank box takes the default silently; every other reading goes through the message
    // path.
    if (Read_Box(text).kind == BoxText::Blank) return blank;
    return Box_Number(ui, text, box);
}

// FNRound comes first (decimals outside 0..5 mean 6), then single, whose overflow raises an error,
// then seven digits: 2/3 with 2 decimals gives "0.67".
std::string Rounded_Text(double value, int decimals) { return PlainNumberText(Single(FNRound(value, decimals))); }

}  // namespace vantrel
