// Window, grid, axes and ticks of the picture plots, in single precision as
// the picture's coordinates are.
#include "output/picture_plot_window.h"

#include <cmath>

#include "base/error_report.h"
#include "base/math.h"
#include "output/axis_marks.h"

namespace vantrel {

namespace {

constexpr Color Black = Colors::Black;

std::string Capacity_Message(const std::string& name) {
    return "The magnitude of " + name + " exceeds the capacity of this window.\r\n"
           "Switch to the 'Annotated' style of plot instead of the 'Aligned' style,\r\n"
           "or use a plot type with a larger window to see this function.";
}

}  // namespace

float CartesianMax(std::span<const float> values, int first, int last, float& cartMin, float& cartMax) {
    MaxMin1(values, first, last, cartMax, cartMin);
    // The half-range is the larger magnitude of the two extremes: values from -3 to 2 give 3, so
    // the window stays symmetric about y = 0.
    float yMax = std::fabs(cartMax);
    if (std::fabs(cartMin) > yMax) yMax = std::fabs(cartMin);
    return yMax;
}

float Window_Half_Range(float yMax) { return yMax == 0 ? 1E-4f : yMax; }

UserWindow Picture_Window(int style, float yMax, float xMin, float xMax) {
    // r is negative when xMax is the smaller angle, so the margins follow the axis: with four
    // plots, xMin 0 and xMax 360 give left -64.8 and right 374.4, while xMin 360 and xMax 0 give
    // 424.8 and -14.4.
    const float r = xMax - xMin;
    if (style == 4) return {xMin - 0.18f * r, 1.15f * yMax, xMax + 0.04f * r, -1.7f * yMax};
    // Any style other than 4 gets the narrower margins of the two-plot screen.
    return {xMin - 0.16f * r, 1.14f * yMax, xMax + 0.04f * r, -1.4f * yMax};
}

bool SetWindow(Canvas& picture, Ui& ui, float& yMax, float xMin, float xMax, const std::string& name, int style) {
    try {
        // Written back before Scale can throw, so the caller labels its axes with this half-range
        // even when the window is refused.
        yMax = Window_Half_Range(yMax);
        const UserWindow w = Picture_Window(style, yMax, xMin, xMax);
        picture.Clear();
        picture.Scale(w.left, w.top, w.right, w.bottom);
        return true;
    } catch (const RunError& error) {
        if (error.number() == ErrorNumber::IllegalFunctionCall)
            ui.MsgBox(Capacity_Message(name), MsgStyle::Exclamation | MsgStyle::OkOnly);
        else
            Error_Report(ui, error, "SetWindow");
        return false;
    }
}

void Vertical_lines(Canvas& picture, float yMax, float xMin, float xMax) {
    const float step = (xMax - xMin) / 4;
    // The first line stands one quarter past xMin, where the y axis is drawn: a range of 0 to 360
    // gives lines at 90, 180, 270 and 360.
    for (float x : Accumulated_Marks(xMin + step, step, xMax)) picture.Line(x, -0.95f * yMax, x, yMax, Black);
}

void CartesianAxes(Canvas& picture, float yMax, float xMin, float xMax) {
    picture.Line(xMin, 0, xMax, 0, Black);
    picture.Line(xMin, -yMax, xMin, yMax, Black);
}

void XticMarks(Canvas& picture, float yMax, float xMin, float xMax) {
    const float step = (xMax - xMin) * 0.04166667f;
    const float half = 0.07f * yMax;
    for (float x : Accumulated_Marks(xMin, step, xMax)) picture.Line(x, -half, x, half, Black);
    // Drawn outside the loop, so the end tick appears even when rounding stops the sum short of
    // xMax.
    picture.Line(xMax, -half, xMax, half, Black);
}

void YticMarks(Canvas& picture, float yMax, int nDiv, float xMin, float xMax) {
    const float r = xMax - xMin;
    // The limit lies one division above yMax, so rounding in the sum still lets the ticks reach
    // yMax.
    const float top = (1 + 1.0f / nDiv) * yMax;
    for (float y : Accumulated_Marks(-yMax, yMax / nDiv, top))
        picture.Line(xMin - 0.01f * r, y, xMin + 0.01f * r, y, Black);
}

}  // namespace vantrel
