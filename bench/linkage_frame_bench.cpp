// Time to draw one full frame on the picture area: pivots, axes, a coupler
// curve of 2881 points, the linkage and its centrodes, then the widget's
// repaint. An animation shows one such frame per tick, so it must stay well
// inside the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <memory>

#include "animation/animation.h"
#include "animation/ui/picture_canvas.h"
#include "app/platform/picture_area.h"
#include "app/platform/twips.h"
#include "kinematics/drives.h"
#include "model/linkage.h"

namespace vantrel {
namespace {

class SilentUi : public Ui {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return MsgAnswer::Ignore; }
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
};

// A crank-rocker solved at 2881 crank angles over one turn.
std::unique_ptr<Model> FullRun(Ui& ui) {
    auto m = std::make_unique<Model>();
    m->L1 = 4, m->L2 = 1.5f, m->L3 = 4.5f, m->L4 = 3, m->Rpa = 2;
    m->Delta3 = 0.5f;
    m->O4x = m->O4x_Rot = m->L1;
    m->Calc_Type = 3;
    m->Omega2_Input = 10;
    m->Min_Theta = 0;
    m->Max_Theta = 6.283185307f;
    m->Delta_Theta = m->Max_Theta / MaxStep;
    m->N_Steps = MaxStep;
    m->Centrode_Opt = "Y";
    LoadLinkArray(*m);
    int answer = 0;
    Crankangle(*m, ui, answer);
    return m;
}

void BM_DrawOneFrame(benchmark::State& state) {
    SilentUi ui;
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
