// The polar plot screen worked as a user works it: Home, Plot, the polar
// layout, a function picked, Next; the drawing after the timer, the style
// options, Pause and Step, Print, Copy and the ways back and on.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "output/ui/frm_myplot4.h"
#include "platform/form_timer.h"
#include "platform/picture_area.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/home_screen.h"
#include "user_actions.h"

namespace vantrel::test {

namespace {

int PixelsOf(PictureArea& picture, QRgb colour) {
    const QImage& image = picture.Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

constexpr QRgb Green = 0x00FF00, Blue = 0x0000FF;

// The default linkage over 0..360 degrees in 10-degree steps (37 positions),
// calculated, with the home screen shown.
struct PolarBench : ProgramFixture {
    frm_HomeScreen& home = StartAtHome();

    PolarBench() {
        ctx.screen.Timer_Interval_Ms = 10;
        Read_Crank_Inputs(m, {"0", "360", "10", "10"});
        CalculateCrankRun();
        Set_Home_Buttons(ctx);
    }
    Form& PlotType() { return ctx.forms.get("frm_PlotType"); }
    Form& Select() { return ctx.forms.get("frm_PlotSelect4"); }
    frm_MyPlot4& Plot() { return ctx.form<frm_MyPlot4>(); }
    PictureArea& Picture() { return *Plot().pct_Plot[0]; }

    // Plot, the polar layout, Next: the polar selection screen.
    void ToPolarSelection(UserScript& user) {
        Click(PlotType(), "opt_PickPlot(3)");
        user.press(Find<QPushButton>(PlotType(), "cmd_PickPlotDone"));
    }
    void PickAndGoOn(UserScript& user, const QString& function) {
        Pick(Select(), "cmb_Var1", function);
        user.press(Find<QPushButton>(Select(), "cmd_Done"));
    }

    // Home, Plot, the polar layout, `function` picked, Next, and `onPlot`
    // run on the plot screen (once its first drawing has come when
    // `waitForDrawing`); then the plot's Next back home.
    void PlotFunction(const QString& function, std::function<void()> onPlot, bool waitForDrawing = true) {
        UserScript user(ctx.forms);
        user.then([&] { ToPolarSelection(user); })
            .then([&] { PickAndGoOn(user, function); })
            .then([&] {
                if (waitForDrawing) QTRY_VERIFY(!Plot().Timer1->isActive());
                onPlot();
                // The last action: a click, with nothing left to run after it.
                test::Click(Plot().cmd_PlotDone);
            });
        user.press(home.cmd_Plot);
        QVERIFY(user.finished());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

}  // namespace

class PolarPlotScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The first drawing comes with the timer, with envelope and vectors; the
    // picture's units are as long across as down, so directions are true.
    void firstDrawingShowsVectorsAndEnvelopeTrueToDirection() {
        PolarBench f;
        f.PlotFunction("Veloc CP", [&] {
            frm_MyPlot4& plot = f.Plot();
            QVERIFY(plot.chk_Envelope->isChecked() && plot.chk_Vectors->isChecked());
            QVERIFY(PixelsOf(f.Picture(), Green) > 100);
            QVERIFY(PixelsOf(f.Picture(), Blue) > 100);
            QCOMPARE(plot.lbl_Header2->text(), QString("Linkage Veloc CP  -  ") + QString::fromStdString(f.m.Unit_Label[4]));
            QVERIFY(!plot.pnl_Ymax[0]->text().isEmpty());
            QCOMPARE(plot.lbl_Coord->text(), QString("Global"));
            QVERIFY(!plot.pnl_vector[0]->isVisible());

            // At the design size, and widened so that the picture grows.
            for (int wider : {0, 400}) {
                const int before = f.Picture().width();
                plot.resize(plot.width() + wider, plot.height() + wider / 4);
                if (wider) QTRY_VERIFY(f.Picture().width() > before);
                const QPointF origin = f.Picture().ToPixel(0, 0);
                const QPointF across = f.Picture().ToPixel(1, 0) - origin;
                const QPointF up = f.Picture().ToPixel(0, 1) - origin;
                QVERIFY(across.x() > 0);
                QVERIFY(std::abs(across.x() + up.y()) < 1e-3 * across.x());
                QVERIFY(std::abs(across.y()) < 1e-9 && std::abs(up.x()) < 1e-9);
            }
        });
        QVERIFY(f.m.Reload_Lists);
        QVERIFY(!f.Plot().isVisible());
    }

    // Only the envelope, then only the vectors, then neither: the last
    // choice of at least one keeps the plot as it was drawn.
    void styleOptionsRedrawTheMode() {
        PolarBench f;
        f.PlotFunction("Veloc CP", [&] {
            frm_MyPlot4& plot = f.Plot();
            Click(plot, "chk_Vectors");
            QVERIFY(PixelsOf(f.Picture(), Green) == 0 && PixelsOf(f.Picture(), Blue) > 100);
            Click(plot, "chk_Vectors");
            Click(plot, "chk_Envelope");
            QVERIFY(PixelsOf(f.Picture(), Green) > 100 && PixelsOf(f.Picture(), Blue) == 0);
            Click(plot, "chk_Vectors");
            QVERIFY(!plot.chk_Envelope->isChecked() && !plot.chk_Vectors->isChecked());
            QVERIFY(PixelsOf(f.Picture(), Green) > 100 && PixelsOf(f.Picture(), Blue) == 0);
        });
    }

    // Position 0 on a cleared picture, 36 steps to position 36, and the 37th
    // click leaves step mode with the button reading "Plot".
    void pauseStepsThroughTheRunAndLeaves() {
        PolarBench f;
        QCOMPARE(f.m.N_Steps, 36);
        f.PlotFunction("Veloc CP", [&] {
            frm_MyPlot4& plot = f.Plot();
            QCOMPARE(plot.cmd_Step->text(), QString("S&tep"));
            Click(plot, "chk_Pause");
            QCOMPARE(plot.cmd_Step->text(), QString("Step"));
            QVERIFY(!plot.chk_Envelope->isChecked() && plot.chk_Vectors->isChecked());
            QVERIFY(!plot.chk_Envelope->isEnabled() && !plot.chk_Vectors->isEnabled());
            QVERIFY(plot.pnl_vector[0]->isVisible() && plot.lbl_StepNumber->isVisible());
            QCOMPARE(plot.lbl_StepLabel->text(), QString("Theta2"));
            QCOMPARE(plot.lbl_StepNumber->text(), QString("0.0"));
            const int oneVector = PixelsOf(f.Picture(), Green);
            QVERIFY(oneVector > 0);
            QCOMPARE(PixelsOf(f.Picture(), Blue), 0);

            for (int k = 1; k <= 36; ++k) {
                test::Click(plot.cmd_Step);
                QVERIFY(plot.chk_Pause->isChecked());
                if (k < 36) QCOMPARE(plot.lbl_StepNumber->text(), QString::number(10.0 * k, 'f', 1));
            }
            QVERIFY(PixelsOf(f.Picture(), Green) > 10 * oneVector);
            ClickDisabled(plot.chk_Envelope);  // cannot be changed in step mode
            QVERIFY(!plot.chk_Envelope->isChecked());

            test::Click(plot.cmd_Step);
            QVERIFY(!plot.chk_Pause->isChecked());
            QCOMPARE(plot.cmd_Step->text(), QString("Plot"));
            QVERIFY(!plot.pnl_vector[0]->isVisible() && !plot.lbl_StepNumber->isVisible());
            QVERIFY(plot.chk_Envelope->isEnabled() && plot.chk_Vectors->isEnabled());
        });
    }

    // Pause ticked before the deferred drawing has come steps through the
    // function chosen now, not the one plotted before.
    void pauseBeforeTheFirstDrawingStepsThisFunction() {
        PolarBench f;
        f.PlotFunction("Coupler Pt", [&] { Click(f.Plot(), "chk_Envelope"); });
        f.ctx.screen.Timer_Interval_Ms = 3600 * 1000;
        f.PlotFunction(
            "Accel CP",
            [&] {
                frm_MyPlot4& plot = f.Plot();
                QVERIFY(plot.Timer1->isActive());
                Click(plot, "chk_Pause");
                QVERIFY(!plot.Timer1->isActive());
                const double magnitude = std::hypot(f.m.Acc[0][2][0], f.m.Acc[0][2][1]);
                QVERIFY(std::abs(magnitude - std::hypot(f.m.Pos[0][2][0], f.m.Pos[0][2][1])) > 2);
                QCOMPARE(plot.pnl_vector[0]->text(), QString::number(std::floor(magnitude + 0.5)));
                QCOMPARE(plot.pnl_LeftTitle[0]->text(), QString("Accel CP"));
            },
            false);
    }

    void printAndCopy() {
        PolarBench f;
        f.PlotFunction("Veloc CP", [&] {
            frm_MyPlot4& plot = f.Plot();
            f.ui.answers.push_back(MsgAnswer::No);
            test::Click(plot.cmd_PlotPrint);
            QCOMPARE(f.ui.printerDialogs, 0);

            QTemporaryDir dir;
            f.ctx.printer().setOutputFormat(QPrinter::PdfFormat);
            f.ctx.printer().setOutputFileName(dir.filePath("polar.pdf"));
            f.ui.answers.push_back(MsgAnswer::Yes);
            f.ui.printerAnswers.push_back(true);
            test::Click(plot.cmd_PlotPrint);
            QCOMPARE(f.ui.printerDialogs, 1);
            QVERIFY(QFileInfo(dir.filePath("polar.pdf")).size() > 0);

            QGuiApplication::clipboard()->clear();
            const std::size_t shown = f.ui.messages.size();
            test::Click(plot.cmd_Copy);
            QVERIFY(!QGuiApplication::clipboard()->image().isNull());
            QCOMPARE(f.ui.messages.size(), shown + 1);
        });
    }

    // Back from the plot shows the polar selection screen in front, modal,
    // activated and empty; its Next brings the plot back with the new
    // choice; Back goes on down to the plot-type screen and home.
    void backAtEveryDepth() {
        PolarBench f;
        UserScript user(f.ctx.forms);
        user.then([&] { f.ToPolarSelection(user); })
            .then([&] { f.PickAndGoOn(user, "Veloc CP"); })
            .then([&] {
                VerifyInFrontAndModal(f.Plot(), f.home);
                user.press(f.Plot().cmd_Back);
            })
            .then([&] {
                QVERIFY(!f.Plot().isVisible());
                VerifyInFrontAndModal(f.Select(), f.home);
                QCOMPARE(Find<ComboBox>(f.Select(), "cmb_Var1")->currentText(), QString());
                QCOMPARE(Find<QLabel>(f.Select(), "lbl_Function(0)")->text(), QString());
                QVERIFY(!Find<QPushButton>(f.Select(), "cmd_Done")->isEnabled());
                Pick(f.Select(), "cmb_Var1", "Accel CP");
                Click(f.Select(), "opt_Coord(1)");
                user.press(Find<QPushButton>(f.Select(), "cmd_Done"));
            })
            .then([&] {
                VerifyInFrontAndModal(f.Plot(), f.home);
                QTRY_VERIFY(!f.Plot().Timer1->isActive());
                QCOMPARE(f.Plot().lbl_Header2->text().left(17), QString("Linkage Accel CP "));
                QCOMPARE(f.Plot().lbl_Coord->text(), QString("Local Rotating"));
                user.press(f.Plot().cmd_Back);
            })
            .then([&] {
                VerifyInFrontAndModal(f.Select(), f.home);
                user.press(Find<QPushButton>(f.Select(), "cmd_CancelPlotData"));
            })
            .then([&] {
                VerifyInFrontAndModal(f.PlotType(), f.home);
                QVERIFY(Find<QRadioButton>(f.PlotType(), "opt_PickPlot(3)")->isChecked());
                test::Click(Find<QPushButton>(f.PlotType(), "cmd_CancelPickPlot"));
            });
        user.press(f.home.cmd_Plot);
        QVERIFY(user.finished());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&f.home));
        QVERIFY(UserCanReach(f.home));
        QVERIFY(!f.Plot().isVisible() && !f.Select().isVisible() && !f.PlotType().isVisible());
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::PolarPlotScreenTest)
#include "polar_plot_screen_test.moc"
