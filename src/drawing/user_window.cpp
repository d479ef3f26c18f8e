// Checking and widening user windows.
#include "drawing/user_window.h"

#include <algorithm>
#include <cmath>

#include "base/run_error.h"

namespace vantrel {

void CheckUserWindow(const UserWindow& w) {
    // isnormal also rejects a width that overflows from finite edges, such as left -3e38 and right
    // 3e38, and one too small to divide by.
    const bool edgesFinite =
        std::isfinite(w.left) && std::isfinite(w.top) && std::isfinite(w.right) && std::isfinite(w.bottom);
    // isnormal: neither zero, nor too small to divide by, nor infinite.
    if (!edgesFinite || !std::isnormal(w.width()) || !std::isnormal(w.height()))
        throw RunError(ErrorNumber::IllegalFunctionCall);
}

UserWindow EqualAspect(const UserWindow& w, int pixelWidth, int pixelHeight) {
    // Without pixels there is no scale to match, so the window comes back unchanged.
    if (pixelWidth <= 0 || pixelHeight <= 0) return w;
    const double unitsPerPixelX = std::fabs(static_cast<double>(w.width())) / pixelWidth;
    const double unitsPerPixelY = std::fabs(static_cast<double>(w.height())) / pixelHeight;
    // The larger ratio wins, so one axis is widened and none narrowed: 10 by 5 units on 100 by 100
    // pixels gives 0.1 per pixel and a height of 10.
    const double unitsPerPixel = std::max(unitsPerPixelX, unitsPerPixelY);
    const double centreX = (static_cast<double>(w.left) + w.right) / 2;
    const double centreY = (static_cast<double>(w.top) + w.bottom) / 2;
    // copysign keeps the sign of width and height, so an upward y axis stays upward.
    const double halfX = std::copysign(unitsPerPixel * pixelWidth / 2, w.width());
    const double halfY = std::copysign(unitsPerPixel * pixelHeight / 2, w.height());
    return {static_cast<float>(centreX - halfX), static_cast<float>(centreY - halfY),
            static_cast<float>(centreX + halfX), static_cast<float>(centreY + halfY)};
}

}  // namespace vantrel
