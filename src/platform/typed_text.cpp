// Typed text kept through a refill, until the model takes it or is replaced.
#include "platform/typed_text.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/control_events.h"
#include "platform/screen_answers.h"

namespace vantrel {

// Text typed after the model came in stays typed: only what was typed for the
// model before is given up.
TypedText::TypedText(ScreenAnswers& answers, QObject* screen) {
    answers.ModelReplaced.Register(screen, [this] {
        for (QLineEdit* box : boxes_) box->setModified(false);
    });
}

void TypedText::Refill(QLineEdit* box, const QString& text) {
    if (std::find(boxes_.begin(), boxes_.end(), box) == boxes_.end()) {
        boxes_.push_back(box);
        // Its events keep a text the program writes from counting as typed.
        ControlEvents::of(box);
    }
    if (!box->isModified()) box->setText(text);
}

// A box counts as typed while Qt counts it as modified: an edit by the user
// sets that, a write by the program (an emptied box included) clears it.
void TypedText::Taken(QLineEdit* box) { box->setModified(false); }

}  // namespace vantrel
