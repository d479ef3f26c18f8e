// A chart of the plot screens: renders a ChartData over Qt Charts. Each set
// is loaded into its series in one call, and the x marks are painted over
// the chart rather than made into hundreds of axis items, which keeps a
// screen of four charts of 2881 points quick to draw.
#pragma once

#include <QLineF>
#include <QList>
#include <QString>
#include <QtCharts/QChartView>
#include <vector>

#include "drawing/chart_data.h"

class QValueAxis;

namespace vantrel {

class ChartArea : public QChartView {
    Q_OBJECT

public:
    explicit ChartArea(QWidget* parent = nullptr);

    // Shows the chart described, in place of what was shown.
    void Show(const ChartData& data);

    // A tick on the x axis at a point; its label, if the point has one.
    struct XMark {
        int point;
        QString label;
        bool operator==(const XMark&) const = default;
    };
    const std::vector<XMark>& XMarks() const { return marks_; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // Where the marks fall at the chart's present size.
    struct XLayout {
        QList<QLineF> ticks;
        QList<QLineF> grid;
        QList<std::pair<QPointF, QString>> labels;
    };
    XLayout layOutMarks() const;

    QValueAxis* x_;
    QValueAxis* y_;
    std::vector<XMark> marks_;
    bool verticalGrid_ = false;
    QColor text_;
    QColor grid_;
};

}  // namespace vantrel
