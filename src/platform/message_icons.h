// The message boxes' icons at the display's own pixels: the style's 32-pixel
// bitmaps, enlarged at a desktop scale of 150 or 200 %, look blurred.
#pragma once

#include <QMessageBox>
#include <QPixmap>

namespace vantrel {

// The icon of `kind`, `size` pixels square on a display of `ratio` device
// pixels per pixel, drawn at those device pixels: the desktop icon theme's
// where it has the icon at that size, else the program's own drawing.
QPixmap MessageIcon(QMessageBox::Icon kind, int size, qreal ratio);

// Gives a box its icon (`QMessageBox::setIcon`) as MessageIcon draws it at
// the device pixels of the display the box comes on.
void SetSharpIcon(QMessageBox& box, QMessageBox::Icon kind);

}  // namespace vantrel
