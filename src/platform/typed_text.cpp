// Typed text kept across an activation, until the model is replaced.
#include "platform/typed_text.h"

#include <QLineEdit>
#include <utility>

#include "platform/screen_answers.h"

namespace vantrel {

TypedText::TypedText(ScreenAnswers& answers, QObject* screen) {
    answers.ModelReplaced.Register(screen, [this] { replaced_ = true; });
}

void TypedText::Activating() { keep_ = !std::exchange(replaced_, false); }

// A refill between a replacement and the next activation (a screen left open
// that shows the new model at once) keeps nothing either.
bool TypedText::Keeps(const QLineEdit* box) const { return keep_ && !replaced_ && box->isModified(); }

}  // namespace vantrel
