// The animation of the calculated motion as a state machine: each tick draws
// up to the next wait (the draw pass of one frame) and returns how long the
// frame stays, so the caller's timer keeps the window responsive between frames.
#pragma once

#include <chrono>
#include <optional>

#include "animation/animation.h"

namespace vantrel {

// How long a frame stays after its draw pass: Anim_Wait x Anim_Delay counts of 100 ns.
std::chrono::nanoseconds Frame_Wait(const Model& m);

class AnimationRun {
public:
    explicit AnimationRun(Animation& animation) : a_(animation) {}

    // Sets the picture up and begins the first cycle; the caller then ticks.
    void Animate(DrawingScreen& screen);
    // Draws on to the next wait and returns it, or nothing once the run has ended.
    std::optional<std::chrono::nanoseconds> Tick();
    // Ends the run where it is, with the position on the picture drawn whole.
    void Stop();
    bool Running() const { return running_; }

private:
    void Begin_Cycle();
    void End_Cycle();
    // Drawone, cut at its wait: the draw pass (Drawone_Pass in the draw
    // colour); then the erase pass and what follows it.
    void Drawone_Erase_Pass(int i);
    void Drawone_Pass(int i, Color pass_color);

    Animation& a_;
    DrawingScreen* screen_ = nullptr;
    bool running_ = false;
    bool in_cycle_ = false;
    int cycle_ = 0;
    int next_ = 0;        // next position of the cycle
    int on_screen_ = -1;  // position whose draw pass waits for its erase pass
};

}  // namespace vantrel
