// The plot road to the chart screens, worked as a user works it: Home, Plot,
// a layout, a preset or functions picked one by one, Next, and the charts the
// user then sees; Back at every depth brings the screen below back.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtCharts/QLegend>
#include <QtCharts/QXYSeries>
#include <QtTest>
#include <cmath>
#include <functional>
#include <vector>

#include "kinematics/drives.h"
#include "output/ui/chart_screen.h"
#include "platform/chart_area.h"
#include "platform/placed_controls.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/home_screen.h"
#include "user_actions.h"

namespace vantrel::test {

namespace {

// The default linkage calculated over its crank-angle range, at home.
struct ChartRoad : ProgramFixture {
    frm_HomeScreen& home = StartAtHome();

    ChartRoad() {
        CalculateCrankRun();
        Set_Home_Buttons(ctx);
    }
    Form& Screen(const char* name) { return ctx.forms.get(name); }
    ChartScreen& Charts(const char* name) { return dynamic_cast<ChartScreen&>(Screen(name)); }
    QPushButton* Button(const char* screen, const char* name) { return Find<QPushButton>(Screen(screen), name); }

    void EndsAtHome(UserScript& user) { VerifyBackAt(user, home); }
};

// What one curve should show: its name (a legend on the single chart, the
// title on the others), and its value at a position from the result arrays.
struct Curve {
    const char* variable;
    const char* component;  // "" for a magnitude-only function picked by hand
    const char* shown;
    std::function<double(const Model&, int i)> value;
};

struct ChartCase {
    const char* name;
    int layout;  // the plot-type option: 0 one chart, 1 two, 2 four
    const char* preset;  // "" for functions picked one by one
    std::vector<Curve> curves;
};

const char* const Selections[] = {"frm_PlotSelect1", "frm_PlotSelect2", "frm_PlotSelect3"};
const char* const Plots[] = {"frm_Plot1", "frm_Plot2", "frm_Plot3"};
const char* const SelectionBacks[] = {"cmd_Cancel", "cmd_CancelPlotData", "cmd_Cancel"};

double Theta(const Model& m, int i, int k) { return m.Theta[i][k]; }
double Omega(const Model& m, int i, int k) { return m.Omega[i][k]; }
double CouplerPointDistance(const Model& m, int i) { return std::hypot(m.Pos[i][2][0], m.Pos[i][2][1]); }
// The coupler point's coordinates in the global frame: the stored ones (along
// the ground link) turned by the ground link's angle.
double CouplerPointX(const Model& m, int i) {
    return m.Pos[i][2][0] * std::cos(m.Theta1_Rad) - m.Pos[i][2][1] * std::sin(m.Theta1_Rad);
}
double CouplerPointY(const Model& m, int i) {
    return m.Pos[i][2][0] * std::sin(m.Theta1_Rad) + m.Pos[i][2][1] * std::cos(m.Theta1_Rad);
}
// The direction of a vector turned into the global frame, in degrees from
// -90 up to 270.
double GlobalDirection(double x, double y, const Model& m) {
    double degrees = (std::atan2(y, x) + m.Theta1_Rad) * 180 / M_PI;
    while (degrees < -90) degrees += 360;
    while (degrees >= 270) degrees -= 360;
    return degrees;
}
double CouplerPointBearing(const Model& m, int i) { return GlobalDirection(m.Pos[i][2][0], m.Pos[i][2][1], m); }
double CouplerPointHeading(const Model& m, int i) { return GlobalDirection(m.Vel[i][2][0], m.Vel[i][2][1], m); }

const std::vector<ChartCase>& Chart_Cases() {
    auto theta = [](int k) { return [k](const Model& m, int i) { return Theta(m, i, k); }; };
    auto omega = [](int k) { return [k](const Model& m, int i) { return Omega(m, i, k); }; };
    static const std::vector<ChartCase> cases{
        {"one chart by preset", 0, "Theta magnitudes for all links",
         {{"Theta2", "Mag", "Theta2 Mag degrees", theta(0)},
          {"Theta3", "Mag", "Theta3 Mag degrees", theta(1)},
          {"Theta4", "Mag", "Theta4 Mag degrees", theta(2)},
          {"Trans Ang", "Mag", "Trans Ang Mag degrees", theta(3)}}},
        {"one chart by mix and match", 0, "",
         {{"Omega3", "", "Omega3 Mag rad/sec", omega(1)},
          {"Coupler Pt", "Y", "Coupler Pt Y in", CouplerPointY}}},
        {"two charts by preset", 1, "Omega3 and Omega4 Magnitudes",
         {{"Omega3", "Mag", "Omega3  (rad/sec)", omega(1)}, {"Omega4", "Mag", "Omega4  (rad/sec)", omega(2)}}},
        {"two charts by mix and match", 1, "",
         {{"Veloc CP", "Ang", "Veloc CP  (Deg)", CouplerPointHeading},
          {"Theta4", "", "Theta4  (degrees)", theta(2)}}},
        {"four charts by preset", 2, "Coupler Point Coordinates  -  X, Y, Mag, Ang Coordinates",
         {{"Coupler Pt", "X", "Coupler Pt  (in)", CouplerPointX},
          {"Coupler Pt", "Y", "Coupler Pt  (in)", CouplerPointY},
          {"Coupler Pt", "Mag", "Coupler Pt  (in)", CouplerPointDistance},
          {"Coupler Pt", "Ang", "Coupler Pt  (Deg)", CouplerPointBearing}}},
        {"four charts by mix and match", 2, "",
         {{"Omega2", "", "Omega2  (rad/sec)", omega(0)},
          {"Coupler Pt", "X", "Coupler Pt  (in)", CouplerPointX},
          {"Coupler Pt", "Y", "Coupler Pt  (in)", CouplerPointY},
          {"Omega4", "", "Omega4  (rad/sec)", omega(2)}}},
    };
    return cases;
}

// The user's choice on the selection screen, "Annotated" on the screens
// that offer a style; ends with Next enabled.
void Choose(Form& s, const ChartCase& c) {
    if (c.layout > 0) Click(s, "opt_Plotstyle(1)");
    if (*c.preset) {
        Pick(s, "cmb_Preset", c.preset);
    } else {
        Click(s, "opt_PrintSet(1)");
        for (std::size_t k = 1; k <= c.curves.size(); ++k) {
            const Curve& f = c.curves[k - 1];
            Pick(s, qPrintable(QString("cmb_Var%1").arg(k)), f.variable);
            if (*f.component) Pick(s, qPrintable(QString("cmb_Com%1").arg(k)), f.component);
            Click(s, qPrintable(QString("cmd_OK%1").arg(k)));
        }
    }
    QVERIFY(Find<QPushButton>(s, "cmd_Done")->isEnabled());
}

// Each legend entry of the single chart shows whole: inside the chart, under
// the plot and clear of the other entries.
void VerifyLegend(ChartArea& chart, const std::vector<Curve>& curves) {
    const std::vector<ChartArea::LegendItem> items = chart.LegendItems();
    QCOMPARE(items.size(), curves.size());
    const QFontMetricsF metrics(chart.chart()->legend()->font());
    const QRectF plot = chart.chart()->plotArea();
    for (std::size_t k = 0; k < items.size(); ++k) {
        const QRectF room = items[k].room;
        QCOMPARE(items[k].text, QString(curves[k].shown));
        const QRectF need = metrics.boundingRect(room, Qt::TextWordWrap, items[k].text);
        QVERIFY2(need.width() <= room.width() + 0.5 && need.height() <= room.height() + 0.5, curves[k].shown);
        QVERIFY2(QRectF(chart.rect()).contains(room), curves[k].shown);
        QVERIFY(room.top() > plot.bottom());
        for (std::size_t j = 0; j < k; ++j) QVERIFY(!room.intersects(items[j].room));
    }
}

QList<QPointF> Points(ChartArea& chart, int k) { return static_cast<QXYSeries*>(chart.chart()->series()[k])->points(); }

// The curves as the user sees them: overlaid with legends on one chart, or
// one a chart under its title.
void VerifyCurves(ChartScreen& screen, const ChartCase& c, const Model& m) {
    const int N = m.N_Steps;
    const bool overlaid = c.layout == 0;
    for (std::size_t k = 0; k < c.curves.size(); ++k) {
        const Curve& curve = c.curves[k];
        ChartArea& chart = *screen.grf_Plot[overlaid ? 0 : int(k)];
        const int series = overlaid ? int(k) : 0;
        QCOMPARE(chart.chart()->series().size(), overlaid ? qsizetype(c.curves.size()) : 1);
        QCOMPARE(overlaid ? chart.chart()->series()[series]->name() : chart.chart()->title(), QString(curve.shown));
        const QList<QPointF> points = Points(chart, series);
        QCOMPARE(points.size(), N + 1);
        for (int i = 0; i <= N; i += 7) {
            const double want = curve.value(m, i);
            QVERIFY2(std::abs(points[i].y() - want) <= 1e-4 * std::max(1.0, std::abs(want)),
                     qPrintable(QString("%1 at %2: %3, not %4").arg(curve.shown).arg(i).arg(points[i].y()).arg(want)));
        }
    }
    if (overlaid) VerifyLegend(*screen.grf_Plot[0], c.curves);
}

}  // namespace

class ChartRoadTest : public QObject {
    Q_OBJECT

private slots:
    void eachLayoutShowsItsCharts_data() {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < Chart_Cases().size(); ++row) QTest::newRow(Chart_Cases()[row].name) << int(row);
    }
    void eachLayoutShowsItsCharts() {
        QFETCH(int, row);
        const ChartCase& c = Chart_Cases()[std::size_t(row)];
        ChartRoad f;
        UserScript user(f.ctx.forms);
        user.then([&] {
                Click(f.Screen("frm_PlotType"), qPrintable(Indexed("opt_PickPlot", c.layout)));
                user.press(f.Button("frm_PlotType", "cmd_PickPlotDone"));
            })
            .then([&] {
                Choose(f.Screen(Selections[c.layout]), c);
                user.press(f.Button(Selections[c.layout], "cmd_Done"));
            })
            .then([&] {
                ChartScreen& screen = f.Charts(Plots[c.layout]);
                VerifyInFrontAndModal(screen, f.home);
                VerifyCurves(screen, c, f.m);
                f.m.Reload_Lists = false;
                user.press(screen.cmd_Done);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QVERIFY(f.m.Reload_Lists);
    }

    void backAtEveryDepth_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("one chart") << 0;
        QTest::newRow("two charts") << 1;
        QTest::newRow("four charts") << 2;
    }
    // Home <- plot type <- selection <- charts: each Back brings the screen
    // below back in front, modal and activated, the selection screen empty;
    // a second Next draws the charts again.
    void backAtEveryDepth() {
        QFETCH(int, layout);
        const ChartCase& c = Chart_Cases()[std::size_t(2 * layout)];
        ChartRoad f;
        Form& type = f.Screen("frm_PlotType");
        Form& s = f.Screen(Selections[layout]);
        ChartScreen& charts = f.Charts(Plots[layout]);
        UserScript user(f.ctx.forms);
        user.then([&] {
                Click(type, qPrintable(Indexed("opt_PickPlot", layout)));
                user.press(f.Button("frm_PlotType", "cmd_PickPlotDone"));
            })
            .then([&] {
                Choose(s, c);
                user.press(f.Button(Selections[layout], "cmd_Done"));
            })
            .then([&] {
                VerifyInFrontAndModal(charts, f.home);
                user.press(charts.cmd_Replot);
            })
            .then([&] {
                VerifyInFrontAndModal(s, f.home);
                QVERIFY(!charts.isVisible());
                QCOMPARE(Find<QLabel>(s, "lbl_Function(0)")->text(), QString());
                QVERIFY(!Find<QPushButton>(s, "cmd_Done")->isEnabled());
                Choose(s, c);
                user.press(f.Button(Selections[layout], "cmd_Done"));
            })
            .then([&] {
                VerifyInFrontAndModal(charts, f.home);
                VerifyCurves(charts, c, f.m);
                user.press(charts.cmd_Replot);
            })
            .then([&] {
                VerifyInFrontAndModal(s, f.home);
                user.press(f.Button(Selections[layout], SelectionBacks[layout]));
            })
            .then([&] {
                VerifyInFrontAndModal(type, f.home);
                QVERIFY(!s.isVisible());
                user.press(f.Button("frm_PlotType", "cmd_CancelPickPlot"));
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QVERIFY(!type.isVisible());
        QVERIFY(!charts.isVisible());
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::ChartRoadTest)
#include "chart_road_test.moc"
