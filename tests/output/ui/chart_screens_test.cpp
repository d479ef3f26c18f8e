// The chart screens worked as a user works them, each opened as its
// selection screen opens it, with a preset chosen there: the series they
// show, the grid, style and background options, Print, Copy and Next.
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>
#include <cmath>

#include "drawing/chart_palette.h"
#include "kinematics/drives.h"
#include "output/plot_catalogue.h"
#include "output/selection_model.h"
#include "output/ui/frm_plot1.h"
#include "output/ui/frm_plot2.h"
#include "output/ui/frm_plot3.h"
#include "output/ui/plot_screen.h"
#include "platform/chart_area.h"
#include "platform/picture_canvas.h"
#include "program_fixture.h"
#include "user_actions.h"

namespace vantrel::test {

// A selection screen reduced to its choices: the chart screens read their
// legends from it and go back to it.
class ChoicesScreen : public Form, public LabelScreen {
public:
    ChoicesScreen(AppContext& ctx, const SelectionScreen& entry)
        : Form(ctx, std::string(entry.name).c_str()), choices(entry) {}
    const SelectionModel& Selection() const override { return choices; }
    SelectionModel choices;
};

// The default linkage over its crank-angle range, the three chart screens and
// their selection screens.
struct ChartBench : ProgramFixture {
    ChartBench() {
        Initialize(m, ctx.hooks(), ui);
        CalculateCrankRun();
        ctx.registerForm<frm_Plot1>();
        ctx.registerForm<frm_Plot2>();
        ctx.registerForm<frm_Plot3>();
        for (const SelectionScreen* entry :
             {&selection_screens::PlotSelect1, &selection_screens::PlotSelect2, &selection_screens::PlotSelect3})
            ctx.forms.add(std::string(entry->name), [this, entry] { return std::make_unique<ChoicesScreen>(ctx, *entry); });
    }
    ChoicesScreen& Choices(const char* name) { return dynamic_cast<ChoicesScreen&>(ctx.forms.get(name)); }
    // The preset picked on the selection screen, then its Next.
    void Choose(const char* selectionScreen, const char* preset) {
        SelectionModel& s = Choices(selectionScreen).choices;
        s.Reload_Lists(m);
        s.Preset_Clicked(m, ui, preset);
        QVERIFY2(s.nextEnabled(), preset);
        s.Next_Pressed(m);
    }
    // Opens the chart screen as a selection screen's Next does and runs
    // `look` on it while it is shown; then the user presses Next.
    void Look(const char* plotScreen, const std::function<void(ChartScreen&)>& look) {
        auto& screen = dynamic_cast<ChartScreen&>(ctx.forms.get(plotScreen));
        Later([&] {
            look(screen);
            Click(screen, "cmd_Done");
        });
        Open_Plot_Screen(ctx, plotScreen);
    }
};

QList<QAbstractSeries*> Series(ChartArea& chart) { return chart.chart()->series(); }
QList<QPointF> Points(ChartArea& chart, int k) { return static_cast<QXYSeries*>(Series(chart)[k])->points(); }
QValueAxis* YAxis(ChartArea& chart) { return static_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first()); }

class ChartScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UseDesignSizedFont()); }

    // Four functions overlaid in one chart, each against the crank angle.
    void oneChartOverlaysTheFunctionsOfThePreset() {
        ChartBench f;
        f.Choose("frm_PlotSelect1", "Theta magnitudes for all links");
        const int N = f.m.N_Steps;
        QVERIFY(N > 12);
        f.Look("frm_Plot1", [&](ChartScreen& s) {
            ChartArea& chart = *s.grf_Plot[0];
            QCOMPARE(Series(chart).size(), 4);
            const QStringList legends{"Theta2 Mag degrees", "Theta3 Mag degrees", "Theta4 Mag degrees",
                                      "Trans Ang Mag degrees"};
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(Series(chart)[k]->name(), legends[k]);
                const QList<QPointF> points = Points(chart, k);
                QCOMPARE(points.size(), N + 1);
                for (int i = 0; i <= N; ++i) QCOMPARE(float(points[i].y()), f.m.Theta[i][k]);
            }
            // A label every 12th point: the crank angle, a whole number and a point.
            QCOMPARE(chart.chart()->axes(Qt::Horizontal).first()->titleText(), QString("Crank Angle (Deg)"));
            for (const ChartArea::XMark& mark : chart.XMarks()) {
                if (mark.point % 12 != 0) {
                    QVERIFY(mark.label.isEmpty());
                    continue;
                }
                QCOMPARE(mark.label, QString::number(std::lround(f.m.Theta[mark.point][0])) + ".");
            }
            QCOMPARE(s.lbl_Header2->text(), QString("Selected Linkage Parameters"));
            QCOMPARE(s.lbl_Coord->text(), QString("Global"));
            QVERIFY(s.findChild<QWidget*>("fra_Initial")->isVisibleTo(&s));
            QCOMPARE(s.findChild<QLabel*>("lbl_Initial(1)")->text(), QString("Min Theta"));
            QVERIFY(s.lbl_Header->text().size() > 0);
            f.m.Reload_Lists = false;
        });
        QVERIFY(!f.ctx.forms.get("frm_Plot1").isVisible());
        QVERIFY(f.m.Reload_Lists);
    }

    // One function a chart, titled with its unit; the four components of
    // one vector agree with each other.
    void oneChartPerFunctionOnTheTwoAndFourChartScreens() {
        ChartBench f;
        const int N = f.m.N_Steps;
        const QString velocity = QString::fromStdString(f.m.Unit_Label[VarCode::Velocity]);
        f.Choose("frm_PlotSelect2", "Velocity of Coupler Point  -  X, Y components");
        f.Look("frm_Plot2", [&](ChartScreen& s) {
            for (int g = 0; g < 2; ++g) {
                ChartArea& chart = *s.grf_Plot[g];
                QCOMPARE(Series(chart).size(), 1);
                QCOMPARE(chart.chart()->title(), "Veloc CP  (" + velocity + ")");
                QCOMPARE(Series(chart)[0]->name(), QString(g == 0 ? "X" : "Y"));
                QCOMPARE(Points(chart, 0).size(), N + 1);
            }
        });
        f.Choose("frm_PlotSelect3", "Velocity of Coupler Point  -  X, Y, Mag, Ang Coordinates");
        f.Look("frm_Plot3", [&](ChartScreen& s) {
            QCOMPARE(s.grf_Plot[3]->chart()->title(), QString("Veloc CP  (Deg)"));
            QCOMPARE(s.grf_Plot[2]->chart()->title(), "Veloc CP  (" + velocity + ")");
            const QList<QPointF> x = Points(*s.grf_Plot[0], 0), y = Points(*s.grf_Plot[1], 0),
                                 mag = Points(*s.grf_Plot[2], 0), ang = Points(*s.grf_Plot[3], 0);
            QCOMPARE(ang.size(), N + 1);
            for (int i = 0; i <= N; ++i) {
                const double r = std::hypot(x[i].y(), y[i].y());
                QVERIFY(std::abs(mag[i].y() - r) <= 1e-4 * r + 1e-4);
                if (r < 1e-3) continue;
                const double degrees = std::atan2(y[i].y(), x[i].y()) * 180 / M_PI;
                const double turn = std::remainder(ang[i].y() - degrees, 360.0);
                QVERIFY2(std::abs(turn) < 1e-2, qPrintable(QString::number(i)));
            }
        });
    }

    // Grid and style boxes and the background options redraw the charts.
    void optionsRedrawTheCharts() {
        ChartBench f;
        f.Choose("frm_PlotSelect1", "Omega magnitudes for all links");
        f.Look("frm_Plot1", [&](ChartScreen& s) {
            ChartArea& chart = *s.grf_Plot[0];
            QCOMPARE(s.chk_Line->text(), QString("Lines"));
            QCOMPARE(s.chk_Sticks->text(), QString("Fills"));
            QVERIFY(!YAxis(chart)->isGridLineVisible());
            Click(s, "chk_HGrid");
            QVERIFY(YAxis(chart)->isGridLineVisible());
            const int sets = Series(chart).size();
            Click(s, "chk_Sticks");
            QCOMPARE(Series(chart).size(), 2 * sets);  // a line and sticks for each set
            Click(s, "chk_Line");
            QCOMPARE(Series(chart).size(), sets);

            QCOMPARE(chart.backgroundBrush().color(), ToQColor(PaletteColor(ChartBackground::Blue)));
            QCOMPARE(s.pct_Frame->palette().color(QPalette::Window), QColor(255, 255, 255));
            Click(s, "opt_Back(0)");
            QCOMPARE(chart.backgroundBrush().color(), ToQColor(PaletteColor(ChartBackground::White)));
            QCOMPARE(s.pct_Frame->palette().color(QPalette::Window), QColor(0, 0, 128));
            Click(s, "opt_Back(2)");
            QCOMPARE(chart.backgroundBrush().color(), ToQColor(PaletteColor(ChartBackground::Gray)));
            QCOMPARE(s.pct_Frame->palette().color(QPalette::Window), QColor(0, 0, 0));
            QCOMPARE(Series(chart).size(), sets);
        });
    }

    // A spectrum: one point a harmonic, each labelled by its number, and the
    // style boxes named for spectral lines.
    void spectrumChartsCountHarmonics() {
        ChartBench f;
        f.m.FFT_Done = true;
        f.m.Num_Harmonics = 9;
        f.m.FFT_Unit = "rad/sec";
        for (int h = 0; h <= 9; ++h) f.m.FFT_Out[h] = {1.0f * h, -1.0f * h, 2.0f * h, 10.0f * h};
        f.Choose("frm_PlotSelect3", "Current FFT - Real, Imag, Mag, Phase");
        f.Look("frm_Plot3", [&](ChartScreen& s) {
            QCOMPARE(s.chk_Line->text(), QString("Envelope"));
            QCOMPARE(s.chk_Sticks->text(), QString("Lines"));
            for (int g = 0; g < 4; ++g) {
                ChartArea& chart = *s.grf_Plot[g];
                const QList<QPointF> points = Points(chart, 0);
                QCOMPARE(points.size(), 10);
                for (int h = 0; h <= 9; ++h) QCOMPARE(float(points[h].y()), f.m.FFT_Out[h][g]);
                // A tick and a label on every harmonic.
                QCOMPARE(chart.XMarks().size(), std::size_t(10));
                for (int h = 0; h <= 9; ++h) QCOMPARE(chart.XMarks()[std::size_t(h)].label, QString::number(h));
            }
            QCOMPARE(s.grf_Plot[2]->chart()->title(), QString("Current FFT  (rad/sec)"));
            QCOMPARE(s.grf_Plot[3]->chart()->title(), QString("Current FFT  (Deg)"));
        });
        f.Choose("frm_PlotSelect3", "Theta magnitudes for all links");
        f.Look("frm_Plot3", [&](ChartScreen& s) {
            QCOMPARE(s.chk_Line->text(), QString("Lines"));
            QCOMPARE(s.chk_Sticks->text(), QString("Fills"));
        });
    }

    // Print asks first and prints the screen into a PDF; No prints nothing.
    // Copy puts the screen's picture on the clipboard.
    void printAndCopy() {
        ChartBench f;
        QTemporaryDir dir;
        f.ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        f.ctx.printer().setOutputFileName(dir.filePath("plot.pdf"));
        f.Choose("frm_PlotSelect3", "Theta magnitudes for all links");
        f.Look("frm_Plot3", [&](ChartScreen& s) {
            QCOMPARE(s.cmd_PlotPrint->objectName(), QString("cmd_Print"));
            f.ui.answers.push_back(MsgAnswer::No);
            Click(s, "cmd_Print");
            QCOMPARE(f.ui.printerDialogs, 0);
            QVERIFY(!QFileInfo::exists(dir.filePath("plot.pdf")));
            f.ui.answers.push_back(MsgAnswer::Yes);
            f.ui.printerAnswers.push_back(true);
            Click(s, "cmd_Print");
            QCOMPARE(f.ui.printerDialogs, 1);
            QFile pdf(dir.filePath("plot.pdf"));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(4) == "%PDF");

            QGuiApplication::clipboard()->clear();
            const std::size_t shown = f.ui.messages.size();
            Click(s, "cmd_Copy");
            QVERIFY(!QGuiApplication::clipboard()->image().isNull());
            QCOMPARE(f.ui.messages.size(), shown + 1);
        });
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::ChartScreensTest)
#include "chart_screens_test.moc"
