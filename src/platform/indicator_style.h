// Option buttons and check boxes whose indicator (the circle, the box) is as
// much smaller than the desktop's as their text is: on a screen shown
// smaller than its design, stacked options keep the gap between them that
// the design gives them. (The desktop style keeps its indicators at full
// size while the text shrinks.)
#pragma once

#include <QProxyStyle>

namespace vantrel {

class IndicatorStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The desktop's sizes, indicators scaled by the widget's font.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Gives an option button or check box indicators that follow its font;
// other controls keep the desktop style.
void UseIndicatorStyle(QWidget* control);

}  // namespace vantrel
