// The "Aligned" plot screens worked as a user works them: a selection
// screen's Next sets up the plot screen and shows it; the plots are drawn a
// moment after it is shown and again on Replot; Print, Copy, Back and Next.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "base/number_text.h"
#include "kinematics/drives.h"
#include "output/plot_labels.h"
#include "output/selection_model.h"
#include "output/selection_screens.h"
#include "output/ui/frm_myplot2.h"
#include "output/ui/frm_myplot3.h"
#include "output/ui/plot_screen.h"
#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "platform/screen_services.h"
#include "platform/twips.h"
#include "program_fixture.h"
#include "screen_flow.h"

namespace vantrel::test {

// A selection screen reduced to what the plot screens use of it: the
// confirmed functions, and a Next that opens the plot as the real one does.
class ChosenFunctions : public Form, public LabelScreen {
public:
    ChosenFunctions(AppContext& ctx, const SelectionScreen& screen, const char* plotScreen)
        : Form(ctx, screen.name.data()), selection_(screen), plotScreen_(plotScreen) {
        cmd_Done = Named(new QPushButton("&Next >", Client()), "cmd_Done");
        PlaceTwips(cmd_Done, 100, 100, 1500, 375);
        connect(cmd_Done, &QPushButton::clicked, this, [this] {
            Hide();
            Open_Plot_Screen(this->ctx, plotScreen_);
        });
    }
    const SelectionModel& Selection() const override { return selection_; }
    // Confirms one magnitude-only function per slot, by Mix and Match.
    void Choose(const std::vector<std::string>& functions) {
        selection_.Reload_Lists(m);
        selection_.Setup_Method_Clicked(SetupMethod::MixAndMatch);
        for (int N = 1; N <= static_cast<int>(functions.size()); ++N) {
            selection_.Variable_Clicked(m, N, functions[N - 1]);
            selection_.Ok_Clicked(m, ctx.ui, N);
        }
    }

    QPushButton* cmd_Done;
    int activations = 0;

private:
    void Form_Activate() override { ++activations; }

    SelectionModel selection_;
    const char* plotScreen_;
};

// The default linkage calculated over its crank-angle range, the home
// screen shown, and a selection screen of two and one of four functions.
struct AlignedBench : ProgramFixture {
    AlignedBench() {
        ctx.screen.Timer_Interval_Ms = 20;
        StartAtHome();
        int answer = MsgAnswer::Retry;
        m.Calc_Done = Calc_Setup(m, ui, ctx.hooks(), 3, answer) == RunResult::Completed;
        ctx.forms.add(std::string(selection_screens::PlotSelect2.name), [this] {
            return std::make_unique<ChosenFunctions>(ctx, selection_screens::PlotSelect2, frm_Myplot2::FormName);
        });
        ctx.forms.add(std::string(selection_screens::PlotSelect3.name), [this] {
            return std::make_unique<ChosenFunctions>(ctx, selection_screens::PlotSelect3, frm_MyPlot3::FormName);
        });
    }
    ChosenFunctions& Select(const char* name) { return static_cast<ChosenFunctions&>(ctx.forms.get(name)); }
    frm_Myplot2& Two() { return ctx.form<frm_Myplot2>(); }
    frm_MyPlot3& Four() { return ctx.form<frm_MyPlot3>(); }
    Form& Home() { return ctx.form<frm_HomeScreen>(); }

    // Shows the selection screen modally, as the plot-type screen does, with
    // `user` acting inside it.
    void Open(const char* selection, UserScript& user) {
        user.start();
        Show_Centred(ctx, Select(selection), ShowMode::Modal);
        // The last press queued a step after the chain ended; run it while
        // `user` is still there.
        QCoreApplication::processEvents();
    }
};

bool HasColour(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

class PicturePlotScreensTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    // Nothing is drawn on showing; the first tick draws both plots, and
    // changed results appear only when Replot is pressed.
    void plotsAreDrawnAfterTheTimerAndAgainOnlyOnReplot() {
        AlignedBench f;
        f.ctx.screen.Timer_Interval_Ms = 250;
        f.Select("frm_PlotSelect2").Choose({"Theta3", "Theta4"});
        UserScript user(f.ctx.forms);
        user.then([&] { user.press(f.Select("frm_PlotSelect2").cmd_Done); })
            .then([&] {
                frm_Myplot2& plot = f.Two();
                QCOMPARE(plot.pnl_LeftTitle[0]->text(), QString());
                VerifyInFrontAndModal(plot, f.Home());
                QTRY_COMPARE(plot.pnl_LeftTitle[1]->text(), QString("Theta4"));
                QCOMPARE(plot.pnl_LeftTitle[0]->text(), QString("Theta3"));
                QCOMPARE(plot.pnl_Comp[1]->text(), QString("Mag"));
                QCOMPARE(plot.pnl_PlotUnits[1]->text(), QString("degrees"));
                QVERIFY(HasColour(plot.pct_Plot[1]->Image(), Qt::blue));

                float largest = f.m.Theta[0][2];
                for (int i = 0; i <= f.m.N_Steps; ++i) largest = std::max(largest, f.m.Theta[i][2]);
                // Angles are positive, so the largest is also the scale.
                const QString shown = plot.lbl_Max[1]->text();
                QCOMPARE(shown, QString::fromStdString(FNRoundStr(largest, Scale_Label_Decimals(largest))));

                for (int i = 0; i <= f.m.N_Steps; ++i) f.m.Theta[i][2] += 1000;
                QTest::qWait(4 * f.ctx.screen.Timer_Interval_Ms);
                QCOMPARE(plot.lbl_Max[1]->text(), shown);
                QTest::mouseClick(plot.cmd_Replot, Qt::LeftButton);
                QCOMPARE(plot.lbl_Max[1]->text(), QString::fromStdString(FNRoundStr(largest + 1000, 0)));
                user.press(plot.cmd_PlotDone);
            });
        f.Open("frm_PlotSelect2", user);
        QVERIFY(user.finished());
        QVERIFY(!f.Two().isVisible());
        QVERIFY(!f.Select("frm_PlotSelect2").isVisible());
    }

    // Four pictures over the run's crank range, each titled by its function,
    // with the run's side panel and coordinate system.
    void fourWindowsShowEachFunctionOverTheCrankRange() {
        AlignedBench f;
        const std::vector<std::string> functions{"Theta3", "Theta4", "Omega3", "Omega4"};
        f.Select("frm_PlotSelect3").Choose(functions);
        UserScript user(f.ctx.forms);
        user.then([&] { user.press(f.Select("frm_PlotSelect3").cmd_Done); })
            .then([&] {
                frm_MyPlot3& plot = f.Four();
                VerifyInFrontAndModal(plot, f.Home());
                QTRY_COMPARE(plot.pnl_LeftTitle[3]->text(), QString("Omega4"));
                const float step = (f.m.Max_Theta_Deg - f.m.Min_Theta_Deg) / 4;
                for (int k = 0; k < 4; ++k) {
                    QCOMPARE(plot.pnl_LeftTitle[k]->text(), QString::fromStdString(functions[k]));
                    QCOMPARE(plot.pnl_BottomTitle[k]->text(), QString("Crank Angle (Deg)"));
                    QCOMPARE(plot.pnl_Xmin[k]->text(), QString::fromStdString(FNRoundStr(f.m.Min_Theta_Deg, 0)));
                    QCOMPARE(plot.pnl_X2[k]->text(),
                             QString::fromStdString(FNRoundStr(f.m.Min_Theta_Deg + 2 * step, 0)));
                    QCOMPARE(plot.pnl_Xmax[k]->text(), QString::fromStdString(FNRoundStr(f.m.Max_Theta_Deg, 0)));
                    QVERIFY(!plot.pnl_Ymax[k]->text().isEmpty());
                    QVERIFY(HasColour(plot.pct_Plot[k]->Image(), Qt::blue));
                }
                QCOMPARE(plot.pnl_PlotUnits[2]->text(), QString("rad/sec"));
                QCOMPARE(plot.lbl_Coord->text(), QString("Global"));
                QCOMPARE(plot.findChild<QLabel*>("lbl_Initial(1)")->text(), QString("Min Theta"));
                user.press(plot.cmd_PlotDone);
            });
        f.Open("frm_PlotSelect3", user);
        QVERIFY(user.finished());
        QVERIFY(f.ui.messages.empty());
    }

    // Back shows the selection screen again, in front, modal and activated;
    // its Next brings the plot back; the plot's Next ends the chain.
    void backReturnsToTheSelectionScreenAtEveryDepth() {
        AlignedBench f;
        ChosenFunctions& select = f.Select("frm_PlotSelect2");
        select.Choose({"Theta3", "Theta4"});
        UserScript user(f.ctx.forms);
        int activationsBefore = 0;
        user.then([&] { user.press(select.cmd_Done); });
        for (int depth = 0; depth < 2; ++depth) {
            user.then([&] {
                    VerifyInFrontAndModal(f.Two(), f.Home());
                    QVERIFY(!select.isVisible());
                    activationsBefore = select.activations;
                    user.press(f.Two().cmd_Back);
                })
                .then([&] {
                    VerifyInFrontAndModal(select, f.Home());
                    QVERIFY(!f.Two().isVisible());
                    QVERIFY(select.activations > activationsBefore);
                    user.press(select.cmd_Done);
                });
        }
        user.then([&] {
            VerifyInFrontAndModal(f.Two(), f.Home());
            user.press(f.Two().cmd_PlotDone);
        });
        f.Open("frm_PlotSelect2", user);
        QVERIFY(user.finished());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!f.Two().isVisible());
        QVERIFY(!select.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&f.Home()));
        QVERIFY(UserCanReach(f.Home()));
    }

    // Print asks first and prints nothing on No; on Yes the screen goes
    // into the PDF. Copy puts the screen's picture on the clipboard.
    void printAsksThenPrintsAndCopyFillsTheClipboard() {
        AlignedBench f;
        QTemporaryDir dir;
        f.ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        f.ctx.printer().setOutputFileName(dir.filePath("plot.pdf"));
        f.Select("frm_PlotSelect3").Choose({"Theta3", "Theta4", "Omega3", "Omega4"});
        UserScript user(f.ctx.forms);
        user.then([&] { user.press(f.Select("frm_PlotSelect3").cmd_Done); })
            .then([&] {
                frm_MyPlot3& plot = f.Four();
                QTRY_VERIFY(!plot.pnl_Ymax[3]->text().isEmpty());
                f.ui.answers = {MsgAnswer::No};
                QTest::mouseClick(plot.cmd_PlotPrint, Qt::LeftButton);
                QCOMPARE(f.ui.printerDialogs, 0);
                QVERIFY(!QFile::exists(dir.filePath("plot.pdf")));

                f.ui.answers = {MsgAnswer::Yes};
                f.ui.printerAnswers = {true};
                QTest::mouseClick(plot.cmd_PlotPrint, Qt::LeftButton);
                QCOMPARE(f.ui.printerDialogs, 1);
                QFile pdf(dir.filePath("plot.pdf"));
                QVERIFY(pdf.open(QIODevice::ReadOnly));
                QVERIFY(pdf.readAll().startsWith("%PDF"));

                QTest::mouseClick(plot.cmd_Copy, Qt::LeftButton);
                QVERIFY(!QGuiApplication::clipboard()->image().isNull());
                QVERIFY(plot.isVisible());
                user.press(plot.cmd_PlotDone);
            });
        f.Open("frm_PlotSelect3", user);
        QVERIFY(user.finished());
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::PicturePlotScreensTest)
#include "picture_plot_screens_test.moc"
