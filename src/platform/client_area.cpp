// Uniform scaling of the controls placed in twips.
#include "platform/client_area.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "platform/indicator_style.h"
#include "platform/shrunk_font.h"
#include "platform/twips.h"

namespace vantrel {

namespace {
const char* const TwipsPlace = "vantrel_twips_place";
const char* const LinesKept = "vantrel_lines_kept";
// The font a control was given of its own (a title in large type), which
// shrinks with the screen as the inherited font does.
const char* const OwnFont = "vantrel_own_font";

int Pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

// A place in twips in pixels, at `scale` and shifted by `offset` pixels. The
// edges are rounded, not the size, so that controls that meet in the design
// meet on the screen, and one that ends at the area's edge ends there.
QRect PixelPlace(const QRect& twips, double scale, QPointF offset) {
    const auto edge = [scale](double design, double shift) {
        return static_cast<int>(std::lround(design * scale / TwipsPerPixel() + shift));
    };
    const int left = edge(twips.x(), offset.x());
    const int top = edge(twips.y(), offset.y());
    return {left, top, edge(twips.x() + twips.width(), offset.x()) - left,
            edge(twips.y() + twips.height(), offset.y()) - top};
}

// A control's pixel place, grown about its centre to the height of the lines
// it keeps whole, as its font lays them out, and never above its parent's top.
QRect WithLinesWhole(const QWidget* control, const QRect& place) {
    const int lines = control->property(LinesKept).toInt();
    if (lines <= 0) return place;
    const int need = control->fontMetrics().size(0, QStringList(lines, QStringLiteral("X")).join('\n')).height();
    if (need <= place.height()) return place;
    const int top = std::max(0, place.top() - (need - place.height()) / 2);
    return {place.left(), top, place.width(), need};
}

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
    const QPointF offset = control->parentWidget() == this ? offset_ : QPointF();
    control->setGeometry(WithLinesWhole(control, PixelPlace(control->property(TwipsPlace).toRect(), scale_, offset)));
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
        // The layout keeps to the top: height to spare (a screen made taller
        // by the aspect correction) stays below the controls, width to spare
        // is shared left and right.
        scale_ = std::min(width() / designWidth, height() / designHeight);
        offset_ = {(width() - designWidth * scale_) / 2, 0};
    }
    fitFonts();
    for (QWidget* control : findChildren<QWidget*>())
        if (control->property(TwipsPlace).isValid()) Place(control);
}

void ClientArea::fitFonts() {
    // Across, the text shrinks with the screen. Down, a line keeps the room
    // the design gives it: a font shorter than the design's (twips per pixel
    // are rounded down from the larger of its width and height against the
    // design font's) shrinks less.
    const double scale = std::min(1.0, scale_);
    const QSizeF factors(scale, scale * DesignLinePixels() / QFontMetricsF(parentWidget()->font()).height());
    if (factors == fontFactors_) return;
    fontFactors_ = factors;
    const auto shrunk = [&factors](const QFont& font) { return ShrunkFont(font, factors.height(), factors.width()); };
    const bool smaller = factors.width() < 1 || factors.height() < 1;
    setFont(smaller ? shrunk(parentWidget()->font()) : QFont());
    for (QWidget* control : findChildren<QWidget*>()) {
        QVariant own = control->property(OwnFont);
        if (!own.isValid()) {
            // A control with a style sheet takes no font from its parent.
            if (!control->testAttribute(Qt::WA_SetFont) && control->styleSheet().isEmpty()) continue;
            own = control->font();
            control->setProperty(OwnFont, own);
        }
        control->setFont(shrunk(own.value<QFont>()));
    }
}

void PlaceInTwips(QWidget* control, const QRect& twips) {
    control->setProperty(TwipsPlace, twips);
    UseIndicatorStyle(control);
    if (const ClientArea* area = AreaOf(control)) {
        area->Place(control);
        return;
    }
    control->setGeometry(WithLinesWhole(control, PixelPlace(twips, 1.0, {})));
}

void KeepLinesWhole(QWidget* control, int lines) {
    control->setProperty(LinesKept, lines);
    const QVariant twips = control->property(TwipsPlace);
    if (twips.isValid()) PlaceInTwips(control, twips.toRect());
}

}  // namespace vantrel
