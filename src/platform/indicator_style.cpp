// Indicator sizes that follow the text.
#include "platform/indicator_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QPointer>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
// How much smaller than the desktop's a widget's text is, by line height;
// never more than 1, so that a title in large type keeps the desktop's
// indicator.
double TextScale(const QWidget& widget) {
    const double desktop = QFontMetricsF(QApplication::font(&widget)).height();
    return std::min(1.0, QFontMetricsF(widget.font()).height() / desktop);
}
}  // namespace

int IndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // The desktop style draws an indicator to fill the rectangle these give.
        return widget ? static_cast<int>(std::lround(size * TextScale(*widget))) : size;
    default:
        return size;
    }
}

void UseIndicatorStyle(QWidget* control) {
    if (!qobject_cast<QRadioButton*>(control) && !qobject_cast<QCheckBox*>(control)) return;
    // One style for every indicator, gone with the application.
    static QPointer<IndicatorStyle> shared;
    if (!shared) {
        shared = new IndicatorStyle;
        shared->setParent(qApp);
    }
    if (control->style() != shared) control->setStyle(shared);
}

}  // namespace vantrel
