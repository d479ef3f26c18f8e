// Number box texts and colours through the palette's base role.
#include "platform/number_box.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "base/number_text.h"
#include "platform/qt_text.h"
#include "platform/typed_text.h"

namespace vantrel {

// Only the Base role of a copy of the palette changes, so the widget's other colours stay as they
// were.
void Set_Back_Color(QWidget* box, const QColor& color) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

// This reads the same Base role that Set_Back_Color writes.
QColor Back_Color(const QWidget* box) { return box->palette().color(QPalette::Base); }

void Set_Read_Only(QLineEdit* box, bool readOnly) {
    box->setReadOnly(readOnly);
    box->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

// The box is made read-only first and then coloured white.
void Make_Result_Box(QLineEdit* box) {
    Set_Read_Only(box, true);
    Set_Back_Color(box, ResultColor);
}

void Put_Number(QLineEdit* box, double value, int decimals) { Write_Box(box, ToQt(Rounded_Text(value, decimals))); }

void Put_Number(QLineEdit* box, float value) { Write_Box(box, ToQt(PlainNumberText(value))); }

void Put_Number_Text(QLineEdit* box, const std::string& text) { Write_Box(box, ToQt(Without_Grouping(text))); }

// The box's text is converted from Qt and handed to Box_Number as it stands. When it is not one
// number, the result is empty after Box_Number reports through `ui`.
std::optional<float> Read_Number(Ui& ui, const QLineEdit* box, const std::string& name) {
    return Box_Number(ui, FromQt(box->text()), name);
}

// This differs from the overload above only in passing `blank` to Box_Number.
std::optional<float> Read_Number(Ui& ui, const QLineEdit* box, const std::string& name, float blank) {
    return Box_Number(ui, FromQt(box->text()), name, blank);
}

}  // namespace vantrel
