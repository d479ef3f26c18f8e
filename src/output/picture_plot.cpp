// Drawing the "Aligned" plots: each channel's values over the run, scaled to
// their largest magnitude, with grid, axes, ticks and labels.
#include "output/picture_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/math.h"
#include "base/number_text.h"
#include "output/channel_value.h"
#include "output/picture_plot_window.h"
#include "output/plot_labels.h"
#include "output/plot_catalogue.h"

namespace vantrel {

namespace {

// The crank angles at the left and right ends of the x axis: a crank turning
// backwards runs from the top of the range, which then stands on the left.
struct CrankAxis {
    float xMin, xMax;
};

CrankAxis Crank_Axis(const Model& m) {
    if (m.Omega2 > 0) return {m.Min_Theta_Deg, m.Max_Theta_Deg};
    return {m.Max_Theta_Deg, m.Min_Theta_Deg};
}

PicturePlotTexts Draw_One(Model& m, Ui& ui, Canvas& picture, int k, int count, const PlotCaption& caption) {
    PicturePlotTexts texts;
    m.Cur_Channel = k + 1;
    texts.leftTitle = caption.function;
    texts.component = caption.component;
    texts.units = Plot_Units(m, m.Cur_Channel);

    const int n = std::clamp(m.N_Steps, 0, MaxStep);
    std::vector<std::optional<float>> y(n + 1, 0.0f);
    std::vector<float> shown;  // the values there are, for the scale and the extremes
    for (int i = 0; i <= n; ++i) {
        Transform_XY(m, ui, i, m.Cur_Channel, y[i]);
        if (y[i]) shown.push_back(*y[i]);
    }

    float smallest = 0, largest = 0;
    float plotScale = shown.empty() ? 0 : CartesianMax(shown, 0, static_cast<int>(shown.size()) - 1, smallest, largest);

    const CrankAxis axis = Crank_Axis(m);
    const float xStep = (axis.xMax - axis.xMin) / 4;
    if (SetWindow(picture, ui, plotScale, axis.xMin, axis.xMax, caption.function, count)) {
        // A position without a value breaks the curve; the next value starts it again.
        bool penUp = true;
        for (int i = 0; i <= n; ++i) {
            if (!y[i]) {
                penUp = true;
                continue;
            }
            const float x = Run_Crank_Angle(m, i);
            if (penUp) picture.Point(x, *y[i], Colors::Black);
            penUp = false;
            picture.LineTo(x, *y[i], Colors::Blue);
        }
        Vertical_lines(picture, plotScale, axis.xMin, axis.xMax);
        CartesianAxes(picture, plotScale, axis.xMin, axis.xMax);
        XticMarks(picture, plotScale, axis.xMin, axis.xMax);
        YticMarks(picture, plotScale, 5, axis.xMin, axis.xMax);
    }

    for (int j = 0; j < 4; ++j) texts.x[j] = FNRoundStr(axis.xMin + j * xStep, 0);
    texts.x[4] = FNRoundStr(axis.xMax, 0);
    const int d = Scale_Label_Decimals(plotScale);
    texts.yMax = FNRoundStr(plotScale, d);
    texts.yMin = FNRoundStr(-plotScale, d);
    if (shown.empty()) return texts;  // no extremes without a value
    texts.min = FNRoundStr(smallest, d);
    texts.max = FNRoundStr(largest, d);
    // In double: the span of a function too large for its picture may pass the single range.
    texts.peak = FNRoundStr(double(largest) - smallest, d);
    return texts;
}

}  // namespace

float Run_Crank_Angle(const Model& m, int i) {
    const CrankAxis axis = Crank_Axis(m);
    const double direction = m.Omega2 > 0 ? 1 : m.Omega2 < 0 ? -1 : 0;
    const double angle = axis.xMin + direction * i * std::fabs(m.Delta_Theta_Deg);
    const bool passedEnd = direction * (angle - axis.xMax) > 0;
    return passedEnd ? axis.xMax : static_cast<float>(angle);
}

std::string Plot_Units(const Model& m, int ch) {
    if (m.Var_Component[ch] == Component::Ang) return "Deg";
    return m.Unit_Label[m.Var_Code[ch]];
}

std::vector<PicturePlotTexts> MyPlot(Model& m, Ui& ui, std::span<Canvas* const> pictures,
                                     std::span<const PlotCaption> captions) {
    std::vector<PicturePlotTexts> all;
    try {
        const int count = static_cast<int>(pictures.size());
        for (int k = 0; k < count; ++k) all.push_back(Draw_One(m, ui, *pictures[k], k, count, captions[k]));
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "MyPlot");
    }
    return all;
}

}  // namespace vantrel
