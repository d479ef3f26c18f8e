// The open and save dialogs as large as their font needs: the file list's
// columns and the side panel's entries whole, within the display.
#pragma once

class QFileDialog;

namespace vantrel {

// Call before showing the dialog: it takes its size as it shows, once its
// parts are laid out, and comes centred over the window it belongs to
// (platform/dialog_place.h).
void SizeFromFont(QFileDialog& dialog);

}  // namespace vantrel
