// A chart of the plot screens: renders a ChartData over Qt Charts. Each set
// is loaded into its series in one call, which keeps a screen of four charts
// of 2881 points quick to draw.
#pragma once

#include <QtCharts/QChartView>

#include "drawing/chart_data.h"

namespace vantrel {

class ChartArea : public QChartView {
    Q_OBJECT

public:
    explicit ChartArea(QWidget* parent = nullptr);

    // Shows the chart described, in place of what was shown.
    void Show(const ChartData& data);
};

}  // namespace vantrel
