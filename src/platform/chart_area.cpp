// Turning a chart's data into Qt Charts series and axes.
#include "platform/chart_area.h"

#include <QGraphicsLayout>
#include <QPainter>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "platform/picture_canvas.h"
#include "platform/qt_text.h"
#include "drawing/chart_palette.h"

namespace vantrel {

namespace {

Qt::PenStyle Pattern(int patternData) {
    static constexpr Qt::PenStyle patterns[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                Qt::DashDotDotLine};
    return patterns[std::abs(patternData) % std::size(patterns)];
}

QPen SetPen(const ChartData& data, int set, Color background) {
    QPen pen(ToQColor(SetColorOn(background, set)));
    pen.setWidth(data.ThickLines ? 3 : 1);
    pen.setStyle(data.PatternedLines ? Pattern(data.Sets[set].PatternData) : Qt::SolidLine);
    return pen;
}

// The points of a set joined in order.
QList<QPointF> Curve(const ChartSet& set, int count) {
    QList<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) points.append(QPointF(i, set.GraphData[i]));
    return points;
}

// A stick from the value 0 to each point, as one path that runs along the axis between them.
QList<QPointF> Sticks(const ChartSet& set, int count) {
    QList<QPointF> points;
    points.reserve(3 * count);
    for (int i = 0; i < count; ++i) {
        points.append(QPointF(i, 0));
        points.append(QPointF(i, set.GraphData[i]));
        points.append(QPointF(i, 0));
    }
    return points;
}

QXYSeries* Add(QChart& chart, QXYSeries* series, const QString& name, const QList<QPointF>& points) {
    series->setName(name);
    series->replace(points);
    chart.addSeries(series);
    return series;
}

QXYSeries* Line(const QPen& pen) {
    auto* series = new QLineSeries;
    series->setPen(pen);
    return series;
}

// Small squares without outlines: thousands of them still draw quickly.
QXYSeries* Dots(const QPen& pen) {
    auto* series = new QScatterSeries;
    series->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    series->setMarkerSize(pen.width() + 2);
    series->setColor(pen.color());
    series->setPen(Qt::NoPen);
    return series;
}

std::vector<ChartArea::XMark> Marks(const ChartData& data) {
    const std::vector<int> labelled = MarkedPoints(data.NumPoints, data.LabelEvery);
    std::vector<int> points = MarkedPoints(data.NumPoints, data.TickEvery);
    points.insert(points.end(), labelled.begin(), labelled.end());
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<ChartArea::XMark> marks;
    for (int point : points) {
        const bool hasLabel = std::binary_search(labelled.begin(), labelled.end(), point) &&
                              point < static_cast<int>(data.LabelText.size());
        marks.push_back({point, hasLabel ? ToQt(data.LabelText[point]) : QString()});
    }
    return marks;
}

// Grid lines: the text colour faded towards the background, opaque (blended
// lines draw far slower).
QColor GridColour(const QColor& text, const QColor& background) {
    auto mix = [](int t, int b) { return (3 * t + 5 * b) / 8; };
    return QColor(mix(text.red(), background.red()), mix(text.green(), background.green()),
                  mix(text.blue(), background.blue()));
}

void Colour(QAbstractAxis& axis, const QColor& text, const QColor& grid) {
    axis.setLabelsColor(text);
    axis.setTitleBrush(text);
    axis.setLinePenColor(text);
    axis.setGridLineColor(grid);
}

}  // namespace

ChartArea::ChartArea(QWidget* parent) : QChartView(parent), x_(new QValueAxis), y_(new QValueAxis) {
    QChart& c = *chart();
    c.layout()->setContentsMargins(0, 0, 0, 0);
    // The view paints the background, so that the vertical grid can go
    // between it and the series.
    c.setBackgroundVisible(false);
    c.setPlotAreaBackgroundVisible(false);
    c.legend()->setAlignment(Qt::AlignBottom);
    // The x axis keeps its labels' room, but its own labels, ticks and grid
    // stay unseen: the marks of the points are painted in drawForeground.
    x_->setTickCount(2);
    x_->setGridLineVisible(false);
    c.addAxis(x_, Qt::AlignBottom);
    c.addAxis(y_, Qt::AlignLeft);
}

void ChartArea::Show(const ChartData& data) {
    QChart& c = *chart();
    c.removeAllSeries();

    const Color background = PaletteColor(data.BackColor);
    text_ = ToQColor(TextColorOn(background));
    grid_ = GridColour(text_, ToQColor(background));
    setBackgroundBrush(ToQColor(background));
    c.setTitleBrush(text_);
    c.setTitle(ToQt(data.GraphTitle));
    c.legend()->setLabelColor(text_);

    Colour(*x_, text_, grid_);
    x_->setLabelsColor(Qt::transparent);
    x_->setRange(0, std::max(data.NumPoints - 1, 1));
    x_->setTitleText(ToQt(data.BottomTitle));
    marks_ = Marks(data);
    verticalGrid_ = HasVerticalGrid(data.GridStyle);

    Colour(*y_, text_, grid_);
    const ValueRange range = YRange(data);
    y_->setRange(range.min, range.max);
    y_->applyNiceNumbers();
    y_->setTitleText(ToQt(data.LeftTitle));
    y_->setGridLineVisible(HasHorizontalGrid(data.GridStyle));

    bool anyLegend = false;
    for (int k = 0; k < static_cast<int>(data.Sets.size()); ++k) {
        const int count = ShownPoints(data, k);
        if (count == 0) continue;
        const ChartSet& set = data.Sets[k];
        const QPen pen = SetPen(data, k, background);
        const QString name = ToQt(set.LegendText);
        std::vector<QXYSeries*> drawn;
        if (JoinsPoints(data.GraphStyle)) drawn.push_back(Add(c, Line(pen), name, Curve(set, count)));
        if (DrawsSticks(data.GraphStyle)) {
            QPen stick = pen;
            stick.setStyle(Qt::SolidLine);
            drawn.push_back(Add(c, Line(stick), name, Sticks(set, count)));
        }
        // Neither joined nor sticks: the points alone.
        if (drawn.empty()) drawn.push_back(Add(c, Dots(pen), name, Curve(set, count)));
        for (std::size_t s = 0; s < drawn.size(); ++s) {
            drawn[s]->attachAxis(x_);
            drawn[s]->attachAxis(y_);
            // One legend entry a set, and none for a set without legend text.
            const bool listed = s == 0 && !set.LegendText.empty();
            for (QLegendMarker* marker : c.legend()->markers(drawn[s])) marker->setVisible(listed);
            anyLegend = anyLegend || listed;
        }
    }
    c.legend()->setVisible(anyLegend);
    // Lay the chart out now rather than on the next pass of the event loop,
    // so that a grab or a print right after shows the whole chart.
    c.legend()->layout()->activate();
    c.layout()->activate();
    viewport()->update();
}

ChartArea::XLayout ChartArea::layOutMarks() const {
    XLayout out;
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const double span = x_->max() - x_->min();
    if (plot.isEmpty() || span <= 0) return out;
    const QFontMetricsF metrics(x_->labelsFont());
    double lastTick = -1e9, lastLabelRight = -1e9;
    for (const XMark& mark : marks_) {
        const double x = plot.left() + (mark.point - x_->min()) / span * plot.width();
        // Marks closer than the eye can part, and labels that would run into
        // the one before, are left out.
        if (x - lastTick >= 3) {
            out.ticks.append(QLineF(x, plot.bottom(), x, plot.bottom() + 5));
            lastTick = x;
        }
        if (mark.label.isEmpty()) continue;
        const double width = metrics.horizontalAdvance(mark.label);
        if (x - width / 2 < lastLabelRight + metrics.averageCharWidth()) continue;
        out.labels.append({QPointF(x - width / 2, plot.bottom() + 6 + metrics.ascent()), mark.label});
        if (verticalGrid_) out.grid.append(QLineF(x, plot.top(), x, plot.bottom()));
        lastLabelRight = x + width / 2;
    }
    return out;
}

// Under the series: the background and the vertical grid lines.
void ChartArea::drawBackground(QPainter* painter, const QRectF& rect) {
    QChartView::drawBackground(painter, rect);
    painter->save();
    painter->setPen(QPen(grid_, 0));  // cosmetic and opaque: the fast way to draw lines
    painter->drawLines(layOutMarks().grid);
    painter->restore();
}

// Over the axis: the ticks and labels of the points.
void ChartArea::drawForeground(QPainter* painter, const QRectF& /*rect*/) {
    const XLayout marks = layOutMarks();
    painter->save();
    painter->setPen(QPen(text_, 0));
    painter->drawLines(marks.ticks);
    painter->setFont(x_->labelsFont());
    for (const auto& [at, label] : marks.labels) painter->drawText(at, label);
    painter->restore();
}

}  // namespace vantrel
