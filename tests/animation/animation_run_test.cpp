// The animation loop, tick by tick: each tick ends on a draw pass and returns
// the frame wait; the erase pass, curve and pivots follow on the next tick.
#include <gtest/gtest.h>

#include "animation/animation_run.h"
#include "drawing_fixture.h"

namespace vantrel::test {
namespace {

using std::chrono::nanoseconds;

class AnimationLoop : public ::testing::Test {
protected:
    // What each tick drew, and what it returned.
    std::vector<std::string> Play(int maxTicks = 50) {
        std::vector<std::string> drawn;
        run.Animate(b.screen);
        drawn.push_back(Describe(b.calls(), b.animation, *b.m));
        for (int t = 0; t < maxTicks; ++t) {
            b.calls().clear();
            const auto wait = run.Tick();
            drawn.push_back(Describe(b.calls(), b.animation, *b.m) + (wait ? " | wait" : " | end"));
            waits.push_back(wait);
            if (!wait) break;
        }
        return drawn;
    }
    DrawingBench b;
    AnimationRun run{b.animation};
    std::vector<std::optional<nanoseconds>> waits;
};

TEST_F(AnimationLoop, OneCycleOfThreePositions) {
    b.m->Clear_Opt = "N";
    const auto drawn = Play();
    const std::vector<std::string> expected = {
        "clear scale back",
        "clear piv axes curve fig0M | wait",
        "fig0W curve piv fig1M | wait",
        "fig1W curve piv fig2M | wait",
        "fig2W curve piv fig2M curve piv axes | end",
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(b.screen.stepDisplayHidden, 1);
    EXPECT_EQ(b.m->Step_Index, 0);
    EXPECT_FALSE(run.Running());
    EXPECT_EQ(b.animation.Shown_Index, 2);
}

// Default settings: 10 x 16383 counts of 100 ns, about one 60 Hz frame.
TEST_F(AnimationLoop, EachDrawPassWaitsTheFrameWait) {
    Play();
    ASSERT_EQ(waits.size(), 4u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(waits[k], nanoseconds(16383000));
}

TEST(FrameWait, IsWaitTimesDelayCountsOfAHundredNanoseconds) {
    auto m = std::make_unique<Model>();
    struct Case {
        int wait;
        long delay;
        long long ns;
    };
    for (const Case& c : {Case{10, 16383, 16383000}, Case{500, 32767, 1638350000}, Case{10, 0, 0},
                          Case{0, 32767, 0}, Case{-3, 100, 0}}) {
        m->Anim_Wait = c.wait;
        m->Anim_Delay = c.delay;
        EXPECT_EQ(Frame_Wait(*m), nanoseconds(c.ns)) << c.wait << " x " << c.delay;
    }
}

TEST_F(AnimationLoop, TracingDrawsBothPassesInTheTraceColour) {
    b.m->Trace_Opt = "Y";
    const auto drawn = Play();
    EXPECT_EQ(drawn[2], "fig0M curve piv fig1M | wait");
    for (const auto& call : b.screen.canvas.of(Op::Circle)) {
        if (call.color != Colors::Blue) {
            EXPECT_EQ(call.color, Colors::Black);
        }
    }
}

TEST_F(AnimationLoop, EveryCycleStartsOnAClearedPicture) {
    b.m->Anim_Cycles = 2;
    const auto drawn = Play();
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_EQ(drawn[4], "fig2W curve piv fig2M curve piv axes clear piv axes curve fig0M | wait");
    EXPECT_EQ(drawn[7], "fig2W curve piv fig2M curve piv axes | end");
}

TEST_F(AnimationLoop, NoCyclesDrawNothingAfterTheSetUp) {
    b.m->Anim_Cycles = 0;
    const auto drawn = Play();
    EXPECT_EQ(drawn, (std::vector<std::string>{"scale back", " | end"}));
    EXPECT_EQ(b.screen.stepDisplayHidden, 1);
}

TEST_F(AnimationLoop, PositionsThatCannotBeAssembledAreSkippedWithoutAWait) {
    b.m->Assembled[1] = false;
    const auto drawn = Play();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[2], "fig0W curve piv fig2M | wait");
}

// Only Assembled says whether a position has a figure: an assembled
// position whose coupler point lies exactly on O2 is drawn in its turn, and
// the cycle goes on to its end.
TEST_F(AnimationLoop, ACouplerPointOnO2IsDrawnLikeAnyOther) {
    const std::vector<std::string> expected = {
        "clear piv axes fig0M | wait",
        "fig0W piv fig1M | wait",
        "fig1W piv fig2M | wait",
        "fig2W piv fig2M piv axes | end",
    };
    for (int k = 0; k <= 2; ++k) {
        DrawingBench bench;
        bench.m->Pos[k][2] = {0, 0};
        bench.m->Cplr_Curve_Opt = "N";
        AnimationRun loop{bench.animation};
        std::vector<std::string> drawn;
        loop.Animate(bench.screen);
        for (int t = 0; t < 10; ++t) {
            bench.calls().clear();
            const auto wait = loop.Tick();
            drawn.push_back(Describe(bench.calls(), bench.animation, *bench.m) + (wait ? " | wait" : " | end"));
            if (!wait) break;
        }
        EXPECT_EQ(drawn, expected) << "coupler point of position " << k << " on O2";
        EXPECT_EQ(bench.animation.Shown_Index, 2);
    }
}

TEST_F(AnimationLoop, CentrodesFollowEachErasePass) {
    b.m->Centrode_Opt = "Y";
    b.m->Cplr_Curve_Opt = "N";
    for (int i = 0; i <= 2; ++i) {
        b.m->Fixed_Centrode[i] = {1, 1};
        b.m->Centrode_Defined[i] = true;
    }
    const auto drawn = Play();
    EXPECT_EQ(drawn[2], "fig0W ?K ?R piv fig1M | wait");
}

// Stopped mid-cycle, the position on the picture is drawn again as at rest,
// so that the axes the erase passes cut are whole.
TEST_F(AnimationLoop, AStopMidCycleDrawsThePositionShownWhole) {
    for (const char* trace : {"N", "Y"}) {
        b.m->Trace_Opt = trace;
        run.Animate(b.screen);
        ASSERT_TRUE(run.Tick());
        ASSERT_TRUE(run.Tick());
        b.calls().clear();
        run.Stop();
        EXPECT_EQ(Describe(b.calls(), b.animation, *b.m), "piv axes curve fig1M piv axes") << "trace " << trace;
        EXPECT_EQ(b.animation.Shown_Index, 1);
    }
}

TEST_F(AnimationLoop, StopEndsTheRunWhereItIs) {
    run.Animate(b.screen);
    ASSERT_TRUE(run.Tick());
    run.Stop();
    b.calls().clear();
    EXPECT_FALSE(run.Tick());
    EXPECT_TRUE(b.calls().empty());
    EXPECT_FALSE(run.Running());
}

}  // namespace
}  // namespace vantrel::test
