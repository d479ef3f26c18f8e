// The geometry of an "Aligned" picture plot: the vertical half-range of a
// function, the coordinate window of its picture, and the grid, axes and
// tick marks drawn in that window. The functions share one crank-angle axis
// from XMin on the left to XMax on the right (XMax may be the smaller angle).
#pragma once

#include <span>
#include <string>

#include "base/ui.h"
#include "drawing/canvas.h"
#include "drawing/user_window.h"

namespace vantrel {

// The largest magnitude of values(first..last); the smallest value goes to
// `cartMin` and the largest to `cartMax`.
float CartesianMax(std::span<const float> values, int first, int last, float& cartMin, float& cartMax);

// The half-range a window is drawn for: a zero half-range becomes 1E-4, so
// that a function that is 0 everywhere still gets a window.
float Window_Half_Range(float yMax);

// The window of a picture on a screen with `style` plots (2 or 4): room on
// the left of the y axis and below the x axis for the labels.
UserWindow Picture_Window(int style, float yMax, float xMin, float xMax);

// Clears the picture and gives it Picture_Window; `yMax` becomes its
// Window_Half_Range. Returns false when the picture refuses the window: a
// function too large for it is explained (naming `name`), any other error
// reported under "SetWindow"; the picture is left cleared.
bool SetWindow(Canvas& picture, Ui& ui, float& yMax, float xMin, float xMax, const std::string& name, int style);

// The quarter lines, each from just above the bottom of the curve's range to its top.
void Vertical_lines(Canvas& picture, float yMax, float xMin, float xMax);
// The x axis along y = 0 and the y axis at xMin.
void CartesianAxes(Canvas& picture, float yMax, float xMin, float xMax);
// Ticks across the x axis at every 24th of the range, and one at xMax.
void XticMarks(Canvas& picture, float yMax, float xMin, float xMax);
// Ticks across the y axis at every nDiv-th of the half-range from -yMax.
void YticMarks(Canvas& picture, float yMax, int nDiv, float xMin, float xMax);

}  // namespace vantrel
