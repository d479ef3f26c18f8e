// Time to draw the linkage on the picture area, on a display at 100 % and on
// one at 200 % desktop scale, where the picture has four times the pixels:
// - one frame of the animation (the erase pass of the frame before, then the
//   draw pass) with the coupler path, the coupler lines and the centrodes on,
//   at 361 and at 2881 positions: it must stay well inside the 16.7 ms of a
//   60 Hz frame, and cost as much at 2881 positions as at 361;
// - one single step (the picture drawn anew at one position) likewise;
// - the linkage drawn again over the picture, as a stop or a step draws it.
// Each ends with the widget's repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QScrollBar>

#include "animation/animation.h"
#include "animation/animation_run.h"
#include "animation/ui/picture_screen.h"
#include "platform/picture_area.h"
#include "platform/twips.h"
#include "bench_linkage.h"

namespace vantrel {
namespace {

// A crank-rocker solved at steps + 1 crank angles over one turn, drawn with
// its coupler path, coupler lines and centrodes.
std::unique_ptr<Model> FullRun(Ui& ui, int steps) {
    auto m = bench::CrankRockerOverOneTurn(steps);
    m->Centrode_Opt = "Y";
    m->Cplr_Curve_Opt = "Y";
    m->Cplr_Lines_Opt = "Y";
    m->Anim_Cycles = 32767;
    int answer = 0;
    Crankangle(*m, ui, answer);
    return m;
}

// The display of the given desktop scale in percent, if there is one.
QScreen* DisplayAt(int percent) {
    for (QScreen* display : QGuiApplication::screens())
        if (qRound(display->devicePixelRatio() * 100) == percent) return display;
    return nullptr;
}

// A picture area on the display of the benchmark's scale, with the screen
// and drawing module around it, for a run of the benchmark's positions.
struct FrameBench {
    FrameBench(int percent, int steps) : scale(percent), m(FullRun(ui, steps)) {
        PlaceTwips(&picture, 0, 0, 7000, 7000);
        if (QScreen* display = DisplayAt(percent)) {
            picture.setScreen(display);
            picture.move(display->geometry().topLeft());
        }
        autoscale.setChecked(true);
        drawing.Animate_Setup(screen);
        picture.show();
    }
    // Why the benchmark cannot run, or nothing.
    const char* Fault() const {
        if (!DisplayAt(scale) || qRound(picture.devicePixelRatioF() * 100) != scale) return "no display of that scale";
        if (!m->Calc_Done) return "the run did not solve";
        return nullptr;
    }

    int scale;
    bench::SilentUi ui;
    Hooks hooks;
    std::unique_ptr<Model> m;
    PictureArea picture;
    QCheckBox autoscale;
    QScrollBar stepBar;
    PictureScreen screen{picture, autoscale, stepBar, {}};
    Animation drawing{*m, ui, hooks};
};

void BM_DrawOneFrame(benchmark::State& state) {
    FrameBench b(int(state.range(0)), MaxStep);
    if (const char* fault = b.Fault()) {
        state.SkipWithError(fault);
        return;
    }
    int i = 0;
    for (auto _ : state) {
        b.drawing.DrawLinkage(b.screen, i);
        b.picture.repaint();
        i = (i + 97) % PositionCount;
    }
}
BENCHMARK(BM_DrawOneFrame)->ArgName("scale_percent")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_AnimationFrame(benchmark::State& state) {
    FrameBench b(int(state.range(1)), int(state.range(0)) - 1);
    if (const char* fault = b.Fault()) {
        state.SkipWithError(fault);
        return;
    }
    AnimationRun run(b.drawing);
    run.Animate(b.screen);
    for (auto _ : state) {
        if (!run.Tick()) {
            state.SkipWithError("the animation ended");
            return;
        }
        b.picture.repaint();
    }
}
BENCHMARK(BM_AnimationFrame)
    ->ArgNames({"positions", "scale_percent"})
    ->ArgsProduct({{361, 2881}, {100, 200}})
    ->Unit(benchmark::kMillisecond);

void BM_SingleStep(benchmark::State& state) {
    FrameBench b(int(state.range(1)), int(state.range(0)) - 1);
    if (const char* fault = b.Fault()) {
        state.SkipWithError(fault);
        return;
    }
    int i = 0;
    for (auto _ : state) {
        b.drawing.Step(b.screen, i);
        b.picture.repaint();
        i = (i + 97) % (b.m->N_Steps + 1);
    }
}
BENCHMARK(BM_SingleStep)
    ->ArgNames({"positions", "scale_percent"})
    ->ArgsProduct({{361, 2881}, {100, 200}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
