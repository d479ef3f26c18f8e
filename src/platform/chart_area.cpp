// Turning a chart's data into Qt Charts series and axes.
#include "platform/chart_area.h"

#include <QGraphicsLayout>
#include <QPainter>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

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
    pen.setStyle(data.PatternedLines ? Pattern(data.Sets[set].PatternData) : Qt::SolidLine);
    // A broken line one pixel wide blends into the background; two keep its colour.
    pen.setWidth(data.ThickLines ? 3 : pen.style() == Qt::SolidLine ? 1 : 2);
    return pen;
}

// The points of a piece of a set joined in order.
QList<QPointF> Curve(const ChartSet& set, Piece piece) {
    QList<QPointF> points;
    points.reserve(piece.last - piece.first + 1);
    for (int i = piece.first; i <= piece.last; ++i) points.append(QPointF(i, set.GraphData[i]));
    return points;
}

// A stick from the value 0 to each point of a piece, as one path that runs
// along the axis between them.
QList<QPointF> Sticks(const ChartSet& set, Piece piece) {
    QList<QPointF> points;
    points.reserve(3 * (piece.last - piece.first + 1));
    for (int i = piece.first; i <= piece.last; ++i) {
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

// The legend's measures: a line of its set's pen, then its text.
constexpr qreal SwatchLength = 24, SwatchGap = 6, EntryGap = 16, LegendGap = 4;

void Colour(QAbstractAxis& axis, const QColor& text, const QColor& grid) {
    axis.setLabelsColor(text);
    axis.setTitleBrush(text);
    axis.setLinePenColor(text);
    axis.setGridLineColor(grid);
}

}  // namespace

ChartArea::ChartArea(QWidget* parent) : QChartView(parent), x_(new QValueAxis), y_(new QValueAxis) {
    // A chart only shows: the keyboard passes it by.
    setFocusPolicy(Qt::NoFocus);
    QChart& c = *chart();
    c.layout()->setContentsMargins(0, 0, 0, 0);
    // The view paints the background, so that the vertical grid can go
    // between it and the series.
    c.setBackgroundVisible(false);
    c.setPlotAreaBackgroundVisible(false);
    // The legend is drawn over the view, where its entries can wrap.
    c.legend()->setVisible(false);
    baseMargins_ = c.margins();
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

    Colour(*x_, text_, grid_);
    x_->setLabelsColor(Qt::transparent);
    x_->setRange(-data.XRoom, std::max(data.NumPoints - 1, 1) + data.XRoom);
    x_->setTitleText(ToQt(data.BottomTitle));
    marks_ = Marks(data);
    verticalGrid_ = HasVerticalGrid(data.GridStyle);

    Colour(*y_, text_, grid_);
    const ValueRange range = YRange(data);
    y_->setRange(range.min, range.max);
    y_->applyNiceNumbers();
    y_->setTitleText(ToQt(data.LeftTitle));
    y_->setGridLineVisible(HasHorizontalGrid(data.GridStyle));

    legend_.clear();
    for (int k = 0; k < static_cast<int>(data.Sets.size()); ++k) {
        const int count = ShownPoints(data, k);
        if (count == 0) continue;
        const ChartSet& set = data.Sets[k];
        const QPen pen = SetPen(data, k, background);
        const QString name = ToQt(set.LegendText);
        std::vector<QXYSeries*> drawn;
        // A line series cannot break: each unbroken piece of the set is a
        // series of its own, with the set's pen and its one legend entry.
        for (const Piece& piece : Pieces(set, count)) {
            const bool joined = JoinsPoints(data.GraphStyle) && piece.last > piece.first;
            const bool sticks = DrawsSticks(data.GraphStyle);
            if (joined) drawn.push_back(Add(c, Line(pen), name, Curve(set, piece)));
            if (sticks) {
                QPen stick = pen;
                stick.setStyle(Qt::SolidLine);
                drawn.push_back(Add(c, Line(stick), name, Sticks(set, piece)));
            }
            // Neither joined nor sticks, or a point with no neighbour to join: the points alone.
            if (!joined && !sticks) drawn.push_back(Add(c, Dots(pen), name, Curve(set, piece)));
        }
        for (QXYSeries* series : drawn) {
            series->attachAxis(x_);
            series->attachAxis(y_);
        }
        // One legend entry a set, and none for a set without legend text.
        if (!name.isEmpty()) legend_.push_back({name, pen});
    }
    reserveLegendRoom();
    // Lay the chart out now rather than on the next pass of the event loop,
    // so that a grab or a print right after shows the whole chart.
    c.layout()->activate();
    viewport()->update();
}

void ChartArea::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    reserveLegendRoom();
}

std::vector<ChartArea::PlacedEntry> ChartArea::layOutLegend(qreal width, qreal& height) const {
    std::vector<PlacedEntry> placed;
    height = 0;
    if (legend_.empty()) return placed;
    const QFontMetricsF metrics(chart()->legend()->font());
    const qreal widest = std::max<qreal>(1, width - SwatchLength - SwatchGap);
    // Rows of entries, each row centred; a text wider than a row wraps.
    std::vector<std::vector<PlacedEntry>> rows(1);
    qreal rowWidth = 0;
    for (const LegendEntry& entry : legend_) {
        const QSizeF text = metrics.boundingRect(QRectF(0, 0, widest, 1e6), Qt::TextWordWrap, entry.text).size();
        const qreal entryWidth = SwatchLength + SwatchGap + text.width();
        if (!rows.back().empty() && rowWidth + EntryGap + entryWidth > width) {
            rows.emplace_back();
            rowWidth = 0;
        }
        const qreal x = rows.back().empty() ? 0 : rowWidth + EntryGap;
        const QRectF room(x + SwatchLength + SwatchGap, 0, text.width(), text.height());
        rows.back().push_back({QLineF(x, 0, x + SwatchLength, 0), entry.pen, {entry.text, room}});
        rowWidth = x + entryWidth;
    }
    for (auto& row : rows) {
        const qreal right = row.back().item.room.right();
        qreal rowHeight = 0;
        for (const PlacedEntry& e : row) rowHeight = std::max(rowHeight, e.item.room.height());
        const QPointF shift((width - right) / 2, height);
        for (PlacedEntry& e : row) {
            e.item.room.translate(shift);
            e.swatch.translate(shift + QPointF(0, metrics.height() / 2));
            placed.push_back(e);
        }
        height += rowHeight;
    }
    return placed;
}

void ChartArea::reserveLegendRoom() {
    const qreal width = chart()->size().width() - baseMargins_.left() - baseMargins_.right();
    qreal height = 0;
    layOutLegend(width, height);
    if (height > 0) height += LegendGap;
    if (height == legendHeight_) return;
    legendHeight_ = height;
    chart()->setMargins(baseMargins_ + QMargins(0, 0, 0, static_cast<int>(std::ceil(height))));
}

// The legend in the room under the chart's axes.
std::vector<ChartArea::PlacedEntry> ChartArea::placedLegend() const {
    const QRectF area = chart()->geometry();
    const qreal width = area.width() - baseMargins_.left() - baseMargins_.right();
    qreal height = 0;
    std::vector<PlacedEntry> placed = layOutLegend(width, height);
    const QPointF origin(area.left() + baseMargins_.left(), area.bottom() - baseMargins_.bottom() - height);
    for (PlacedEntry& e : placed) {
        e.swatch.translate(origin);
        e.item.room.translate(origin);
    }
    return placed;
}

std::vector<ChartArea::LegendItem> ChartArea::LegendItems() const {
    std::vector<LegendItem> items;
    for (const PlacedEntry& e : placedLegend()) items.push_back(e.item);
    return items;
}

ChartArea::XLayout ChartArea::layOutMarks() const {
    XLayout out;
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const double span = x_->max() - x_->min();
    if (plot.isEmpty() || span <= 0) return out;
    const auto xOf = [&](int point) { return plot.left() + (point - x_->min()) / span * plot.width(); };
    const QFontMetricsF metrics(x_->labelsFont());
    // Marks closer than the eye can part are left out.
    double lastTick = -1e9;
    std::vector<XMark> labelled;
    for (const XMark& mark : marks_) {
        const double x = xOf(mark.point);
        if (x - lastTick >= 3) {
            out.ticks.append(QLineF(x, plot.bottom(), x, plot.bottom() + 5));
            lastTick = x;
        }
        if (!mark.label.isEmpty()) labelled.push_back(mark);
    }
    // Every n-th label, with the smallest n at which none runs into the one
    // before: the labels keep an even spacing.
    const auto fits = [&](std::size_t every) {
        double lastRight = -1e9;
        for (std::size_t k = 0; k < labelled.size(); k += every) {
            const double half = metrics.horizontalAdvance(labelled[k].label) / 2, x = xOf(labelled[k].point);
            if (x - half < lastRight + metrics.averageCharWidth()) return false;
            lastRight = x + half;
        }
        return true;
    };
    std::size_t every = 1;
    while (every < labelled.size() && !fits(every)) ++every;
    for (std::size_t k = 0; k < labelled.size(); k += every) {
        const XMark& mark = labelled[k];
        const double x = xOf(mark.point), width = metrics.horizontalAdvance(mark.label);
        out.labels.append({QPointF(x - width / 2, plot.bottom() + 6 + metrics.ascent()), mark.label});
        if (verticalGrid_) out.grid.append(QLineF(x, plot.top(), x, plot.bottom()));
        out.labelled.push_back(mark);
    }
    return out;
}

std::vector<ChartArea::XMark> ChartArea::ShownXLabels() const { return layOutMarks().labelled; }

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
    painter->setFont(chart()->legend()->font());
    for (const auto& [swatch, pen, item] : placedLegend()) {
        painter->setPen(pen);
        painter->drawLine(swatch);
        painter->setPen(text_);
        painter->drawText(item.room, Qt::TextWordWrap, item.text);
    }
    painter->restore();
}

}  // namespace vantrel
