// The balancing screen's boxes: edits keep the link's mass-radius product at
// full precision, lengths show in the unit their label names, and values
// that cannot make a counterweight are refused without a change.
#include "screens/data/counterweight_boxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "base/number_text.h"
#include "model/units.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

struct CounterweightBoxesTest : ::testing::Test {
    ScriptedUi ui;
    std::unique_ptr<Model> m = std::make_unique<Model>();

    // Link 2: 3 mass units at radius 1.5 (product 4.5); link 4 of length 7.
    void SetUp() override {
        Select_Unit_System(*m, UnitSystem::InLbS);
        m->Link[2] = 2;
        m->Link[4] = 7;
        m->Bal_Mass[2] = 3;
        m->Bal_Radius[2] = 1.5f;
    }
};

TEST_F(CounterweightBoxesTest, AMassOrRadiusEditKeepsTheProduct) {
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Mass, "4"));
    EXPECT_EQ(m->Bal_Mass[2], 4);
    EXPECT_EQ(m->Bal_Radius[2], 1.125f);
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Radius, "0.9"));
    EXPECT_FLOAT_EQ(m->Bal_Mass[2], 5);
    const CounterweightTexts t = Counterweight_Texts(*m);
    EXPECT_EQ(t.Product[2], "4.500");
    EXPECT_EQ(t.Radius[2], "0.900");
    EXPECT_TRUE(ui.messages.empty());
}

// A product of 1/3 kept through edits stays 1/3, not the 0.333 the box shows.
TEST_F(CounterweightBoxesTest, EditsUseTheFullPrecisionProduct) {
    m->Bal_Mass[2] = 1;
    m->Bal_Radius[2] = 1.0f / 3;
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Mass, "2"));
    EXPECT_FLOAT_EQ(m->Bal_Radius[2], 1.0f / 6);
}

// A radius of 1/3 shown as 0.333 and typed again as it shows stays 1/3, and
// so does the mass; another number is the user's.
TEST_F(CounterweightBoxesTest, ABoxTypedAsItShowsKeepsTheExactCounterweight) {
    m->Bal_Radius[2] = 1.0f / 3;
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Radius, "0.333"));
    EXPECT_EQ(m->Bal_Radius[2], 1.0f / 3);
    EXPECT_EQ(m->Bal_Mass[2], 3);
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Radius, "0.334"));
    EXPECT_EQ(m->Bal_Radius[2], 0.334f);
}

TEST_F(CounterweightBoxesTest, TheCmSystemShowsAndReadsRadiiAndProductsInCm) {
    Select_Unit_System(*m, UnitSystem::CmKgS);
    const CounterweightTexts t = Counterweight_Texts(*m);
    EXPECT_EQ(t.Radius[2], "150.000");
    EXPECT_EQ(t.Product[2], "450.000");
    EXPECT_EQ(Product_Unit(*m), m->Unit_Label[14] + "-cm");
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Radius, "50"));
    EXPECT_FLOAT_EQ(m->Bal_Radius[2], 0.5f);
    EXPECT_FLOAT_EQ(m->Bal_Mass[2], 9);
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Product, "900"));
    EXPECT_FLOAT_EQ(m->Bal_Mass[2], 18);
}

TEST_F(CounterweightBoxesTest, ValuesThatMakeNoCounterweightAreRefused) {
    struct Case {
        CounterweightBox box;
        const char* text;
    };
    for (const Case& c : {Case{CounterweightBox::Mass, "0"}, Case{CounterweightBox::Mass, "-1"},
                          Case{CounterweightBox::Radius, "0"},
                          Case{CounterweightBox::Radius, ""}, Case{CounterweightBox::Product, "-2"},
                          // The other value would be infinite: 4.5 / 1.4e-45.
                          Case{CounterweightBox::Mass, "1E-45"}, Case{CounterweightBox::Radius, "1E-45"},
                          // A product typed below the least single would be kept as none.
                          Case{CounterweightBox::Product, "1E-46"}}) {
        ui.messages.clear();
        EXPECT_FALSE(Edit_Counterweight(*m, ui, 2, c.box, c.text)) << c.text;
        ASSERT_EQ(ui.messages.size(), 1u) << c.text;
        EXPECT_EQ(ui.messages[0].text, "This value must be positive.  Please redo.");
        EXPECT_EQ(m->Bal_Mass[2], 3) << c.text;
        EXPECT_EQ(m->Bal_Radius[2], 1.5f) << c.text;
    }
}

// In the cm system a radius of 4.5e37 m holds, but its box would show
// 4.5e39 cm, beyond a single; a radius of 1e-44 cm is 1e-46 m, stored as 0.
TEST_F(CounterweightBoxesTest, TheCmSystemRefusesARadiusItCannotShowOrKeep) {
    Select_Unit_System(*m, UnitSystem::CmKgS);
    for (const auto& [box, text] : {std::pair{CounterweightBox::Mass, "1E-37"}, std::pair{CounterweightBox::Radius, "1E-44"}}) {
        ui.messages.clear();
        EXPECT_FALSE(Edit_Counterweight(*m, ui, 2, box, text)) << text;
        EXPECT_EQ(ui.messages.size(), 1u) << text;
        EXPECT_EQ(m->Bal_Mass[2], 3) << text;
        EXPECT_EQ(m->Bal_Radius[2], 1.5f) << text;
    }
}

// A zero product leaves the counterweight at the pivot; a later product
// moves it out to half the link instead of dividing by a zero radius.
TEST_F(CounterweightBoxesTest, AZeroProductNeverLeadsToADivisionByZero) {
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Product, "0"));
    EXPECT_EQ(m->Bal_Mass[2], 0);
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Mass, "3"));
    EXPECT_EQ(m->Bal_Radius[2], 0);
    ASSERT_TRUE(Edit_Counterweight(*m, ui, 2, CounterweightBox::Product, "6"));
    EXPECT_EQ(m->Bal_Radius[2], 1);
    EXPECT_EQ(m->Bal_Mass[2], 6);
}

// A text that is not a number is told naming its box, before the checks of
// the value.
TEST_F(CounterweightBoxesTest, TextsThatAreNoNumberAreRefusedNamingTheBox) {
    const std::string more = " holds more than a number.\rPlease type only a number there.";
    for (const auto& [box, name] : {std::pair{CounterweightBox::Mass, "Mass for Link 2"},
                                    std::pair{CounterweightBox::Radius, "Radius for Link 2"},
                                    std::pair{CounterweightBox::Product, "MR Product for Link 2"}}) {
        ui.messages.clear();
        EXPECT_FALSE(Edit_Counterweight(*m, ui, 2, box, "4.5 kg")) << name;
        ASSERT_EQ(ui.messages.size(), 1u) << name;
        EXPECT_EQ(ui.messages[0].text, "The box \"" + std::string(name) + "\"" + more);
        EXPECT_EQ(m->Bal_Mass[2], 3) << name;
        EXPECT_EQ(m->Bal_Radius[2], 1.5f) << name;
    }
}

TEST_F(CounterweightBoxesTest, TheFluctuationLiesInZeroToOne) {
    EXPECT_EQ(Fluctuation_Entry(ui, "1"), 1.0f);
    EXPECT_EQ(Fluctuation_Entry(ui, " .2 "), 0.2f);
    EXPECT_TRUE(ui.messages.empty());
    for (const char* text : {"0", "-1", "1.5", "", "1e-50"}) {
        ui.messages.clear();
        EXPECT_FALSE(Fluctuation_Entry(ui, text)) << text;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, " Coefficient of fluctuation must be between zero and one - Try .05 ");
    }
    for (const char* text : {"abc", ".2x", "1e400"}) {
        ui.messages.clear();
        EXPECT_FALSE(Fluctuation_Entry(ui, text)) << text;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, Box_Refusal(Read_Box(text).kind, "Flywheel Coefficient of Fluctuation"));
    }
    EXPECT_EQ(Fluctuation_Text(Default_Fluctuation), " .05");
}

TEST_F(CounterweightBoxesTest, ABalancedLinkageKeepsTheCounterweightsOfItsResult) {
    m->Link[3] = 8;
    m->Balance_Done = true;
    ASSERT_TRUE(Fill_Balance_Data(*m, ui));
    EXPECT_EQ(m->Bal_Mass[2], 3);
    EXPECT_EQ(m->Bal_Radius[2], 1.5f);
    m->Balance_Done = false;
    ASSERT_TRUE(Fill_Balance_Data(*m, ui));
    EXPECT_EQ(m->Bal_Radius[2], 1) << "half the crank";
    EXPECT_EQ(m->Bal_Radius[4], 3.5f) << "half the rocker";
}

}  // namespace
}  // namespace vantrel::test
