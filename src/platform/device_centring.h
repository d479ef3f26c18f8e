// Centring a window across the display to the window system's own pixel. At
// a fractional desktop scale Qt turns a window's logical place and width into
// the window system's pixels, rounding each on its own, and asks the window
// manager for widths in steps of the scale rounded (2 pixels at 150 and
// 175 %), so a width between two steps is trimmed. A window centred in
// logical pixels may then stand two pixels nearer one side, and at some
// widths no logical place centres it.
#pragma once

namespace vantrel {

// A window's client area across the display, in logical pixels.
struct Across {
    int left;
    int width;
};

// The client area's place and width that centre the window within a pixel
// of the window system's across the display's span, its side borders being
// alike: at `window`'s own width, its own place first, else at the nearest
// width from `minimum` to `maximum` that can be centred, the wider first.
// `ratio` is the display's device pixel ratio; `window` itself where
// nothing centres it.
Across CentredToTheDevicePixel(Across window, Across display, int minimum, int maximum, double ratio);

// The highest top, in logical pixels, of a client area whose frame stands
// below the display's top. Qt knows a title bar's height only in whole
// logical pixels, and the display's top too: at a fractional desktop scale a
// frame placed at the display's top could then stand a pixel over the
// desktop's panel. The client area goes as low as any title bar that rounds
// to `titleHeight` needs.
int TopBelowThePanel(int displayTop, int titleHeight, double ratio);

}  // namespace vantrel
