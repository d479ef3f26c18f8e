// The polar plot's frame: its window, axes and tick marks.
#include "base/error_report.h"
#include "output/polar_plot.h"

namespace vantrel {

namespace {

// The window reaches past the radius on every side, a little further up and down.
constexpr double HalfWidth = 1.1, HalfHeight = 1.115;

// A plot of nothing still needs a window; this is the radius it gets.
constexpr float ZeroRadius = 0.0001f;

}  // namespace

void SetPolarWindow(Ui& ui, PolarPlotState& plot, Canvas& picture, float& R, const std::string& functionName) {
    plot.Window_Error = false;
    if (R == 0) R = ZeroRadius;
    // In double, so that a radius beyond the picture's range gives infinite
    // edges, which the picture refuses like any other window it cannot take.
    const auto edge = [R](double factor) { return static_cast<float>(factor * R); };
    try {
        picture.Scale(edge(-HalfWidth), edge(HalfHeight), edge(HalfWidth), edge(-HalfHeight));
    } catch (const RunError& error) {
        plot.Window_Error = true;
        if (error.number() == ErrorNumber::IllegalFunctionCall) {
            ui.MsgBox("The magnitude of " + functionName + " exceeds the capacity of this window.\r\n",
                      MsgStyle::Exclamation);
        } else {
            Error_Report(ui, error, "SetPolarWindow");
        }
    }
}

void PolarAxes(Canvas& picture, float R) {
    picture.Line(-R, 0, R, 0, Colors::Black);
    picture.Line(0, -R, 0, R, Colors::Black);
}

void PolarTicmarks(Canvas& picture, float R, int divisions) {
    const float t = static_cast<float>(0.01 * R);
    const float s = R / static_cast<float>(divisions);
    // Accumulated in single precision: the last tick falls at R unless the sum overshoots it.
    for (float x = -R; x <= R; x += s) {
        picture.Line(x, -t, x, t, Colors::Black);
        picture.Line(-t, x, t, x, Colors::Black);
    }
}

}  // namespace vantrel
