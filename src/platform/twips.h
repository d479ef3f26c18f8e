// Sizes and positions in twips, the unit the screens are designed in. The
// designs were made for a small classic system font, 8-point MS Sans Serif
// at 96 dpi, whose average character is 5 pixels wide and 13 high (75 by 195
// twips). A twip here is scaled by how much larger the application's font
// is, so that every caption has the room it had in the design and each
// screen keeps its proportions on any display, dpi and font. Every
// conversion to pixels goes through here.
#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace vantrel {

// How many times larger than the design font `font` is at `dotsPerInch`:
// the larger of the ratios of average character width and of height.
double FontScale(const QFont& font, double dotsPerInch);

// Twips per pixel on the primary screen with the application's font: a
// whole number (15 at 96 dpi with the design font), rounded down so that a
// screen never has less room than its font needs.
double TwipsPerPixel();

// The design font's line height, 195 twips, in pixels: the room the screens
// give a line of text at their design size.
double DesignLinePixels();

int ToPixels(int twips);
int ToTwips(int pixels);

// The display the screens are sized for and placed on, in pixels: the
// primary screen's available area, which leaves out the desktop's panels
// and taskbars. Screen positions in twips count from its top-left corner.
QRect DisplayArea();
// Its width and height in twips, as whole numbers.
QSize DisplaySizeTwips();

// Places a control inside its parent at a position and size given in twips;
// on a screen's client area it keeps that place, scaled, when the screen is
// resized (see ClientArea).
void PlaceTwips(QWidget* control, int x, int y, int width, int height);

}  // namespace vantrel
