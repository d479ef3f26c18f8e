// Box background colours through the palette's base role.
#include "screens/input/box_colors.h"

#include <QPalette>
#include <QWidget>

namespace vantrel {

void Set_Back_Color(QWidget* box, const QColor& color) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

QColor Back_Color(const QWidget* box) { return box->palette().color(QPalette::Base); }

}  // namespace vantrel
