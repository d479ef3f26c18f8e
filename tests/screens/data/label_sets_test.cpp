// The result side panel after each label set, and after one set follows another.
#include <gtest/gtest.h>

#include <memory>

#include "fake_forms.h"
#include "model/linkage.h"
#include "model/units.h"
#include "scripted_ui.h"
#include "screens/data/label_sets.h"

namespace vantrel {
namespace {

// Each test starts from a fresh Model in the mm-kg-s system. Lengths are stored in metres, so L2 =
// 0.05 is shown on the panel as 50 mm.
class LabelSetsTest : public ::testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;
    test::FakePanel panel;

    void SetUp() override {
        m->Unit_Label_Count = 18;
        Select_Unit_System(*m, UnitSystem::MmKgS);
        m->L1 = 0.1f;
        m->L2 = 0.05f;
        m->L3 = m->L4 = 0.12f;
        m->Rpa = 0.0123456f;
        // Runs after the lengths are set because the panel reads its link rows from the array this
        // call fills; calling it earlier would show the default lengths.
        LoadLinkArray(*m);
        m->Delta3_Str = "-30";
        m->Assembly_Str = "Crossed";
        m->Min_Theta_Str = " 0";
        m->Max_Theta_Str = " 360";
        // The range texts keep their leading blanks; the panel shows them exactly as stored, for
        // example " 10".
        m->Delta_Theta_Str = " 10";
        m->Omega2_Input = 10;
        m->Omega2 = 10;
        m->Alpha2 = -5;
        m->Theta0 = 30;
    }
};

// A crank-angle set leaves rows 5 and 6 empty and hidden; a time set that follows fills them from
// Omega2 (10) and Alpha2 (-5).
TEST_F(LabelSetsTest, RangeSetsShowRoundedMillimetres) {
    Update_AngleSteps(*m, panel);
    EXPECT_EQ(panel.links[1], "50");
    // Rpa is 0.0123456 m, which is 12.3456 mm, and that rounds to 12.35.
    EXPECT_EQ(panel.links[4], "12.35");  // Len_Decimals 2 in the mm system
    EXPECT_EQ(panel.links[5], "-30");
    EXPECT_EQ(panel.lengthUnits[0], "mm");
    EXPECT_EQ(panel.values[0], "Crossed");
    EXPECT_EQ(panel.values[4], " 10");
    EXPECT_EQ(panel.captions[1], "Min Theta");
    EXPECT_EQ(panel.units[4], "rad/s");
    for (int k : {5, 6}) {
        EXPECT_EQ(panel.captions[k], "");
        EXPECT_EQ(panel.units[k], "");
        EXPECT_FALSE(panel.valueShown[k]);
    }

    // Same panel as before, so this also checks that a time set brings back the rows the angle set
    // hid.
    Update_TimeSteps(*m, panel);
    EXPECT_EQ(panel.values[5], "10");
    EXPECT_EQ(panel.values[6], "-5");
    EXPECT_EQ(panel.captions[3], "Delta Time");
    EXPECT_EQ(panel.units[3], "sec");
    EXPECT_EQ(panel.captions[6], "Alpha0");
    EXPECT_EQ(panel.units[6], "rad/s/s");
    EXPECT_TRUE(panel.valueShown[6]);
}

// One position writes lengths unrounded, with a blank where a minus sign would go: L2 = 0.05 m
// gives " 50" and Rpa gives " 12.3456".
TEST_F(LabelSetsTest, OnePositionShowsUnroundedSignedLengthsAndHidesTheRange) {
    Update_Oneposition(*m, ui, panel);
    EXPECT_EQ(panel.links[1], " 50");
    EXPECT_EQ(panel.links[4], " 12.3456");
    // Rows 1 to 3 hold the range, which one position does not use, so the value, the caption and
    // the unit are all hidden.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(panel.valueShown[k]);
        EXPECT_FALSE(panel.captionShown[k]);
        EXPECT_FALSE(panel.unitShown[k]);
    }
    EXPECT_EQ(panel.values[0], "Crossed");
    EXPECT_EQ(panel.values[4], " 0");
    EXPECT_EQ(panel.captions[5], "Omega0");

    // A later range set shows the hidden rows again, units included.
    Update_AngleSteps(*m, panel);
    // The angle set must switch each of the three parts back on, or rows hidden by the
    // one-position set would stay hidden.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(panel.valueShown[k]);
        EXPECT_TRUE(panel.unitShown[k]);
        EXPECT_EQ(panel.units[k], "deg");
    }
    // And one position after a crank-angle set brings back rows 5 and 6.
    Update_Oneposition(*m, ui, panel);
    EXPECT_TRUE(panel.valueShown[6]);
    EXPECT_EQ(panel.captions[6], "Alpha0");
}

TEST_F(LabelSetsTest, OnePositionReportsALengthBeyondRange) {
    // 3e38 m is 3e41 mm, which is beyond the single range of about 3.4e38, so the conversion
    // fails. The test expects a message that names the routine.
    m->Link[2] = 3e38f;
    Update_Oneposition(*m, ui, panel);
    EXPECT_NE(ui.lastText().find("has occurred in Update_Oneposition"), std::string::npos);
}

}  // namespace
}  // namespace vantrel
