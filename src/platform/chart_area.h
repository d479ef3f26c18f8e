// A chart of the plot screens: renders a ChartData over Qt Charts. Each set
// is loaded into its series in one call, and the x marks are painted over
// the chart rather than made into hundreds of axis items, which keeps a
// screen of four charts of 2881 points quick to draw.
#pragma once

#include <QLineF>
#include <QMargins>
#include <QPen>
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
    // The marks whose labels show at the chart's present size: labels that
    // would run into each other are thinned evenly.
    std::vector<XMark> ShownXLabels() const;

    // A legend entry as drawn: its text and the room the text has, in the
    // chart's coordinates. Each entry shows whole: the entries wrap into
    // rows under the chart, and a text longer than a row wraps itself.
    struct LegendItem {
        QString text;
        QRectF room;
    };
    std::vector<LegendItem> LegendItems() const;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the marks fall at the chart's present size.
    struct XLayout {
        QList<QLineF> ticks;
        QList<QLineF> grid;
        QList<std::pair<QPointF, QString>> labels;
        std::vector<XMark> labelled;
    };
    XLayout layOutMarks() const;

    struct LegendEntry {
        QString text;
        QPen pen;
    };
    struct PlacedEntry {
        QLineF swatch;
        QPen pen;
        LegendItem item;
    };
    // The legend laid out in rows across `width`, from the top at 0.
    std::vector<PlacedEntry> layOutLegend(qreal width, qreal& height) const;
    // Gives the legend its room under the chart at the present width.
    void reserveLegendRoom();
    std::vector<PlacedEntry> placedLegend() const;

    QValueAxis* x_;
    QValueAxis* y_;
    std::vector<XMark> marks_;
    std::vector<LegendEntry> legend_;
    QMargins baseMargins_;
    qreal legendHeight_ = 0;
    bool verticalGrid_ = false;
    QColor text_;
    QColor grid_;
};

}  // namespace vantrel
