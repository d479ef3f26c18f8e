// The text statements every data file is made of: items as "Write" puts them
// (quoted texts, bare numbers, #TRUE#/#FALSE#, commas, CR LF), numbers in the
// print zones of "Print", and the item reader of "Input". Always the C locale.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vantrel {

// A single as "Write" puts it: up to 7 significant digits, no 0 before a
// leading point, exponent form for very large or small values (".5", "-.5", "1E-05").
std::string WrittenNumber(float value);

// A text as it can be stored: a double quote becomes ' and a line break a
// blank, so the item always reads back as one text.
std::string StorableText(const std::string& text);

// Builds a file line by line, each line ended by CR LF.
class ItemWriter {
public:
    // One "Write" item on its own line.
    void text(const std::string& value);
    void single(float value);
    void whole(long value);
    void truth(bool value);
    // Several singles on one line, separated by commas.
    void singles(std::initializer_list<float> values);

    // "Print" lines: each number after its sign place and before a blank,
    // successive numbers starting in 14-column zones (columns 1, 15, 29).
    void printNumbers(std::initializer_list<float> values);
    void printWhole(long value);
    void blankLine();

    const std::string& str() const { return text_; }

private:
    void line(const std::string& content);
    std::string text_;
};

// Reads items in order as "Input" does: blanks before a field are skipped, a
// field ends at a comma or a line end (a number also at a blank), a quoted
// text at its closing quote (or its line end), and a blank line is one empty item. A failure is
// a RunError whose description names the item: past the end of the text (62),
// text where a number belongs (13), a number beyond its type (6).
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    std::string text(const std::string& item);
    float single(const std::string& item);
    int integer(const std::string& item);  // 16 bits; halves go to the even neighbour
    long whole32(const std::string& item);  // 32 bits
    bool truth(const std::string& item);
    void skipTexts(int count, const std::string& item);

private:
    std::string field(const std::string& item, bool number, bool& quoted);
    double number(const std::string& item);
    double numberIn(const std::string& value, bool quoted, const std::string& item) const;
    void skipBlanks();
    void endField();
    bool atLineEnd() const;
    [[noreturn]] void fail(long errorNumber, const std::string& item) const;

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace vantrel
