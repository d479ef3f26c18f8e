// The chart area: series and points loaded from the chart data, x labels
// at their spacing, titles, legend, patterns, grid styles and the colours of
// the background palettes, with light text on blue.
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>
#include <QtTest>
#include <cmath>

#include "platform/chart_area.h"

namespace vantrel {

namespace {

// A crank-angle run of 0..360 degrees in 10-degree steps, two functions.
ChartData CrankAngleRun() {
    ChartData data;
    data.NumPoints = 37;
    data.TickEvery = 6;
    data.LabelEvery = 12;
    data.GraphTitle = "Velocity";
    data.LeftTitle = "m/s";
    data.BottomTitle = "Crank Angle (Deg)";
    data.PatternedLines = true;
    data.Sets = {{"Vel A Mag m/s", 0, {}}, {"Vel B Mag m/s", 1, {}}};
    for (int i = 0; i < 37; ++i) {
        data.LabelText.push_back(std::to_string(10 * i) + ".");
        data.Sets[0].GraphData.push_back(static_cast<float>(std::sin(10 * i * M_PI / 180)));
        data.Sets[1].GraphData.push_back(static_cast<float>(2 * std::cos(10 * i * M_PI / 180)));
    }
    return data;
}

// The labelled marks, each with the point it stands at.
QList<QPair<QString, int>> XLabels(const ChartArea& area) {
    QList<QPair<QString, int>> shown;
    for (const ChartArea::XMark& mark : area.XMarks())
        if (!mark.label.isEmpty()) shown.append({mark.label, mark.point});
    return shown;
}

QList<QXYSeries*> Series(QChart& chart) {
    QList<QXYSeries*> all;
    for (QAbstractSeries* s : chart.series()) all.append(qobject_cast<QXYSeries*>(s));
    return all;
}

QStringList ShownLegend(const ChartArea& area) {
    QStringList labels;
    for (const ChartArea::LegendItem& item : area.LegendItems()) labels.append(item.text);
    return labels;
}

}  // namespace

class ChartAreaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ChartArea> area;

private slots:
    void init() {
        area = std::make_unique<ChartArea>();
        area->resize(600, 400);
        area->show();  // legend markers count as visible only on a shown chart
    }

    void eachSetBecomesOneSeriesWithAllItsPoints() {
        const ChartData data = CrankAngleRun();
        area->Show(data);
        const QList<QXYSeries*> series = Series(*area->chart());
        QCOMPARE(series.size(), 2);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(series[k]->count(), 37);
            QCOMPARE(series[k]->at(9), QPointF(9, data.Sets[k].GraphData[9]));
        }
        QCOMPARE(series[1]->at(0).y(), 2.0);
    }

    void xLabelsStandAtEveryNthPointWithTicksBetween() {
        area->Show(CrankAngleRun());
        const QList<QPair<QString, int>> expected = {{"0.", 0}, {"120.", 12}, {"240.", 24}, {"360.", 36}};
        QCOMPARE(XLabels(*area), expected);
        QCOMPARE(area->XMarks().size(), std::size_t(7));  // a mark every 6th point
        auto* x = qobject_cast<QValueAxis*>(area->chart()->axes(Qt::Horizontal).value(0));
        QCOMPARE(x->min(), 0.0);
        QCOMPARE(x->max(), 36.0);
    }

    void aFractionalSpacingSpreadsTheLabels() {
        ChartData data;
        data.NumPoints = 19;
        data.TickEvery = data.LabelEvery = 1.2;
        data.Sets = {{"", 0, std::vector<float>(19, 1.0f)}};
        for (int i = 0; i < 19; ++i) data.LabelText.push_back(std::to_string(i));
        area->Show(data);
        QStringList labels;
        for (const auto& [label, at] : XLabels(*area)) {
            QCOMPARE(label, QString::number(at));
            labels.append(label);
        }
        QCOMPARE(labels.join(' '), QString("0 1 2 4 5 6 7 8 10 11 12 13 14 16 17 18"));
    }

    // Labels that would run into each other are thinned evenly, each on its
    // own point, and every point between two shown labels gets one once the
    // chart is wide enough.
    void crowdedLabelsAreThinnedEvenly() {
        ChartData data;
        data.NumPoints = 91;
        data.XRoom = 0.5;
        data.Sets = {{"", 0, std::vector<float>(91, 1.0f)}};
        for (int i = 0; i < 91; ++i) data.LabelText.push_back(std::to_string(i));
        for (int width : {300, 600, 3000}) {
            area->resize(width, 300);
            area->Show(data);
            const std::vector<ChartArea::XMark> shown = area->ShownXLabels();
            QVERIFY(shown.size() > 2);
            QCOMPARE(shown.front().point, 0);
            const int every = shown[1].point;
            for (std::size_t k = 0; k < shown.size(); ++k) {
                QCOMPARE(shown[k].point, int(k) * every);
                QCOMPARE(shown[k].label, QString::number(shown[k].point));
            }
            if (width == 3000) QCOMPARE(every, 1);
        }
        // Half a point of room at each end.
        auto* x = qobject_cast<QValueAxis*>(area->chart()->axes(Qt::Horizontal).value(0));
        QCOMPARE(x->min(), -0.5);
        QCOMPARE(x->max(), 90.5);
    }

    // Long legend entries wrap into rows under the chart and each shows whole,
    // clear of the plot, of each other and of the chart's edges.
    void longLegendsShowWhole() {
        ChartData data = CrankAngleRun();
        data.Sets.push_back({"Accel CP Mag mm/s^2", 2, data.Sets[0].GraphData});
        data.Sets.push_back({"Current FFT X rad/s^2", 3, data.Sets[1].GraphData});
        data.Sets[0].LegendText = "Trans Ang Mag deg";
        for (int width : {220, 600}) {
            area->resize(width, 400);
            area->Show(data);
            const std::vector<ChartArea::LegendItem> items = area->LegendItems();
            QCOMPARE(items.size(), std::size_t(4));
            const QFontMetricsF metrics(area->chart()->legend()->font());
            const QRectF plot = area->chart()->plotArea();
            for (std::size_t k = 0; k < items.size(); ++k) {
                const QRectF room = items[k].room;
                QVERIFY2(metrics.horizontalAdvance(items[k].text) <= room.width() + 0.5 ||
                             metrics.boundingRect(room, Qt::TextWordWrap, items[k].text).height() <= room.height() + 0.5,
                         qPrintable(items[k].text));
                QVERIFY(QRectF(area->rect()).contains(room));
                QVERIFY(room.top() > plot.bottom());
                for (std::size_t j = 0; j < k; ++j) QVERIFY(!room.intersects(items[j].room));
            }
        }
    }

    void titlesAndLegendAreShown() {
        area->Show(CrankAngleRun());
        QChart& chart = *area->chart();
        QCOMPARE(chart.title(), QString("Velocity"));
        QCOMPARE(chart.axes(Qt::Horizontal).value(0)->titleText(), QString("Crank Angle (Deg)"));
        QCOMPARE(chart.axes(Qt::Vertical).value(0)->titleText(), QString("m/s"));
        QCOMPARE(ShownLegend(*area), (QStringList{"Vel A Mag m/s", "Vel B Mag m/s"}));
    }

    void setsWithoutPointsOrLegendTextShowNothingOfThem() {
        ChartData data = CrankAngleRun();
        data.Sets[1].GraphData.clear();  // prepared for two sets, one written
        data.Sets[0].LegendText.clear();
        area->Show(data);
        QCOMPARE(Series(*area->chart()).size(), 1);
        QVERIFY(area->LegendItems().empty());
    }

    // Points without a value break a set: each unbroken piece is a series of
    // its own with the set's pen, no segment crosses the gap, a point with no
    // neighbour shows as a dot, and the set keeps its one legend entry.
    void aSetBreaksWherePointsHaveNoValue() {
        ChartData data = CrankAngleRun();
        for (int i : {0, 1, 20, 22, 23, 36}) data.Sets[0].GraphData[i] = NoValue;
        area->Show(data);
        const QList<QXYSeries*> series = Series(*area->chart());
        QCOMPARE(series.size(), 4);  // 2..19, the lone 21, 24..35; then the second set whole
        const QList<QPair<int, int>> pieces{{2, 19}, {21, 21}, {24, 35}};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(series[k]->count(), pieces[k].second - pieces[k].first + 1);
            for (int j = 0; j < series[k]->count(); ++j)
                QCOMPARE(series[k]->at(j), QPointF(pieces[k].first + j, data.Sets[0].GraphData[pieces[k].first + j]));
            QCOMPARE(series[k]->color(), series[0]->color());
        }
        QCOMPARE(series[0]->type(), QAbstractSeries::SeriesTypeLine);
        QCOMPARE(series[0]->pen(), series[2]->pen());
        QCOMPARE(series[1]->type(), QAbstractSeries::SeriesTypeScatter);
        QCOMPARE(series[3]->count(), 37);
        QCOMPARE(ShownLegend(*area), (QStringList{"Vel A Mag m/s", "Vel B Mag m/s"}));

        // Sticks stand only at points with a value.
        data.GraphStyle = 2;
        area->Show(data);
        const QList<QXYSeries*> sticks = Series(*area->chart());
        QCOMPARE(sticks.size(), 4);
        for (QXYSeries* s : sticks)
            for (const QPointF& p : s->points()) QVERIFY(std::isfinite(p.y()));
        QCOMPARE(sticks[1]->count(), 3);
    }

    void sticksAreOneMoreSeriesASetWithOneLegendEntry() {
        ChartData data = CrankAngleRun();
        data.GraphStyle = 6;
        area->Show(data);
        const QList<QXYSeries*> series = Series(*area->chart());
        QCOMPARE(series.size(), 4);
        QCOMPARE(series[1]->count(), 3 * 37);
        // The stick of point 9 runs from 0 to its value and back.
        QCOMPARE(series[1]->at(27), QPointF(9, 0));
        QCOMPARE(series[1]->at(28), QPointF(9, data.Sets[0].GraphData[9]));
        QCOMPARE(series[1]->at(29), QPointF(9, 0));
        QCOMPARE(ShownLegend(*area).size(), 2);
        auto* y = qobject_cast<QValueAxis*>(area->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(y->min() <= -1 && y->max() >= 2);
    }

    void patternsAndThickLinesSetThePens() {
        ChartData data = CrankAngleRun();
        area->Show(data);
        QCOMPARE(Series(*area->chart())[0]->pen().style(), Qt::SolidLine);
        QCOMPARE(Series(*area->chart())[1]->pen().style(), Qt::DashLine);
        QVERIFY(Series(*area->chart())[0]->pen().width() <= 1);
        // A broken line is wide enough to keep its colour.
        QVERIFY(Series(*area->chart())[1]->pen().width() >= 2);
        data.PatternedLines = false;
        data.ThickLines = true;
        area->Show(data);
        QCOMPARE(Series(*area->chart())[1]->pen().style(), Qt::SolidLine);
        QVERIFY(Series(*area->chart())[1]->pen().width() > 1);
    }

    void gridStylesShowHorizontalAndVerticalLines() {
        ChartData data = CrankAngleRun();
        for (int style : {0, 1, 2, 3}) {
            data.GridStyle = style;
            area->Show(data);
            QCOMPARE(area->chart()->axes(Qt::Vertical).value(0)->isGridLineVisible(), style == 1 || style == 3);
            // Vertical lines stand at the labelled points, painted under the series.
            const QImage image = area->grab().toImage();
            const QRectF plot = area->chart()->plotArea();
            const int midMark = static_cast<int>(std::lround(plot.left() + plot.width() / 3));  // "120." at point 12 of 0..36
            const int clearOfCurvesAndRows = static_cast<int>(plot.top() + plot.height() / 8);
            bool drawn = false;
            for (int x = midMark - 1; x <= midMark + 1; ++x)
                drawn = drawn || image.pixelColor(x, clearOfCurvesAndRows) != QColor(255, 255, 255);
            QCOMPARE(drawn, style == 2 || style == 3);
        }
    }

    void theBackgroundPalettesColourTheRenderedChart() {
        ChartData data = CrankAngleRun();
        const std::pair<int, QColor> backgrounds[] = {
            {ChartBackground::White, QColor(255, 255, 255)},
            {ChartBackground::Blue, QColor(0, 0, 128)},
            {ChartBackground::Gray, QColor(192, 192, 192)}};
        for (const auto& [index, colour] : backgrounds) {
            data.BackColor = index;
            area->Show(data);
            QCOMPARE(area->backgroundBrush().color(), colour);
            const QImage image = area->grab().toImage();
            QCOMPARE(image.pixelColor(3, 3), colour);
            QCOMPARE(image.pixelColor(image.width() - 4, image.height() / 2), colour);
        }
    }

    void textOnBlueIsLightAndShows() {
        ChartData data;
        data.BackColor = ChartBackground::Blue;
        data.GraphTitle = "Shaking Force";
        data.BottomTitle = "Crank Angle (Deg)";
        data.NumPoints = 2;
        data.Sets = {{"Unbalanced Mag N", 0, {1, 2}}};
        area->Show(data);
        QChart& chart = *area->chart();
        auto light = [](const QColor& c) { return c.lightness() > 200; };
        QVERIFY(light(chart.titleBrush().color()));
        QVERIFY(light(chart.axes(Qt::Vertical).value(0)->labelsColor()));  // the x labels are painted in the title colour
        for (QAbstractAxis* axis : chart.axes()) QVERIFY(light(axis->titleBrush().color()));
        // The title's strip of the picture holds light text on the navy.
        const QImage image = area->grab().toImage();
        int lightPixels = 0;
        for (int y = 0; y < image.height() / 8; ++y)
            for (int x = 0; x < image.width(); ++x) lightPixels += light(image.pixelColor(x, y));
        QVERIFY(lightPixels > 20);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ChartAreaTest)
#include "chart_area_test.moc"
