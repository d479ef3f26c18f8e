// The animation screen's options as the drawing reads them.
#include <gtest/gtest.h>

#include <memory>

#include "fake_forms.h"
#include "scripted_ui.h"
#include "screens/data/animation_options.h"

namespace vantrel {
namespace {

// Every control is given a value that differs from the model's own, so each field the test checks
// must have come from the form.
TEST(CheckParameters, ReadsEveryOption) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    test::FakeForm animate;
    // Designated initializers must name fields in declaration order; any field left out keeps its
    // default.
    animate.controls = {.Speed = 0, .Cycles = "2.5", .Line_Angle = "45", .Show_Links = false, .Coupler = true,
                        .Coupler_Lines = true, .Centrodes = false, .Trace = true, .Shift_Drag = 4};
    Check_Parameters(*m, ui, animate);
    // A speed of zero gives the longest delay, 32767.
    EXPECT_EQ(m->Anim_Delay, 32767);
    EXPECT_EQ(m->Anim_Cycles, 2);  // halves go to the even neighbour
    EXPECT_EQ(m->Line_Angle, 45);
    // The control reads "show" while the model stores "hide", so false becomes "Y".
    EXPECT_EQ(m->Hide_Links, "Y");
    EXPECT_EQ(m->Cplr_Curve_Opt, "Y");
    EXPECT_EQ(m->Cplr_Lines_Opt, "Y");
    EXPECT_EQ(m->Centrode_Opt, "N");
    EXPECT_EQ(m->Trace_Opt, "Y");
    EXPECT_EQ(m->Drag_Target, 4);
    // Reading valid options puts up no message at all.
    EXPECT_TRUE(ui.messages.empty());
}

// The options run in screen order; the joints they name do not: option 0 is joint 2, 1 is 0, 2 is
// 1, 3 and 4 are themselves.
TEST(CheckParameters, DragTargetsNumberTheJointsInTheirOwnOrder) {
    auto m = std::make_unique<Model>();
    const int expected[] = {2, 0, 1, 3, 4};
    for (int option = 0; option <= 4; ++option) {
        Set_Drag_Target(*m, option);
        EXPECT_EQ(m->Drag_Target, expected[option]);
    }
    // An option below the list, -1, falls back to joint 4.
    Set_Drag_Target(*m, -1);
    EXPECT_EQ(m->Drag_Target, 4);
}

// 40000 is beyond 32767, the largest signed 16-bit count, so reading it overflows.
TEST(CheckParameters, CycleCountBeyondSixteenBitsIsReported) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    test::FakeForm animate;
    animate.controls.Cycles = "40000";
    m->Anim_Cycles = 3;
    Check_Parameters(*m, ui, animate);
    // The error is reported in a message naming error 6 and the routine, ending with two line
    // breaks.
    EXPECT_EQ(ui.lastText(), "Error 6   (Overflow)  has occurred in Check_Parameters\r\n\r\n");
    // The earlier cycle count survives the failed read.
    EXPECT_EQ(m->Anim_Cycles, 3);
}

}  // namespace
}  // namespace vantrel
