// Grashof classes and toggle angles, the toggle checked by the law of cosines.
#include <gtest/gtest.h>

#include <cmath>

#include "kinematics/grashof.h"
#include "linkage_fixture.h"
#include "recording_hooks.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

// Each case holds the four link lengths, the expected Grashof code, and the long and short texts
// the hooks should receive.
struct GrashofCase {
    float L1, L2, L3, L4;
    const char* code;
    const char* longText;
    const char* shortText;
};

TEST(Grashof, ClassesOfTheEdgeCases) {
    // The expected classes follow from the lengths. For 2, 1, 2.5, 2.5 the shortest plus longest
    // is 3.5, below the other two at 4.5. For 2, 1, 2, 1 the two sums are both 3, a special case.
    // For 2, 1, 1, 1 it is 3 against 2. For 3, 1, 1, 1 the longest link equals the sum of the
    // rest.
    for (auto c : {GrashofCase{2, 1, 2.5f, 2.5f, "Y", "Linkage is Grashof", "Grashof"},
                   GrashofCase{3, 4, 1, 3.5f, "Y", "Grashof Double-Rocker", "Grashof Double-Rocker"},
                   GrashofCase{2, 1, 1, 1, "N", "Linkage is Non-Grashof", "Non-Grashof"},
                   GrashofCase{2, 1, 2, 1, "SC", "Special-Case Grashof Linkage", "Special Case"},
                   GrashofCase{3, 1, 1, 1, "NL", "Can't Connect", "No Linkage"},
                   GrashofCase{5, 1, 1, 1, "NL", "Can't Connect", "No Linkage"}}) {
        auto m = test::MakeLinkage(c.L1, c.L2, c.L3, c.L4);
        test::RecordingHooks hooks;
        Grashof(*m, hooks);
        EXPECT_EQ(m->Grashof_Code, c.code) << c.L1 << " " << c.L2 << " " << c.L3 << " " << c.L4;
        EXPECT_EQ(hooks.longText, c.longText);
        EXPECT_EQ(hooks.shortText, c.shortText);
        // The toggle frame is expected to be visible for code "N" only.
        EXPECT_EQ(hooks.toggleFrameVisible, m->Grashof_Code == "N");
    }
}

// The crank angle at which A lies at distance `reach` from O4: law of cosines.
double CrankAngleForReach(double L1, double L2, double reach) {
    // Solves reach^2 = L1^2 + L2^2 - 2 L1 L2 cos t for t, in degrees. For example, 2, 1, 2 gives
    // acos(0.25), about 75.52.
    return std::acos((L1 * L1 + L2 * L2 - reach * reach) / (2 * L1 * L2)) * 180 / M_PI;
}

TEST(Toggle, StretchedCouplerAndRockerWhenTheFoldedOneCannotOccur) {
    auto m = test::MakeLinkage(2, 1, 1, 1);
    test::ScriptedUi ui;
    test::RecordingHooks hooks;
    auto toggle = Toggle(*m, ui, hooks);
    ASSERT_TRUE(toggle);
    EXPECT_NEAR(*toggle, CrankAngleForReach(2, 1, 1 + 1), 1e-4);  // about 75.52
    // The caption shows the angle to one decimal place. Time steps are expected to be disabled
    // once.
    EXPECT_EQ(hooks.toggleCaption, "75.5");
    EXPECT_EQ(hooks.timeStepsDisabled, 1);
}

TEST(Toggle, FoldedCouplerAndRockerWhenTheyCanMeet) {
    // L1 1.5, L2 1, L3 2, L4 1: the crank cannot pass the angle where A is |L3 - L4| from O4.
    auto m = test::MakeLinkage(1.5f, 1, 2, 1);
    test::ScriptedUi ui;
    test::RecordingHooks hooks;
    auto toggle = Toggle(*m, ui, hooks);
    ASSERT_TRUE(toggle);
    // For 1.5, 1, 1: (2.25 + 1 - 1) / 3 = 0.75, so acos gives about 41.41 degrees.
    EXPECT_NEAR(*toggle, CrankAngleForReach(1.5, 1, 2 - 1), 1e-4);
}

// With L1 = 0, the denominator 2 L1 L2 of the cosine is zero. Expect no angle, one message naming
// Toggle, and an empty caption.
TEST(Toggle, ZeroGroundLengthIsReportedNotDivided) {
    auto m = test::MakeLinkage(0, 1, 1, 1);
    test::ScriptedUi ui;
    test::RecordingHooks hooks;
    EXPECT_FALSE(Toggle(*m, ui, hooks));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastText().find("has occurred in Toggle"), std::string::npos);
    EXPECT_EQ(hooks.toggleCaption, "");
}

}  // namespace
}  // namespace vantrel
