// Typed text kept through a refill, until the model takes it or is replaced.
#include "platform/typed_text.h"

#include <QLineEdit>

#include "platform/control_events.h"

namespace vantrel {

void Write_Box(QLineEdit* box, const QString& text) {
    if (box->text() == text) box->setModified(false);
    else box->setText(text);
}

void TypedText::Refill(QLineEdit* box, const QString& text) {
    // Its events keep a text the program writes from counting as typed.
    ControlEvents::of(box);
    if (!box->isModified()) Write_Box(box, text);
}

// A box counts as typed while Qt counts it as modified: an edit by the user
// sets that, a write by the program (an emptied box included) clears it.
void TypedText::Taken(QLineEdit* box) { box->setModified(false); }

}  // namespace vantrel
