// What a screen's activation leaves alone when it refills its boxes from the
// model: the text the user typed into a box stays, for the screen's next
// Solve or Calculate, while the model is the one it was typed for. Once
// another model takes its place (New, Open, an example, a unit change, an
// import, a synthesised linkage, a cognate) the next refill shows that one.
//
//   typed_.Activating();
//   if (!typed_.Keeps(box)) box->setText(storedText);
#pragma once

class QLineEdit;
class QObject;

namespace vantrel {

struct ScreenAnswers;

class TypedText {
public:
    // Told of every model replaced for as long as `screen` lives.
    TypedText(ScreenAnswers& answers, QObject* screen);

    // An activation starts refilling the boxes.
    void Activating();
    // The box holds text the user typed for the model still in place.
    bool Keeps(const QLineEdit* box) const;

private:
    bool replaced_ = false;
    // No box is kept before the first activation's refill.
    bool keep_ = false;
};

}  // namespace vantrel
