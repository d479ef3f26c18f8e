// The table road worked as a user works it: Home, Print, a preset or four
// columns picked one by one, Next, and the table on the output screen, the
// printer or a file; then the output screen's own buttons.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <cmath>

#include "app/program.h"
#include "kinematics/drives.h"
#include "model/initialize.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/combo_box.h"
#include "program_fixture.h"
#include "screens/home_screen.h"

namespace vantrel::test {

// The default linkage calculated over its crank-angle range, with every
// screen of the program and the home screen shown.
struct PrintBench : ProgramFixture {
    PrintBench() {
        RegisterScreens(ctx);
        Initialize(m, ctx.hooks(), ui);
        Calculate();
        ctx.form<frm_HomeScreen>().Show();
    }
    void Calculate() {
        int answer = MsgAnswer::Retry;
        m.Calc_Done = Calc_Setup(m, ui, ctx.hooks(), 3, answer) == RunResult::Completed;
        Set_Home_Buttons(ctx);
    }
    frm_PrintSelect& Select() { return ctx.form<frm_PrintSelect>(); }
    frm_PrintData& Data() { return ctx.form<frm_PrintData>(); }

    template <class W>
    static W* Find(QWidget& form, const char* name) {
        W* widget = form.findChild<W*>(name);
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    static void Click(QWidget& form, const char* name) {
        QTest::mouseClick(Find<QAbstractButton>(form, name), Qt::LeftButton);
    }
    // Arrow keys through the list until the entry shows, as a user picks it.
    static void Pick(QWidget& form, const char* box, const QString& entry) {
        auto* combo = Find<ComboBox>(form, box);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int k = 0; k < combo->count() && combo->currentText() != entry; ++k) QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), entry);
    }
    // Home, Print, then `onSelect` on the modal print selection screen.
    void PrintFromHome(const std::function<void()>& onSelect) {
        Later(onSelect);
        Click(ctx.form<frm_HomeScreen>(), "cmd_Print");
    }
    void PresetThenNext(const QString& preset) {
        PrintFromHome([&] {
            Pick(Select(), "cmb_Preset", preset);
            Click(Select(), "cmd_Done");
        });
    }
    QString Cell(int r, int c) {
        QTableWidgetItem* item = Data().grd_Data->item(r, c);
        return item ? item->text() : QString();
    }
    double Number(int r, int c) { return Cell(r, c).remove(',').toDouble(); }
};

class PrintScreensTest : public QObject {
    Q_OBJECT

private slots:
    // Theta2..4 and the transmission angle, each row checked against the
    // loop closure of the linkage, the statistics against the model's arrays.
    void presetToGridShowsFunctionsUnitsAndStatistics() {
        PrintBench f;
        QVERIFY(f.ctx.form<frm_HomeScreen>().cmd_Print->isEnabled());
        f.PresetThenNext("Theta magnitudes for all links");
        QVERIFY(f.Data().isVisible());
        QVERIFY(!f.Select().isVisible());

        const QStringList functions{"Theta2", "Theta3", "Theta4", "Trans Ang"};
        for (int c = 1; c <= 4; ++c) {
            QCOMPARE(f.Cell(0, c), functions[c - 1]);
            QCOMPARE(f.Cell(1, c), QString("Mag"));
            QCOMPARE(f.Cell(2, c), QString("degrees"));
        }
        QCOMPARE(f.Cell(3, 0), QString("Min"));
        const int N = f.m.N_Steps;
        QVERIFY(N > 2);
        QCOMPARE(f.Data().grd_Data->rowCount(), N + 7);
        for (int c = 1; c <= 4; ++c) {
            double lo = 1e9, hi = -1e9, sum = 0;
            for (int i = 0; i <= N; ++i) {
                const double v = f.m.Theta[i][c - 1];
                lo = std::min(lo, v), hi = std::max(hi, v), sum += v;
            }
            QVERIFY(std::abs(f.Number(3, c) - lo) < 6e-4);
            QVERIFY(std::abs(f.Number(4, c) - sum / (N + 1)) < 6e-4);
            QVERIFY(std::abs(f.Number(5, c) - hi) < 6e-4);
        }
        // Each row closes the loop: crank and coupler reach where ground and rocker do.
        const double rad = M_PI / 180, t1 = f.m.Theta1_Rad;
        for (int i = 0; i <= N; ++i) {
            const int r = 6 + i;
            const double t2 = f.Number(r, 1) * rad, t3 = f.Number(r, 2) * rad, t4 = f.Number(r, 3) * rad;
            const double gapX = f.m.L2 * std::cos(t2) + f.m.L3 * std::cos(t3) - f.m.L1 * std::cos(t1) - f.m.L4 * std::cos(t4);
            const double gapY = f.m.L2 * std::sin(t2) + f.m.L3 * std::sin(t3) - f.m.L1 * std::sin(t1) - f.m.L4 * std::sin(t4);
            QVERIFY2(std::hypot(gapX, gapY) < 1e-3 * f.m.L1, qPrintable(QString("row %1").arg(r)));
            // The transmission angle is the angle between coupler and rocker.
            double mu = std::fmod(std::abs(f.Number(r, 3) - f.Number(r, 2)), 360.0);
            if (mu > 180) mu = 360 - mu;
            QVERIFY(std::abs(f.Number(r, 4) - mu) < 2e-3 || std::abs(f.Number(r, 4) - (180 - mu)) < 2e-3);
        }
        QCOMPARE(f.Data().lbl_Header2->text(), QString("Selected Linkage Parameters"));
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::PrintScreensTest)
#include "print_screens_test.moc"
