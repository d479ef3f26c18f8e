// A linkage that cannot reach every crank angle, worked as a user works it:
// ground 4 at 0 degrees, crank 3, coupler 5, rocker 3.5, coupler point 2 at
// 20 degrees, 0 to 360 degrees by 15, typed on the input screen and
// calculated, Ignore answered to the first position it cannot assemble; then
// the angles printed to a table file and to the screen, and plotted on one
// chart. The crank pin lies sqrt(25 - 24 cos t) from the rocker pivot, less
// than |5 - 3.5| = 1.5 within 18.57 degrees of 0: at 0, 15, 345 and 360
// degrees the linkage cannot be assembled, and no screen shows a number there.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtCharts/QXYSeries>
#include <QtTest>
#include <cmath>

#include "output/ui/chart_screen.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/chart_area.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "user_actions.h"

namespace vantrel::test {

namespace {

constexpr int Last = 24;  // positions 0..24, 15 degrees apart

bool Reachable(int i) {
    const double pinToPivot = std::sqrt(25 - 24 * std::cos(15.0 * i * M_PI / 180));
    return pinToPivot >= 1.5 && pinToPivot <= 8.5;
}

// Replaces the box's text as a user does and commits it with Enter.
void Type(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

struct UnsolvedRoad : ProgramFixture {
    frm_HomeScreen& home = StartAtHome();
    UserScript user{ctx.forms};

    Form& Screen(const char* name) { return ctx.forms.get(name); }

    // On the input screen: the linkage on a ground link at `ground` degrees
    // and its range typed, Calculate, Ignore.
    void TypeAndCalculateHere(const char* ground) {
        frm_Inputnew& input = ctx.form<frm_Inputnew>();
        Click(input.opt_Calctype[3]);
        const std::pair<int, const char*> links[] = {{6, ground}, {0, "4"}, {1, "3"}, {2, "5"},
                                                     {3, "3.5"},  {4, "2"}, {5, "20"}};
        for (const auto& [k, text] : links) Type(input.txt_Linkout[k], text);
        const std::pair<int, const char*> range[] = {{0, "0"}, {1, "360"}, {2, "15"}};
        for (const auto& [k, text] : range) Type(input.txt_initial[k], text);
        ui.messages.clear();
        ui.answers = {MsgAnswer::Ignore};
        Click(input.cmd_Calc);
    }
    // Input, the linkage and its range typed, Calculate, Ignore, Back.
    void TypeAndCalculate() {
        user.then([&] {
            TypeAndCalculateHere("0");
            user.press(ctx.form<frm_Inputnew>().cmd_Cancel);
        });
        user.press(home.cmd_Input);
        VerifyBackAt(user, home);
        QVERIFY(m.Calc_Done);
        QCOMPARE(m.N_Steps, Last);
        // One question, at the first position; Ignore silences the others.
        QCOMPARE(ui.messages.size(), std::size_t(1));
        QVERIFY2(ui.lastText().starts_with("Linkage cannot connect or is indeterminate at Theta2 =  0 Deg."),
                 ui.lastText().c_str());
        ui.messages.clear();
    }
    // On the print selection screen: "Theta magnitudes for all links" to
    // `target` (opt_Whereto), Next.
    void PrintAngles(const char* target) {
        user.then([&, target] {
            Form& select = Screen("frm_PrintSelect");
            Pick(select, "cmb_Preset", "Theta magnitudes for all links");
            Click(select, target);
            user.press(Find<QPushButton>(select, "cmd_Done"));
        });
    }
};

}  // namespace

class UnsolvedPositionsScreensTest : public QObject {
    Q_OBJECT

private slots:
    // On a ground link turned by 30 degrees the crank angles 15, 30 and 45
    // lie within 18.57 degrees of it: no solution there. Stepping names each
    // position by its crank angle in the Theta-zero box, as the table does,
    // and that box committed as it stands keeps the position the user sees.
    void stepNamesAnUnreachablePositionByItsCrankAngle() {
        UnsolvedRoad f;
        f.user.then([&] {
            frm_Inputnew& input = f.ctx.form<frm_Inputnew>();
            f.TypeAndCalculateHere("30");
            QVERIFY(f.m.Calc_Done);
            QVERIFY(!f.m.Assembled[1] && !f.m.Assembled[2] && !f.m.Assembled[3] && f.m.Assembled[4]);
            // Calculate leaves the run showing position 1.
            QStringList shown{input.txt_Thetazero->text()};
            for (int k = 0; k < 2; ++k) {
                Click(input.cmd_Step);
                shown << input.txt_Thetazero->text();
            }
            input.txt_Thetazero->setFocus();
            QTest::keyClick(input.txt_Thetazero, Qt::Key_Return);
            QCOMPARE(input.hsc_step->value(), 3);
            shown << input.txt_Thetazero->text();
            Click(input.cmd_Step);
            shown << input.txt_Thetazero->text();
            QCOMPARE(shown, (QStringList{"15.0", "30.0", "45.0", "45.0", "60.0"}));
            f.user.press(input.cmd_Cancel);
        });
        f.user.press(f.home.cmd_Input);
        VerifyBackAt(f.user, f.home);
    }

    // Every row keeps its crank angle; an unreachable row has an empty field
    // between tabs for each column, a reachable one four numbers.
    void tableFileLeavesTheUnreachableCellsEmpty() {
        UnsolvedRoad f;
        f.TypeAndCalculate();
        QTemporaryDir dir;
        f.ui.chosenFiles.push_back(FromQt(dir.filePath("unsolved.dat")));
        f.PrintAngles("opt_Whereto(2)");
        f.user.press(f.home.cmd_Print);
        VerifyBackAt(f.user, f.home);
        QFile file(dir.filePath("unsolved.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
        QCOMPARE(lines.size(), 10 + Last + 1 + 1);  // the header, the rows, and after the last line end
        for (int i = 0; i <= Last; ++i) {
            const QStringList fields = lines[10 + i].split('\t');
            QCOMPARE(fields.size(), 6);  // the label and four cells, each ended by a tab
            QCOMPARE(fields[0].toDouble(), 15.0 * i);
            for (int k = 1; k <= 4; ++k)
                QVERIFY2(fields[k].isEmpty() == !Reachable(i), qPrintable(lines[10 + i]));
        }
        QVERIFY(f.ui.messages.empty());
    }

    // The output grid: empty cells at the unreachable positions, and Min, Avg
    // and Max of the crank angle over the reachable ones, 30 to 330 about 180.
    void gridLeavesTheUnreachableCellsEmpty() {
        UnsolvedRoad f;
        f.TypeAndCalculate();
        f.PrintAngles("opt_Whereto(0)");
        f.user.then([&] {
            frm_PrintData& data = f.ctx.form<frm_PrintData>();
            QTRY_VERIFY(data.isVisible());
            const auto cell = [&data](int r, int c) {
                const QTableWidgetItem* item = data.grd_Data->item(r, c);
                return item ? item->text() : QString();
            };
            QCOMPARE(cell(3, 1), QString("30.000"));
            QCOMPARE(cell(4, 1), QString("180.000"));
            QCOMPARE(cell(5, 1), QString("330.000"));
            for (int c = 1; c <= 4; ++c) QVERIFY(cell(3, c) != "0.000");
            for (int i = 0; i <= Last; ++i) {
                QCOMPARE(cell(6 + i, 0).toDouble(), 15.0 * i);
                for (int c = 1; c <= 4; ++c)
                    QVERIFY2(cell(6 + i, c).isEmpty() == !Reachable(i), qPrintable(cell(6 + i, c)));
            }
            Click(data, "cmd_Done");
        });
        f.user.press(f.home.cmd_Print);
        QTRY_VERIFY(f.user.finished());  // the output screen is modeless: the check runs once Print returns
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!f.ctx.form<frm_PrintData>().isVisible());
        QVERIFY(f.ui.messages.empty());
    }

    // One chart of the four angles: each curve runs unbroken from 30 to 330
    // degrees, and no segment reaches a position that cannot be assembled.
    void chartDrawsNoSegmentAcrossTheGap() {
        UnsolvedRoad f;
        f.TypeAndCalculate();
        f.user.then([&] {
                Click(f.Screen("frm_PlotType"), "opt_PickPlot(0)");
                f.user.press(Find<QPushButton>(f.Screen("frm_PlotType"), "cmd_PickPlotDone"));
            })
            .then([&] {
                Pick(f.Screen("frm_PlotSelect1"), "cmb_Preset", "Theta magnitudes for all links");
                f.user.press(Find<QPushButton>(f.Screen("frm_PlotSelect1"), "cmd_Done"));
            })
            .then([&] {
                auto& screen = dynamic_cast<ChartScreen&>(f.Screen("frm_Plot1"));
                ChartArea& chart = *screen.grf_Plot[0];
                QCOMPARE(chart.chart()->series().size(), 4);  // one unbroken piece of each curve
                for (QAbstractSeries* series : chart.chart()->series()) {
                    const QList<QPointF> points = static_cast<QXYSeries*>(series)->points();
                    QCOMPARE(points.size(), 21);
                    // Segments join neighbouring positions, all of them reachable.
                    for (int k = 0; k < points.size(); ++k) {
                        QCOMPARE(points[k].x(), 2.0 + k);
                        QVERIFY(Reachable(int(points[k].x())));
                        QVERIFY(std::isfinite(points[k].y()));
                    }
                }
                QCOMPARE(chart.LegendItems().size(), std::size_t(4));
                f.user.press(screen.cmd_Done);
            });
        f.user.press(f.home.cmd_Plot);
        VerifyBackAt(f.user, f.home);
        QVERIFY(f.ui.messages.empty());
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::UnsolvedPositionsScreensTest)
#include "unsolved_positions_screens_test.moc"
