// The Fourier screen worked as a user works it: Home, FFT, a function and a
// component picked, the four charts, the harmonics box and its messages,
// Print, Copy, Help, and Next or Back with what the print selection then offers.
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>
#include <QtTest>
#include <cmath>
#include <complex>
#include <map>

#include "app/program.h"
#include "kinematics/drives.h"
#include "output/fourier_harmonics.h"
#include "output/fourier_model.h"
#include "output/ui/frm_fft.h"
#include "output/ui/frm_plot1.h"
#include "output/ui/frm_plot3.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/chart_area.h"
#include "platform/combo_box.h"
#include "platform/placed_controls.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/help_window.h"
#include "user_actions.h"

namespace vantrel::test {

namespace {

// Types a count over the box's text and presses Enter.
void TypeCount(frm_FFT& s, const QString& count) {
    QLineEdit* edit = s.cmb_Harmonics->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, count);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The value a chart shows at each harmonic, from its line or from its sticks
// (0, value, 0 at each point).
QList<double> Series(ChartArea& chart) {
    std::map<int, double> shown;
    for (QAbstractSeries* series : chart.chart()->series()) {
        for (const QPointF& p : static_cast<QXYSeries*>(series)->points()) {
            double& value = shown[qRound(p.x())];
            if (p.y() != 0) value = p.y();
        }
    }
    QList<double> values;
    for (const auto& [x, y] : shown) values << y;
    return values;
}

}  // namespace

// The default linkage, a crank-rocker, calculated over one crank turn in
// 10-degree steps, with every screen of the program and the home screen shown.
struct FftBench : ProgramFixture {
    FftBench() {
        StartAtHome();
        CalculateCrankRun();
        // Back on the home screen, as from the input screen: its menus follow the results.
        ctx.form<frm_HomeScreen>().Hide();
        ctx.form<frm_HomeScreen>().Show();
        if (m.N_Steps != 36 || !m.Calc_Done) qFatal("the default linkage is no longer a turn in 36 steps");
    }
    frm_FFT& Fft() { return ctx.form<frm_FFT>(); }
    // Home, FFT > Calculate FFT, then `onScreen` on the modal Fourier screen.
    void FromHome(const std::function<void()>& onScreen) {
        auto shown = std::make_shared<bool>(false);
        Later([this, shown, onScreen] {
            *shown = Fft().isVisible();
            if (*shown) onScreen();
            // A failed check leaves the screen: close it rather than hang.
            if (Fft().isVisible()) Fft().Hide();
        });
        ctx.form<frm_HomeScreen>().mnu_CalcFFT->trigger();
        if (!*shown) QFAIL("the Fourier screen did not open");
    }
    // The one-sided spectrum of the coupler point's x velocity over
    // positions 1..36, summed here term by term.
    std::complex<double> Harmonic(int h) const {
        std::complex<double> sum = 0;
        for (int p = 1; p <= 36; ++p) sum += double(m.Vel[p][2][0]) * std::polar(1.0, -2 * M_PI * h * p / 36);
        return sum / 36.0 * ((h == 0 || h == 18) ? 1.0 : 2.0);
    }
};

class FftScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The user picks "Veloc CP" and "X" after a plot in the Local Rotating
    // frame; each chart shows its column of the spectrum taken in the global
    // frame, harmonics 0..18.
    void functionAndComponentPickedGiveTheFourCharts() {
        FftBench f;
        QVERIFY(f.ctx.form<frm_HomeScreen>().mnu_CalcFFT->isEnabled());
        f.m.Local_Coords = 2;
        bool checked = false;
        f.FromHome([&] {
            frm_FFT& s = f.Fft();
            QCOMPARE(s.cmb_Harmonics->count(), 4);
            QCOMPARE(s.cmb_Harmonics->Text(), QString(" 18"));
            QVERIFY(!s.cmd_Done->isEnabled());
            Pick(s, "cmb_Var1", "Veloc CP");
            Pick(s, "cmb_Com1", "Y");
            Pick(s, "cmb_Com1", "X");
            QCOMPARE(s.lbl_Header2->text(), QString("Fourier Transform of  Veloc CP X"));
            QVERIFY(s.cmd_Done->isEnabled());
            for (int g = 0; g < 4; ++g) {
                const QList<double> values = Series(*s.grf_Plot[g]);
                QCOMPARE(values.size(), 19);
                for (int h = 0; h <= 18; ++h) {
                    const std::complex<double> x = f.Harmonic(h);
                    const double expected[] = {x.real(), x.imag(), std::abs(x), std::arg(x) * 180 / M_PI};
                    const double scale = std::abs(f.Harmonic(0)) + std::abs(f.Harmonic(1));
                    if (g < 3) QVERIFY2(std::abs(values[h] - expected[g]) < 1e-5 * scale, qPrintable(QString("chart %1 harmonic %2").arg(g).arg(h)));
                    else if (std::abs(x) > 1e-3 * scale) QVERIFY(std::abs(std::remainder(values[h] - expected[3], 360.0)) < 1e-2);
                }
            }
            checked = true;
            Click(s, "cmd_Cancel");
        });
        QVERIFY(checked);
    }

    void harmonicsBoxCapsAndRefusesWithItsMessages() {
        FftBench f;
        f.FromHome([&] {
            frm_FFT& s = f.Fft();
            Pick(s, "cmb_Var1", "Omega3");
            TypeCount(s, "40");
            QCOMPARE(f.ui.lastText(), std::string(Harmonics_Cap_Message));
            QCOMPARE(s.cmb_Harmonics->Text(), QString(" 18"));
            QCOMPARE(Series(*s.grf_Plot[2]).size(), 19);

            TypeCount(s, "9");
            QCOMPARE(Series(*s.grf_Plot[2]).size(), 10);
            const std::size_t shown = f.ui.messages.size();
            TypeCount(s, "0");
            QCOMPARE(f.ui.messages.size(), shown + 1);
            QCOMPARE(f.ui.lastText(), std::string(Harmonics_Positive_Message));
            QCOMPARE(Series(*s.grf_Plot[2]).size(), 10);

            // Calculate with that count refused empties the function box; a
            // second Calculate finds no function and keeps the spectrum's name.
            Click(s, "cmd_Calc");
            QCOMPARE(s.cmb_Var1->Text(), QString());
            TypeCount(s, "9");
            Click(s, "cmd_Calc");
            QCOMPARE(f.ui.lastText(), std::string(Select_Function_Message));
            QCOMPARE(s.lbl_Header2->text(), QString("Fourier Transform of  Omega3 Mag"));
            Click(s, "cmd_Clear1");
            QVERIFY(!s.cmd_Done->isEnabled());
            QCOMPARE(s.lbl_Header2->text(), QString());
            Click(s, "cmd_Cancel");
        });
        QVERIFY(!f.m.FFT_Done);
    }

    // Next keeps the spectrum: the print selection offers "Current FFT",
    // whose table lists harmonics 0..18 under the transformed function.
    // Back takes it away again.
    void nextOffersTheSpectrumToTablesAndBackTakesItAway() {
        FftBench f;
        f.FromHome([&] {
            Pick(f.Fft(), "cmb_Var1", "Omega3");
            Click(f.Fft(), "cmd_Done");
        });
        QCOMPARE(f.ui.lastText(), std::string(Spectrum_Available_Message));
        QVERIFY(!f.Fft().isVisible());
        QVERIFY(f.m.FFT_Done);

        auto& select = f.ctx.form<frm_PrintSelect>();
        Later([&] {
            Pick(select, "cmb_Preset", "Current FFT - Real, Imag, Mag, Phase");
            Click(select, "cmd_Done");
        });
        Click(f.ctx.form<frm_HomeScreen>(), "cmd_Print");
        auto& data = f.ctx.form<frm_PrintData>();
        QVERIFY(data.isVisible());
        QCOMPARE(data.grd_Data->rowCount(), 19 + 6);
        QCOMPARE(data.grd_Data->item(6 + 18, 0)->text(), QString("18"));
        QCOMPARE(data.grd_Data->item(2, 1)->text(), QString("rad/sec"));
        QCOMPARE(data.lbl_Header3->text(), QString("Fourier Transform of  Omega3 Mag"));
        // The step box, at 1, took no part: the step the model file keeps stays.
        QCOMPARE(f.m.Print_Step, 10);
        Click(data, "cmd_Done");

        f.FromHome([&] { Click(f.Fft(), "cmd_Cancel"); });
        QVERIFY(!f.m.FFT_Done);
        Later([&] {
            QCOMPARE(Find<ComboBox>(select, "cmb_Preset")->findText("Current FFT - Real, Imag, Mag, Phase"), -1);
            Click(select, "cmd_Cancel");
        });
        Click(f.ctx.form<frm_HomeScreen>(), "cmd_Print");
    }

    void nextOffersTheSpectrumToThePlots_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("four charts") << 2;
        QTest::newRow("one chart") << 0;
    }
    // Next keeps the spectrum for the plots too: the preset shows its columns
    // harmonic by harmonic, on four charts under their titles or on one chart
    // with a legend each. The legends name no unit but the phase's "Deg"; a
    // chart of its own names the transformed function's unit.
    void nextOffersTheSpectrumToThePlots() {
        QFETCH(int, layout);
        const bool one = layout == 0;
        FftBench f;
        if (one) f.ctx.registerForm<frm_Plot1>();
        else f.ctx.registerForm<frm_Plot3>();
        f.FromHome([&] {
            Pick(f.Fft(), "cmb_Var1", "Omega3");
            Click(f.Fft(), "cmd_Done");
        });
        UserScript user(f.ctx.forms);
        Form& type = f.ctx.forms.get("frm_PlotType");
        Form& select = f.ctx.forms.get(one ? "frm_PlotSelect1" : "frm_PlotSelect3");
        bool charted = false;
        user.then([&] {
                Click(type, qPrintable(Indexed("opt_PickPlot", layout)));
                user.press(Find<QPushButton>(type, "cmd_PickPlotDone"));
            })
            .then([&] {
                if (!one) Click(select, "opt_Plotstyle(1)");
                Pick(select, "cmb_Preset", "Current FFT - Real, Imag, Mag, Phase");
                user.press(Find<QPushButton>(select, "cmd_Done"));
            })
            .then([&] {
                Form& plot = f.ctx.forms.get(one ? "frm_Plot1" : "frm_Plot3");
                const QStringList components{"X", "Y", "Mag", "Ang"};
                if (one) {
                    ChartArea& chart = *Find<ChartArea>(plot, "grf_Plot(0)");
                    const std::vector<ChartArea::LegendItem> legend = chart.LegendItems();
                    QCOMPARE(legend.size(), std::size_t(4));
                    for (int g = 0; g < 4; ++g) {
                        const QString unit = g == 3 ? " Deg" : "";
                        QCOMPARE(legend[g].text, "Current FFT " + components[g] + unit);
                        const QList<QPointF> points = static_cast<QXYSeries*>(chart.chart()->series()[g])->points();
                        QCOMPARE(points.size(), 19);
                        for (int h = 0; h <= 18; ++h) QCOMPARE(float(points[h].y()), f.m.FFT_Out[h][g]);
                    }
                } else {
                    for (int g = 0; g < 4; ++g) {
                        ChartArea& chart = *Find<ChartArea>(plot, qPrintable(Indexed("grf_Plot", g)));
                        QCOMPARE(chart.chart()->title(), QString(g == 3 ? "Current FFT  (Deg)" : "Current FFT  (rad/sec)"));
                        const QList<double> values = Series(chart);
                        QCOMPARE(values.size(), 19);
                        for (int h = 0; h <= 18; ++h) QCOMPARE(float(values[h]), f.m.FFT_Out[h][g]);
                    }
                }
                charted = true;
                user.press(Find<QPushButton>(plot, "cmd_Done"));
            });
        user.press(f.ctx.form<frm_HomeScreen>().cmd_Plot);
        QVERIFY(user.finished());
        QVERIFY(charted);
    }

    // Closed by its close box, the screen leaves its Fourier rules behind: a
    // vector picked on the print selection still needs and takes a component.
    void afterTheCloseBoxAVectorPickEnablesOk() {
        FftBench f;
        f.FromHome([&] {
            Pick(f.Fft(), "cmb_Var1", "Veloc CP");
            f.Fft().close();
        });
        auto& select = f.ctx.form<frm_PrintSelect>();
        bool okEnabled = false;
        Later([&] {
            Click(select, "opt_PrintSet(1)");
            Pick(select, "cmb_Var1", "Veloc CP");
            QVERIFY(!Find<QPushButton>(select, "cmd_OK1")->isEnabled());
            Pick(select, "cmb_Com1", "Y");
            okEnabled = Find<QPushButton>(select, "cmd_OK1")->isEnabled();
            Click(select, "cmd_Cancel");
        });
        Click(f.ctx.form<frm_HomeScreen>(), "cmd_Print");
        QVERIFY(okEnabled);
    }

    // Each chart labels whole harmonics from 0 at an even step, up to the
    // last one or next to it, and has half a harmonic of room at each end, so
    // that the bar of harmonic 0 stands clear of the y axis.
    void chartsLabelHarmonicsEvenlyAndShowTheMean() {
        FftBench f;
        f.FromHome([&] {
            frm_FFT& s = f.Fft();
            Pick(s, "cmb_Var1", "Theta4");
            for (const auto& [g, chart] : s.grf_Plot) {
                const std::vector<ChartArea::XMark> shown = chart->ShownXLabels();
                QVERIFY(shown.size() >= 7);
                const int step = shown[1].point;
                for (std::size_t k = 0; k < shown.size(); ++k) {
                    QCOMPARE(shown[k].point, int(k) * step);
                    QCOMPARE(shown[k].label, QString::number(shown[k].point));
                }
                QVERIFY(shown.back().point > 18 - step);
                auto* x = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Horizontal).value(0));
                QCOMPARE(x->min(), -0.5);
                QCOMPARE(x->max(), 18.5);
                const QRectF plot = chart->chart()->plotArea();
                QVERIFY(chart->chart()->mapToPosition(QPointF(0, 0)).x() > plot.left() + plot.width() / 50);
            }
            Click(s, "cmd_Cancel");
        });
    }

    // A name typed letter by letter transforms nothing until Enter or leaving
    // the box takes it, in any case; one not in the list is reported on Enter
    // and on Calculate, naming the box, and the spectrum shown stays.
    void typedFunctionNames() {
        FftBench f;
        f.FromHome([&] {
            frm_FFT& s = f.Fft();
            TypeInto(s, "cmb_Var1", "omega3");
            QVERIFY(!s.cmd_Done->isEnabled());
            QTest::keyClick(s.cmb_Var1, Qt::Key_Return);
            QCOMPARE(s.cmb_Var1->currentIndex(), s.cmb_Var1->findText("Omega3"));
            QCOMPARE(s.lbl_Header2->text(), QString("Fourier Transform of  Omega3 Mag"));
            QVERIFY(s.cmd_Done->isEnabled());

            TypeInto(s, "cmb_Var1", "Omega");
            QTest::keyClick(s.cmb_Var1, Qt::Key_Return);
            Click(s, "cmd_Calc");
            QCOMPARE(f.ui.messages.size(), std::size_t(2));
            for (const auto& message : f.ui.messages)
                QVERIFY(message.text.starts_with("\"Omega\" is not in the list of the Variable box."));
            QCOMPARE(s.lbl_Header2->text(), QString("Fourier Transform of  Omega3 Mag"));

            // Leaving the box takes the name: harmonic 0 is the mean of alpha4
            // over the turn (positions 1..36, position 0 being position 36).
            TypeInto(s, "cmb_Var1", "ALPHA4");
            QTest::keyClick(s.cmb_Var1, Qt::Key_Tab);
            QCOMPARE(s.lbl_Header2->text(), QString("Fourier Transform of  Alpha4 Mag"));
            double mean = 0;
            for (int p = 1; p <= 36; ++p) mean += f.m.Alpha[p][2] / 36.0;
            const double shown = Series(*s.grf_Plot[2])[0];
            QVERIFY2(std::abs(shown - std::abs(mean)) < 1e-4 * std::max(1.0, std::abs(mean)),
                     qPrintable(QString("%1, not %2").arg(shown).arg(mean)));
            QCOMPARE(f.ui.messages.size(), std::size_t(2));
            Click(s, "cmd_Cancel");
        });
    }

    // Print asks first and prints the screen into a PDF; Copy puts its
    // picture on the clipboard; Help opens the Fourier page and the
    // spectrum stays.
    void printCopyAndHelp() {
        FftBench f;
        QTemporaryDir dir;
        f.ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        f.ctx.printer().setOutputFileName(dir.filePath("fft.pdf"));
        f.FromHome([&] {
            frm_FFT& s = f.Fft();
            Pick(s, "cmb_Var1", "Omega3");
            f.ui.answers.push_back(MsgAnswer::No);
            Click(s, "cmd_Print");
            QCOMPARE(f.ui.printerDialogs, 0);
            f.ui.answers.push_back(MsgAnswer::Yes);
            f.ui.printerAnswers.push_back(true);
            Click(s, "cmd_Print");
            QCOMPARE(f.ui.printerDialogs, 1);
            QVERIFY(QFileInfo(dir.filePath("fft.pdf")).size() > 0);

            QGuiApplication::clipboard()->clear();
            Click(s, "cmd_Copy");
            QVERIFY(!QGuiApplication::clipboard()->image().isNull());

            s.mnu_Help->trigger();
            auto& help = f.ctx.form<frm_Help>();
            QVERIFY(help.isVisible());
            QVERIFY(help.WebBrowser1->source().toString().endsWith("fft.html"));
            QVERIFY(s.isVisible());
            QVERIFY(f.m.FFT_Done);
            QVERIFY(s.cmd_Done->isEnabled());
            QCOMPARE(Series(*s.grf_Plot[2]).size(), 19);
            QVERIFY(Series(*s.grf_Plot[2])[1] > 0);
            Click(s, "cmd_Done");
        });
        QVERIFY(f.m.FFT_Done);
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::FftScreenTest)
#include "fft_screen_test.moc"
