// Dialogs placed as the screens are: centred over the window they belong to,
// on the display.
#pragma once

#include <QMargins>
#include <functional>

class QDialog;

namespace vantrel {

// The frame the window manager is expected to give the dialog: its own once
// framed, else its parent window's, else that of another of the program's
// windows (a screen's as last seen: Qt forgets the frame of a hidden window),
// or the classic 4-pixel borders and 18-pixel caption while none was framed.
QMargins ExpectedFrame(const QDialog& dialog);

// Centres the dialog's frame over its parent window's frame (over the
// display's available area without a parent), kept on that area. A parent
// screen the window manager has yet to frame counts where the program put
// it.
void CentreOverOwner(QDialog& dialog);

// Keeps the dialog centred over its parent as it shows: on its first Show
// event (its parts are laid out then, and it is not yet on the screen)
// `prepare` runs, to size it, and it is centred; it is centred again once the
// window manager has framed it, by its own frame, and whenever the program or
// Qt changes its size, which may come after it is
// on the screen (a message box takes its size in its own Show handling, the
// printer dialog grows once it has listed the printers), and whenever its
// parent window moves or is resized while it shows, which a busy window
// manager may report only after the dialog is shown. A busy window system
// may also report a place the dialog was given before its last one, after
// that one, and leave it there: it is put back. A size the user gives the
// dialog leaves it where it is. Qt would centre it only before its own Show
// event, and not at all once a size was set there.
void KeepCentredOverOwner(QDialog& dialog, std::function<void()> prepare = {});

}  // namespace vantrel
