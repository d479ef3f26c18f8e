// What a screen's activation leaves alone when it refills its boxes from the
// model: the text the user typed into a box stays, for the screen's next
// Solve, Calculate or commit, while the model is the one it was typed for.
// Once another model takes its place (New, Open, an example, a unit change,
// an import, a synthesised linkage, a cognate) the text typed before counts
// no more, and the next refill shows the new model.
//
//   typed_.Refill(txt_Mass[2], storedText);
#pragma once

#include <vector>

class QLineEdit;
class QObject;
class QString;

namespace vantrel {

struct ScreenAnswers;

class TypedText {
public:
    // Told of every model replaced for as long as `screen` lives.
    TypedText(ScreenAnswers& answers, QObject* screen);

    // Writes `text` into the box, one of the screen's, unless it holds text
    // the user typed for the model in place.
    void Refill(QLineEdit* box, const QString& text);

private:
    // The boxes refilled: another model makes what was typed there stale.
    std::vector<QLineEdit*> boxes_;
};

}  // namespace vantrel
