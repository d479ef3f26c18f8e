// Uniform scaling of the controls placed in twips.
#include "platform/client_area.h"

#include <algorithm>
#include <cmath>

#include "platform/twips.h"

namespace vantrel {

namespace {
const char* const TwipsPlace = "vantrel_twips_place";

int Pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

ClientArea* AreaOf(const QWidget* control) {
    for (QWidget* above = control->parentWidget(); above; above = above->parentWidget())
        if (auto* area = qobject_cast<ClientArea*>(above)) return area;
    return nullptr;
}
}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

void ClientArea::SetDesignSize(QSize twips) {
    design_ = twips;
    layOut();
}

void ClientArea::Place(QWidget* control) const {
    const QRect twips = control->property(TwipsPlace).toRect();
    const QPointF offset = control->parentWidget() == this ? offset_ : QPointF();
    const int left = Pixels(twips.x() * scale_) + static_cast<int>(std::lround(offset.x()));
    const int top = Pixels(twips.y() * scale_) + static_cast<int>(std::lround(offset.y()));
    control->setGeometry(left, top, Pixels(twips.width() * scale_), Pixels(twips.height() * scale_));
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void ClientArea::layOut() {
    // At its design size to the pixel the area keeps the design places exactly.
    if (design_.isEmpty() || size() == QSize(Pixels(design_.width()), Pixels(design_.height()))) {
        scale_ = 1.0;
        offset_ = {};
    } else {
        const double designWidth = design_.width() / TwipsPerPixel();
        const double designHeight = design_.height() / TwipsPerPixel();
        scale_ = std::min(width() / designWidth, height() / designHeight);
        offset_ = {(width() - designWidth * scale_) / 2, (height() - designHeight * scale_) / 2};
    }
    for (QWidget* control : findChildren<QWidget*>())
        if (control->property(TwipsPlace).isValid()) Place(control);
}

void PlaceInTwips(QWidget* control, const QRect& twips) {
    control->setProperty(TwipsPlace, twips);
    if (const ClientArea* area = AreaOf(control)) {
        area->Place(control);
        return;
    }
    control->setGeometry(Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()), Pixels(twips.height()));
}

}  // namespace vantrel
