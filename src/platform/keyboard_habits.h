// The keys every screen answers as desktop users expect: Enter presses the
// focused button; Escape presses the screen's way back ("< Back", "< No")
// or runs the screen's own Escape action. A control that handles a key
// itself (its KeyPress swallows it) keeps it.
#pragma once

#include <functional>

class QWidget;

namespace vantrel {

void UseKeyboardHabits(QWidget& window);

// What Escape does on a screen without a way back (the about box closes).
void SetEscapeAction(QWidget& window, std::function<void()> action);

}  // namespace vantrel
