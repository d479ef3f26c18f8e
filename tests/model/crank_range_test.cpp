// The crank range in its three forms and its passage through the input
// screen's boxes.
#include <gtest/gtest.h>

#include <memory>

#include "base/run_error.h"
#include "model/crank_range.h"

namespace vantrel {
namespace {

// A non-negative angle's text starts with a blank where a minus sign would stand, so " 39.5" and
// "-92.66" line up. The radians are degrees times pi/180, as in 39.5 giving 0.6894051.
TEST(DegToRadStr, GivesRadiansAndTheSignedText) {
    float radians = 0;
    std::string text;
    Deg_To_Rad_Str(39.5f, radians, text);
    EXPECT_FLOAT_EQ(radians, 0.6894051f);
    EXPECT_EQ(text, " 39.5");
    Deg_To_Rad_Str(-92.66f, radians, text);
    EXPECT_FLOAT_EQ(radians, -1.6172221f);
    EXPECT_EQ(text, "-92.66");
}

// Alpha2 starts at -5 to show that reading the boxes resets it to 0. Steps are (405 - 45) / 10 =
// 36, and 405 degrees is 7.0685835 radians.
TEST(ReadCrankInputs, DerivesDegreesTextsRadiansAndTheStepCount) {
    auto m = std::make_unique<Model>();
    m->Alpha2 = -5;
    Read_Crank_Inputs(*m, {"45", "405", "10", "10"});
    EXPECT_EQ(m->Min_Theta_Deg, 45);
    EXPECT_EQ(m->Max_Theta_Deg, 405);
    EXPECT_EQ(m->Min_Theta_Str, " 45");
    EXPECT_EQ(m->Delta_Theta_Str, " 10");
    EXPECT_FLOAT_EQ(m->Max_Theta, 7.0685835f);
    EXPECT_EQ(m->N_Steps, 36);
    EXPECT_EQ(m->Omega2_Input, 10);
    EXPECT_EQ(m->Alpha2, 0);
}

// A range of 25 by 10 is 2.5 steps and rounds up to 3, while 24 by 10 is 2.4 and rounds down to 2.
TEST(ReadCrankInputs, StepCountRoundsHalfStepsUp) {
    auto m = std::make_unique<Model>();
    Read_Crank_Inputs(*m, {"0", "25", "10", "1"});
    EXPECT_EQ(m->N_Steps, 3);
    Read_Crank_Inputs(*m, {"0", "24", "10", "1"});
    EXPECT_EQ(m->N_Steps, 2);
}

// "abc" and "" read as 0, and "5 deg" reads its leading 5, so 90 / 5 gives 18 steps.
TEST(ReadCrankInputs, TextWithoutANumberReadsAsZero) {
    auto m = std::make_unique<Model>();
    Read_Crank_Inputs(*m, {"abc", "90", "5 deg", ""});
    EXPECT_EQ(m->Min_Theta_Deg, 0);
    EXPECT_EQ(m->Delta_Theta_Deg, 5);
    EXPECT_EQ(m->Omega2_Input, 0);
    EXPECT_EQ(m->N_Steps, 18);
}

TEST(ReadCrankInputs, BadRangesAreRefusedWithTheModelAsItWas) {
    struct Case {
        std::array<std::string, 4> boxes;
        long error;
    };
    const Case cases[] = {
        {{"0", "360", "0", "10"}, ErrorNumber::DivisionByZero},
        {{"0", "360", "x", "10"}, ErrorNumber::DivisionByZero},
        {{"0", "1e6", "0.01", "10"}, ErrorNumber::Overflow},
        {{"0", "1e39", "1", "10"}, ErrorNumber::Overflow},
        // More steps than the result arrays hold, and a reversed range.
        {{"0", "360", "0.1", "10"}, ErrorNumber::Overflow},
        {{"5", "-0", "1", "10"}, ErrorNumber::Overflow},
    };
    // Each case starts from a good range of 45 to 405 by 10. The checks after the catch then show
    // that a refused read leaves those values untouched.
    for (const Case& c : cases) {
        auto m = std::make_unique<Model>();
        Read_Crank_Inputs(*m, {"45", "405", "10", "10"});
        try {
            Read_Crank_Inputs(*m, c.boxes);
            ADD_FAILURE() << c.boxes[1] << " " << c.boxes[2] << " was accepted";
        } catch (const RunError& error) {
            EXPECT_EQ(error.number(), c.error) << c.boxes[1] << " " << c.boxes[2];
        }
        EXPECT_EQ(m->Min_Theta_Str, " 45");
        EXPECT_EQ(m->Max_Theta_Deg, 405);
        EXPECT_EQ(m->N_Steps, 36);
    }
}

// The stored Str fields carry a leading blank, and the box texts drop it; ".5" comes back as
// "0.5".
TEST(CrankInputTexts, WriteTheRangeWithoutALeadingBlank) {
    auto m = std::make_unique<Model>();
    Read_Crank_Inputs(*m, {"45", "405", "10", "2.5"});
    EXPECT_EQ(Crank_Input_Texts(*m), (std::array<std::string, 4>{"45", "405", "10", "2.5"}));
    Set_Crank_Range(*m, "-40", "20", ".5");
    EXPECT_EQ(Crank_Input_Texts(*m)[0], "-40");
    EXPECT_EQ(Crank_Input_Texts(*m)[2], "0.5");
}

}  // namespace
}  // namespace vantrel
