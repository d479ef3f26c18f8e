// The keys every screen answers as desktop users expect: Enter presses the
// focused button; Escape presses the screen's way back ("< Back", "< No")
// or runs the screen's own Escape action. A control that handles a key
// itself (its KeyPress swallows it) keeps it. F10 opens the menu bar; Alt
// with a letter that no access key uses types nothing, and a button's access
// key takes the focus as a click does, so the box left commits its edit
// before the button's command. Escape and access keys leave a box as a
// click does: what is typed there commits first, and a value the screen
// refuses keeps the user on the screen (control_events.h). Tab and the arrow
// keys move through option groups as on the desktop. The control that has
// the focus shows it from the moment the screen is shown, not only once a
// key has moved it.
#pragma once

#include <functional>
#include <initializer_list>

class QRadioButton;
class QWidget;

namespace vantrel {

void UseKeyboardHabits(QWidget& window);

// A screen shown anew: the window forgets the control that had the focus
// when it hid, which it would give the focus back to.
void ForgetFocus(QWidget& window);
// The focus a screen shown takes when its activation gives none: its first
// Tab stop, an option group at its checked option.
void PlaceFirstFocus(QWidget& window);

// What Escape does on a screen without a way back (the about box and the
// help window close).
void SetEscapeAction(QWidget& window, std::function<void()> action);

// An option button among the others of its frame, or of the button group it
// was put in: Tab enters the group at the checked option (at the first while
// none is checked), whether the user or code checked it, and a screen whose
// first control is the group opens there. An option chosen with the arrow
// keys raises its Click once the focus is on it, so that a Click handler
// that gives another control the focus keeps it there.
void UseOptionKeys(QRadioButton& option);

// Tab goes through `areas` in the order given, each read whole (a frame's
// controls in the order they were made) before the next: screens whose
// panels were made out of reading order read in it all the same.
void TabThrough(std::initializer_list<QWidget*> areas);

}  // namespace vantrel
