// The animation loop: cycles over the assembled positions, each frame drawn
// in the figure colour, left for the frame wait, then drawn again in the
// background colour, with the curve, centrodes and pivots restored after it.
// The screen takes no input while it runs, so the curve drawn at the start
// of a cycle is the one put back until its end.
#include "animation/animation_run.h"

#include <algorithm>

#include "base/run_error.h"
#include "base/math.h"
#include "model/model.h"

namespace vantrel {

std::chrono::nanoseconds Frame_Wait(const Model& m) {
    const long long counts = static_cast<long long>(std::max(m.Anim_Wait, 0)) * std::clamp(m.Anim_Delay, 0L, 32767L);
    return std::chrono::nanoseconds(counts * 100);
}

void AnimationRun::Animate(DrawingScreen& screen) {
    screen_ = &screen;
    a_.Animate_Setup(screen);
    a_.model().Step_Index = 0;
    screen.Hide_Step_Display();
    cycle_ = 1;
    in_cycle_ = false;
    on_screen_ = -1;
    running_ = true;
}

std::optional<std::chrono::nanoseconds> AnimationRun::Tick() {
    if (!running_) return std::nullopt;
    const Model& m = a_.model();
    try {
        if (on_screen_ >= 0) {
            Drawone_Erase_Pass(on_screen_);
            on_screen_ = -1;
        }
        for (;;) {
            if (!in_cycle_) {
                if (cycle_ > m.Anim_Cycles) break;
                Begin_Cycle();
            }
            // Assembled alone says whether a position has a figure; a coupler
            // point at O2 is a position like any other.
            while (next_ <= a_.Step_Last && !m.Assembled[Animation::Check_Position(next_)]) next_ += a_.Step_By;
            if (next_ > a_.Step_Last) {
                End_Cycle();
                continue;
            }
            const int i = next_;
            next_ += a_.Step_By;
            Drawone_Pass(i, a_.Draw_Color);
            on_screen_ = i;
            a_.Shown_Index = i;
            return Frame_Wait(m);
        }
    } catch (const RunError& e) {
        Report_Trapped(a_.ui(), e, "Animate");
    }
    running_ = false;
    return std::nullopt;
}

void AnimationRun::Stop() {
    if (!running_) return;
    running_ = false;
    if (on_screen_ < 0) return;
    // The erase passes before it cut into the axes and whatever else the
    // frames crossed: the position is drawn again as at rest, with its
    // curve, pivots and axes.
    int shown = on_screen_;
    on_screen_ = -1;
    a_.Cur_Color = a_.Draw_Color;
    a_.DrawLinkage(*screen_, shown);
}

void AnimationRun::Begin_Cycle() {
    screen_->Picture1().Clear();
    a_.Drawpivots(*screen_);
    a_.Axes(*screen_);
    if (a_.model().Cplr_Curve_Opt == "Y") a_.DrawCouplerCurve(*screen_);
    next_ = a_.Step_First;
    in_cycle_ = true;
}

void AnimationRun::End_Cycle() {
    if (a_.model().Cplr_Curve_Opt == "Y") a_.PutBackCouplerCurve(*screen_);
    a_.Drawpivots(*screen_);
    a_.Axes(*screen_);
    in_cycle_ = false;
    ++cycle_;
}

void AnimationRun::Drawone_Pass(int i, Color pass_color) {
    // While tracing both passes draw, so nothing is erased.
    a_.Cur_Color = a_.model().Trace_Opt == "N" ? pass_color : a_.Trace_Color;
    a_.Drawsub(i, *screen_);
}

void AnimationRun::Drawone_Erase_Pass(int i) {
    const Model& m = a_.model();
    Drawone_Pass(i, a_.Erase_Color);
    if (m.Cplr_Curve_Opt == "Y") a_.PutBackCouplerCurve(*screen_);
    if (m.Centrode_Opt == "Y") a_.PlotCentrodeCircles(i, *screen_);
    a_.Drawpivots(*screen_);
    a_.Cur_Color = a_.Draw_Color;
    // The last position of a cycle stays drawn after its erase pass.
    if (i == a_.Step_Last) a_.Drawsub(i, *screen_);
}

}  // namespace vantrel
