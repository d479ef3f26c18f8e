// Time to draw one full frame on the picture area: pivots, axes, a coupler
// curve of 2881 points, the linkage and its centrodes, then the widget's
// repaint; on a display at 100 % and on one at 200 % desktop scale, where the
// picture has four times the pixels. An animation shows one such frame per
// tick, so it must stay well inside the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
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

// The display of the given desktop scale in percent, if there is one.
QScreen* DisplayAt(int percent) {
    for (QScreen* display : QGuiApplication::screens())
        if (qRound(display->devicePixelRatio() * 100) == percent) return display;
    return nullptr;
}

void BM_DrawOneFrame(benchmark::State& state) {
    QScreen* display = DisplayAt(int(state.range(0)));
    if (!display) {
        state.SkipWithError("no display of that scale");
        return;
    }
    bench::SilentUi ui;
    Hooks hooks;
    auto m = FullRun(ui);
    PictureArea picture;
    picture.setScreen(display);
    PlaceTwips(&picture, 0, 0, 7000, 7000);
    picture.move(display->geometry().topLeft());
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
BENCHMARK(BM_DrawOneFrame)->ArgName("scale_percent")->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
