// A screen that records what the drawing routines do on its recording
// canvas, and a small hand-made run of three positions to draw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/animation.h"
#include "model/hooks.h"
#include "model/model.h"
#include "recording_canvas.h"
#include "scripted_ui.h"

namespace vantrel::test {

class RecordingScreen : public DrawingScreen {
public:
    RecordingCanvas canvas;
    bool autoscale = true;
    int stepBarMax = -1;
    std::vector<int> stepBarValues;
    int stepDisplayHidden = 0;
    bool failStepBar = false;  // the step bar raises an error, as a broken control would

    Canvas& Picture1() override { return canvas; }
    bool Autoscale_Checked() const override { return autoscale; }
    void Set_Step_Bar_Max(int max) override { stepBarMax = max; }
    void Set_Step_Bar_Value(int value) override;
    void Hide_Step_Display() override { ++stepDisplayHidden; }
};

class RecordingHooks : public Hooks {
public:
    std::vector<std::string> stepNumbers;
    std::vector<std::string> thetaZero;
    int stepDisplayShown = 0;

    void ShowStepDisplay() override { ++stepDisplayShown; }
    void SetStepNumber(const std::string& text) override { stepNumbers.push_back(text); }
    void PutThetaZero(const std::string& text) override { thetaZero.push_back(text); }
};

// Three crank-angle positions in metres, all assembled:
//   A (1, 0), (0, 1), (-1, 0); B (3, 1.5), (2.5, 2), (2, 1.8); P (2, 2), (1.5, 3), (0.5, 2.5)
// with L1 = 4, L2 = 1, L3 = 3, L4 = 2. Its automatic frame is -1.625 .. 4.625.
std::unique_ptr<Model> ThreePositionRun();

// Scales every stored point as the solver does in the cm (100) or mm (1000) system.
void ScalePositions(Model& m, float factor);

// Everything a test needs to draw: model, user, hooks, screen and the module.
struct DrawingBench {
    std::unique_ptr<Model> m = ThreePositionRun();
    ScriptedUi ui;
    RecordingHooks hooks;
    RecordingScreen screen;
    Animation animation{*m, ui, hooks};

    std::vector<CanvasCall>& calls() { return screen.canvas.calls; }
};

// The calls in short words, one figure or group per word, for sequence checks:
// "fig0M" the linkage at position 0 in Magenta (W White), "piv" the pivots,
// "axes", "curve" (a crank-angle curve with its restart points), "clear",
// "scale", "back"; any other call as "?" and its colour's letter.
std::string Describe(const std::vector<CanvasCall>& calls, const Animation& a, const Model& m);

}  // namespace vantrel::test
