// The statements of the data files: what "Write" and "Print" put on a line and
// what "Input" takes back, including files written by earlier releases.
#include "files/item_codec.h"

#include <gtest/gtest.h>

#include "base/run_error.h"

namespace vantrel {
namespace {

// At most seven significant digits are written. So 1/3 becomes ".3333333", and 12345678 switches
// to exponent form, rounded to 1.234568E+07, while 1234567 still fits plainly. A zero before the
// point is dropped, as in ".5" and "-.0001".
TEST(WrittenNumber, HasUpToSevenDigitsAndNoZeroBeforeThePoint) {
    const std::pair<float, const char*> cases[] = {
        {0.5f, ".5"},         {-0.5f, "-.5"},     {0.0f, "0"},           {45.0f, "45"},
        {2.667f, "2.667"},    {-92.66f, "-92.66"}, {0.05f, ".05"},        {1.0f / 3.0f, ".3333333"},
        {1e-5f, "1E-05"},     {12345678.0f, "1.234568E+07"}, {-0.0001f, "-.0001"}, {1234567.0f, "1234567"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(WrittenNumber(value), text) << value;
}

TEST(StorableText, ReplacesWhatWouldBreakTheItem) {
    // Double quotes become single quotes, and CR and LF each become a blank, so "\r\n" leaves two
    // blanks. A comma is kept because a written text is quoted.
    EXPECT_EQ(StorableText("say \"hi\"\r\nnow"), "say 'hi'  now");
    EXPECT_EQ(StorableText("plain, text"), "plain, text");
}

TEST(ItemWriter, WritesOneItemPerLineWithCrLf) {
    ItemWriter out;
    out.text("VANTREL");
    out.text("");
    out.single(-0.25f);
    out.whole(-3);
    out.truth(true);
    out.truth(false);
    out.singles({45, 10.5f, 0});
    // Texts are quoted, the empty text included. Truths are written as #TRUE# and #FALSE#, and a
    // group of singles shares one comma-separated line.
    EXPECT_EQ(out.str(), "\"VANTREL\"\r\n\"\"\r\n-.25\r\n-3\r\n#TRUE#\r\n#FALSE#\r\n45,10.5,0\r\n");
}

TEST(ItemWriter, PrintsNumbersInFourteenColumnZones) {
    ItemWriter out;
    out.printWhole(72);
    out.blankLine();
    out.printNumbers({45, 10.5f, -2});
    out.printNumbers({-1.234568e7f, -0.5f, 0});
    // Each printed number gets a sign place (a blank when not negative) and a trailing blank. It
    // is then padded to the next 14-column zone, except the last number on a line. " 45 " is 4
    // characters plus 10 blanks, while "-1.234568E+07 " already fills 14 and gets no padding.
    EXPECT_EQ(out.str(),
              " 72 \r\n"
              "\r\n"
              " 45 " "          " " 10.5 " "        " "-2 \r\n"
              "-1.234568E+07 " "-.5 " "          " " 0 \r\n");
}

TEST(ItemReader, ReadsWhatTheWriterWrote) {
    ItemWriter out;
    out.text("a, \"b\"");
    out.single(-0.5f);
    out.whole(-3);
    out.whole(100000);
    out.truth(true);
    out.singles({1, 2.5f, -3});
    ItemReader in(out.str());
    // The quotes were replaced when written, so the text reads back changed.
    EXPECT_EQ(in.text("t"), "a, 'b'");
    EXPECT_EQ(in.single("s"), -0.5f);
    EXPECT_EQ(in.integer("i"), -3);
    EXPECT_EQ(in.whole32("l"), 100000);
    EXPECT_TRUE(in.truth("b"));
    // The comma-separated line is taken one field per call.
    EXPECT_EQ(in.single("r1"), 1.0f);
    EXPECT_EQ(in.single("r2"), 2.5f);
    EXPECT_EQ(in.single("r3"), -3.0f);
    // Reading past the last item throws RunError rather than returning an empty value.
    EXPECT_THROW(in.text("past the end"), RunError);
}

TEST(ItemReader, TakesFieldsAsInputDoes) {
    // Printed rows, blank lines, lone CR or LF line ends, unquoted texts with
    // blanks, numbers in any decimal or exponent form, and an empty field.
    ItemReader in(" 72 \r\n\r\n 45           10.5         -2 \rsome text here , 1.5e2\n+.5,,-7.E-1\r\n#FALSE#");
    EXPECT_EQ(in.integer("n"), 72);
    // A blank line reads as an empty text.
    EXPECT_EQ(in.text("blank line"), "");
    EXPECT_EQ(in.single("a"), 45.0f);
    EXPECT_EQ(in.single("b"), 10.5f);
    EXPECT_EQ(in.single("c"), -2.0f);
    // An unquoted text runs up to the comma and loses its trailing blanks.
    EXPECT_EQ(in.text("words"), "some text here");
    EXPECT_EQ(in.single("exponent"), 150.0f);
    EXPECT_EQ(in.single("plus"), 0.5f);
    // Nothing between two commas reads as 0.
    EXPECT_EQ(in.single("empty field"), 0.0f);
    EXPECT_EQ(in.single("point before exponent"), -0.7f);
    EXPECT_FALSE(in.truth("truth"));
}

TEST(ItemReader, RoundsWholeNumbersHalfToEven) {
    ItemReader in("2.5\r\n3.5\r\n-2.5\r\n");
    // Half-way values go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(in.integer("a"), 2);
    EXPECT_EQ(in.integer("b"), 4);
    EXPECT_EQ(in.integer("c"), -2);
}

// Returns the error number that the read throws, or 0 when it reads a value. The item names only
// label the error.
long ErrorReading(const std::string& text, bool asInteger = false) {
    ItemReader in(text);
    try {
        if (asInteger) in.integer("Calc_Type");
        else in.single("L2");
    } catch (const RunError& error) {
        return error.number();
    }
    return 0;
}

TEST(ItemReader, RefusesWhatIsNoNumber) {
    const std::pair<const char*, long> cases[] = {
        {"", ErrorNumber::InputPastEndOfFile},     {"   ", ErrorNumber::InputPastEndOfFile},
        {"abc", ErrorNumber::TypeMismatch},        {"NaN", ErrorNumber::TypeMismatch},
        {"inf", ErrorNumber::TypeMismatch},        {"\"5\"", ErrorNumber::TypeMismatch},
        {"12abc", ErrorNumber::TypeMismatch},      {"1e", ErrorNumber::TypeMismatch},
        {".", ErrorNumber::TypeMismatch},          {"#TRUE#", ErrorNumber::TypeMismatch},
        {"1e39", ErrorNumber::Overflow},           {"1e999", ErrorNumber::Overflow},
        {"1e99999999999999999999", ErrorNumber::Overflow},
    };
    for (auto [text, number] : cases) EXPECT_EQ(ErrorReading(text), number) << text;
    // 40000 overflows an integer read, although a single read would take it.
    EXPECT_EQ(ErrorReading("40000", true), ErrorNumber::Overflow);
    // An exponent too small to hold reads as 0 without an error, unlike one too large.
    EXPECT_EQ(ErrorReading("1e-999"), 0) << "too small to hold reads as 0";
    EXPECT_EQ(ErrorReading("1e-99999999999999999999"), 0);
}

TEST(ItemReader, EndsAQuoteLeftOpenAtItsLine) {
    ItemReader in("\"open\r\n\"next\"\r\n\"to the end");
    // An opening quote with no closing quote ends at the end of its line, or at the end of the
    // text for the last item.
    EXPECT_EQ(in.text("a"), "open");
    EXPECT_EQ(in.text("b"), "next");
    EXPECT_EQ(in.text("c"), "to the end");
}

TEST(ItemReader, NamesTheItemInTheError) {
    ItemReader in("\"only one\"\r\n");
    in.text("Model_Name");
    try {
        in.text("Description");
        FAIL();
    } catch (const RunError& error) {
        EXPECT_EQ(error.number(), ErrorNumber::InputPastEndOfFile);
        // The message carries the name passed to the failing read.
        EXPECT_STREQ(error.what(), "Input past end of file reading Description");
    }
}

}  // namespace
}  // namespace vantrel
