// The Copy buttons of the result screens: the screen's picture goes on the
// clipboard, ready to paste into another program, and a short message says so.
#pragma once

class QWidget;

namespace vantrel {

class Ui;

// Puts the image of the screen (its client area and menu bar, as printed)
// on the clipboard and tells the user how to paste it.
void CopyForm(Ui& ui, QWidget& form);

}  // namespace vantrel
