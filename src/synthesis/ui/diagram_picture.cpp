// Drawing a synthesis diagram, given in twips, over the widget.
#include "synthesis/ui/diagram_picture.h"

#include <QPainter>

namespace vantrel {

DiagramPicture::DiagramPicture(const Diagram& diagram, QWidget* parent) : QWidget(parent), diagram_(diagram) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.scale(width() / double(diagram_.width), height() / double(diagram_.height));
    diagram_.draw(painter);
}

}  // namespace vantrel
