// What a box's text reads as, and what a written number looks like.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "base/run_error.h"
#include "screens/data/typed_numbers.h"

namespace vantrel {
namespace {

// One case: a box text and the value Typed_Single should read from it.
struct Typed {
    const char* text;
    float value;
};

// Makes failure output show the text of a case rather than its bytes.
void PrintTo(const Typed& t, std::ostream* os) { *os << '"' << t.text << '"'; }

class TypedSingleTest : public ::testing::TestWithParam<Typed> {};

// Only the leading number is read: trailing text is ignored, and text that starts with no number
// reads as 0.
TEST_P(TypedSingleTest, ReadsTheLeadingNumber) {
    const float value = Typed_Single(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    // "-0", "-0.0e5" and the underflowing "1e-400" must all give +0.
    EXPECT_FALSE(std::signbit(value)) << "no negative zero is stored";
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedSingleTest,
                         ::testing::Values(Typed{"", 0}, Typed{"abc", 0}, Typed{"  12.5xyz", 12.5f}, Typed{"-0", 0},
                                           Typed{"-0.0e5", 0}, Typed{"1e-400", 0}, Typed{"3.4e38", 3.4e38f}));

// Anything beyond about 3.4e38 in size throws RunError with Overflow, whether it is negative or
// 300 nines long.
TEST(TypedSingle, NumbersBeyondTheSingleRangeOverflow) {
    for (const std::string& text : {std::string("1e400"), std::string("1e39"), std::string("-4e38"), std::string(300, '9')}) {
        try {
            Typed_Single(text);
            ADD_FAILURE() << text << " was read";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow) << text;
        }
    }
}

// The whole text, once trimmed, must be one number; anything else throws TypeMismatch.
TEST(WholeSingle, TakesOnlyATextThatIsOneNumber) {
    EXPECT_EQ(Whole_Single(" 12.5 "), 12.5f);
    EXPECT_EQ(Whole_Single("-1e2"), -100);
    for (const char* text : {"", "   ", "12a", "1e", "--1", ".", "1 2"}) {
        try {
            Whole_Single(text);
            ADD_FAILURE() << '"' << text << "\" was read";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::TypeMismatch) << text;
        }
    }
}

TEST(RoundedText, WritesWithoutThousandsSeparators) {
    EXPECT_EQ(Rounded_Text(1234567.891, 2), "1234568");  // seven significant digits
    EXPECT_EQ(Rounded_Text(1234.5678, 2), "1234.57");
    // -0.0004 rounds to zero at three decimals and is written without a sign.
    EXPECT_EQ(Rounded_Text(-0.0004, 3), "0");
    // Only the commas are removed; the trailing zeros stay.
    EXPECT_EQ(Without_Grouping("1,234.500"), "1234.500");
}

}  // namespace
}  // namespace vantrel
