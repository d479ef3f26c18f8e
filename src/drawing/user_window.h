// The user coordinate window of a picture: which windows a picture can
// represent, and the window widened so that both axes have the same scale.
#pragma once

namespace vantrel {

// (left, top) is the top-left corner, (right, bottom) the bottom-right one;
// y may grow upwards (bottom < top) or downwards.
struct UserWindow {
    float left = 0, top = 0, right = 0, bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool operator==(const UserWindow&) const = default;
};

// A picture maps its window onto pixels in single precision: every edge must
// be finite, and the width and height non-zero and finite, or the mapping
// breaks down. Throws RunError(IllegalFunctionCall) for any other window.
void CheckUserWindow(const UserWindow& window);

// The window widened about its centre, in x or in y, so that one user unit
// covers as many pixels across as down on a picture of the given pixel size.
// The directions of the axes are kept. A picture without pixels keeps the window.
UserWindow EqualAspect(const UserWindow& window, int pixelWidth, int pixelHeight);

}  // namespace vantrel
