// Filling the Fourier screen's charts from the spectrum.
#include "output/spectrum_charts.h"

#include <string>

#include "output/fourier_harmonics.h"

namespace vantrel {

std::array<ChartData, 4> Spectrum_Charts(const Model& m, const GridStyleBoxes& boxes) {
    const int harmonics = Shown_Harmonics(m);
    std::array<ChartData, 4> charts;
    for (int g = 0; g < 4; ++g) {
        ChartData& chart = charts[static_cast<std::size_t>(g)];
        Set_Harmonic_Axis(chart);
        chart.NumPoints = harmonics + 1;
        chart.GraphTitle = Spectrum_Captions[static_cast<std::size_t>(g)];
        chart.LeftTitle = g == 3 ? "Deg" : m.FFT_Unit;
        chart.PatternedLines = true;
        ChartSet set;
        for (int i = 0; i <= harmonics; ++i) {
            const auto& row = m.FFT_Out[static_cast<std::size_t>(i)];
            // Before a spectrum is calculated, or after one is refused, the chart is empty.
            if (m.FFT_Done) set.GraphData.push_back(row[static_cast<std::size_t>(g)]);
            chart.LabelText.push_back(std::to_string(i));
        }
        chart.Sets.push_back(std::move(set));
    }
    SetGridstyle(charts, boxes);
    return charts;
}

}  // namespace vantrel
