// Reading typed numbers into singles and writing rounded values.
#include "screens/data/typed_numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/run_error.h"
#include "base/math.h"
#include "base/number_text.h"

namespace vantrel {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether text[from, to) is one decimal number: sign, digits with at most one
// point, and an optional exponent.
bool IsOneNumber(const std::string& text, std::size_t from, std::size_t to) {
    std::size_t i = from;
    if (i < to && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < to; ++i) {
        if (IsDigit(text[i])) ++digits;
        else if (text[i] == '.' && !point) point = true;
        else break;
    }
    if (digits == 0) return false;
    if (i < to && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < to && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == to || !IsDigit(text[i])) return false;
        while (i < to && IsDigit(text[i])) ++i;
    }
    return i == to;
}

// Whether the text, after leading blanks, starts with a number: a sign, then
// digits with at most one point, at least one digit.
bool HasLeadingNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && IsDigit(text[i]);
}

}  // namespace

std::optional<float> Leading_Single(const std::string& text) {
    if (!HasLeadingNumber(text)) return std::nullopt;
    try {
        return Typed_Single(text);
    } catch (const RunError&) {
        return std::nullopt;
    }
}

std::optional<float> Box_Number(Ui& ui, const std::string& text, const std::string& box) {
    const std::optional<float> value = Leading_Single(text);
    if (!value) {
        const std::string fault = HasLeadingNumber(text) ? "holds a number too large to use" : "holds no number";
        ui.MsgBox("The box \"" + box + "\" " + fault + ".\rPlease type a number there.", MsgStyle::Exclamation);
    }
    return value;
}

float Whole_Single(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos || !IsOneNumber(text, first, last + 1)) throw RunError(ErrorNumber::TypeMismatch);
    return Typed_Single(text);
}

std::string Rounded_Text(double value, int decimals) {
    return PlainNumberText(Single(FNRound(value, decimals)));
}

std::string Without_Grouping(const std::string& text) {
    std::string plain = text;
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    return plain;
}

}  // namespace vantrel
