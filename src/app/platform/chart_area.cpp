// Turning a chart's data into Qt Charts series and axes.
#include "app/platform/chart_area.h"

#include <QGraphicsLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <set>

#include "app/platform/picture_canvas.h"
#include "app/platform/qt_text.h"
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

QXYSeries* Dots(const QPen& pen) {
    auto* series = new QScatterSeries;
    series->setMarkerSize(pen.width() + 3);
    series->setColor(pen.color());
    series->setBorderColor(pen.color());
    return series;
}

// Category labels must differ from one another; a mark without a label of
// its own gets a distinct run of invisible (zero-width) characters.
QString Distinct(const QString& label, std::set<QString>& used) {
    QString unique = label;
    for (int k = 1; used.count(unique); ++k) {
        unique = label;
        for (int bits = k; bits; bits >>= 1) unique += bits & 1 ? QChar(0x200B) : QChar(0x200C);
    }
    used.insert(unique);
    return unique;
}

QCategoryAxis* XAxis(const ChartData& data) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(0, std::max(data.NumPoints - 1, 1));
    const std::vector<int> labelled = MarkedPoints(data.NumPoints, data.LabelEvery);
    std::vector<int> marks = MarkedPoints(data.NumPoints, data.TickEvery);
    marks.insert(marks.end(), labelled.begin(), labelled.end());
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    std::set<QString> used;
    for (int point : marks) {
        const bool hasLabel = std::binary_search(labelled.begin(), labelled.end(), point) &&
                              point < static_cast<int>(data.LabelText.size());
        axis->append(Distinct(hasLabel ? ToQt(data.LabelText[point]) : QString(), used), point);
    }
    axis->setTitleText(ToQt(data.BottomTitle));
    axis->setGridLineVisible(HasVerticalGrid(data.GridStyle));
    return axis;
}

QValueAxis* YAxis(const ChartData& data) {
    auto* axis = new QValueAxis;
    const ValueRange range = YRange(data);
    axis->setRange(range.min, range.max);
    axis->applyNiceNumbers();
    axis->setTitleText(ToQt(data.LeftTitle));
    axis->setGridLineVisible(HasHorizontalGrid(data.GridStyle));
    return axis;
}

void Colour(QAbstractAxis& axis, const QColor& text) {
    axis.setLabelsColor(text);
    axis.setTitleBrush(text);
    axis.setLinePenColor(text);
    QColor grid = text;
    grid.setAlpha(96);
    axis.setGridLineColor(grid);
}

}  // namespace

ChartArea::ChartArea(QWidget* parent) : QChartView(parent) {
    // The background fills the whole area, so the screen's frame colour meets it.
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setBackgroundRoundness(0);
    chart()->setPlotAreaBackgroundVisible(false);
    chart()->legend()->setAlignment(Qt::AlignBottom);
}

void ChartArea::Show(const ChartData& data) {
    QChart& c = *chart();
    c.removeAllSeries();
    for (QAbstractAxis* axis : c.axes()) {
        c.removeAxis(axis);
        delete axis;
    }

    const Color background = PaletteColor(data.BackColor);
    const QColor text = ToQColor(TextColorOn(background));
    c.setBackgroundBrush(ToQColor(background));
    c.setTitleBrush(text);
    c.setTitle(ToQt(data.GraphTitle));
    c.legend()->setLabelColor(text);

    QAbstractAxis* x = XAxis(data);
    QAbstractAxis* y = YAxis(data);
    Colour(*x, text);
    Colour(*y, text);
    c.addAxis(x, Qt::AlignBottom);
    c.addAxis(y, Qt::AlignLeft);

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
            drawn[s]->attachAxis(x);
            drawn[s]->attachAxis(y);
            // One legend entry a set, and none for a set without legend text.
            const bool listed = s == 0 && !set.LegendText.empty();
            for (QLegendMarker* marker : c.legend()->markers(drawn[s])) marker->setVisible(listed);
            anyLegend = anyLegend || listed;
        }
    }
    c.legend()->setVisible(anyLegend);
    // Lay the chart out now rather than on the next pass of the event loop,
    // so that a grab or a print right after shows the whole chart.
    c.layout()->activate();
}

}  // namespace vantrel
