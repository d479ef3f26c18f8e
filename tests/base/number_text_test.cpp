// Number text: plain and signed forms, FNRoundStr pictures, reading typed numbers, 16-bit conversions.
#include <gtest/gtest.h>

#include "base/run_error.h"
#include "base/number_text.h"

namespace vantrel {
namespace {

struct TextCase {
    float value;
    const char* plain;
    const char* sign;
};

TEST(NumberText, PlainAndSignedForms) {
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
    for (auto c : {PictureCase{1234.5, 0, "1,235."}, PictureCase{3, 0, "3."},
                   PictureCase{-1234567.891, 2, "-1,234,567.89"}, PictureCase{1234.5678912, 5, "1,234.567 891"},
                   PictureCase{0.5, 6, "0.500 000"}, PictureCase{12345, -1, "1.23E+4"},
                   PictureCase{0.00123, -1, "1.23E-3"}, PictureCase{0, -1, "0.00E+0"},
                   PictureCase{75.52249, 1, "75.5"}, PictureCase{1.005, 2, "1.01"}, PictureCase{-0.004, 2, "0.00"},
                   PictureCase{999.96, 1, "1,000.0"}, PictureCase{0.25, 4, "0.2500"},
                   PictureCase{-2.5, 0, "-3."}, PictureCase{123456789012.0, 0, "123,456,789,012."}}) {
        EXPECT_EQ(FNRoundStr(c.x, c.n), c.text) << c.x << " with " << c.n;
    }
}

// The same rounding as the pictures, with exactly n decimals and nothing else.
TEST(NumberText, PlainFixedTextForOtherPrograms) {
    for (auto c : {PictureCase{1234.5, 0, "1235"}, PictureCase{1234.5, 5, "1234.50000"},
                   PictureCase{1234.5678912, 6, "1234.567891"}, PictureCase{-1234567.891, 2, "-1234567.89"},
                   PictureCase{1.005, 2, "1.01"}, PictureCase{-0.004, 2, "0.00"}, PictureCase{-2.5, 0, "-3"},
                   PictureCase{999.96, 1, "1000.0"}, PictureCase{0, 3, "0.000"}}) {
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
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_THROW(LeadingNumber("1e400"), RunError);
}

TEST(NumberText, SixteenBitConversionsRoundHalvesToEvenButStepCountsUp) {
    EXPECT_EQ(RoundToInt16(2.5), 2);
    EXPECT_EQ(RoundToInt16(3.5), 4);
    EXPECT_EQ(RoundToInt16(-2.5), -2);
    EXPECT_EQ(RoundToInt16(2.6), 3);
    EXPECT_THROW(RoundToInt16(32767.5), RunError);
    EXPECT_EQ(StepCount(2.5), 3);
    EXPECT_EQ(StepCount(36.0), 36);
    EXPECT_EQ(StepCount(32.72727), 33);
    EXPECT_THROW(StepCount(1e9), RunError);
}

}  // namespace
}  // namespace vantrel
