// Dialogs placed as the screens are: centred over the window they belong to,
// on the display.
#pragma once

#include <QMargins>
#include <functional>

class QDialog;

namespace vantrel {

// The frame the window manager is expected to give the dialog: its parent
// window's, or the classic 4-pixel borders and 18-pixel caption while there
// is no framed parent to go by.
QMargins ExpectedFrame(const QDialog& dialog);

// Centres the dialog's frame over its parent window's frame (over the
// display's available area without a parent), kept on that area. Call as it
// shows, before the window manager has framed it: Qt would centre it only
// after its own Show event, and not at all once a size was set there.
void CentreOverOwner(QDialog& dialog);

// Runs `action` on the dialog's first Show event: its parts are laid out
// then, and it is not yet on the screen.
void OnFirstShow(QDialog& dialog, std::function<void()> action);

// CentreOverOwner, on the dialog's first Show event.
void CentreOverOwnerOnShow(QDialog& dialog);

}  // namespace vantrel
