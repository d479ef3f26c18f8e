// Crank-angle and time ranges typed into a screen: the step counts they give,
// each refusal with its message, and where an accepted range goes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "case_name.h"
#include "fake_forms.h"
#include "model/units.h"
#include "scripted_ui.h"
#include "screens/data/initial_conditions.h"

namespace vantrel {
namespace {

// The limit is stated as more than 2880, so exactly 2880 points is accepted.
const char* const AngleTooMany = "Your angle steps are too small - Have > 2880 Points - Increase Delta Theta";
const char* const TimeTooMany = "Your time steps are too small - Have > 2880 Points - Increase Delta Time";
const char* const CwHint = "To rotate CW from max to min, use a negative Omega2.";

// The model starts from known values, so each refusal can be shown to leave them alone.
class InitialConditionsTest : public ::testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;
    test::FakeScreens screens;
    // The form passed to the routine is the screens' own input form, so checks on either see the
    // same boxes.
    test::FakeForm& form = screens.input;

    void SetUp() override {
        // The label count is set before the unit system is chosen, which fills the labels.
        m->Unit_Label_Count = 18;
        Select_Unit_System(*m, UnitSystem::InLbS);
        // N_Steps 11 is a count that no accepted range here gives, so a refusal is seen to leave
        // it.
        m->N_Steps = 11;
        m->Min_Theta_Deg = 10;
        m->Max_Theta_Deg = 20;
        m->Delta_Theta_Deg = 2;
        m->Start_Time = 1;
        m->End_Time = 2;
        m->Delta_Time = 0.5f;
    }
    // Replaces every input box, so only boxes 0 to 2 (start, end, step) exist and any other read
    // throws.
    bool get(int calcType, const char* a, const char* b, const char* d) {
        m->Calc_Type = calcType;
        form.initial = {{0, a}, {1, b}, {2, d}};
        return Get_Initial_Conditions(*m, ui, screens, form);
    }
};

struct Range {
    const char *min, *max, *step;
    // A count of -1 means the range must be refused, with N_Steps left at 11.
    int nSteps;  // -1: refused
    // Null means no message is expected at all.
    const char* message;
};

void PrintTo(const Range& r, std::ostream* os) { *os << r.min << ".." << r.max << " by " << r.step; }

class AngleRangeTest : public InitialConditionsTest, public ::testing::WithParamInterface<Range> {};

TEST_P(AngleRangeTest, GivesItsStepCountOrIsRefused) {
    const Range& r = GetParam();
    const bool accepted = get(3, r.min, r.max, r.step);
    EXPECT_EQ(accepted, r.nSteps >= 0);
    // On refusal the count must be the fixture's 11, not some partial result.
    EXPECT_EQ(m->N_Steps, r.nSteps >= 0 ? r.nSteps : 11);
    if (r.message) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, r.message);
    } else {
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Step counts are Int((max - min) / step + 0.5); a step of 0.98 of the range or more is too close.
INSTANTIATE_TEST_SUITE_P(
    Ranges, AngleRangeTest,
    ::testing::Values(Range{"0", "360", "5", 72, nullptr}, Range{"45", "405", "10", 36, nullptr},
                      Range{"0", "360", "0.125", 2880, nullptr}, Range{"0", "360", "0.1", -1, AngleTooMany},
                      Range{"0", "10", "10", 1, nullptr}, Range{"0", "10", "10.2", 1, nullptr},
                      Range{"0", "10", "10.3", -1,
                            "Something is wrong. \rStart and end theta are too close together\r or delta theta is too "
                            "large."}),
    [](const auto& info) {
        const Range& r = info.param;
        // The case name is built from the range as typed and passed through CaseName.
        return test::CaseName(std::string(r.min) + " to " + r.max + " by " + r.step);
    });

TEST_F(InitialConditionsTest, AcceptedAngleRangeIsStoredInEveryForm) {
    ASSERT_TRUE(get(3, "45", "405", "10"));
    // The stored strings keep a leading space, as numbers written with room for a sign.
    EXPECT_EQ(m->Min_Theta_Str, " 45");
    EXPECT_EQ(m->Delta_Theta_Str, " 10");
    // The end angle is stored in radians as well, 405 degrees times the degree-to-radian factor.
    EXPECT_FLOAT_EQ(m->Max_Theta, 405 * 0.017453292522222223f);
    EXPECT_EQ(m->Alpha2, 0);
    // An accepted range turns off Animate and Next on the input form.
    EXPECT_FALSE(form.animateAndNextEnabled);
    // The animation screen and every result panel follow.
    EXPECT_EQ(screens.animate.initial[0], " 45");
    EXPECT_EQ(screens.animate.stepLabel, "Theta2");
    // Row 2 of every panel shows the new end.
    for (const auto& panel : screens.panels) EXPECT_EQ(panel.values.at(2), " 405");
}

TEST_F(InitialConditionsTest, StartNotBelowEndRestoresBothBoxes) {
    EXPECT_FALSE(get(3, "90", "90", "10"));
    // The clockwise hint follows the message on its own line.
    EXPECT_EQ(ui.lastText(), std::string("Minimum angle must be smaller than maximum angle.\r") + CwHint);
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
    // Both boxes get back the model's values, 10 and 20.
    EXPECT_EQ(form.initial[0], "10");
    EXPECT_EQ(form.initial[1], "20");
    EXPECT_EQ(m->Min_Theta_Deg, 10);
    // A refused range leaves Animate and Next enabled.
    EXPECT_TRUE(form.animateAndNextEnabled);
}

TEST_F(InitialConditionsTest, ZeroOrNegativeAngleStepRestoresTheStep) {
    EXPECT_FALSE(get(3, "0", "90", "0"));
    EXPECT_EQ(ui.lastText(), std::string("Cannot have a zero or negative step size\r") + CwHint);
    // Only the step box is restored, written as " 2" with its leading space.
    EXPECT_EQ(form.initial[2], " 2");
    // The start and end were already taken before the step was checked.
    EXPECT_EQ(m->Max_Theta_Deg, 90) << "the new start and end are kept";
}

TEST_F(InitialConditionsTest, TooManyStepsPutsTheFocusOnTheStep) {
    EXPECT_FALSE(get(3, "0", "360", "0.1"));
    // The focus goes to the step box, index 2, since the step is what must change.
    EXPECT_EQ(form.focusedInitial, 2);
    EXPECT_EQ(ui.messages[0].style, MsgStyle::OkOnly);
    EXPECT_FALSE(get(2, "0", "300", "0.1"));
    EXPECT_EQ(ui.lastText(), TimeTooMany);
}

TEST_F(InitialConditionsTest, StepCountBeyondSixteenBitsIsRefusedAsTooMany) {
    // 360 / 0.001 is 360000, beyond 16 bits, yet the message is the usual too-many one, not an
    // overflow.
    EXPECT_FALSE(get(3, "0", "360", "0.001"));
    EXPECT_EQ(ui.lastText(), AngleTooMany);
    // 5 / 0.000001 is 5000000 and gets the time version of the same message.
    EXPECT_FALSE(get(2, "0", "5", "0.000001"));
    EXPECT_EQ(ui.lastText(), TimeTooMany);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(m->N_Steps, 11);
}

TEST_F(InitialConditionsTest, ABoxWithoutANumberIsNamedAndGetsTheModelsValueBack) {
    // The captions name the boxes in the messages.
    form.initialCaption = {{0, "Min Theta"}, {2, "Delta Time"}};
    EXPECT_FALSE(get(3, "abc", "20", "2"));
    EXPECT_EQ(ui.lastText(), "The box \"Min Theta\" holds no number.\rPlease type a number there.");
    // The bad box gets the model's start back, "10".
    EXPECT_EQ(form.initial[0], "10");
    // 1e400 is beyond a double, so the box is named as holding a number too large.
    EXPECT_FALSE(get(2, "0", "5", "1e400"));
    EXPECT_EQ(ui.lastText(), "The box \"Delta Time\" holds a number too large to use.\rPlease type a smaller number there.");
    // The step box is refilled from the model's time step, shown as "0.5".
    EXPECT_EQ(form.initial[2], "0.5");
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(m->Min_Theta_Deg, 10);
    EXPECT_EQ(m->Start_Time, 1);
    EXPECT_EQ(m->N_Steps, 11);
    // A number followed by letters gets its own message, distinct from no number at all.
    EXPECT_FALSE(get(3, "12abc", "20", "2"));
    EXPECT_EQ(ui.lastText(), "The box \"Min Theta\" holds more than a number.\rPlease type only a number there.");
    EXPECT_EQ(m->Min_Theta_Deg, 10);
}

// A time shown rounded to 3 decimals stands for the model's own time; only
// another number is the user's.
TEST_F(InitialConditionsTest, ABoxShowingTheModelsTimeKeepsItExactly) {
    // The box shows this start rounded to three decimals, 0.123.
    m->Start_Time = 0.12345f;
    ASSERT_TRUE(get(2, "0.123", "5", "0.05"));
    EXPECT_EQ(m->Start_Time, 0.12345f);
    // Any other number is the user's and is taken as typed.
    ASSERT_TRUE(get(2, "0.124", "5", "0.05"));
    EXPECT_EQ(m->Start_Time, 0.124f);
}

TEST_F(InitialConditionsTest, TimeRange) {
    ASSERT_TRUE(get(2, "0", "5", "0.05"));
    // 5 / 0.05 gives 100 steps.
    EXPECT_EQ(m->N_Steps, 100);
    EXPECT_EQ(m->Min_Theta_Str, " 0");
    // The time range is stored in the same strings as the angle range, with the leading zero
    // dropped.
    EXPECT_EQ(m->Delta_Theta_Str, " .05");
    EXPECT_EQ(screens.animate.stepLabel, "Time");
    EXPECT_EQ(screens.panels[4].captions.at(1), "Start Time");
}

TEST_F(InitialConditionsTest, NegativeTimeStepIsMadePositiveAndTheRangeGoesOn) {
    // A negative step is still accepted, after a warning.
    ASSERT_TRUE(get(2, "0", "5", "-0.05"));
    EXPECT_EQ(ui.lastText(), "Time steps must be positive - will reset");
    EXPECT_FLOAT_EQ(m->Delta_Time, 0.05f);
    // The box is rewritten with the positive step.
    EXPECT_EQ(form.initial[2], " .05");
    EXPECT_EQ(m->N_Steps, 100);
}

TEST_F(InitialConditionsTest, TimeStepOfZeroKeepsTheStoredStepOrIsADivisionByZero) {
    // A typed zero leaves the stored 0.5 in place, giving 5 / 0.5 = 10 steps.
    ASSERT_TRUE(get(2, "0", "5", "0"));
    EXPECT_EQ(m->N_Steps, 10);  // 5 / 0.5
    m->Delta_Time = 0;
    // With no stored step to keep, the division fails with error 11 and the range is refused.
    EXPECT_FALSE(get(2, "0", "5", "0"));
    EXPECT_NE(ui.lastText().find("Error 11"), std::string::npos);
    // The count from the previous accepted range is kept.
    EXPECT_EQ(m->N_Steps, 10);
}

TEST_F(InitialConditionsTest, StartTimeNotBelowEndRestoresBothBoxes) {
    EXPECT_FALSE(get(2, "3", "1", "0.1"));
    EXPECT_EQ(ui.lastText(), "Start time must be smaller than end time - will reset.");
    // Both boxes return to the model's times, 1 and 2.
    EXPECT_EQ(form.initial[0], "1");
    EXPECT_EQ(form.initial[1], "2");
    EXPECT_EQ(m->Start_Time, 1);
}

TEST_F(InitialConditionsTest, OnePositionCopiesTheCrankAngle) {
    // Calc_Type 1 needs only the first box; the others are empty.
    ASSERT_TRUE(get(1, "30.25", "", ""));
    EXPECT_EQ(m->Theta0, 30.25f);
    // The end box is given the same angle text.
    EXPECT_EQ(form.initial[1], "30.25");
}

TEST_F(InitialConditionsTest, PutAngleAndTimeConditionsCaptionTheirRows) {
    m->Calc_Type = 3;
    m->Min_Theta_Str = " 45";
    m->Omega2_Input = 10;
    // Fills the boxes and captions from the model's strings for an angle run.
    Put_Angle_Initial_Conditions(*m, ui, screens, form);
    EXPECT_EQ(form.initial[0], " 45");
    EXPECT_EQ(form.initialCaption[3], "Omega2");
    EXPECT_EQ(form.initialCaption[5], "Theta2");
    // The animation screen's omega caption shows Omega2_Input.
    EXPECT_EQ(screens.animate.omegaCaption, "10");
    EXPECT_EQ(screens.animate.stepUnit, "deg");

    m->Start_Time = 0.12345f;
    m->Delta_Time = 0.012345f;
    Put_Time_Initial_Conditions(*m, ui, screens, form);
    // The start shows three decimals, while the step below shows as 0.0123.
    EXPECT_EQ(form.initial[0], "0.123");
    EXPECT_EQ(form.initial[2], "0.0123");
    // The same rows are captioned anew for a time run.
    EXPECT_EQ(form.initialCaption[3], "Omega Zero");
    EXPECT_EQ(form.initialCaption[5], "ThetaZero");
    EXPECT_EQ(form.unitCaption[1], "sec");
    // Row 3 of the animation screen's units shows angular acceleration.
    EXPECT_EQ(screens.animate.unitCaption[3], "rad/s^2");
}

TEST_F(InitialConditionsTest, WithoutAnAnimationScreenTheRangeIsStillTaken) {
    // Animate then returns null, and the routine must still take the range.
    screens.hasAnimate = false;
    EXPECT_TRUE(get(3, "0", "360", "10"));
    EXPECT_EQ(m->N_Steps, 36);
}

}  // namespace
}  // namespace vantrel
