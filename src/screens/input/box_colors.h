// The two background colours of the input screen's boxes: yellow for a value
// the user enters, cyan for one the program derives.
#pragma once

#include <QColor>

class QWidget;

namespace vantrel {

inline const QColor EnteredColor{255, 255, 0};  // 65535
inline const QColor DerivedColor{0, 255, 255};  // 16776960

void Set_Back_Color(QWidget* box, const QColor& color);
QColor Back_Color(const QWidget* box);

}  // namespace vantrel
