// Link data typed into a screen's boxes and written back: units, signs, the
// two forms of the ground link, and bad input that leaves the model alone.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "fake_forms.h"
#include "model/linkage.h"
#include "model/units.h"
#include "scripted_ui.h"
#include "screens/data/linkage_transfer.h"

namespace vantrel {
namespace {

// The exact text of the one warning given when a length is typed negative.
const char* const PositiveWarning =
    "Link lengths must be positive - Have changed to positive value - Please check your data";

// The default is in-lb-s. get() reads the input form's boxes into the model and returns false when
// a box is refused.
class LinkageTransferTest : public ::testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;
    test::FakeScreens screens;
    test::FakeForm& form = screens.input;

    void SetUp() override { useUnits(UnitSystem::InLbS); }
    // Unit_Label_Count is set before the system is selected, in the same order SetUp uses.
    void useUnits(int system) {
        m->Unit_Label_Count = 18;
        Select_Unit_System(*m, system);
    }
    bool get() { return Get_Linkage_Geometry(*m, ui, screens, form); }
};

// With a polar ground, L1 is typed in box 0 and its angle in box 6 (here 30). The O4 boxes 15 and
// 16 are worked out from them.
TEST_F(LinkageTransferTest, PolarGroundGivesTheO4Boxes) {
    m->Polar_Ground = true;
    form.typeLinks({"2", "1", "2.5", "2.5", "1.5", "-30", "30"});
    ASSERT_TRUE(get());
    EXPECT_FLOAT_EQ(m->L1, 2);
    EXPECT_FLOAT_EQ(m->O4x, 1.7320508f);  // 2 cos 30
    EXPECT_FLOAT_EQ(m->O4y, 1);
    // The derived O4x is written back with three decimals: 1.7320508 becomes "1.732".
    EXPECT_EQ(form.linkout[15], "1.732");
    EXPECT_EQ(form.linkout[16], "1");
    // O4 seen from the ground link lies on its x axis.
    EXPECT_NEAR(m->O4x_Rot, 2, 1e-6);
    EXPECT_NEAR(m->O4y_Rot, 0, 1e-6);
    // The offset typed in degrees is stored in radians, while its text is kept as typed.
    EXPECT_FLOAT_EQ(m->Delta3, -30 * 0.017453292522222223f);
    EXPECT_EQ(m->Delta3_Str, "-30");
    EXPECT_EQ(m->Link[1], 2);
    EXPECT_EQ(m->Link[0], 1.5f);
    EXPECT_EQ(m->Clear_Opt, "Y");
    EXPECT_FALSE(form.animateAndNextEnabled);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LinkageTransferTest, CartesianGroundOnTheNegativeYAxis) {
    m->Polar_Ground = false;
    // With a Cartesian ground, the L1 and angle boxes are left empty and O4 is typed as (0, -3).
    // That gives L1 = 3 and an angle of -90 degrees, and both values are written back to boxes 0
    // and 6.
    form.typeLinks({"", "1", "2.5", "2.5", "1.5", "0", ""}, "0", "-3");
    ASSERT_TRUE(get());
    EXPECT_FLOAT_EQ(m->L1, 3);
    EXPECT_FLOAT_EQ(m->Theta1_Deg, -90);
    EXPECT_EQ(form.linkout[0], "3");
    EXPECT_EQ(form.linkout[6], "-90");
}

// The third box (L3) is typed as -2 and stored as 2, with exactly one Exclamation message.
TEST_F(LinkageTransferTest, NegativeLengthWarnsOnceAndIsStoredPositive) {
    form.typeLinks({"5", "1", "-2", "2.5", "1.5", "0", "0"});
    ASSERT_TRUE(get());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, PositiveWarning);
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(m->L3, 2);
    EXPECT_EQ(form.linkout[2], "-2") << "the box keeps what was typed until the boxes are refilled";
}

// Boxes are read in the chosen unit and stored in metres: 500 cm is 5 m, and 50 mm is 0.05 m. Put
// writes them back in that same unit.
TEST_F(LinkageTransferTest, CentimetresAndMillimetresAreReadAndShownScaled) {
    useUnits(UnitSystem::CmKgS);
    form.typeLinks({"500", "250", "250", "250", "150", "0", "0"});
    ASSERT_TRUE(get());
    EXPECT_FLOAT_EQ(m->L2, 2.5f);
    EXPECT_FLOAT_EQ(m->L1, 5);
    // Theta1 is 0, so O4x equals L1 and is shown as 500 cm.
    EXPECT_EQ(form.linkout[15], "500");
    Put_Linkage_Geometry(*m, ui, screens, form);
    EXPECT_EQ(form.linkout[1], "250");
    EXPECT_EQ(form.unitsCaption[0], "cm");

    useUnits(UnitSystem::MmKgS);
    form.typeLinks({"5000", "50", "2500", "2500", "1500", "0", "0"});
    ASSERT_TRUE(get());
    EXPECT_FLOAT_EQ(m->L2, 0.05f);
    Put_Linkage_Geometry(*m, ui, screens, form);
    EXPECT_EQ(form.linkout[1], "50");
    EXPECT_EQ(form.linkout[0], "5000");
}

// The test uses exact equality: opposite links of 2 and 2.01 are enough to make the linkage no
// longer a parallelogram.
TEST_F(LinkageTransferTest, ParallelogramNeedsExactlyEqualOppositeLinks) {
    form.typeLinks({"5", "2", "5", "2", "1", "0", "0"});
    ASSERT_TRUE(get());
    EXPECT_TRUE(m->Is_Parallelogram);
    form.linkout[3] = "2.01";
    ASSERT_TRUE(get());
    EXPECT_FALSE(m->Is_Parallelogram);
}

TEST_F(LinkageTransferTest, CircuitFollowsTheOptions) {
    form.typeLinks({"5", "2", "5", "3", "1", "0", "0"});
    // With the open option cleared, the circuit is read as crossed: Assembly_Mode 2 and
    // Branch_Sign 1.
    form.open = false;
    ASSERT_TRUE(get());
    EXPECT_EQ(m->Assembly_Mode, 2);
    EXPECT_EQ(m->Branch_Sign, 1);
    EXPECT_EQ(m->Assembly_Str, "Crossed");
    form.open = true;
    // Put_Circuit shows the model's crossed circuit again, overriding the option ticked by hand.
    Put_Circuit(*m, form);
    EXPECT_FALSE(form.open);
}

// Box 3 is "Link 4 (Rocker)". Each bad text gives one message naming that box, the box gets the
// model's "3" back, and neither L4 nor the link array changes.
TEST_F(LinkageTransferTest, BadInputNamesTheBoxAndLeavesTheModelAsItWas) {
    form.typeLinks({"5", "2", "5", "3", "1", "0", "0"});
    ASSERT_TRUE(get());
    // A copy taken after a good read, so each refusal can be compared with the model as it was.
    const auto before = std::make_unique<Model>(*m);
    const std::string tooLarge = "The box \"Link 4 (Rocker)\" holds a number too large to use.\rPlease type a smaller number there.";
    const std::string noNumber = "The box \"Link 4 (Rocker)\" holds no number.\rPlease type a number there.";
    const std::string moreThanANumber =
        "The box \"Link 4 (Rocker)\" holds more than a number.\rPlease type only a number there.";
    // "1e400", "4e38" and 300 sevens are all beyond the single range. "", "abc" and " -" hold no
    // number. "12abc" has a number followed by more text.
    const std::pair<std::string, std::string> cases[] = {
        {"1e400", tooLarge}, {"4e38", tooLarge}, {std::string(300, '7'), tooLarge}, {"abc", noNumber},
        {"", noNumber},      {" -", noNumber},   {"12abc", moreThanANumber}};
    for (const auto& [bad, message] : cases) {
        form.linkout[3] = bad;
        ui.messages.clear();
        EXPECT_FALSE(get()) << bad;
        ASSERT_EQ(ui.messages.size(), 1u) << bad;
        EXPECT_EQ(ui.lastText(), message);
        EXPECT_EQ(form.linkout[3], "3") << "the box gets the model's value back";
        EXPECT_EQ(m->L4, before->L4);
        EXPECT_EQ(m->Link, before->Link);
    }
}

// The circuit option clicked reads the boxes with it: when one of them is
// refused, or a drive offset that is no number is reported, the model keeps
// its circuit and the options show it again.
TEST_F(LinkageTransferTest, ARefusalPutsTheModelsCircuitBackInTheOptions) {
    // The first read stores an open circuit (Branch_Sign -1).
    form.typeLinks({"5", "2", "5", "3", "1", "0", "0"});
    ASSERT_TRUE(get());
    ASSERT_EQ(m->Branch_Sign, -1);
    form.open = false;
    // The refused box undoes the crossed option: the option shows open again, and the model keeps
    // -1.
    form.linkout[3] = "abc";
    EXPECT_FALSE(get());
    EXPECT_TRUE(form.open);
    EXPECT_EQ(m->Branch_Sign, -1);

    // Calc_Type 5 makes get() read drive offset box 4. An empty box there is refused and also puts
    // back the open option.
    m->Calc_Type = 5;
    form.initial[4] = "";
    form.open = false;
    EXPECT_FALSE(get());
    EXPECT_TRUE(form.open);
    EXPECT_EQ(m->Assembly_Str, "Open");
}

// O4 at (3e38, 3e38) gives L1 = about 4.24e38, which is more than the single range. The read is
// refused, and the L1 that was there before is kept.
TEST_F(LinkageTransferTest, HugeGroundLinkOverflowsItsDerivedBoxesWithoutBeingStored) {
    m->Polar_Ground = false;
    form.typeLinks({"", "1", "2.5", "2.5", "1.5", "0", ""}, "3e38", "3e38");
    const float l1 = m->L1;
    EXPECT_FALSE(get());
    EXPECT_EQ(m->L1, l1);
}

TEST_F(LinkageTransferTest, DriveOffsetOfLinkageImportMustBeANumber) {
    // Arm_Angle is preset to 7 so a refused read can be seen to leave it unchanged.
    m->Calc_Type = 5;
    m->Arm_Angle = 7;
    form.initialCaption[4] = "Delta 2";
    form.typeLinks({"5", "2", "5", "3", "1", "0", "0"});
    // Converted as a whole: a text that is not one number is a type mismatch,
    // a decimal comma is told as in every box.
    const std::string comma = "The box \"Delta 2\" holds no valid number: a comma may only separate thousands, as in "
                              "1,234.5.\rPlease type decimals with a point.";
    // The empty text and "12abc" fail as whole-text conversions, giving "Error 13". "6,5" gets the
    // message about decimal commas.
    for (const auto& [typed, message] : {std::pair<std::string, std::string>{"", "Error 13"},
                                         {"12abc", "Error 13"}, {"6,5", comma}}) {
        form.initial[4] = typed;
        ui.messages.clear();
        EXPECT_FALSE(get()) << typed;
        ASSERT_EQ(ui.messages.size(), 1u) << typed;
        EXPECT_NE(ui.lastText().find(message), std::string::npos) << typed;
        EXPECT_EQ(m->Arm_Angle, 7);
        EXPECT_NE(m->L1, 5) << "nothing stored after a refused drive offset";
    }
    // Blanks around the number and a thousands comma are accepted: " 12.5 " is 12.5 and "1,234.5"
    // is 1234.5.
    for (const auto& [typed, value] : {std::pair<std::string, float>{" 12.5 ", 12.5f}, {"1,234.5", 1234.5f}}) {
        form.initial[4] = typed;
        EXPECT_TRUE(get()) << typed;
        EXPECT_EQ(m->Arm_Angle, value);
    }
}

// Fault mended: while a synthesis was marked done the O4 boxes and the
// circuit kept what they showed, and a linkage loaded next was calculated
// with that pivot.
TEST_F(LinkageTransferTest, PutShowsTheModelsPivotAndCircuitWhateverTheSynthesisFlag) {
    // With L1 = O4x = 3 and Branch_Sign 1, Put must show O4 as (3, 0) and the crossed circuit,
    // whichever way Synth_Done is set.
    m->L1 = m->O4x = 3;
    m->Branch_Sign = 1;
    m->Line_Angle = 89.6f;
    LoadLinkArray(*m);
    for (bool synthesised : {true, false}) {
        m->Synth_Done = synthesised;
        test::FakeForm input;
        // Stale texts in the O4 boxes that Put has to overwrite.
        input.linkout[15] = input.linkout[16] = "7";
        Put_Linkage_Geometry(*m, ui, screens, input);
        EXPECT_EQ(input.linkout[0], "3");
        EXPECT_EQ(input.linkout[15], "3");
        EXPECT_EQ(input.linkout[16], "0");
        EXPECT_FALSE(input.open);
    }
    // A Line_Angle of 89.6 is shown on the animate screen rounded to "90".
    EXPECT_EQ(screens.animate.lineAngle, "90");
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vantrel
