// Number boxes: writing a value into an editable box and reading it back, and
// the background colours that tell entered, derived and result boxes apart.
// The texts follow the number-box rule of base/number_text.h: written never
// grouped, read back as one whole number whose thousands may be grouped.
#pragma once

#include <QColor>
#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace vantrel {

class Ui;

// Yellow: a value the user enters. Cyan: one the program derives from the
// others. White: a result shown read-only.
inline const QColor EnteredColor{255, 255, 0};  // 65535
inline const QColor DerivedColor{0, 255, 255};  // 16776960
inline const QColor ResultColor{255, 255, 255};

void Set_Back_Color(QWidget* box, const QColor& color);
QColor Back_Color(const QWidget* box);
// A box the user cannot type into is no Tab stop: Tab goes from one box the
// user types into to the next. A click still selects its text.
void Set_Read_Only(QLineEdit* box, bool readOnly);
// A box that shows a result: white and read-only.
void Make_Result_Box(QLineEdit* box);

// FNRound(value, decimals) as plain number text.
void Put_Number(QLineEdit* box, double value, int decimals);
// The stored value as plain text: up to seven significant digits.
void Put_Number(QLineEdit* box, float value);
// A number text made elsewhere (FNRoundStr pictures included), without its
// thousands separators.
void Put_Number_Text(QLineEdit* box, const std::string& text);

// The box's text read back by the number-box rule (Box_Number): a text that
// is not one number is explained in a message naming the box, as `name`
// gives it, and reads nothing.
std::optional<float> Read_Number(Ui& ui, const QLineEdit* box, const std::string& name);
// The same for a box whose blank text stands for `blank`.
std::optional<float> Read_Number(Ui& ui, const QLineEdit* box, const std::string& name, float blank);

}  // namespace vantrel
