// Time of the plot road from the home screen to four charts on screen: Plot,
// the four-chart layout, "Annotated", a preset of four functions, Next, and
// the chart screen drawn with 2881 points a chart (a crank-angle run of
// 0.125-degree steps), then Next back home. A user waits for all of it, so
// it must stay under 150 ms.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtCharts/QXYSeries>
#include <functional>

#include "app/program.h"
#include "app/qt_hooks.h"
#include "bench_linkage.h"
#include "model/initialize.h"
#include "output/ui/chart_screen.h"
#include "platform/app_context.h"
#include "platform/chart_area.h"
#include "platform/combo_box.h"
#include "platform/identity.h"
#include "screens/home_screen.h"

namespace vantrel {
namespace {

void Click(QWidget& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(name);
    if (!button) qFatal("no control %s", name);
    button->click();
}

// Runs `action` inside the modal screen the next click opens.
void Then(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

void BM_HomeToFourCharts2881(benchmark::State& state) {
    bench::SilentUi ui;
    auto m = std::make_unique<Model>();
    AppContext ctx(*m, ui);
    QtHooks hooks(ctx);
    ctx.setHooks(&hooks);
    Set_Identity(*m);
    RegisterScreens(ctx);
    Initialize(*m, hooks, ui);
    // The default crank-rocker over one turn in the most steps a run has.
    m->Delta_Theta = 6.283185307f / MaxStep;
    m->Max_Theta = m->Min_Theta + 6.283185307f;
    m->N_Steps = MaxStep;
    int answer = 0;
    Calc_Setup(*m, ui, hooks, 3, answer);
    Set_Home_Buttons(ctx);
    auto& home = ctx.form<frm_HomeScreen>();
    home.Show();

    int points = 0;
    for (auto _ : state) {
        Then([&] {
            Click(ctx.forms.get("frm_PlotType"), "opt_PickPlot(2)");
            Then([&] {
                Form& select = ctx.forms.get("frm_PlotSelect3");
                Click(select, "opt_Plotstyle(1)");
                auto* preset = select.findChild<ComboBox*>("cmb_Preset");
                preset->SetListIndex(preset->findText("Omega magnitudes for all links"));
                Then([&] {
                    auto& plot = dynamic_cast<ChartScreen&>(ctx.forms.get("frm_Plot3"));
                    plot.repaint();  // on screen, not only laid out
                    const auto series = plot.grf_Plot[3]->chart()->series();
                    points = series.size() == 1 ? static_cast<QXYSeries*>(series[0])->count() : 0;
                    Click(plot, "cmd_Done");
                });
                Click(select, "cmd_Done");
            });
            Click(ctx.forms.get("frm_PlotType"), "cmd_PickPlotDone");
        });
        Click(home, "cmd_Plot");
    }
    if (!m->Calc_Done || points != PositionCount) state.SkipWithError("the four charts were not drawn");
}
BENCHMARK(BM_HomeToFourCharts2881)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
