// Number text: plain and signed forms, FNRoundStr pictures, reading typed numbers and number boxes, 16-bit conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "base/number_text.h"
#include "base/run_error.h"
#include "case_name.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

struct TextCase {
    float value;
    const char* plain;
    const char* sign;
};

TEST(NumberText, PlainAndSignedForms) {
    // The signed form drops the zero before a point and puts a space where a minus would go, so
    // 0.5 becomes " .5". Both forms keep seven significant digits: 1/3 is 0.3333333, 1234567.5
    // rounds to 1234568, and 9999999.5 carries into 1E+07. Negative zero prints as 0.
    for (auto c : {TextCase{0.5f, "0.5", " .5"}, TextCase{-0.5f, "-0.5", "-.5"}, TextCase{45, "45", " 45"},
                   TextCase{0, "0", " 0"}, TextCase{-0.0f, "0", " 0"}, TextCase{30.3f, "30.3", " 30.3"},
                   TextCase{1.0f / 3, "0.3333333", " .3333333"}, TextCase{1e7f, "1E+07", " 1E+07"},
                   TextCase{-1.5e-5f, "-1.5E-05", "-1.5E-05"}, TextCase{0.0001f, "0.0001", " .0001"},
                   TextCase{1234567.5f, "1234568", " 1234568"}, TextCase{9999999.5f, "1E+07", " 1E+07"},
                   TextCase{0.017453292f, "0.01745329", " .01745329"}}) {
        EXPECT_EQ(PlainNumberText(c.value), c.plain) << c.value;
        EXPECT_EQ(SignedNumberText(c.value), c.sign) << c.value;
    }
}

struct PictureCase {
    double x;
    int n;
    const char* text;
};

TEST(NumberText, FNRoundStrPictures) {
    // A count of zero or more groups thousands with commas and, past three decimals, spaces each
    // three decimals apart: 1234.5678912 at 5 gives 1,234.567 891. Zero decimals keeps the point,
    // so 3 becomes "3.".
    for (auto c : {PictureCase{1234.5, 0, "1,235."}, PictureCase{3, 0, "3."},
                   PictureCase{-1234567.891, 2, "-1,234,567.89"}, PictureCase{1234.5678912, 5, "1,234.567 891"},
                   PictureCase{0.5, 6, "0.500 000"}, PictureCase{12345, -1, "1.23E+4"},
                   PictureCase{0.00123, -1, "1.23E-3"}, PictureCase{0, -1, "0.00E+0"},
                   PictureCase{75.52249, 1, "75.5"}, PictureCase{1.005, 2, "1.01"}, PictureCase{-0.004, 2, "0.00"},
                   PictureCase{999.96, 1, "1,000.0"}, PictureCase{0.25, 4, "0.2500"},
                   PictureCase{-2.5, 0, "-3."}, PictureCase{123456789012.0, 0, "123,456,789,012."}}) {
        // A count of -1 gives three significant digits in exponent form, so 0 is 0.00E+0. Halves
        // round away from zero, so 1.005 becomes 1.01 and -2.5 becomes -3., unlike FNRound's -2. A
        // negative that rounds to zero loses its sign, so -0.004 gives 0.00.
        EXPECT_EQ(FNRoundStr(c.x, c.n), c.text) << c.x << " with " << c.n;
    }
}

// The same rounding as the pictures, with exactly n decimals and nothing else.
TEST(NumberText, PlainFixedTextForOtherPrograms) {
    for (auto c : {PictureCase{1234.5, 0, "1235"}, PictureCase{1234.5, 5, "1234.50000"},
                   PictureCase{1234.5678912, 6, "1234.567891"}, PictureCase{-1234567.891, 2, "-1234567.89"},
                   PictureCase{1.005, 2, "1.01"}, PictureCase{-0.004, 2, "0.00"}, PictureCase{-2.5, 0, "-3"},
                   PictureCase{999.96, 1, "1000.0"}, PictureCase{0, 3, "0.000"}}) {
        // This is FNRoundStr's rounding without grouping, spaces or a bare trailing point: 999.96
        // at one decimal carries to 1000.0, and 1234.5 at 0 gives 1235.
        EXPECT_EQ(PlainFixedText(c.x, c.n), c.text) << c.x << " with " << c.n;
    }
}

struct ReadCase {
    const char* text;
    double value;
};

TEST(NumberText, LeadingNumberTakesTheLongestLeadingNumber) {
    for (auto c : {ReadCase{"  12.5abc", 12.5}, ReadCase{"-3", -3}, ReadCase{"+.5", 0.5}, ReadCase{"abc", 0},
                   ReadCase{"", 0}, ReadCase{"1.2.3", 1.2}, ReadCase{"2e3x", 2000}, ReadCase{"2e", 2},
                   ReadCase{"4E-2", 0.04}, ReadCase{"-", 0}, ReadCase{".", 0}, ReadCase{"7 8", 7},
                   ReadCase{"1e-400", 0}, ReadCase{"  -0.25 in", -0.25}}) {
        // Leading blanks are skipped, then the longest numeric prefix is read. "1.2.3" stops at
        // 1.2, and "2e" drops the bare e to give 2. Text with no digits, such as "-" or ".", gives
        // 0, and so does the underflow 1e-400.
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
    // An overflowing exponent throws a RunError instead of giving infinity.
    EXPECT_THROW(LeadingNumber("1e400"), RunError);
}

TEST(NumberText, SixteenBitConversionsRoundHalvesToEvenButStepCountsUp) {
    // RoundToInt16 sends halves to the even neighbour: 2.5 to 2 and 3.5 to 4. 32767.5 would become
    // 32768, outside the 16-bit range, so it throws.
    EXPECT_EQ(RoundToInt16(2.5), 2);
    EXPECT_EQ(RoundToInt16(3.5), 4);
    EXPECT_EQ(RoundToInt16(-2.5), -2);
    EXPECT_EQ(RoundToInt16(2.6), 3);
    EXPECT_THROW(RoundToInt16(32767.5), RunError);
    // StepCount takes 2.5 up to 3 where RoundToInt16 gives 2. The whole value 36.0 stays 36, and
    // 1e9 overflows.
    EXPECT_EQ(StepCount(2.5), 3);
    EXPECT_EQ(StepCount(36.0), 36);
    EXPECT_EQ(StepCount(32.72727), 33);
    EXPECT_THROW(StepCount(1e9), RunError);
}

struct Typed {
    const char* what;
    const char* text;
    float value;
};

// Failure output shows only the quoted typed text for each case.
void PrintTo(const Typed& t, std::ostream* os) { *os << '"' << t.text << '"'; }

class TypedSingleTest : public ::testing::TestWithParam<Typed> {};

TEST_P(TypedSingleTest, ReadsTheLeadingNumber) {
    // Typed_Single reads the leading number as a float. Empty text or letters give 0, trailing
    // letters are ignored, and 1e-400 underflows to 0.
    const float value = Typed_Single(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    // The sign bit is checked because -0 == 0 would pass EXPECT_EQ; both minus-zero texts must be
    // stored as +0.
    EXPECT_FALSE(std::signbit(value)) << "no negative zero is stored";
}

// Test names are built from each case's what field.
INSTANTIATE_TEST_SUITE_P(Texts, TypedSingleTest,
                         ::testing::Values(Typed{"empty", "", 0}, Typed{"letters", "abc", 0},
                                           Typed{"number then letters", "  12.5xyz", 12.5f},
                                           Typed{"minus zero", "-0", 0}, Typed{"minus zero with exponent", "-0.0e5", 0},
                                           Typed{"below the single range", "1e-400", 0},
                                           Typed{"near the single maximum", "3.4e38", 3.4e38f}),
                         [](const auto& info) { return test::CaseName(info.param.what); });

TEST(TypedSingle, NumbersBeyondTheSingleRangeOverflow) {
    // Any value past the float range, of either sign, throws a RunError with Overflow, including a
    // run of 300 nines. 3.4e38 above is still within range.
    for (const std::string& text : {std::string("1e400"), std::string("1e39"), std::string("-4e38"), std::string(300, '9')}) {
        try {
            Typed_Single(text);
            ADD_FAILURE() << text << " was read";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow) << text;
        }
    }
}

TEST(RoundedText, WritesWithoutThousandsSeparators) {
    // With two decimals 1234567.891 would need nine digits, so only 1234568 is written. -0.0004 at
    // three decimals gives an unsigned 0.
    EXPECT_EQ(Rounded_Text(1234567.891, 2), "1234568");  // seven significant digits
    EXPECT_EQ(Rounded_Text(1234.5678, 2), "1234.57");
    EXPECT_EQ(Rounded_Text(-0.0004, 3), "0");
    // Only the commas go; the trailing zeros stay.
    EXPECT_EQ(Without_Grouping("1,234.500"), "1234.500");
}

// The one rule of every number box: the whole text is one number, whose
// thousands may be grouped by commas between digit groups of three. A
// decimal comma, a number with anything after it or a text without one is
// never read as a part of it.
TEST(BoxNumber, TheWholeTextIsOneNumber) {
    struct Case {
        const char* text;
        BoxText kind;
        float value = 0;
    };
    // A TooLarge text reads as infinity carrying the text's sign.
    const float beyond = std::numeric_limits<float>::infinity();
    for (const Case& c : {
             // Commas must sit between three-digit groups left of any point. A comma anywhere
             // else, after a point, before a space or followed by other text (as in 12,34abc),
             // makes the text Comma. A valid grouping followed by a word is MoreThanANumber, and
             // an exponent may follow a grouping.
             Case{"1,234.5", BoxText::Number, 1234.5f},      Case{"1,200.00", BoxText::Number, 1200},
             Case{"12,345", BoxText::Number, 12345},         Case{"-1,234,567.5", BoxText::Number, -1234567.5f},
             Case{" .5\t", BoxText::Number, 0.5f},           Case{"+1e2", BoxText::Number, 100},
             Case{"5.", BoxText::Number, 5},                 Case{"-0", BoxText::Number, 0},
             Case{"1,500.000", BoxText::Number, 1500},       Case{"", BoxText::Blank},
             Case{" \t ", BoxText::Blank},                   Case{"abc", BoxText::NoNumber},
             Case{"-", BoxText::NoNumber},                   Case{".", BoxText::NoNumber},
             Case{"12abc", BoxText::MoreThanANumber},             Case{"5 in", BoxText::MoreThanANumber},
             Case{"1e", BoxText::MoreThanANumber},                Case{"1.2.3", BoxText::MoreThanANumber},
             Case{"1 2", BoxText::MoreThanANumber},               Case{"-1,234,567 deg", BoxText::MoreThanANumber},
             Case{"12 in, 5", BoxText::MoreThanANumber},          Case{"6,5", BoxText::Comma},
             Case{"33,7", BoxText::Comma},                   Case{"1,23", BoxText::Comma},
             Case{"1,2345", BoxText::Comma},                 Case{"1234,567", BoxText::Comma},
             Case{"0,500", BoxText::Comma},                  Case{"1,234,5", BoxText::Comma},
             Case{"1.5,2", BoxText::Comma},                  Case{"6, 5", BoxText::Comma},
             Case{",5", BoxText::Comma},                     Case{"12,34abc", BoxText::Comma},
             Case{"1e39", BoxText::TooLarge, beyond},        Case{"-1,000e40", BoxText::TooLarge, -beyond},
             Case{"1e-400", BoxText::Number, 0},
         }) {
        // The value is checked only for Number and TooLarge. Box_Single gives a value only for
        // Number, so a TooLarge text yields nullopt even though it carries ±infinity.
        const BoxReading reading = Read_Box(c.text);
        EXPECT_EQ(reading.kind, c.kind) << '"' << c.text << '"';
        if (c.kind == BoxText::Number || c.kind == BoxText::TooLarge) {
            EXPECT_EQ(reading.value, c.value) << c.text;
        }
        EXPECT_EQ(Box_Single(c.text), c.kind == BoxText::Number ? std::optional(c.value) : std::nullopt) << c.text;
    }
}

// A refused box is told in one message that names it; a box whose blank
// text stands for a value reads it silently.
TEST(BoxNumber, ARefusedTextIsExplainedNamingTheBox) {
    const std::string box = "Angle to Coupler Pt";
    // The two lines of each message are separated by a bare \r.
    const std::string noNumber = "The box \"Angle to Coupler Pt\" holds no number.\rPlease type a number there.";
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"", noNumber},
        {"abc", noNumber},
        {"12abc", "The box \"Angle to Coupler Pt\" holds more than a number.\rPlease type only a number there."},
        {"6,5", "The box \"Angle to Coupler Pt\" holds no valid number: a comma may only separate thousands, as in "
                "1,234.5.\rPlease type decimals with a point."},
        {"1e39", "The box \"Angle to Coupler Pt\" holds a number too large to use.\rPlease type a smaller number there."},
    };
    for (const auto& c : cases) {
        test::ScriptedUi ui;
        // With no default, blank text is refused with the no-number message. Box_Refusal returns
        // exactly the text Box_Number shows in Exclamation style.
        EXPECT_EQ(Box_Number(ui, c.text, box), std::nullopt) << c.text;
        ASSERT_EQ(ui.messages.size(), 1u) << c.text;
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
        EXPECT_EQ(Box_Refusal(Read_Box(c.text).kind, box), c.message);
    }
    test::ScriptedUi ui;
    // Given a default, blank text reads as that default without a message, and a grouped number
    // reads silently. A comma text is still refused with one message.
    EXPECT_EQ(Box_Number(ui, " ", box, 0), 0.0f);
    EXPECT_EQ(Box_Number(ui, "1,234.5", box, 0), 1234.5f);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Box_Number(ui, "6,5", box, 0), std::nullopt);
    EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace vantrel
