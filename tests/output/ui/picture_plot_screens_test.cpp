// The "Aligned" plot screens worked as a user works them: Home, Plot, two or
// four windows, a preset or functions picked one by one, Next; the plots
// are drawn a moment after the screen is shown and again on Replot; Print,
// Copy, Back and Next.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "kinematics/drives.h"
#include "model/linkage.h"
#include "model/units.h"
#include "output/plot_labels.h"
#include "output/ui/frm_myplot2.h"
#include "output/ui/frm_myplot3.h"
#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/home_screen.h"
#include "user_actions.h"

namespace vantrel::test {
// A function picked on the selection screen: a variable and, for a vector, a component.
struct Picked {
    // An empty component means the user picks none for that slot, so Choose leaves the component
    // box alone.
    QString variable, component;
};
}  // namespace vantrel::test

// Registering the vector as a metatype is what lets a QTest data column hold the picked functions
// and QFETCH read them back.
Q_DECLARE_METATYPE(std::vector<vantrel::test::Picked>)

namespace vantrel::test {

namespace {

// The default linkage calculated over its crank-angle range and the home
// screen shown.
struct AlignedRoad : ProgramFixture {
    // Member initialisers run before the constructor body, so the home screen is already shown
    // when the crank run is calculated and its buttons are set.
    frm_HomeScreen& home = StartAtHome();

    AlignedRoad() {
        // A short timer keeps each QTRY wait brief; the replot test raises it again after
        // construction.
        ctx.screen.Timer_Interval_Ms = 20;
        CalculateCrankRun();
        Set_Home_Buttons(ctx);
    }
    Form& Screen(const char* name) { return ctx.forms.get(name); }
    QPushButton* Button(const char* screen, const char* name) { return Find<QPushButton>(Screen(screen), name); }
    // Both accessors look up the aligned screens through the context; they are called only once
    // the road has reached that screen.
    frm_Myplot2& Two() { return ctx.form<frm_Myplot2>(); }
    frm_MyPlot3& Four() { return ctx.form<frm_MyPlot3>(); }

    // The plot-type screen's part of the road: the layout of two (1) or
    // four (2) windows, then Next.
    void ToSelection(UserScript& user, int layout) {
        // The step is only queued here; it runs once the plot-type screen is shown, after the test
        // presses Plot on home, so `user` must outlive that press.
        user.then([this, &user, layout] {
            // Layout 1 picks the two-window option and layout 2 the four-window one; the same
            // index goes into the option's indexed name.
            Click(Screen("frm_PlotType"), qPrintable(Indexed("opt_PickPlot", layout)));
            user.press(Button("frm_PlotType", "cmd_PickPlotDone"));
        });
    }
    // The user ends on the home screen, free to work.
    void EndsAtHome(UserScript& user) {
        // Both aligned screens must also be hidden, so a plot screen left open behind home fails
        // here.
        VerifyBackAt(user, home);
        QVERIFY(!Two().isVisible());
        QVERIFY(!Four().isVisible());
    }
};

// "Aligned", then a preset or each function picked and confirmed.
void Choose(Form& s, const QString& preset, const std::vector<Picked>& functions) {
    // Option 0 of the plot style is the aligned style that leads to the picture plot screens.
    Click(s, "opt_Plotstyle(0)");
    // An empty preset means Mix and Match: each function is picked into its own numbered slot
    // instead.
    if (!preset.isEmpty()) {
        Pick(s, "cmb_Preset", preset);
    } else {
        Click(s, "opt_PrintSet(1)");
        // Slots are numbered from 1 while the vector is indexed from 0; two functions use
        // cmb_Var1, cmb_Var2, cmd_OK1 and cmd_OK2 in that order.
        for (std::size_t k = 1; k <= functions.size(); ++k) {
            Pick(s, qPrintable(QString("cmb_Var%1").arg(k)), functions[k - 1].variable);
            if (!functions[k - 1].component.isEmpty())
                Pick(s, qPrintable(QString("cmb_Com%1").arg(k)), functions[k - 1].component);
            Click(s, qPrintable(QString("cmd_OK%1").arg(k)));
        }
    }
    // A failed QVERIFY here returns from Choose only; QTest still records the failure, and the
    // caller goes on to press Next.
    QVERIFY(Find<QPushButton>(s, "cmd_Done")->isEnabled());
}

// Colours must match exactly, so anti-aliased shades do not count; the scan stops at the first
// match, and an empty image gives false.
bool HasColour(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// FNRoundStr returns std::string, so expected labels are turned into QString before QCOMPARE.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class PicturePlotScreensTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing is drawn on showing; the first tick draws both plots, and
    // changed results appear only when Replot is pressed.
    void plotsAreDrawnAfterTheTimerAndAgainOnlyOnReplot() {
        AlignedRoad f;
        // A quarter-second tick leaves time to see the screen shown with nothing written yet, and
        // makes the four-tick wait below last a second.
        f.ctx.screen.Timer_Interval_Ms = 250;
        UserScript user(f.ctx.forms);
        f.ToSelection(user, 1);
        user.then([&] {
                // An empty function list sends Choose down the preset path.
                Choose(f.Screen("frm_PlotSelect2"), "Theta3 and Theta4 Magnitudes", {});
                user.press(f.Button("frm_PlotSelect2", "cmd_Done"));
            })
            .then([&] {
                frm_Myplot2& plot = f.Two();
                // Read at once, before any tick: the first title is still blank.
                QCOMPARE(plot.pnl_LeftTitle[0]->text(), QString());
                VerifyInFrontAndModal(plot, f.home);
                // QTRY_COMPARE polls until the tick has written the second window's title, the
                // last one of two.
                QTRY_COMPARE(plot.pnl_LeftTitle[1]->text(), QString("Theta4"));
                QCOMPARE(plot.pnl_LeftTitle[0]->text(), QString("Theta3"));
                QCOMPARE(plot.pnl_Comp[1]->text(), QString("Mag"));
                QCOMPARE(plot.pnl_PlotUnits[1]->text(), QString("degrees"));
                // Blue pixels in the second picture show its curve was drawn.
                QVERIFY(HasColour(plot.pct_Plot[1]->Image(), Qt::blue));

                // Angles are positive, so the largest is also the scale.
                float largest = f.m.Theta[0][2];
                for (int i = 0; i <= f.m.N_Steps; ++i) largest = std::max(largest, f.m.Theta[i][2]);
                const QString shown = plot.lbl_Max[1]->text();
                // The expected maximum is rounded to as many decimals as Scale_Label_Decimals
                // gives for that value.
                QCOMPARE(shown, Text(FNRoundStr(largest, Scale_Label_Decimals(largest))));

                // The results change under the screen without any user action.
                for (int i = 0; i <= f.m.N_Steps; ++i) f.m.Theta[i][2] += 1000;
                // Four ticks pass; the label must still show the old maximum, so the timer draws
                // only once.
                QTest::qWait(4 * f.ctx.screen.Timer_Interval_Ms);
                QCOMPARE(plot.lbl_Max[1]->text(), shown);
                test::Click(plot.cmd_Replot);
                // After Replot the maximum is 1000 larger and shown with no decimals; a largest of
                // 120 would read "1120".
                QCOMPARE(plot.lbl_Max[1]->text(), Text(FNRoundStr(largest + 1000, 0)));
                user.press(plot.cmd_PlotDone);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
    }

    // Four aligned plots in millimetres: the scale labels above and below
    // each plot's name, component and units stand clear of them.
    void fourPlotsKeepTheScaleLabelsClearOfTheTitles() {
        AlignedRoad f;
        // The unit system is changed, the link array reloaded and the run recalculated in that
        // order, so the plotted results are in the new units.
        Change_Unit_System(f.m, 5, f.ui);
        LoadLinkArray(f.m);
        f.CalculateCrankRun();
        UserScript user(f.ctx.forms);
        f.ToSelection(user, 2);
        user.then([&] {
                Choose(f.Screen("frm_PlotSelect3"), "Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates", {});
                user.press(f.Button("frm_PlotSelect3", "cmd_Done"));
            })
            .then([&] {
                frm_MyPlot3& plot = f.Four();
                // Waiting on the fourth window's title, the last of four, shows the timer has
                // written the titles.
                QTRY_COMPARE(plot.pnl_LeftTitle[3]->text(), QString("Accel CP"));
                for (int k = 0; k < 4; ++k) {
                    QVERIFY(!plot.pnl_Ymax[k]->text().isEmpty());
                    // Each window checks three title labels against two scale labels, so six
                    // overlap tests per window and 24 in all.
                    for (QLabel* title : {plot.pnl_LeftTitle[k], plot.pnl_Comp[k], plot.pnl_PlotUnits[k]})
                        for (QLabel* scale : {plot.pnl_Ymax[k], plot.pnl_Ymin[k]})
                            QVERIFY2(!title->geometry().intersects(scale->geometry()),
                                     qPrintable(title->objectName() + " runs into " + scale->objectName()));
                }
                user.press(plot.cmd_PlotDone);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
    }

    // Layout 1 is two windows and 2 is four; an empty preset selects picking, and an empty
    // component picks a magnitude only.
    void eachFunctionIsPlottedOverTheCrankRange_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<std::vector<Picked>>("picked");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("two by preset") << 1 << "Omega3 and Omega4 Magnitudes" << std::vector<Picked>{}
                                       << QStringList{"Omega3", "Omega4"} << QStringList{"rad/sec", "rad/sec"};
        QTest::newRow("two by picking")
            << 1 << "" << std::vector<Picked>{{"Veloc CP", "Ang"}, {"Alpha4", ""}}
            << QStringList{"Veloc CP", "Alpha4"} << QStringList{"Deg", "rad/sec^2"};
        QTest::newRow("four by preset") << 2 << "Theta magnitudes for all links" << std::vector<Picked>{}
                                        << QStringList{"Theta2", "Theta3", "Theta4", "Trans Ang"}
                                        << QStringList{"degrees", "degrees", "degrees", "degrees"};
        QTest::newRow("four by picking")
            << 2 << "" << std::vector<Picked>{{"Theta4", ""}, {"Omega3", ""}, {"Veloc CP", "X"}, {"Accel CP", "Y"}}
            << QStringList{"Theta4", "Omega3", "Veloc CP", "Accel CP"}
            << QStringList{"degrees", "rad/sec", "in/sec", "in/sec^2"};
    }
    // Each picture titled by its function over the run's crank range, with
    // the run's side panel and coordinate system.
    void eachFunctionIsPlottedOverTheCrankRange() {
        QFETCH(int, layout);
        QFETCH(QString, preset);
        QFETCH(std::vector<Picked>, picked);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, units);
        AlignedRoad f;
        // The selection screen follows from the layout: frm_PlotSelect2 for two windows,
        // frm_PlotSelect3 for four.
        const char* selection = layout == 1 ? "frm_PlotSelect2" : "frm_PlotSelect3";
        UserScript user(f.ctx.forms);
        f.ToSelection(user, layout);
        user.then([&] {
                Choose(f.Screen(selection), preset, picked);
                user.press(f.Button(selection, "cmd_Done"));
            })
            .then([&] {
                // The cast gives both branches of the conditional the base type; the four-window
                // screen converts to it implicitly.
                PicturePlotScreen& plot = layout == 1 ? static_cast<PicturePlotScreen&>(f.Two()) : f.Four();
                VerifyInFrontAndModal(plot, f.home);
                // The last index is 1 for two windows and 3 for four.
                const int last = static_cast<int>(titles.size()) - 1;
                QTRY_COMPARE(plot.pnl_LeftTitle[last]->text(), titles[last]);
                // The crank range is cut into quarters and X2 sits at two quarters; a 0 to 360
                // range gives a step of 90 and an X2 of "180".
                const float step = (f.m.Max_Theta_Deg - f.m.Min_Theta_Deg) / 4;
                for (int k = 0; k <= last; ++k) {
                    QCOMPARE(plot.pnl_LeftTitle[k]->text(), titles[k]);
                    QCOMPARE(plot.pnl_PlotUnits[k]->text(), units[k]);
                    QCOMPARE(plot.pnl_BottomTitle[k]->text(), QString("Crank Angle (Deg)"));
                    QCOMPARE(plot.pnl_Xmin[k]->text(), Text(FNRoundStr(f.m.Min_Theta_Deg, 0)));
                    QCOMPARE(plot.pnl_X2[k]->text(), Text(FNRoundStr(f.m.Min_Theta_Deg + 2 * step, 0)));
                    QCOMPARE(plot.pnl_Xmax[k]->text(), Text(FNRoundStr(f.m.Max_Theta_Deg, 0)));
                    QVERIFY(!plot.pnl_Ymax[k]->text().isEmpty());
                    QVERIFY(HasColour(plot.pct_Plot[k]->Image(), Qt::blue));
                }
                QCOMPARE(plot.lbl_Coord->text(), QString("Global"));
                // The label is found by object name, as it is not a public member of the screen.
                QCOMPARE(plot.findChild<QLabel*>("lbl_Initial(1)")->text(), QString("Min Theta"));
                user.press(plot.cmd_PlotDone);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        // No message may arise anywhere on the road for these functions.
        QVERIFY(f.ui.messages.empty());
    }

    // A function too large for its picture: the message names it, its
    // picture stays blank with its labels written, and the other is drawn.
    void functionTooLargeForItsPictureLeavesItBlankAndDrawsTheOther() {
        AlignedRoad f;
        // 3E38 is close to the largest float, so Omega4 in the second window is too large to draw.
        for (int i = 0; i <= f.m.N_Steps; ++i) f.m.Omega[i][2] = 3E38f;
        UserScript user(f.ctx.forms);
        f.ToSelection(user, 1);
        user.then([&] {
                Choose(f.Screen("frm_PlotSelect2"), "Omega3 and Omega4 Magnitudes", {});
                user.press(f.Button("frm_PlotSelect2", "cmd_Done"));
            })
            .then([&] {
                frm_Myplot2& plot = f.Two();
                QTRY_COMPARE(plot.pnl_LeftTitle[1]->text(), QString("Omega4"));
                // Exactly one message, for the one window that cannot be drawn.
                QCOMPARE(f.ui.messages.size(), std::size_t(1));
                QVERIFY(f.ui.messages[0].text.starts_with("The magnitude of Omega4 exceeds the capacity of this window."));
                QVERIFY(!plot.pnl_Ymax[1]->text().isEmpty());
                // Neither blue curve nor black drawing appears in the blank picture, while the
                // first picture still gets its curve.
                QVERIFY(!HasColour(plot.pct_Plot[1]->Image(), Qt::blue));
                QVERIFY(!HasColour(plot.pct_Plot[1]->Image(), Qt::black));
                QVERIFY(HasColour(plot.pct_Plot[0]->Image(), Qt::blue));
                user.press(plot.cmd_PlotDone);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
    }

    // The same Back road is run for the two-window and four-window layouts.
    void backReturnsToTheSelectionScreenAtEveryDepth_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("two windows") << 1;
        QTest::newRow("four windows") << 2;
    }
    // Home <- plot type <- selection <- plot: Back from the plot brings the
    // selection screen back in front, modal, activated and empty, twice over;
    // then each Back goes one screen down to Home.
    void backReturnsToTheSelectionScreenAtEveryDepth() {
        QFETCH(int, layout);
        AlignedRoad f;
        // Screen, preset and Back button names all follow from the layout; the two-window
        // selection screen backs out with cmd_CancelPlotData, the four-window one with cmd_Cancel.
        const char* selection = layout == 1 ? "frm_PlotSelect2" : "frm_PlotSelect3";
        const char* preset = layout == 1 ? "Theta3 and Theta4 Magnitudes" : "Theta magnitudes for all links";
        const char* back = layout == 1 ? "cmd_CancelPlotData" : "cmd_Cancel";
        Form& s = f.Screen(selection);
        // The lambda looks up the plot screen each time it is called, inside the queued steps.
        const auto plot = [&]() -> PicturePlotScreen& {
            return layout == 1 ? static_cast<PicturePlotScreen&>(f.Two()) : f.Four();
        };
        UserScript user(f.ctx.forms);
        f.ToSelection(user, layout);
        // Two rounds are queued, so the selection screen must come back empty both times, not just
        // after the first plot.
        for (int depth = 0; depth < 2; ++depth) {
            user.then([&] {
                    VerifyInFrontAndModal(s, f.home);
                    // The first function caption is blank each time the selection screen is shown.
                    QCOMPARE(Find<QLabel>(s, "lbl_Function(0)")->text(), QString());
                    QVERIFY(!Find<QPushButton>(s, "cmd_Done")->isEnabled());
                    Choose(s, preset, {});
                    user.press(f.Button(selection, "cmd_Done"));
                })
                .then([&] {
                    VerifyInFrontAndModal(plot(), f.home);
                    QVERIFY(!s.isVisible());
                    user.press(plot().cmd_Back);
                });
        }
        // After the second Back from the plot, the selection screen is in front once more and is
        // left with its own Back.
        user.then([&] {
                VerifyInFrontAndModal(s, f.home);
                QVERIFY(!plot().isVisible());
                QCOMPARE(Find<QLabel>(s, "lbl_Function(0)")->text(), QString());
                user.press(f.Button(selection, back));
            })
            .then([&] {
                VerifyInFrontAndModal(f.Screen("frm_PlotType"), f.home);
                QVERIFY(!s.isVisible());
                user.press(f.Button("frm_PlotType", "cmd_CancelPickPlot"));
            });
        // Only this press starts the road; every queued step runs as its screen becomes modal.
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QVERIFY(!s.isVisible());
    }

    // Print asks first and prints nothing on No; on Yes the screen goes
    // into the PDF, or a PDF that cannot be written is reported. Copy puts the screen's picture on the clipboard.
    void printAsksThenPrintsAndCopyFillsTheClipboard() {
        AlignedRoad f;
        // The clipboard is cleared so the image checked after Copy cannot be left over from
        // earlier.
        QGuiApplication::clipboard()->clear();
        // The temporary directory and its PDF are removed when the test ends.
        QTemporaryDir dir;
        // Print output goes to a PDF file in the temporary directory, so printing can be checked
        // by the file alone.
        f.ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        f.ctx.printer().setOutputFileName(dir.filePath("plot.pdf"));
        UserScript user(f.ctx.forms);
        f.ToSelection(user, 2);
        user.then([&] {
                Choose(f.Screen("frm_PlotSelect3"), "Theta magnitudes for all links", {});
                user.press(f.Button("frm_PlotSelect3", "cmd_Done"));
            })
            .then([&] {
                frm_MyPlot3& plot = f.Four();
                QTRY_VERIFY(!plot.pnl_Ymax[3]->text().isEmpty());
                // The answer queue gives No to the question asked before printing.
                f.ui.answers = {MsgAnswer::No};
                test::Click(plot.cmd_PlotPrint);
                // On No, no printer dialog opens and no file is written.
                QCOMPARE(f.ui.printerDialogs, 0);
                QVERIFY(!QFile::exists(dir.filePath("plot.pdf")));

                f.ui.answers = {MsgAnswer::Yes};
                // The printer dialog is accepted once, so the screen is printed into the PDF.
                f.ui.printerAnswers = {true};
                test::Click(plot.cmd_PlotPrint);
                QCOMPARE(f.ui.printerDialogs, 1);
                QFile pdf(dir.filePath("plot.pdf"));
                QVERIFY(pdf.open(QIODevice::ReadOnly));
                // A written PDF begins with the "%PDF" header.
                QVERIFY(pdf.readAll().startsWith("%PDF"));
                // A PDF that cannot be written is reported with the failure text that names
                // frm_myPlot3.PrintForm.
                QCOMPARE(f.PrintFailureMessages(plot.cmd_PlotPrint),
                         test::PrinterFailureReport("frm_myPlot3.PrintForm"));

                test::Click(plot.cmd_Copy);
                QVERIFY(!QGuiApplication::clipboard()->image().isNull());
                // Neither Print nor Copy closes the plot screen.
                QVERIFY(plot.isVisible());
                user.press(plot.cmd_PlotDone);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
    }
};

}  // namespace vantrel::test

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(vantrel::test::PicturePlotScreensTest)
#include "picture_plot_screens_test.moc"
