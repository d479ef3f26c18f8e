// The selection screens' shared rules: lists by result flags, picking and
// confirming a slot, presets and Mix and Match, and what each screen's own
// rules add.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "output/plot_catalogue.h"
#include "output/preset_captions.h"
#include "output/result_table.h"
#include "output/selection_lists.h"
#include "output/selection_model.h"
#include "scripted_ui.h"
#include "turkish_locale.h"

namespace vantrel {
namespace {

// The kinematic list has 19 entries ending with "T4 / T2". Dynamics alone bring it to 37, 18 more.
// Balancing alone brings it to 42, 23 more, ending with "Flywl Torque". The component names keep
// the order X, Y, Mag, Ang, which the picks below store as 0, 1, 2 and 3.
TEST(SelectionLists, VariablesGrowWithDynamicsAndBalancingAndNeverOfferTheSpectrum) {
    auto m = std::make_unique<Model>();
    EXPECT_EQ(Load_Variables(*m).size(), 19u);
    EXPECT_EQ(Load_Variables(*m).back(), "T4 / T2");
    m->Dynamics_Done = true;
    EXPECT_EQ(Load_Variables(*m).size(), 37u);
    // Dynamics is cleared before balancing is set, so the 42 counts balancing without the dynamics
    // entries.
    m->Dynamics_Done = false;
    m->Balance_Done = true;
    EXPECT_EQ(Load_Variables(*m).size(), 42u);
    EXPECT_EQ(Load_Variables(*m).back(), "Flywl Torque");
    EXPECT_EQ(Load_Components(), (std::vector<std::string>{"X", "Y", "Mag", "Ang"}));
}

TEST(SelectionLists, PolarListHoldsVectorsOnly) {
    auto m = std::make_unique<Model>();
    EXPECT_EQ(Load_Polar_Variables(*m),
              (std::vector<std::string>{"Veloc I 2,3", "Veloc I 3,4", "Veloc CP", "Accel I 2,3", "Accel I 3,4",
                                        "Accel CP", "Coupler Pt"}));
    // With both flags set, the polar list is the seven kinematic vectors plus eleven and then
    // three and three more, with the balanced forces last.
    m->Dynamics_Done = m->Balance_Done = true;
    const auto list = Load_Polar_Variables(*m);
    EXPECT_EQ(list.size(), 7u + 11u + 3u + 3u);
    EXPECT_EQ(std::vector<std::string>(list.end() - 3, list.end()),
              (std::vector<std::string>{"F Shk Balcd", "F12 Balcd", "F14 Balcd"}));
    // "Torque 12" and "M Shaking" come with the same results, yet neither may reach the polar
    // list.
    for (const auto& name : list) EXPECT_TRUE(name != "Torque 12" && name != "M Shaking") << name;
}

// The lists and the output screen's clearing read the result flags through
// one rule: a function is offered exactly while the model holds the results
// it reads, the centres of gravity with the dynamics whose solution writes them.
TEST(SelectionLists, AFunctionIsOfferedExactlyWhileItsResultsAreHeld) {
    auto m = std::make_unique<Model>();
    // An exact, case-sensitive search of a list for a name.
    const auto offered = [](const std::vector<std::string>& list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    // Passes 1 to 3 add one result set each: calculation only, then dynamics, then balancing.
    for (const int held : {1, 2, 3}) {
        m->Calc_Done = true;
        m->Dynamics_Done = held >= 2;
        m->Balance_Done = held >= 3;
        const auto list = Load_Variables(*m);
        const auto polar = Load_Polar_Variables(*m);
        // The spectrum (row 43) has a list of its own.
        for (int k = 1; k < VariableCount; ++k) {
            const PlotFunction& f = Plot_Catalogue[k];
            // The main list must match Results_Held both ways. The polar list is checked one way
            // only, since it holds just the vectors.
            const bool resultsHeld = Results_Held(*m, f.code, f.column);
            EXPECT_EQ(offered(list, f.name), resultsHeld) << f.name << " with results " << held;
            if (offered(polar, f.name)) {
                EXPECT_TRUE(resultsHeld) << f.name << " with results " << held;
            }
        }
    }
}

TEST(SelectionLists, SetComponentTakesTheFourNamesOnly) {
    auto m = std::make_unique<Model>();
    // Component 1 (Y) is stored first, so any refused name shows as an unchanged 1.
    m->Var_Component[2] = 1;
    // A whole word, an empty text, a lower-case name and a trailing space are all refused: the
    // match is exact.
    for (const char* other : {"Magnitude", "", "mag", "Mag "}) {
        Set_Component(*m, other, 2);
        EXPECT_EQ(m->Var_Component[2], 1) << other;
    }
    // "Ang" is stored as 3.
    Set_Component(*m, "Ang", 2);
    EXPECT_EQ(m->Var_Component[2], 3);
}

// A screen in Mix and Match, activated with the kinematic lists.
class MixAndMatch : public testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;
    // The table screen (PrintSelect), which SetUp activates and switches to Mix and Match before
    // each test.
    SelectionModel s{selection_screens::PrintSelect};

    void SetUp() override {
        s.Activate(*m);
        s.Setup_Method_Clicked(SetupMethod::MixAndMatch);
    }
    // An empty component skips the component click, which is how magnitude-only functions are
    // confirmed: their pick fills "Mag" by itself.
    void Confirm(int N, const std::string& variable, const std::string& component = "") {
        s.Variable_Clicked(*m, N, variable);
        if (!component.empty()) s.Component_Clicked(*m, N, component);
        s.Ok_Clicked(*m, ui, N);
    }
};

TEST_F(MixAndMatch, MagnitudeOnlyPickFixesMagAndOffersOk) {
    // A magnitude-only pick fixes the component at "Mag", stores 2, disables the box, enables OK
    // and moves the focus to it.
    s.Variable_Clicked(*m, 2, "Omega3");
    EXPECT_EQ(s.slot(2).component.text, "Mag");
    EXPECT_FALSE(s.slot(2).component.enabled);
    EXPECT_EQ(m->Var_Component[2], 2);
    EXPECT_TRUE(s.slot(2).okEnabled);
    EXPECT_EQ(s.focus(), (Control{Control::Ok, 2}));
    EXPECT_FALSE(s.coordinateEnabled());
}

TEST_F(MixAndMatch, VectorPickAsksForAComponentFirst) {
    // A vector leaves OK off and moves the focus to its component box. Picking "X" enables OK and
    // stores 0.
    s.Variable_Clicked(*m, 1, "Veloc CP");
    EXPECT_TRUE(s.slot(1).component.enabled);
    EXPECT_EQ(s.focus(), (Control{Control::Component, 1}));
    EXPECT_FALSE(s.slot(1).okEnabled);
    EXPECT_TRUE(s.coordinateEnabled());
    s.Component_Clicked(*m, 1, "X");
    EXPECT_TRUE(s.slot(1).okEnabled);
    EXPECT_EQ(m->Var_Component[1], 0);
}

TEST_F(MixAndMatch, CoordinateChoiceFollowsTheFunction) {
    // Whether the coordinate choice is offered depends on the function, not on whether it is a
    // vector: "Coupler Pt" gets none, "Veloc I 3,4" gets one.
    const std::pair<const char*, bool> cases[] = {
        {"Coupler Pt", false}, {"Veloc I 3,4", true}, {"Theta2", false}};
    for (auto [name, offered] : cases) {
        s.Variable_Clicked(*m, 1, name);
        EXPECT_EQ(s.coordinateEnabled(), offered) << name;
    }
    // Balancing results must be held before "F12 Balcd" and "Torque 12" can be picked.
    m->Balance_Done = true;
    s.Variable_Clicked(*m, 1, "F12 Balcd");
    EXPECT_FALSE(s.coordinateEnabled());
    EXPECT_TRUE(s.slot(1).component.enabled);
    // "Torque 12" offers the coordinate choice and fills "Mag" in its component box.
    s.Variable_Clicked(*m, 1, "Torque 12");
    EXPECT_TRUE(s.coordinateEnabled());
    EXPECT_EQ(s.slot(1).component.text, "Mag");
}

TEST_F(MixAndMatch, FourColumnsConfirmedEnableNext) {
    Confirm(1, "Theta2");
    Confirm(2, "Veloc CP", "Ang");
    Confirm(3, "Omega4");
    EXPECT_FALSE(s.nextEnabled());
    // After each OK the focus moves to the next slot's Variable box. Next waits for the fourth
    // slot.
    EXPECT_EQ(s.focus(), (Control{Control::Variable, 4}));
    Confirm(4, "Accel I 2,3", "Y");
    EXPECT_TRUE(s.nextEnabled());
    EXPECT_EQ(s.focus(), (Control{Control::Next}));
    EXPECT_EQ(s.slot(2).functionCaption, "Veloc CP");
    EXPECT_EQ(s.slot(2).componentCaption, "Ang");
    // Slot 4 holds "Accel I 2,3" with component "Y", hence component 1. The code 5 is that
    // function's catalogue code.
    EXPECT_EQ(m->Var_Code[4], 5);
    EXPECT_EQ(m->Var_Component[4], 1);
    EXPECT_EQ(m->Print_Columns, 4);
    // The request counts from 0 while the slots count from 1, so functions[1] is slot 2's "Veloc
    // CP".
    const TableRequest request = Table_Request(*m, s);
    EXPECT_EQ(request.functions[1], "Veloc CP");
    EXPECT_EQ(request.components[1], "Ang");
    EXPECT_EQ(request.functions[3], "Accel I 2,3");
}

TEST_F(MixAndMatch, ClearAfterAMagnitudeOnlyPickEmptiesBothBoxesAndFreesTheComponent) {
    Confirm(1, "Theta2");
    Confirm(2, "Omega3");
    Confirm(3, "Theta4");
    Confirm(4, "Alpha2");
    ASSERT_TRUE(s.nextEnabled());
    // Clearing a slot whose "Mag" was fixed by the pick empties that box and enables it again. It
    // also takes back the slot's confirmation and Next.
    s.Clear_Clicked(*m, ui, 2);
    EXPECT_TRUE(s.slot(2).variable.text.empty());
    EXPECT_TRUE(s.slot(2).component.text.empty());
    EXPECT_TRUE(s.slot(2).component.enabled);
    EXPECT_FALSE(s.slot(2).okEnabled);
    EXPECT_FALSE(s.slot(2).confirmed());
    EXPECT_FALSE(s.nextEnabled());
}

// A slot is confirmed only from a catalogue name and, for a vector, a component.
TEST_F(MixAndMatch, OkRefusesAVectorWithoutComponentOrANameOutsideTheCatalogue) {
    Confirm(1, "Veloc CP", "Y");
    ASSERT_EQ(m->Var_Component[1], 1);
    // Emptying the component of a confirmed vector and pressing OK again unconfirms it and sends
    // the focus back to the component.
    s.Component_Clicked(*m, 1, "");
    s.Ok_Clicked(*m, ui, 1);
    EXPECT_FALSE(s.slot(1).confirmed());
    EXPECT_EQ(s.focus(), (Control{Control::Component, 1}));

    Confirm(2, "Omega3");
    ASSERT_TRUE(s.slot(2).confirmed());
    // "Omega 3" with a space is no catalogue name. The failed OK also drops the slot's earlier
    // confirmation of "Omega3" and its caption.
    Confirm(2, "Omega 3");
    EXPECT_FALSE(s.slot(2).confirmed());
    EXPECT_TRUE(s.slot(2).functionCaption.empty());
    EXPECT_EQ(s.focus(), (Control{Control::Variable, 2}));
    EXPECT_FALSE(s.nextEnabled());
}

TEST_F(MixAndMatch, SwitchingMethodEmptiesEverySlotAndDisablesNext) {
    // A preset is applied first, so switching back must clear both its boxes and the slot
    // confirmed by hand.
    s.Preset_Clicked(*m, ui, std::string(Preset4_Caption[1]));
    s.Setup_Method_Clicked(SetupMethod::MixAndMatch);
    Confirm(1, "Theta2");
    // Returning to preset formats empties and disables all four slots, enables the preset box and
    // focuses it.
    s.Setup_Method_Clicked(SetupMethod::PresetFormats);
    for (int N = 1; N <= 4; ++N) {
        EXPECT_TRUE(s.slot(N).variable.text.empty()) << N;
        EXPECT_FALSE(s.slot(N).confirmed()) << N;
        EXPECT_FALSE(s.slot(N).variable.enabled) << N;
    }
    EXPECT_TRUE(s.presetEnabled());
    EXPECT_EQ(s.focus(), (Control{Control::Preset}));
    EXPECT_FALSE(s.nextEnabled());
}

// The plot screens empty the preset text on Mix and Match; the table screen
// keeps a preset's functions in the boxes so they can be edited column by column.
TEST(SetupMethod, PlotScreensEmptyThePresetTheTableScreenKeepsItsBoxes) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    SelectionModel plot(selection_screens::PlotSelect3), table(selection_screens::PrintSelect);
    for (SelectionModel* s : {&plot, &table}) {
        s->Activate(*m);
        // The same preset goes to a plot screen and to the table screen. Only the table screen
        // keeps its functions, e.g. "w4 / w2" in slot 4 with OK enabled. Both leave every slot
        // unconfirmed and Next off.
        s->Preset_Clicked(*m, ui, std::string(Preset4_Caption[2]));
        s->Setup_Method_Clicked(SetupMethod::MixAndMatch);
    }
    EXPECT_TRUE(plot.preset().text.empty());
    EXPECT_TRUE(plot.slot(1).variable.text.empty());
    EXPECT_FALSE(plot.slot(2).okEnabled);
    EXPECT_EQ(table.slot(4).variable.text, "w4 / w2");
    EXPECT_TRUE(table.slot(4).okEnabled);
    for (SelectionModel* s : {&plot, &table}) {
        EXPECT_FALSE(s->slot(1).confirmed());
        EXPECT_FALSE(s->nextEnabled());
        EXPECT_FALSE(s->presetEnabled());
    }
}

TEST(PresetBox, DoubleClickRunsNextOnlyWhenThePresetWasApplied) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    SelectionModel s(selection_screens::PrintSelect);
    s.Activate(*m);
    // An empty text and a caption missing its final "s" are not presets: the double-click returns
    // false and Next stays off.
    EXPECT_FALSE(s.Preset_Double_Clicked(*m, ui, ""));
    EXPECT_FALSE(s.Preset_Double_Clicked(*m, ui, "Theta magnitudes for all link"));
    EXPECT_FALSE(s.nextEnabled());
    // A real caption applies the preset, so the double-click returns true and moves the focus to
    // Next.
    EXPECT_TRUE(s.Preset_Double_Clicked(*m, ui, std::string(Preset4_Caption[6])));
    EXPECT_EQ(s.focus(), (Control{Control::Next}));
}

TEST(PresetBox, TypingIsErasedOnTheSingleWindowAndTableScreensOnly) {
    // Neither screen is activated: typing alone decides. The single-window screen erases the text,
    // while the two-window screen keeps it.
    SelectionModel one(selection_screens::PlotSelect1), two(selection_screens::PlotSelect2);
    one.Preset_Typed("Theta");
    two.Preset_Typed("Theta");
    EXPECT_TRUE(one.preset().text.empty());
    EXPECT_EQ(two.preset().text, "Theta");
}

TEST(PresetBox, ClearEmptiesPresetSlotsAndNext) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    SelectionModel s(selection_screens::PlotSelect3);
    s.Activate(*m);
    s.Preset_Clicked(*m, ui, std::string(Preset4_Caption[3]));
    ASSERT_TRUE(s.nextEnabled());
    // Clear_Preset takes back the preset's slots as well as its text, so Next goes off.
    s.Clear_Preset();
    EXPECT_TRUE(s.preset().text.empty());
    EXPECT_TRUE(s.slot(3).variable.text.empty());
    EXPECT_FALSE(s.slot(3).confirmed());
    EXPECT_FALSE(s.nextEnabled());
}

// The single-window screen takes one to four functions, without gaps.
TEST(SingleWindow, GapIsReportedAndClosingItEnablesNext) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    SelectionModel s(selection_screens::PlotSelect1);
    s.Activate(*m);
    s.Setup_Method_Clicked(SetupMethod::MixAndMatch);
    s.Variable_Clicked(*m, 1, "Theta2");
    s.Ok_Clicked(*m, ui, 1);
    EXPECT_TRUE(s.nextEnabled());
    EXPECT_EQ(m->Num_Sets, 1);
    // Slots 1 and 3 confirmed leave a gap. Next goes off and one exclamation message names the
    // gap.
    s.Variable_Clicked(*m, 3, "Theta4");
    s.Ok_Clicked(*m, ui, 3);
    EXPECT_FALSE(s.nextEnabled());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, Gap_Message);
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
    // Filling slot 2 closes the gap, giving three sets without a new message.
    s.Variable_Clicked(*m, 2, "Theta3");
    s.Ok_Clicked(*m, ui, 2);
    EXPECT_TRUE(s.nextEnabled());
    EXPECT_EQ(m->Num_Sets, 3);
    EXPECT_EQ(ui.messages.size(), 1u);
    // Clearing slot 3 leaves slots 1 and 2 without a gap, so Next comes back with two sets.
    s.Clear_Clicked(*m, ui, 3);
    EXPECT_TRUE(s.nextEnabled());
    EXPECT_EQ(m->Num_Sets, 2);
}

// A double-click picks the entry and, once the slot is complete, confirms it
// as OK would; Next runs only with all four slots confirmed, and then shows
// the function double-clicked. Otherwise nothing more happens, and no message.
// A vector is complete with a component the user chose, not with the "Mag" a
// magnitude-only function left in the box.
TEST(SingleWindow, DoubleClickConfirmsACompleteSlotAndGoesOnOnlyWithAllFour) {
    struct Case {
        const char* name;
        int confirmed;  // slots 1..confirmed confirmed first
        int clicked;
        const char* component;  // picked in the clicked slot, after "Veloc CP", before the double-click
        const char* variable;
        bool slotConfirmed, next;
    };
    const Case cases[] = {
        {"four confirmed, slot 2 replaced", 4, 2, nullptr, "Alpha2", true, true},
        {"four confirmed, slot 4 replaced", 4, 4, nullptr, "Theta3", true, true},
        {"three confirmed, slot 4 completes them", 3, 4, nullptr, "Alpha2", true, true},
        {"one confirmed, slot 2 added", 1, 2, nullptr, "Alpha2", true, false},
        {"a vector waits for its component", 0, 1, nullptr, "Veloc CP", false, false},
        {"the Mag a magnitude-only function left is no choice", 4, 3, nullptr, "Veloc CP", false, false},
        {"a vector takes the component the user chose", 4, 3, "Y", "Accel CP", true, true},
        {"Mag chosen by the user counts", 4, 3, "Mag", "Accel CP", true, true},
    };
    // The functions confirmed into slots 1 to 4, in that order, before the double-click.
    const char* names[] = {"Theta2", "Omega3", "Alpha4", "w4 / w2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<Model>();
        test::ScriptedUi ui;
        SelectionModel s(selection_screens::PlotSelect1);
        s.Activate(*m);
        s.Setup_Method_Clicked(SetupMethod::MixAndMatch);
        for (int N = 1; N <= c.confirmed; ++N) {
            s.Variable_Clicked(*m, N, names[N - 1]);
            s.Ok_Clicked(*m, ui, N);
        }
        // The component is chosen under "Veloc CP" and then kept when "Accel CP" is
        // double-clicked. The "Mag" case shows that it counts even though a magnitude-only
        // function would have put the same text there.
        if (c.component) {
            s.Variable_Clicked(*m, c.clicked, "Veloc CP");
            s.Component_Clicked(*m, c.clicked, c.component);
        }
        EXPECT_EQ(s.Variable_Double_Clicked(*m, ui, c.clicked, c.variable), c.next);
        EXPECT_EQ(s.slot(c.clicked).confirmed(), c.slotConfirmed);
        if (c.slotConfirmed) {
            EXPECT_EQ(s.slot(c.clicked).functionCaption, c.variable);
            if (c.component) {
                EXPECT_EQ(s.slot(c.clicked).componentCaption, c.component);
            }
        } else {
            // An unconfirmed slot always sends the focus to its component box.
            EXPECT_EQ(s.focus(), (Control{Control::Component, c.clicked}));
        }
        if (c.next) {
            EXPECT_EQ(m->Num_Sets, 4);
        }
        // No case shows a message, not even the ones that confirm nothing.
        EXPECT_TRUE(ui.messages.empty());
    }
}

// A name is typed letter by letter without a pick; Enter, OK or leaving the
// box takes it, matched whole and in any case. A name not in the list is
// reported on OK, naming the box, and confirms nothing.
TEST_F(MixAndMatch, TypedNamesAreTakenWholeInAnyCaseAndUnknownOnesReported) {
    // Typing letters neither picks an entry nor moves the focus, which stays on slot 1 where Mix
    // and Match put it.
    for (const char* partial : {"o", "om", "omega"}) s.Variable_Typed(2, partial);
    EXPECT_EQ(s.slot(2).variable.text, "omega");
    EXPECT_EQ(s.focus(), (Control{Control::Variable, 1}));
    EXPECT_TRUE(s.Take_Typed(*m, ui, {Control::Variable, 2}, false));
    EXPECT_TRUE(s.slot(2).variable.typed);

    // Taken in any case, "vELOC cp" becomes the list's "Veloc CP", and the focus moves on to its
    // component because it is a vector.
    s.Variable_Typed(2, "vELOC cp");
    EXPECT_TRUE(s.Take_Typed(*m, ui, {Control::Variable, 2}, true));
    EXPECT_EQ(s.slot(2).variable.text, "Veloc CP");
    EXPECT_EQ(s.focus(), (Control{Control::Component, 2}));
    // A typed lower-case "y" is confirmed as "Y", stored as 1.
    s.Component_Typed(2, "y");
    s.Ok_Clicked(*m, ui, 2);
    EXPECT_EQ(s.slot(2).componentCaption, "Y");
    EXPECT_EQ(m->Var_Component[2], 1);

    // The unknown name is reported by the slot number and kept in the box, and the focus returns
    // there for editing.
    s.Variable_Typed(3, "Omega 3");
    s.Ok_Clicked(*m, ui, 3);
    EXPECT_FALSE(s.slot(3).confirmed());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "\"Omega 3\" is not in the list of the Variable box of Function 3.\r\r"
              "Type a name as the list shows it, or pick one from the list.");
    EXPECT_EQ(s.focus(), (Control{Control::Variable, 3}));
    EXPECT_EQ(s.slot(3).variable.text, "Omega 3");
}

// A Turkish locale lowers "I" to a dotless i, which no typed "i" matches:
// the names match in any case whatever the user's locale.
TEST_F(MixAndMatch, TypedNamesMatchInAnyCaseUnderATurkishLocale) {
    // The test is skipped when the Turkish locale cannot be set. The helper returns the reason as
    // text.
    if (const std::string why = test::UseTurkishLocale(); !why.empty()) GTEST_SKIP() << why;
    s.Variable_Typed(2, "veloc i 2,3");
    const bool taken = s.Take_Typed(*m, ui, {Control::Variable, 2}, true);
    // The C locale is restored before any check, so a failing check cannot leave the Turkish
    // locale to later tests.
    test::UseCLocale();
    EXPECT_TRUE(taken);
    EXPECT_EQ(s.slot(2).variable.text, "Veloc I 2,3");
    EXPECT_TRUE(ui.messages.empty());
}

TEST(TwoWindows, DoubleClickConfirmsAndGoesOnOnceBothAreConfirmed) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    SelectionModel s(selection_screens::PlotSelect2);
    s.Activate(*m);
    s.Setup_Method_Clicked(SetupMethod::MixAndMatch);
    // On the two-window screen, the first double-click confirms slot 1 but returns false. The
    // second fills both slots and goes on with two sets.
    EXPECT_FALSE(s.Variable_Double_Clicked(*m, ui, 1, "Omega2"));
    EXPECT_TRUE(s.slot(1).confirmed());
    EXPECT_TRUE(s.Variable_Double_Clicked(*m, ui, 2, "Alpha4"));
    EXPECT_EQ(m->Num_Sets, 2);
}

TEST(CoordinateChoice, NextWritesLocalCoordsAndLeavesGlobalForTheNextVisit) {
    auto m = std::make_unique<Model>();
    SelectionModel s(selection_screens::PrintSelect);
    s.Activate(*m);
    // The local frame chosen before Next is written as 2, and the choice is then switched off and
    // disabled, so the second Next writes 0.
    s.Coordinate_Clicked(true);
    s.Next_Pressed(*m);
    EXPECT_EQ(m->Local_Coords, 2);
    EXPECT_FALSE(s.localRotating());
    EXPECT_FALSE(s.coordinateEnabled());
    s.Next_Pressed(*m);
    EXPECT_EQ(m->Local_Coords, 0);
}

TEST(PolarScreen, PickOffersTheLocalFrameOnlyForVectorsWithOne) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    SelectionModel s(selection_screens::PlotSelect4);
    s.Activate(*m);
    // The polar screen lists only the seven kinematic vectors, since no dynamics are held.
    EXPECT_EQ(s.slot(1).variable.items.size(), 7u);
    EXPECT_FALSE(s.nextEnabled());
    s.Variable_Clicked(*m, 1, "Accel CP");
    EXPECT_TRUE(s.coordinateEnabled());
    s.Coordinate_Clicked(true);
    // Picking a function without a local frame disables the choice and drops the rotation already
    // chosen. On this screen a single pick confirms the slot and enables Next.
    s.Variable_Clicked(*m, 1, "Coupler Pt");
    EXPECT_FALSE(s.coordinateEnabled());
    EXPECT_FALSE(s.localRotating());
    EXPECT_EQ(s.slot(1).functionCaption, "Coupler Pt");
    EXPECT_TRUE(s.nextEnabled());
    s.Clear_Clicked(*m, ui, 1);
    EXPECT_FALSE(s.nextEnabled());
    EXPECT_TRUE(s.slot(1).functionCaption.empty());
    // A double-click after Clear goes on at once, with one slot.
    EXPECT_TRUE(s.Variable_Double_Clicked(*m, ui, 1, "Veloc CP"));
}

// The Fourier screen sets its own channel: a component pick there changes
// nothing. That is its own state, so the other screens' picks keep working
// whatever became of the Fourier screen.
TEST(FourierScreen, ComponentPicksThereChangeNothingAndElsewhereStillWork) {
    auto m = std::make_unique<Model>();
    SelectionModel fourier(selection_screens::Fourier);
    fourier.Activate(*m);
    // The Fourier screen shows "X" in its component box after Activate.
    EXPECT_EQ(fourier.slot(1).component.text, "X");
    m->Var_Component[1] = 1;
    // Its component pick leaves the stored 1 alone and moves the focus to the Variable box.
    fourier.Component_Clicked(*m, 1, "Ang");
    EXPECT_EQ(m->Var_Component[1], 1);
    EXPECT_EQ(fourier.focus(), (Control{Control::Variable, 1}));

    SelectionModel table(selection_screens::PrintSelect);
    table.Activate(*m);
    table.Setup_Method_Clicked(SetupMethod::MixAndMatch);
    table.Variable_Clicked(*m, 1, "Veloc CP");
    table.Component_Clicked(*m, 1, "Ang");
    EXPECT_EQ(m->Var_Component[1], 3);
    EXPECT_TRUE(table.slot(1).okEnabled);
}

TEST(Activation, EmptiesCaptionsRefillsListsAndKeepsTheMethod) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    SelectionModel s(selection_screens::PrintSelect);
    s.Activate(*m);
    s.Preset_Clicked(*m, ui, std::string(Preset4_Caption[1]));
    m->Dynamics_Done = true;
    // Activating again after a preset and dynamics keeps the method. It takes back the
    // confirmation and Next, refills the lists (37 variables, 25 presets) and focuses the preset
    // box.
    s.Activate(*m);
    EXPECT_EQ(s.method(), SetupMethod::PresetFormats);
    EXPECT_FALSE(s.slot(1).confirmed());
    EXPECT_FALSE(s.nextEnabled());
    EXPECT_EQ(s.preset().items.size(), 25u);
    EXPECT_EQ(s.slot(4).variable.items.size(), 37u);
    EXPECT_EQ(s.focus(), (Control{Control::Preset}));
}

}  // namespace
}  // namespace vantrel
