// The table road worked as a user works it: Home, Print, a preset or four
// columns picked one by one, Next, and the table on the output screen, the
// printer or a file; then the output screen's own buttons.
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <map>

#include "app/program.h"
#include "kinematics/drives.h"
#include "model/initialize.h"
#include "model/units.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/combo_box.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/help_window.h"
#include "screens/home_screen.h"
#include "user_actions.h"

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
        CalculateCrankRun();
        Set_Home_Buttons(ctx);
    }
    frm_PrintSelect& Select() { return ctx.form<frm_PrintSelect>(); }
    frm_PrintData& Data() { return ctx.form<frm_PrintData>(); }

    // Home, Print, then `onSelect` on the modal print selection screen.
    void PrintFromHome(const std::function<void()>& onSelect) {
        Later(onSelect);
        Click(ctx.form<frm_HomeScreen>(), "cmd_Print");
    }
    // Home, Print, `preset` with `decimals` to the printer, which writes `pdf`.
    void PrintPresetToPdf(const QString& preset, const QString& pdf, const QString& decimals = {}) {
        ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        ctx.printer().setOutputFileName(pdf);
        ui.printerAnswers.push_back(true);
        PrintFromHome([&] {
            Pick(Select(), "cmb_Preset", preset);
            if (!decimals.isEmpty()) Pick(Select(), "cmb_Decimal", decimals);
            Click(Select(), "opt_Whereto(1)");
            Click(Select(), "cmd_Done");
        });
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

// A word of a PDF page where pdftotext finds it, in points from the top left.
struct PdfWord {
    double left, top, right, bottom;
    QString text;
};
struct PdfPage {
    double width = 0;
    // The page's lines top to bottom, each line's words left to right.
    std::vector<std::vector<PdfWord>> lines;
};

// The pages of a PDF as pdftotext reads them; none when it cannot.
std::vector<PdfPage> PdfPages(const QString& pdftotext, const QString& pdf) {
    QProcess run;
    run.start(pdftotext, {"-bbox", pdf, "-"});
    if (!run.waitForFinished(30000) || run.exitCode() != 0) return {};
    static const QRegularExpression item(
        R"re(<page width="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfPage> pages;
    std::map<int, std::vector<PdfWord>> lines;  // by the top in tenths of a point
    const auto endPage = [&] {
        for (auto& [top, words] : lines) {
            std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
            pages.back().lines.push_back(words);
        }
        lines.clear();
    };
    for (const QRegularExpressionMatch& match : item.globalMatch(QString::fromUtf8(run.readAllStandardOutput()))) {
        if (match.capturedLength(1) > 0) {
            if (!pages.empty()) endPage();
            pages.push_back({match.captured(1).toDouble(), {}});
            continue;
        }
        const PdfWord word{match.captured(2).toDouble(), match.captured(3).toDouble(), match.captured(4).toDouble(),
                           match.captured(5).toDouble(), match.captured(6)};
        if (!pages.empty()) lines[qRound(word.top * 10)].push_back(word);
    }
    if (!pages.empty()) endPage();
    return pages;
}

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
    // Four columns one by one; column 2 first takes a magnitude-only
    // function, whose component box is then disabled, and is cleared.
    void mixAndMatchFourColumnsWithClearOnColumnTwo() {
        PrintBench f;
        f.PrintFromHome([&] {
            frm_PrintSelect& s = f.Select();
            Click(s, "opt_PrintSet(1)");
            auto* com2 = Find<ComboBox>(s, "cmb_Com2");
            Pick(s, "cmb_Var1", "Veloc CP");
            Pick(s, "cmb_Com1", "X");
            Click(s, "cmd_OK1");
            Pick(s, "cmb_Var2", "Theta3");
            QVERIFY(!com2->isEnabled());
            Click(s, "cmd_Clear2");
            QCOMPARE(Find<ComboBox>(s, "cmb_Var2")->currentText(), QString());
            QCOMPARE(com2->currentText(), QString());
            QVERIFY(com2->isEnabled());
            QVERIFY(!Find<QPushButton>(s, "cmd_OK2")->isEnabled());
            QCOMPARE(Find<QLabel>(s, "lbl_Function(1)")->text(), QString());
            Pick(s, "cmb_Var2", "Omega3");
            Click(s, "cmd_OK2");
            Pick(s, "cmb_Var3", "Veloc CP");
            Pick(s, "cmb_Com3", "Ang");
            Click(s, "cmd_OK3");
            QVERIFY(!Find<QPushButton>(s, "cmd_Done")->isEnabled());
            Pick(s, "cmb_Var4", "Theta2");
            Click(s, "cmd_OK4");
            QVERIFY(Find<QPushButton>(s, "cmd_Done")->isEnabled());
            QCOMPARE(Find<QLabel>(s, "lbl_Function(1)")->text(), QString("Omega3"));
            Click(s, "cmd_Done");
        });
        QVERIFY(f.Data().isVisible());
        const QStringList functions{"Veloc CP", "Omega3", "Veloc CP", "Theta2"};
        const QStringList components{"X", "Mag", "Ang", "Mag"};
        for (int c = 1; c <= 4; ++c) {
            QCOMPARE(f.Cell(0, c), functions[c - 1]);
            QCOMPARE(f.Cell(1, c), components[c - 1]);
        }
        QCOMPARE(f.Cell(2, 3), QString("deg"));
        // The coupler point's direction agrees with its X component and speed.
        const int i = 5, r = 6 + i;
        QVERIFY(std::abs(f.Number(r, 1) - f.m.Vel[i][2][0]) < 6e-4 * std::max(1.0, std::abs(double(f.m.Vel[i][2][0]))));
        const double angle = std::atan2(double(f.m.Vel[i][2][1]), double(f.m.Vel[i][2][0])) * 180 / M_PI;
        double diff = std::fmod(std::abs(f.Number(r, 3) - angle), 360.0);
        QVERIFY(diff < 2e-3 || diff > 360 - 2e-3);
    }

    // Column names typed letter by letter, in any case, are taken on Enter,
    // OK or leaving the box; a name not in the list is reported on OK,
    // naming the box, and confirms nothing.
    void typedColumnNamesMakeTheTable() {
        PrintBench f;
        f.PrintFromHome([&] {
            frm_PrintSelect& s = f.Select();
            Click(s, "opt_PrintSet(1)");
            TypeInto(s, "cmb_Var1", "theta2");
            QCOMPARE(Find<ComboBox>(s, "cmb_Com1")->currentText(), QString());
            QTest::keyClick(Find<ComboBox>(s, "cmb_Var1"), Qt::Key_Return);
            QCOMPARE(Find<ComboBox>(s, "cmb_Com1")->currentText(), QString("Mag"));
            Click(s, "cmd_OK1");

            TypeInto(s, "cmb_Var2", "Omega 3");
            Click(s, "cmd_OK2");
            QCOMPARE(f.ui.messages.size(), std::size_t(1));
            QVERIFY(f.ui.messages[0].text.starts_with("\"Omega 3\" is not in the list of the Variable box of Function 2."));
            QCOMPARE(Find<QLabel>(s, "lbl_Function(1)")->text(), QString());
            TypeInto(s, "cmb_Var2", "OMEGA3");
            Click(s, "cmd_OK2");

            TypeInto(s, "cmb_Var3", "veloc cp");
            QTest::keyClick(Find<ComboBox>(s, "cmb_Var3"), Qt::Key_Tab);
            QVERIFY(Find<ComboBox>(s, "cmb_Com3")->hasFocus());
            TypeInto(s, "cmb_Com3", "ang");
            QTest::keyClick(Find<ComboBox>(s, "cmb_Com3"), Qt::Key_Return);
            Click(s, "cmd_OK3");

            TypeInto(s, "cmb_Var4", "W4 / W2");
            Click(s, "cmd_OK4");
            QCOMPARE(f.ui.messages.size(), std::size_t(1));
            QVERIFY(Find<QPushButton>(s, "cmd_Done")->isEnabled());
            Click(s, "cmd_Done");
        });
        QVERIFY(f.Data().isVisible());
        const QStringList functions{"Theta2", "Omega3", "Veloc CP", "w4 / w2"};
        const QStringList components{"Mag", "Mag", "Ang", "Mag"};
        for (int c = 1; c <= 4; ++c) {
            QCOMPARE(f.Cell(0, c), functions[c - 1]);
            QCOMPARE(f.Cell(1, c), components[c - 1]);
        }
    }

    void gridColumnsFitTheWindow_data() {
        QTest::addColumn<bool>("wide");
        QTest::newRow("3 decimals") << false;
        QTest::newRow("6 decimals in mm") << true;
    }
    // With more rows than fit, the columns share the width the vertical
    // scroll bar leaves: every value shows whole, no horizontal scroll bar.
    // A larger window widens the columns with the grid.
    void gridColumnsFitTheWindow() {
        QFETCH(bool, wide);
        PrintBench f;
        if (wide) {
            QVERIFY(Change_Unit_System(f.m, UnitSystem::MmKgS, f.ui));
            f.Calculate();
        }
        f.PrintFromHome([&] {
            Pick(f.Select(), "cmb_Preset",
                 wide ? "Acceleration of Instant Ctr 2-3  -  X, Y, Mag, Ang Coordinates" : "Theta magnitudes for all links");
            if (wide) Pick(f.Select(), "cmb_Decimal", "6");
            Click(f.Select(), "cmd_Done");
        });
        QTableWidget* grid = f.Data().grd_Data;
        const auto columnsFill = [&] {
            int total = 0;
            for (int c = 0; c < grid->columnCount(); ++c) total += grid->columnWidth(c);
            return std::abs(total - grid->viewport()->width()) < grid->columnCount();
        };
        QTRY_VERIFY(grid->verticalScrollBar()->isVisible());
        QTRY_VERIFY(columnsFill());
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        const QFontMetrics metrics(grid->font());
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                QVERIFY2(metrics.horizontalAdvance(f.Cell(r, c)) < grid->columnWidth(c),
                         qPrintable(QString("row %1, column %2: %3").arg(r).arg(c).arg(f.Cell(r, c))));

        const int narrow = grid->columnWidth(4);
        f.Data().resize(f.Data().size() * 3 / 2);
        QTRY_VERIFY(grid->columnWidth(4) > narrow * 5 / 4);
        QTRY_VERIFY(columnsFill());
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
    }

    // The header of a table file gives the date in the system's short form.
    void tableFileDateInTheSystemsForm() {
        PrintBench f;
        QTemporaryDir dir;
        f.ui.chosenFiles.push_back(FromQt(dir.filePath("table.dat")));
        f.PrintFromHome([&] {
            Pick(f.Select(), "cmb_Preset", "Theta magnitudes for all links");
            Click(f.Select(), "opt_Whereto(2)");
            Click(f.Select(), "cmd_Done");
        });
        QFile table(dir.filePath("table.dat"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(table.readAll());
        QVERIFY2(written.contains(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)),
                 qPrintable(written.left(400)));
    }

    // The printer road: the page goes into a PDF in a fixed-pitch font.
    void printerTargetWritesThePagesIntoAPdf() {
        PrintBench f;
        QTemporaryDir dir;
        f.PrintPresetToPdf("Theta magnitudes for all links", dir.filePath("table.pdf"));
        QCOMPARE(f.ui.printerDialogs, 1);
        QFile pdf(dir.filePath("table.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // 37 rows and the header fit one sheet.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
        QVERIFY(!f.ctx.isLoaded<frm_PrintData>() || !f.Data().isVisible());
    }

    void wideValuesPrintUnderTheirCaptionsInsideThePage_data() {
        QTest::addColumn<double>("size");
        QTest::newRow("the default linkage") << 1.0;
        QTest::newRow("100 times as large") << 100.0;  // lines wider than the page at 10 points
    }
    // Six decimals in mm make values wider than a 14-character print zone.
    // On the printed page every value still stands under its caption, apart
    // from its neighbours, inside the page and in a readable size; the four
    // columns check one another (Mag and Ang are those of X and Y).
    void wideValuesPrintUnderTheirCaptionsInsideThePage() {
        QFETCH(double, size);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        PrintBench f;
        QVERIFY(Change_Unit_System(f.m, UnitSystem::MmKgS, f.ui));
        ConversionFactors larger;
        larger.Length = size;
        Do_Conversion(f.m, larger);
        f.Calculate();
        QTemporaryDir dir;
        f.PrintPresetToPdf("Acceleration of Instant Ctr 2-3  -  X, Y, Mag, Ang Coordinates", dir.filePath("table.pdf"),
                           "6");
        QVERIFY(f.ui.messages.empty());
        const std::vector<PdfPage> pages = PdfPages(pdftotext, dir.filePath("table.pdf"));
        QCOMPARE(pages.size(), std::size_t(1));
        const PdfPage& page = pages[0];
        const QPrinter& printer = f.ctx.printer();
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
        QCOMPARE(page.width, printer.pageLayout().fullRect(QPageLayout::Point).width());

        // The component captions give the columns' left edges: the row label, then X, Y, Mag, Ang.
        const QStringList captions{"Step", "X", "Y", "Mag", "Ang"};
        std::size_t head = 0;
        const auto texts = [](const std::vector<PdfWord>& words) {
            QStringList all;
            for (const PdfWord& word : words) all << word.text;
            return all;
        };
        while (head < page.lines.size() && texts(page.lines[head]) != captions) ++head;
        QVERIFY2(head < page.lines.size(), "no line of component captions");
        std::vector<double> starts;
        for (const PdfWord& word : page.lines[head]) starts.push_back(word.left);
        const double slack = 0.5;

        const int N = f.m.N_Steps;
        QCOMPARE(int(page.lines.size() - head - 2), N + 1);  // the units line, then a line a position
        static const QRegularExpression number(R"(^-?\d{1,3}(,\d{3})*\.\d{6}$)");
        const double rad = M_PI / 180;
        for (int i = 0; i <= N; ++i) {
            const std::vector<PdfWord>& line = page.lines[head + 2 + i];
            std::array<QString, 5> cells;
            std::array<double, 5> firstLeft{-1, -1, -1, -1, -1};
            for (const PdfWord& word : line) {
                QVERIFY2(word.left >= printable.left() - slack && word.right <= printable.right() + slack,
                         qPrintable("outside the printable area: " + word.text));
                QVERIFY2(word.bottom - word.top >= 7, "text smaller than 7 points");
                int c = 4;
                while (c >= 0 && starts[c] > word.left + slack) --c;
                QVERIFY2(c >= 0, qPrintable("left of the label column: " + word.text));
                if (cells[c].isEmpty()) firstLeft[c] = word.left;
                cells[c] += word.text;  // the blank within the decimals splits a value into two words
            }
            std::array<double, 5> value{};
            for (int c = 0; c < 5; ++c) {
                const QString where = QString("row %1, column %2: \"%3\"").arg(i).arg(c).arg(cells[c]);
                QVERIFY2(number.match(cells[c]).hasMatch(), qPrintable(where));
                QVERIFY2(std::abs(firstLeft[c] - starts[c]) < slack, qPrintable(where));
                value[c] = cells[c].remove(',').toDouble();
            }
            QVERIFY(std::abs(value[0] - f.m.Theta[i][0]) < 1e-5);
            const double x = value[1], y = value[2];
            QVERIFY2(std::abs(value[3] - std::hypot(x, y)) <= 1e-5 * std::hypot(x, y) + 2e-6, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(std::remainder(value[4] - std::atan2(y, x) / rad, 360.0)) < 1e-4, qPrintable(QString::number(i)));
        }
    }

    // A table file is an export: File > Save afterwards writes the model
    // where it came from and leaves the table file alone.
    void diskFileThenFileSaveWritesTheModelNotTheTable() {
        PrintBench f;
        QTemporaryDir dir;
        const std::string model = FromQt(dir.filePath("crank.vtr"));
        f.m.File_Path = model;
        f.m.Model_Name = "crank";
        f.m.Saved = true;
        f.ui.chosenFiles.push_back(FromQt(dir.filePath("table")));
        // At the model's own step: the table changes nothing the file keeps.
        f.PrintFromHome([&] {
            Pick(f.Select(), "cmb_Preset", "Theta magnitudes for all links");
            Pick(f.Select(), "cmb_Step", "10");
            Click(f.Select(), "opt_Whereto(2)");
            Click(f.Select(), "cmd_Done");
        });
        QCOMPARE(f.ui.dialogs.back().fileName, std::string("crank.dat"));
        QFile table(dir.filePath("table.dat"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QByteArray written = table.readAll();
        table.close();
        QVERIFY(written.contains("Theta3\t"));
        QCOMPARE(f.m.File_Path, model);
        QCOMPARE(f.m.Model_Name, std::string("crank"));

        f.ctx.form<frm_HomeScreen>().mnu_Save->trigger();
        QVERIFY(QFile::exists(dir.filePath("crank.vtr")));
        QVERIFY(table.open(QIODevice::ReadOnly));
        QCOMPARE(table.readAll(), written);
    }

    // Back leaves the selection with "Global" again; the output screen's Back
    // brings the selection back, whose next table replaces the whole grid.
    void backAndNextOnBothScreens() {
        PrintBench f;
        f.PrintFromHome([&] {
            // A vector function offers the local frame.
            Click(f.Select(), "opt_PrintSet(1)");
            Pick(f.Select(), "cmb_Var1", "Veloc CP");
            auto* local = Find<QRadioButton>(f.Select(), "opt_Coord(1)");
            QVERIFY(local->isEnabled());
            Click(f.Select(), "opt_Coord(1)");
            QVERIFY(local->isChecked());
            Click(f.Select(), "opt_PrintSet(0)");
            Click(f.Select(), "cmd_Cancel");
        });
        QVERIFY(!f.Select().isVisible());
        QVERIFY(Find<QRadioButton>(f.Select(), "opt_Coord(0)")->isChecked());
        QVERIFY(!f.ctx.isLoaded<frm_PrintData>());

        f.PresetThenNext("Theta magnitudes for all links");
        QCOMPARE(f.Cell(0, 1), QString("Theta2"));
        Later([&] {
            QVERIFY(f.Select().isVisible());
            QCOMPARE(Find<QLabel>(f.Select(), "lbl_Function(0)")->text(), QString());
            Pick(f.Select(), "cmb_Preset", "Omega magnitudes for all links");
            Click(f.Select(), "cmd_Done");
        });
        Click(f.Data(), "cmd_Reprint");
        QVERIFY(f.Data().isVisible());
        QCOMPARE(f.Cell(0, 1), QString("Omega2"));
        QCOMPARE(f.Cell(0, 4), QString("w4 / w2"));

        f.m.Reload_Lists = false;
        Click(f.Data(), "cmd_Done");
        QVERIFY(!f.Data().isVisible());
        QVERIFY(f.m.Reload_Lists);
    }

    // Help shows the print page in front of the selection, usable; closing
    // it brings the selection back in front, modal.
    void helpInFrontOfTheSelection() {
        PrintBench f;
        auto& help = f.ctx.form<frm_Help>();
        auto& home = f.ctx.form<frm_HomeScreen>();
        f.PrintFromHome([&] {
            frm_PrintSelect& s = f.Select();
            VerifyInFrontAndModal(s, home);
            s.mnu_Help->trigger();
            QCOMPARE(help.WebBrowser1->source(), QUrl("qrc:/help/print.html"));
            VerifyInFrontOf(help, s, home);
            QMenuBar* bar = help.menuBar();
            ClickThroughWindowSystem(*bar, bar->actionGeometry(help.mnu_Close).center());
            QVERIFY(!help.isVisible());
            VerifyInFrontAndModal(s, home);
            Click(s, "cmd_Cancel");
        });
        QVERIFY(!f.Select().isVisible());
    }

    // Print Form asks first; Copy puts the screen's picture on the clipboard.
    void printAndCopyOnTheOutputScreen() {
        PrintBench f;
        f.PresetThenNext("Theta magnitudes for all links");
        f.ui.answers.push_back(MsgAnswer::No);
        Click(f.Data(), "cmd_PrintForm");
        QCOMPARE(f.ui.printerDialogs, 0);

        QTemporaryDir dir;
        f.ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        f.ctx.printer().setOutputFileName(dir.filePath("screen.pdf"));
        f.ui.answers.push_back(MsgAnswer::Yes);
        f.ui.printerAnswers.push_back(true);
        Click(f.Data(), "cmd_PrintForm");
        QCOMPARE(f.ui.printerDialogs, 1);
        QVERIFY(QFileInfo(dir.filePath("screen.pdf")).size() > 0);

        QGuiApplication::clipboard()->clear();
        const std::size_t shown = f.ui.messages.size();
        Click(f.Data(), "cmd_Copy");
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        QCOMPARE(f.ui.messages.size(), shown + 1);
    }

    // A recalculation while the table is shown takes its numbers away.
    void recalculationLeavesNoStaleNumbers() {
        PrintBench f;
        f.PresetThenNext("Theta magnitudes for all links");
        QVERIFY(f.Data().grd_Data->rowCount() > 6);
        f.m.L2 *= 1.1f;
        f.Calculate();
        for (int r = 0; r < f.Data().grd_Data->rowCount(); ++r)
            for (int c = 0; c < f.Data().grd_Data->columnCount(); ++c) QCOMPARE(f.Cell(r, c), QString());
        QCOMPARE(f.Data().lbl_Header2->text(), QString());
    }

    // Units > mm with the table left open: beside the emptied grid the panel
    // shows the ground link converted, 2.667 in = 67.742 mm.
    void aUnitChangeShowsTheConvertedLinkageBesideTheTable() {
        PrintBench f;
        f.PresetThenNext("Theta magnitudes for all links");
        ResultSidePanel& panel = *f.Data().pnl_Results;
        QCOMPARE(panel.lbl_Units[0]->text(), QString("in"));
        f.ctx.form<frm_HomeScreen>().mnu_pick[5]->trigger();
        QCOMPARE(f.Data().grd_Data->rowCount(), 0);
        QCOMPARE(panel.lbl_Units[0]->text(), QString("mm"));
        QVERIFY(std::abs(panel.lbl_Links[0]->text().toDouble() - 67.742) < 0.01);
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::PrintScreensTest)
#include "print_screens_test.moc"
