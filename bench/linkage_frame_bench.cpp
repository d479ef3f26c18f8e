// Time to draw one full frame on the picture area: pivots, axes, a coupler
// curve of 2881 points, the linkage and its centrodes, then the widget's
// repaint. An animation shows one such frame per tick, so it must stay well
// inside the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>

#include "animation/animation.h"
#include "animation/ui/picture_screen.h"
#include "platform/picture_area.h"
#include "platform/twips.h"
#include "bench_linkage.h"

namespace vantrel {
namespace {

// A crank-rocker solved at 2881 crank angles over one turn.
std::unique_ptr<Model> FullRun(Ui& ui) {
    auto m = bench::CrankRockerOverOneTurn();
    m->Centrode_Opt = "Y";
    int answer = 0;
    Crankangle(*m, ui, answer);
    return m;
}

void BM_DrawOneFrame(benchmark::State& state) {
    bench::SilentUi ui;
    Hooks hooks;
    auto m = FullRun(ui);
    PictureArea picture;
    PlaceTwips(&picture, 0, 0, 7000, 7000);
    QCheckBox autoscale;
    autoscale.setChecked(true);
    QScrollBar stepBar;
    PictureScreen screen(picture, autoscale, stepBar, {});
    Animation drawing(*m, ui, hooks);
    drawing.Animate_Setup(screen);
    picture.show();

    int i = 0;
    for (auto _ : state) {
        drawing.DrawLinkage(screen, i);
        picture.repaint();
        i = (i + 97) % PositionCount;
    }
    if (!m->Calc_Done) state.SkipWithError("the run did not solve");
}
BENCHMARK(BM_DrawOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
