// Centring and placing by the pixels the window system gives a window at a
// fractional desktop scale.
#include "platform/device_centring.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace vantrel {

namespace {
// A few pixels wider or narrower always centre, at every scale up to 300 %.
constexpr int WidestChange = 8;

// A logical place or size in the window system's pixels, rounded as Qt does.
int Device(int logical, double ratio) { return qRound(logical * ratio); }

// The window's width in the window system's pixels where that is a whole
// number of the steps Qt asks the window manager for: the width then stands
// whether or not the window manager keeps to the steps.
std::optional<int> DeviceWidth(int width, double ratio) {
    const int step = std::max(1, qRound(ratio));
    const int pixels = Device(width, ratio);
    return pixels % step == 0 ? std::optional<int>(pixels) : std::nullopt;
}

bool Centred(int left, int deviceWidth, const Across& display, double ratio) {
    const int displayLeft = Device(display.left, ratio);
    const int before = Device(left, ratio) - displayLeft;
    const int after = displayLeft + Device(display.width, ratio) - Device(left, ratio) - deviceWidth;
    return std::abs(before - after) <= 1;
}

std::optional<int> CentringLeft(int width, int ownLeft, const Across& display, double ratio) {
    const std::optional<int> deviceWidth = DeviceWidth(width, ratio);
    if (!deviceWidth) return std::nullopt;
    const int spare = display.width - width;
    const int nearer = display.left + spare / 2;
    for (const int left : {ownLeft, nearer, nearer + 1})
        if (Centred(left, *deviceWidth, display, ratio)) return left;
    return std::nullopt;
}
}  // namespace

int TopBelowThePanel(int displayTop, int titleHeight, double ratio) {
    const int deviceTop = Device(displayTop, ratio);
    const int tallestTitle = static_cast<int>(std::ceil((titleHeight + 0.5) * ratio)) - 1;
    return static_cast<int>(std::ceil((deviceTop + tallestTitle - 0.5) / ratio));
}

Across CentredToTheDevicePixel(Across window, Across display, int minimum, int maximum, double ratio) {
    for (int change = 0; change <= WidestChange; ++change)
        for (const int width : {window.width + change, window.width - change}) {
            if (width < minimum || width > maximum) continue;
            // Another width keeps no place of its own.
            const int ownLeft = width == window.width ? window.left : display.left + (display.width - width) / 2;
            if (const std::optional<int> left = CentringLeft(width, ownLeft, display, ratio)) return {*left, width};
        }
    return window;
}

}  // namespace vantrel
