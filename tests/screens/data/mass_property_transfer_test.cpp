// The dynamics screen's boxes: what they show for the stored values, what a
// typed text stores, and that an unsolved round trip changes nothing.
#include "screens/data/mass_property_transfer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "model/units.h"
#include "scripted_ui.h"

namespace vantrel::test {
namespace {

// Each test has a fresh Model. InSystem changes only the unit system, so the box texts are read
// and written in that system's units.
struct MassPropertyTransferTest : ::testing::Test {
    ScriptedUi ui;
    std::unique_ptr<Model> m = std::make_unique<Model>();

    void InSystem(int system) { Select_Unit_System(*m, system); }
};

TEST_F(MassPropertyTransferTest, TypedValuesReachTheModelInItsOwnUnits) {
    InSystem(UnitSystem::CmKgS);
    // The texts start from the model's own values, so only the boxes edited below differ from what
    // is stored.
    MassPropBoxTexts t = Mass_Property_Texts(*m);
    t.Mass[2] = "1,234.5";
    t.DistCG[3] = "5";      // cm
    t.AngCG[4] = "90";      // degrees
    t.DistP[4] = "250";     // cm
    // Ext_Torque[3] is preset to 7, so reading the empty box as 0 shows up as a change.
    t.Torque[3] = "";       // empty reads as 0
    t.Frict3 = " 1,500 ";   // read whole, separators and blanks allowed
    m->Ext_Torque[3] = 7;
    ASSERT_TRUE(Store_Mass_Properties(*m, ui, t, "cmd_solve_Click"));
    EXPECT_EQ(m->Mass[2], 1234.5f);
    // 5 cm is stored as 0.05 m; 90 degrees is stored as pi/2 radians; 250 cm is stored as 2.5 m.
    EXPECT_FLOAT_EQ(m->CG[3][0], 0.05f);
    EXPECT_FLOAT_EQ(m->CG[4][1], 1.5707963f);
    EXPECT_FLOAT_EQ(m->Force_Dist4, 2.5f);
    EXPECT_EQ(m->Ext_Torque[3], 0);
    EXPECT_EQ(m->Friction3, 1500);
    EXPECT_TRUE(ui.messages.empty());

    // Shown again, the distance has three decimals ("5.000") and the angle has two ("90.00").
    const MassPropBoxTexts shown = Mass_Property_Texts(*m);
    EXPECT_EQ(shown.DistCG[3], "5.000");
    EXPECT_EQ(shown.AngCG[4], "90.00");
}

// Large values are written without grouping, so reading them back keeps them.
TEST_F(MassPropertyTransferTest, StoredValuesSurviveAnUneditedRoundTrip) {
    // Every system numbered from InLbS to MmKgS is used in turn, with the same stored values each
    // time.
    for (int system = UnitSystem::InLbS; system <= UnitSystem::MmKgS; ++system) {
        InSystem(system);
        m->Ext_Torque[3] = 1500;
        m->Force_Mag[4] = 1234567;
        m->Mass[3] = 2.5f;
        m->CG[2][0] = 1.2f;
        m->Force_Dist3 = 1.2f;
        m->Force_Ang[3] = -30.25f;
        // Writing the texts and reading them back with no edit in between must give back each
        // value; 1234567 keeps all its digits because the texts are written without grouping.
        ASSERT_TRUE(Store_Mass_Properties(*m, ui, Mass_Property_Texts(*m), "cmd_solve_Click"));
        EXPECT_EQ(m->Ext_Torque[3], 1500) << "system " << system;
        EXPECT_EQ(m->Force_Mag[4], 1234567) << "system " << system;
        EXPECT_EQ(m->Mass[3], 2.5f) << "system " << system;
        EXPECT_FLOAT_EQ(m->CG[2][0], 1.2f) << "system " << system;
        EXPECT_FLOAT_EQ(m->Force_Dist3, 1.2f) << "system " << system;
        EXPECT_EQ(m->Force_Ang[3], -30.25f) << "system " << system;
    }
}

// Storing is all or nothing: Mass[2] is typed as 4 but stays 0, because Frict3 = "1e400"
// overflows.
TEST_F(MassPropertyTransferTest, ABoxOutOfRangeStoresNothing) {
    InSystem(UnitSystem::InLbS);
    MassPropBoxTexts t = Mass_Property_Texts(*m);
    t.Mass[2] = "4";
    t.Frict3 = "1e400";
    EXPECT_FALSE(Store_Mass_Properties(*m, ui, t, "cmd_solve_Click"));
    EXPECT_EQ(m->Mass[2], 0) << "the boxes before the bad one are not stored either";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The box \"Friction Force on Link 3\" holds a number too large to use.\rPlease type a smaller number there.");
}

// A text that is not a number is refused with a message naming the box, and
// nothing is stored; the friction box must hold a number even when empty.
TEST_F(MassPropertyTransferTest, ATextThatIsNoNumberStoresNothing) {
    InSystem(UnitSystem::InLbS);
    m->Friction3 = 3;
    const std::string noNumber = "The box \"Friction Force on Link 3\" holds no number.\rPlease type a number there.";
    const std::string more = "The box \"Friction Force on Link 3\" holds more than a number.\rPlease type only a number there.";
    // The empty text and "abc" give "no number", while "2x" and "1 2" give "more than a number".
    // Friction3 keeps its 3 and Mass[2] keeps its 0.
    for (const auto& [text, message] : {std::pair<std::string, std::string>{"", noNumber}, {"abc", noNumber},
                                        {"2x", more}, {"1 2", more}}) {
        MassPropBoxTexts t = Mass_Property_Texts(*m);
        t.Mass[2] = "4";
        t.Frict3 = text;
        ui.messages.clear();
        EXPECT_FALSE(Store_Mass_Properties(*m, ui, t, "cmd_solve_Click")) << text;
        ASSERT_EQ(ui.messages.size(), 1u) << text;
        EXPECT_EQ(ui.messages[0].text, message);
        EXPECT_EQ(m->Mass[2], 0) << text;
        EXPECT_EQ(m->Friction3, 3) << text;
    }
    MassPropBoxTexts t = Mass_Property_Texts(*m);
    t.Mass[2] = "4";
    // A unit typed after a number is refused in the same way, and the message names the inertia
    // box.
    t.Inertia[3] = "0.5 in";
    ui.messages.clear();
    EXPECT_FALSE(Store_Mass_Properties(*m, ui, t, "cmd_solve_Click"));
    EXPECT_EQ(ui.lastText(),
              "The box \"Mass Moment of Inertia about CG of Link 3\" holds more than a number.\rPlease type only a "
              "number there.");
    EXPECT_EQ(m->Mass[2], 0);
}

}  // namespace
}  // namespace vantrel::test
