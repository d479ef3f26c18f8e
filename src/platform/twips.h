// Sizes and positions in twips, the unit the screens are designed in: 1440 to
// the inch, 15 to a pixel at 96 dpi. Every conversion to pixels goes through here.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

// Twips per pixel on the primary screen (15 at 96 dpi).
double TwipsPerPixel();

int ToPixels(int twips);
int ToTwips(int pixels);

// The display's width and height in twips, as whole numbers.
QSize DisplaySizeTwips();

// Places a control inside its parent at a position and size given in twips.
void PlaceTwips(QWidget* control, int x, int y, int width, int height);

}  // namespace vantrel
