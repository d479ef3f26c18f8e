// Writing and reading the items of the data files, one statement at a time.
#include "files/item_codec.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/ascii.h"
#include "base/run_error.h"
#include "base/number_text.h"

namespace vantrel {

namespace {

// printNumbers pads to zones of this width, so each number after the first starts at a multiple of
// 14 columns.
constexpr std::size_t PrintZoneWidth = 14;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Sign, digits with at most one point (at least one digit), optional exponent.
bool IsNumberText(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    int digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (Is_Ascii_Digit(s[i])) ++digits;
        else if (s[i] == '.' && !point) point = true;
        else break;
    }
    // A sign or a point alone, as "-" or ".", has no digit and is refused.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        // An exponent needs digits after E and its sign: "1E" and "1E+" are refused, "1E5" passes,
        // and the loop below refuses "1E5x".
        if (i == s.size()) return false;
        for (; i < s.size(); ++i)
            if (!Is_Ascii_Digit(s[i])) return false;
    }
    // Anything left after the mantissa fails here, as in "12abc", or "1.2.3" where the second
    // point stops the loop.
    return i == s.size();
}

// A printed number is followed by one blank.
std::string PrintedNumber(const std::string& signedText) { return signedText + " "; }

}  // namespace

std::string WrittenNumber(float value) {
    std::string text = SignedNumberText(value);
    // Where SignedNumberText begins with a blank, that blank is dropped; any other first
    // character, such as a minus sign, is kept.
    return text.front() == ' ' ? text.substr(1) : text;
}

std::string StorableText(const std::string& text) {
    std::string stored = text;
    // A quoted field ends at the first quote or line end when read back, so double quotes become
    // single quotes and CR or LF become blanks.
    for (char& c : stored) {
        if (c == '"') c = '\'';
        else if (IsLineEnd(c)) c = ' ';
    }
    return stored;
}

// Every item is one line ended by CR LF.
void ItemWriter::line(const std::string& content) { text_ += content + "\r\n"; }

void ItemWriter::text(const std::string& value) { line('"' + StorableText(value) + '"'); }

void ItemWriter::single(float value) { line(WrittenNumber(value)); }

void ItemWriter::whole(long value) { line(std::to_string(value)); }

void ItemWriter::truth(bool value) { line(value ? "#TRUE#" : "#FALSE#"); }

void ItemWriter::singles(std::initializer_list<float> values) {
    std::string content;
    // The values are separated by commas, with no blanks, on one line.
    for (float v : values) content += (content.empty() ? "" : ",") + WrittenNumber(v);
    line(content);
}

void ItemWriter::printNumbers(std::initializer_list<float> values) {
    std::string content;
    for (float v : values) {
        // Before each number after the first, the line is padded to the next multiple of 14: a
        // length of 9 pads to 14, 14 stays 14, and 15 pads to 28. The trailing blank of the
        // previous number keeps them apart.
        if (!content.empty()) content.resize((content.size() + PrintZoneWidth - 1) / PrintZoneWidth * PrintZoneWidth, ' ');
        content += PrintedNumber(SignedNumberText(v));
    }
    line(content);
}

void ItemWriter::printWhole(long value) {
    // A non-negative value gets a leading blank where a minus would stand: 5 prints " 5 ", and -5
    // prints "-5 ".
    line(PrintedNumber((value < 0 ? "" : " ") + std::to_string(value)));
}

void ItemWriter::blankLine() { line(""); }

void ItemReader::fail(long errorNumber, const std::string& item) const {
    // The error's description is followed by the item's name, so the message says what was being
    // read.
    throw RunError(errorNumber, ErrorDescription(errorNumber) + " reading " + item);
}

void ItemReader::skipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

// False at the end of the text.
bool ItemReader::atLineEnd() const { return pos_ < text_.size() && IsLineEnd(text_[pos_]); }

// After a field: trailing blanks, then one comma or one line end.
void ItemReader::endField() {
    skipBlanks();
    if (pos_ >= text_.size()) return;
    // Only one separator is consumed: a comma, CR LF, a lone CR or a lone LF. Any other character
    // stays for the next field.
    if (text_[pos_] == ',') {
        ++pos_;
    } else if (text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
        ++pos_;
    }
}

std::string ItemReader::field(const std::string& item, bool number, bool& quoted) {
    skipBlanks();
    // Running out of text before an item is an input-past-end-of-file error naming that item.
    if (pos_ >= text_.size()) fail(ErrorNumber::InputPastEndOfFile, item);
    quoted = text_[pos_] == '"';
    std::string value;
    if (quoted) {
        // A quote left open ends with its line, so one broken text cannot swallow the items after it.
        auto close = std::min(text_.find_first_of("\"\r\n", pos_ + 1), text_.size());
        value = text_.substr(pos_ + 1, close - pos_ - 1);
        // For "ab", the value is ab and reading moves past the closing quote. For an unclosed
        // quote before a line end, the value is the rest of the line, and reading stops at the
        // line end.
        pos_ = close < text_.size() && text_[close] == '"' ? close + 1 : close;
    } else {
        std::size_t start = pos_;
        // Unquoted text runs to a comma or line end, and a number also stops at a blank. So for "1
        // 2" the first field reads 1, and the 2 is left for the next one.
        while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]) &&
               !(number && IsBlank(text_[pos_])))
            ++pos_;
        value = text_.substr(start, pos_ - start);
        while (!value.empty() && IsBlank(value.back())) value.pop_back();
    }
    endField();
    return value;
}

std::string ItemReader::text(const std::string& item) {
    bool quoted = false;
    return field(item, false, quoted);
}

void ItemReader::skipTexts(int count, const std::string& item) {
    for (int i = 0; i < count; ++i) text(item);
}

// An empty field reads as 0, as "Input" gives it; anything but a whole
// decimal or exponent number is refused.
double ItemReader::numberIn(const std::string& value, bool quoted, const std::string& item) const {
    if (value.empty() && !quoted) return 0;
    // Any quoted value, even "5" or "", is a type mismatch where a number is expected.
    if (quoted || !IsNumberText(value)) fail(ErrorNumber::TypeMismatch, item);
    try {
        return LeadingNumber(value);
    } catch (const RunError&) {
        // LeadingNumber's own RunError is replaced by an Overflow error naming the item.
        fail(ErrorNumber::Overflow, item);
    }
}

double ItemReader::number(const std::string& item) {
    bool quoted = false;
    std::string value = field(item, true, quoted);
    return numberIn(value, quoted, item);
}

float ItemReader::single(const std::string& item) {
    double value = number(item);
    // Values beyond float range, as 1E39, are refused rather than turned into infinity.
    if (std::fabs(value) > FLT_MAX) fail(ErrorNumber::Overflow, item);
    return static_cast<float>(value);
}

int ItemReader::integer(const std::string& item) {
    double value = number(item);
    try {
        return RoundToInt16(value);
    } catch (const RunError&) {
        // A RunError from RoundToInt16 is reported as an Overflow error for the item.
        fail(ErrorNumber::Overflow, item);
    }
}

long ItemReader::whole32(const std::string& item) {
    // The value is rounded with std::nearbyint, then held to the 32-bit signed range: 2147483647.4
    // rounds to 2147483647 and passes, while 2147483648 fails.
    double value = std::nearbyint(number(item));
    if (value < -2147483648.0 || value > 2147483647.0) fail(ErrorNumber::Overflow, item);
    return static_cast<long>(value);
}

bool ItemReader::truth(const std::string& item) {
    bool quoted = false;
    std::string value = field(item, true, quoted);
    // Only unquoted #TRUE# and #FALSE# are read as such. Any other field is read as a number,
    // nonzero meaning true: 1 is true, an empty field is false, and "x" in quotes is a type
    // mismatch.
    if (!quoted && value == "#TRUE#") return true;
    if (!quoted && value == "#FALSE#") return false;
    return numberIn(value, quoted, item) != 0;
}

}  // namespace vantrel
