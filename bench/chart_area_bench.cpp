// Time to load and draw a four-chart screen: four charts of four sets of 2881
// points (a crank-angle run of 0.125-degree steps), shown and rendered to an
// image. A plot screen redraws its charts on every activation and option
// change, so this must stay well below 150 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGridLayout>
#include <QWidget>
#include <cmath>

#include "platform/chart_area.h"

namespace vantrel {
namespace {

constexpr int Points = 2881;

ChartData CrankAngleChart(int chart) {
    ChartData data;
    data.NumPoints = Points;
    data.TickEvery = 6;
    data.LabelEvery = 12;
    data.GraphTitle = "Function " + std::to_string(chart + 1);
    data.BottomTitle = "Crank Angle (Deg)";
    data.PatternedLines = true;
    data.GridStyle = 3;
    data.BackColor = ChartBackground::Blue;
    for (int i = 0; i < Points; ++i) data.LabelText.push_back(std::to_string(static_cast<int>(std::lround(i * 0.125))) + ".");
    for (int k = 0; k < 4; ++k) {
        ChartSet set{"Set " + std::to_string(k + 1), k, {}};
        for (int i = 0; i < Points; ++i)
            set.GraphData.push_back(static_cast<float>((k + 1) * std::sin((chart + k + 1) * i * M_PI / (Points - 1))));
        data.Sets.push_back(std::move(set));
    }
    return data;
}

void BM_FourChartScreen(benchmark::State& state) {
    QWidget screen;
    screen.resize(790, 597);  // the plot screens' 11850 x 8950 twips
    auto* grid = new QGridLayout(&screen);
    std::vector<ChartArea*> charts;
    std::vector<ChartData> data;
    for (int g = 0; g < 4; ++g) {
        charts.push_back(new ChartArea(&screen));
        grid->addWidget(charts.back(), g / 2, g % 2);
        data.push_back(CrankAngleChart(g));
    }
    screen.show();

    for (auto _ : state) {
        for (int g = 0; g < 4; ++g) charts[g]->Show(data[g]);
        const QImage image = screen.grab().toImage();
        benchmark::DoNotOptimize(image.constBits());
        // Back in the event loop, as after a screen's handler: the old series go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_FourChartScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
