// Text the user typed into a box, kept through the screen's refills from the
// model for as long as it is the user's alone. A screen refills its boxes at
// every activation, so a look at another screen and back would otherwise
// lose what was typed for the screen's next commit, Solve, Calculate or Next.
//
// Typed text counts only until the model takes it (`Taken`): from then on the
// model holds the value, and the next refill shows the model, with whatever
// a later command made of the value meanwhile. Text typed for a model that
// another has replaced (New, Open, an example, a unit change, an import, a
// synthesised linkage, a cognate) counts no more either, as in every box
// (Forms::dropEdits); text typed after the new model came in is kept like
// any other.
//
//   typed_.Refill(txt_Mass[2], storedText);  // on activation
//   typed_.Taken(txt_Mass[2]);               // once Solve has stored it
#pragma once

class QLineEdit;
class QString;

namespace vantrel {

// The program writes `text` into `box`: what the user typed there is no
// longer pending. A box that already shows the text keeps its caret and its
// selection, so that a screen refilled as it comes forward leaves the user
// where a refused value put them, ready to type over it.
void Write_Box(QLineEdit* box, const QString& text);

class TypedText {
public:
    // Writes `text` into the box, one of the screen's, unless it holds text
    // the user typed that the model has not taken.
    void Refill(QLineEdit* box, const QString& text);

    // The model holds what the box shows: the next refill writes over it.
    void Taken(QLineEdit* box);
};

}  // namespace vantrel
