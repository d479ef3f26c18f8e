// Result tables in their three targets: the grid, the printed pages and the
// table file, from one crank-angle run of 36 steps and a few smaller ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <iterator>
#include <sstream>

#include "base/number_text.h"
#include "base/run_error.h"
#include "output/plot_catalogue.h"
#include "output/print_zones.h"
#include "output/selection_lists.h"
#include "output/table_file.h"
#include "output/table_grid.h"
#include "output/table_pages.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

// Each test gets a fresh Model with every position solved. Column keeps the model's channel
// selection and the request's captions in step, and facts holds the fixed header values that the
// golden texts below compare against.
class ResultTables : public testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    TableRequest request;
    // The first two lines of each golden file and of each printed page header are built from these
    // values, so changing any of them changes every expected text.
    const TableFacts facts{"VANTREL", "Crank Rocker", 1, "Ann", "12-14-2026", "09:30:00"};

    void SetUp() override {
        // The solved flags decide whether a position's row shows values and counts in the
        // statistics; unsolved positions show empty cells, as the last two tests show.
        m->Assembled.fill(true);  // solved at every position
        // Label 1 serves the angle columns, 2 the Omega columns and 4 the Veloc CP columns, as the
        // unit lines of the golden files show.
        m->Unit_Label[1] = "degrees";
        m->Unit_Label[2] = "rad/sec";
        m->Unit_Label[4] = "in/sec";
        m->Print_Columns = 4;
        // Three decimals give cells such as "45.250"; the range test near the end shows that 0 to
        // 6 is accepted.
        m->Decimal_Places = 3;
    }
    // ch counts from 1, as the model's setters take it, while the request's arrays count from 0.
    void Column(int ch, const std::string& function, const std::string& component) {
        Set_Plot_Variable(*m, function, ch);
        Set_Component(*m, component, ch);
        request.functions[ch - 1] = function;
        request.components[ch - 1] = component;
    }
    // A crank-angle run of 36 steps of 10 degrees: the four angles as columns.
    void CrankRun(int step) {
        // Calc_Type 3 gives the crank-angle first column, headed "Angle", "Step", "Deg" in the
        // file; Calc_Type 2 gives "Time", "Step", "Sec".
        m->Calc_Type = 3;
        m->N_Steps = 36;
        m->Print_Step = step;
        // The values are linear in i, so any row can be checked by hand: at position 5 they are
        // 50, 22.5, 95 and 45.25.
        for (int i = 0; i <= 36; ++i) m->Theta[i] = {10.0f * i, 20 + 0.5f * i, 100.0f - i, 45.25f};
        Column(1, "Theta2", "Mag");
        Column(2, "Theta3", "Mag");
        Column(3, "Theta4", "Mag");
        Column(4, "Trans Ang", "Mag");
    }
    ResultTable Table() { return Build_Result_Table(*m, request); }
};

// With step 5 the listed positions are 0, 5, ..., 35, which makes eight rows; position 36 (360
// degrees) is not listed because 40 passes the last step.
TEST_F(ResultTables, GoldenFileOfA36StepRunPrintedEveryFifthPosition) {
    CrankRun(5);
    const std::string expected =
        "VANTREL       File \tCrank Rocker\t\tDesign #\t 1 \r\n"
        "Ann\t\t12-14-2026\t\t09:30:00\r\n"
        "\r\n"
        "   Selected Linkage Parameters\r\n"
        "   \r\n"
        "\r\n"
        "Angle\tTheta2\tTheta3\tTheta4\tTrans Ang\t\r\n"
        "Step\tMag\tMag\tMag\tMag\t\r\n"
        "Deg\tdegrees\tdegrees\tdegrees\tdegrees\t\r\n"
        "\r\n"
        "0.000\t0.000\t20.000\t100.000\t45.250\t\r\n"
        "50.000\t50.000\t22.500\t95.000\t45.250\t\r\n"
        "100.000\t100.000\t25.000\t90.000\t45.250\t\r\n"
        "150.000\t150.000\t27.500\t85.000\t45.250\t\r\n"
        "200.000\t200.000\t30.000\t80.000\t45.250\t\r\n"
        "250.000\t250.000\t32.500\t75.000\t45.250\t\r\n"
        "300.000\t300.000\t35.000\t70.000\t45.250\t\r\n"
        "350.000\t350.000\t37.500\t65.000\t45.250\t\r\n";
    // The text is compared whole, including the CRLF line ends and the tab after every field.
    EXPECT_EQ(Table_File_Text(Table(), facts), expected);
}

// Five decimals: plain numbers with exactly five, no grouping, no blank.
TEST_F(ResultTables, GoldenFileWithAnEmptyModelNameAndFiveDecimals) {
    // In a time run the first column is Start_Time plus i times Delta_Time: 0.5, 0.75 and 1.0
    // here.
    m->Calc_Type = 2;
    m->N_Steps = 2;
    m->Print_Step = 1;
    m->Start_Time = 0.5f;
    m->Delta_Time = 0.25f;
    m->Decimal_Places = 5;
    // 1048576.125 is exact in single precision, so the file can show all five decimals as
    // 1048576.12500.
    const float omega[] = {1234.5f, -0.25f, 1048576.125f};
    for (int i = 0; i <= 2; ++i) {
        m->Omega[i][0] = omega[i];
        // A vector of (0, 2) gives X 0, Y 2 and an angle of 90 degrees at every position.
        m->Vel[i][2] = {0, 2};
    }
    Column(1, "Omega2", "Mag");
    Column(2, "Veloc CP", "X");
    Column(3, "Veloc CP", "Y");
    Column(4, "Veloc CP", "Ang");
    TableFacts unnamed = facts;
    // An empty model name leaves an empty field between two tabs in the first line rather than
    // dropping the field.
    unnamed.modelName = "";
    const std::string expected =
        "VANTREL       File \t\t\tDesign #\t 1 \r\n"
        "Ann\t\t12-14-2026\t\t09:30:00\r\n"
        "\r\n"
        "   Selected Linkage Parameters\r\n"
        "   \r\n"
        "\r\n"
        "Time\tOmega2\tVeloc CP\tVeloc CP\tVeloc CP\t\r\n"
        "Step\tMag\tX\tY\tAng\t\r\n"
        "Sec\trad/sec\tin/sec\tin/sec\tdeg\t\r\n"
        "\r\n"
        "0.50000\t1234.50000\t0.00000\t2.00000\t90.00000\t\r\n"
        "0.75000\t-0.25000\t0.00000\t2.00000\t90.00000\t\r\n"
        "1.00000\t1048576.12500\t0.00000\t2.00000\t90.00000\t\r\n";
    const ResultTable table = Table();
    EXPECT_EQ(Table_File_Text(table, unnamed), expected);
    // The grid and the printer keep the grouped form.
    EXPECT_EQ(Grid_Contents(table).cell(8, 1), "1,048,576.125 000");
}

// The grid holds six head rows plus round-half-to-even of lastRow / step + 1. For example, 5 / 2 +
// 1 = 3.5 goes to 4, giving 10 rows, while 3 / 2 + 1 = 2.5 goes to 2, giving 8 rows. For 38 / 5 +
// 1 = 8.6, the count is 9, one more than the eight positions listed.
TEST(GridRows, HalvesGoToTheEvenNeighbour) {
    const struct {
        int lastRow, step, rows;
    } cases[] = {{36, 5, 14}, {38, 5, 15}, {5, 2, 10}, {3, 2, 8}, {0, 1, 7}, {15, 1, 22}, {2880, 1, 2887}};
    for (const auto& c : cases) EXPECT_EQ(Grid_Row_Count(c.lastRow, c.step), c.rows) << c.lastRow << "/" << c.step;
}

// Five columns: the position label plus four channels. Rows 0 to 2 hold the caption, component and
// unit, rows 3 to 5 hold Min, Avg and Max, and data starts at row 6.
TEST_F(ResultTables, GridHoldsHeadCellsStatisticsAndOneRowPerListedPosition) {
    CrankRun(5);
    const TableGrid grid = Grid_Contents(Table());
    ASSERT_EQ(grid.rows(), 14);
    ASSERT_EQ(grid.cols(), 5);
    const char* head[6][2] = {{"Crank", "Theta2"}, {"Angle", "Mag"}, {"deg", "degrees"},
                              {"Min", "0.000"},    {"Avg", "180.000"}, {"Max", "360.000"}};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(grid.cell(r, 0), head[r][0]) << r;
        EXPECT_EQ(grid.cell(r, 1), head[r][1]) << r;
    }
    EXPECT_EQ(grid.cell(6, 0), "0.000");
    // Row 13 is position 35, where Theta4 = 100 - 35 = 65.
    EXPECT_EQ(grid.cell(13, 0), "350.000");
    EXPECT_EQ(grid.cell(13, 3), "65.000");
}

// A shorter table replaces the grid: no cell of the earlier one is left, also
// when both tables have the same number of grid rows.
TEST_F(ResultTables, ShorterSecondTableLeavesNoOldCell) {
    CrankRun(5);
    // 40 / 5 + 1 = 9 grid rows, so row 14 holds position 40.
    m->N_Steps = 40;
    for (int i = 37; i <= 40; ++i) m->Theta[i] = {10.0f * i, 0, 0, 0};
    const TableGrid first = Grid_Contents(Table());
    ASSERT_EQ(first.cell(14, 0), "400.000");
    // 38 steps round to the same 15 rows, but only positions 0 to 35 are listed, so row 14 must be
    // blank rather than still show 400.
    m->N_Steps = 38;
    const TableGrid second = Grid_Contents(Table());
    ASSERT_EQ(second.rows(), first.rows());
    for (int c = 0; c < second.cols(); ++c) EXPECT_TRUE(second.cell(14, c).empty()) << c;
    m->Print_Step = 1;
    m->N_Steps = 2;
    TableGrid third = Grid_Contents(Table());
    // Three positions at step 1 give 6 + 3 = 9 rows.
    EXPECT_EQ(third.rows(), 9);
    // Once the results are gone the output screen shows an empty grid.
    third.clear();
    EXPECT_EQ(third.rows(), 0);
    // After clear any cell access throws rather than reading past the grid.
    EXPECT_THROW(third.cell(0, 0), RunError);
}

TEST_F(ResultTables, StatisticsCoverEveryPositionNotOnlyTheListedOnes) {
    CrankRun(5);
    for (int i = 0; i <= 36; ++i) {
        m->Omega[i][1] = 0.5f * i;
        m->Vel[i][2] = {0.1f * i, -0.1f * i};
    }
    // Positions 17 and 23 are not multiples of 5, so only the statistics can show these values.
    m->Omega[17][1] = 99;   // between listed rows
    m->Omega[23][1] = -42;
    // At position 33 the magnitude is |(-6, 8)| = 10, above every other position's 0.1 i times the
    // square root of 2, and X is -6, below every other position's 0.1 i, which is never negative.
    m->Vel[33][2] = {-6, 8};
    Column(2, "Omega3", "Mag");
    Column(3, "Veloc CP", "Mag");
    Column(4, "Veloc CP", "X");

    // Worked out from the arrays over positions 0..36.
    double min[4] = {1e9, 1e9, 1e9, 1e9}, max[4] = {-1e9, -1e9, -1e9, -1e9}, sum[4] = {};
    for (int i = 0; i <= 36; ++i) {
        const double v[4] = {m->Theta[i][0], m->Omega[i][1], std::hypot(m->Vel[i][2][0], m->Vel[i][2][1]),
                             m->Vel[i][2][0]};
        for (int k = 0; k < 4; ++k) {
            min[k] = std::min(min[k], v[k]);
            max[k] = std::max(max[k], v[k]);
            sum[k] += v[k];
        }
    }
    const ResultTable table = Table();
    ASSERT_EQ(table.rows.size(), 8u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(table.statistics[k]->min, min[k], 1e-4) << k;
        EXPECT_NEAR(table.statistics[k]->max, max[k], 1e-4) << k;
        // The average divides by all 37 positions, not by the eight listed rows.
        EXPECT_NEAR(table.statistics[k]->avg, sum[k] / 37, 1e-4) << k;
    }
    const TableGrid grid = Grid_Contents(table);
    EXPECT_EQ(grid.cell(3, 2), "-42.000");
    EXPECT_EQ(grid.cell(5, 2), "99.000");
    EXPECT_EQ(grid.cell(5, 3), "10.000");  // |(-6, 8)|
    EXPECT_EQ(grid.cell(3, 4), "-6.000");
}

TEST_F(ResultTables, AngleComponentShowsDegInAllThreeTargets) {
    CrankRun(5);
    // A vector of (1, 1) gives an angle of 45 at every position.
    for (int i = 0; i <= 36; ++i) m->Vel[i][2] = {1, 1};
    Column(4, "Veloc CP", "Ang");
    const ResultTable table = Table();
    // Row 2 is the unit row: the angle component shows "deg" instead of the Veloc CP unit.
    EXPECT_EQ(Grid_Contents(table).cell(2, 4), "deg");
    const auto header = Page_Header(table, facts, 1);
    const std::string& units = header[12];
    // Zone 0 is the left margin and zone 1 holds the label, so channel 4 starts at zone 5.
    EXPECT_EQ(units.substr(5 * PrintZoneWidth), "deg");
    std::istringstream file(Table_File_Text(table, facts));
    std::string line;
    // The ninth line of the file is the unit line; getline drops only the "\n" and leaves the
    // "\r".
    for (int k = 0; k < 9; ++k) std::getline(file, line);
    EXPECT_EQ(line, "Deg\tdegrees\tdegrees\tdegrees\tdeg\t\r");
}

TEST_F(ResultTables, SpectrumOf15HarmonicsGives16RowsInEveryTarget) {
    m->Calc_Type = 3;
    m->N_Steps = 36;
    m->Print_Step = 5;  // not used for the spectrum
    // Harmonics are filled past 15 so the test shows that only request.harmonics + 1 of them are
    // read. Each harmonic h holds X = h, Y = -h, Mag = 2h and Ang = 45.
    for (int h = 0; h <= 18; ++h) m->FFT_Out[h] = {1.0f * h, -1.0f * h, 2.0f * h, 45};
    const char* parts[] = {"X", "Y", "Mag", "Ang"};
    for (int ch = 1; ch <= 4; ++ch) Column(ch, "Current FFT", parts[ch - 1]);
    request.harmonics = 15;
    request.fftUnit = "rad/sec";
    request.fftFunction = "Omega3";
    const ResultTable table = Table();

    // Harmonics 0 to 15 give 16 rows whatever N_Steps and Print_Step are.
    ASSERT_EQ(table.rows.size(), 16u);
    const TableGrid grid = Grid_Contents(table);
    EXPECT_EQ(grid.rows(), 22);
    EXPECT_EQ(grid.cell(0, 0), "Harmonic");
    EXPECT_EQ(grid.cell(1, 0), "Number");
    EXPECT_EQ(grid.cell(2, 0), "");
    EXPECT_EQ(grid.cell(2, 1), "rad/sec");
    // The angle column shows "deg" while the other columns take fftUnit.
    EXPECT_EQ(grid.cell(2, 4), "deg");
    EXPECT_EQ(grid.cell(21, 0), "15");
    // Row 21 is harmonic 15, whose Mag is 2 x 15 = 30.
    EXPECT_EQ(grid.cell(21, 3), "30.000");

    const auto pages = Printed_Pages(table, facts);
    ASSERT_EQ(pages.size(), 1u);
    // 14 header lines then one line per harmonic.
    EXPECT_EQ(pages[0].lines.size(), 14u + 16u);
    // The page title carries fftFunction in place of the parameter line.
    EXPECT_EQ(pages[0].lines[8], std::string(14, ' ') + "Fourier Transform of  Omega3");

    const std::string text = Table_File_Text(table, facts);
    std::istringstream file(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // The file has 10 head lines then the 16 rows; the unit line's first field is empty.
    ASSERT_EQ(lines.size(), 10u + 16u);
    EXPECT_EQ(lines[6], "Harmonic\tCurrent FFT\tCurrent FFT\tCurrent FFT\tCurrent FFT\t\r");
    EXPECT_EQ(lines[8], "\trad/sec\trad/sec\trad/sec\tdeg\t\r");
    EXPECT_EQ(lines[25], "15\t15.000\t-15.000\t30.000\t45.000\t\r");
}

class PrintedTables : public ResultTables {
protected:
    // Builds a crank-angle table of count positions, 0 to count - 1, at step 1, with Theta2 = i
    // shown in all four channels.
    ResultTable Rows(int count) {
        m->Calc_Type = 3;
        m->N_Steps = count - 1;
        m->Print_Step = 1;
        for (int i = 0; i < count; ++i) m->Theta[i] = {1.0f * i, 0, 0, 0};
        for (int ch = 1; ch <= 4; ++ch) Column(ch, "Theta2", "Mag");
        return Table();
    }
};

TEST_F(PrintedTables, SixtyRowsFillOnePageAndNoHeaderOnlyPageFollows) {
    const auto pages = Printed_Pages(Rows(60), facts);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines.size(), 14u + 60u);
    // The label zone starts at column 14; the last row is position 59.
    EXPECT_EQ(pages[0].lines.back().substr(14, 6), "59.000");
}

TEST_F(PrintedTables, TheSixtyFirstRowGoesBelowTheHeaderOfPageTwo) {
    const auto pages = Printed_Pages(Rows(61), facts);
    ASSERT_EQ(pages.size(), 2u);
    // Page 1 holds the 60 rows plus two further lines; page 2 starts again with the full 14-line
    // header.
    EXPECT_EQ(pages[0].lines.size(), 14u + 60u + 2u);
    ASSERT_EQ(pages[1].lines.size(), 14u + 1u);
    // The page-number field reads "Page  2 ".
    EXPECT_EQ(pages[1].lines[3], std::string(14, ' ') + "VANTREL" + std::string(7, ' ') + "File: Crank Rocker" +
                                     std::string(10, ' ') + "Design # 1 " + std::string(3, ' ') + "Page  2 ");
    EXPECT_EQ(pages[1].lines[14], std::string(14, ' ') + "60.000" + std::string(8, ' ') + "60.000" +
                                      std::string(8, ' ') + "60.000" + std::string(8, ' ') + "60.000" +
                                      std::string(8, ' ') + "60.000");
}

TEST_F(PrintedTables, HeaderLinesSitInTheirPrintZones) {
    const auto header = Page_Header(Rows(1), facts, 1);
    ASSERT_EQ(header.size(), 14u);
    // These header lines are blank.
    for (int k : {0, 1, 2, 5, 6, 9, 13}) EXPECT_EQ(header[k], "") << k;
    EXPECT_EQ(header[4], std::string(14, ' ') + "By: Ann" + std::string(7, ' ') + "12-14-2026" +
                             std::string(4, ' ') + "09:30:00");
    EXPECT_EQ(header[7], std::string(14, ' ') + "Selected Linkage Parameters");
    EXPECT_EQ(header[10].substr(14, 14), "Angle         ");
    // The captions are padded to their zones except the last one, which has no trailing blanks.
    EXPECT_EQ(header[10].substr(28), "Theta2        Theta2        Theta2        Theta2");
}

// Whatever the decimals and the size of the values, each cell of a printed
// row starts where its caption does, with a blank before the next cell; the
// zones stay 14 wide while every cell leaves a blank in them.
TEST_F(PrintedTables, EveryCellStandsUnderItsCaptionWithABlankBeforeTheNext) {
    // With every cell alike, the zone is the larger of 14 and the cell length plus one: the
    // 14-character cells need 15, and the 15-character cell needs 16. With 0 decimals the point is
    // still kept.
    struct Case {
        int decimals;
        float value;
        const char* cell;
        int zone;  // the zone width the row shows
    };
    const Case cases[] = {
        {3, 45.25f, "45.250", 14},
        {6, -1776.306641f, "-1,776.306 641", 15},  // would fill a 14-column zone
        {6, -10776.306641f, "-10,776.306 641", 16},
        {3, -1234567.875f, "-1,234,567.875", 15},
        {0, 3.0e9f, "3,000,000,000.", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        m->Decimal_Places = c.decimals;
        m->Calc_Type = 3;
        // With N_Steps 0 there is one position, so the page ends with its single row.
        m->N_Steps = 0;
        m->Theta[0] = {c.value, c.value, c.value, c.value};
        for (int ch = 1; ch <= 4; ++ch) Column(ch, "Theta2", "Mag");
        const auto pages = Printed_Pages(Table(), facts);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<std::string>& lines = pages[0].lines;
        const std::string& captions = lines[11];  // "Step", then "Mag" four times
        const std::string& row = lines.back();
        for (int z = 1; z <= 5; ++z) {
            // Zone z starts at z times the zone width, zone 0 being the margin.
            const std::size_t start = std::size_t(z * c.zone);
            EXPECT_EQ(captions.substr(start, 3), z == 1 ? "Ste" : "Mag") << z;
            EXPECT_EQ(row[start - 1], ' ') << z;
            EXPECT_EQ(row.substr(start, std::strlen(c.cell)), c.cell) << z;
        }
        // The row ends right after the last cell, with no trailing padding.
        EXPECT_EQ(row.size(), 5 * std::size_t(c.zone) + std::strlen(c.cell));
    }
}

// Saving a table: the name gets ".dat" when it has none, the file is written
// in one step, and a failure or Cancel leaves nothing behind.
class TableSave : public ResultTables {
protected:
    std::filesystem::path folder;
    test::ScriptedUi ui;

    void SetUp() override {
        ResultTables::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-tables-XXXXXX").string();
        // mkdtemp fills in the X characters in pattern's own buffer and returns that buffer, so
        // pattern must outlive this call.
        folder = mkdtemp(pattern.data());
        CrankRun(5);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Binary mode keeps the CRLF line ends, so the whole text can be compared.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(TableSave, WritesTheFileWithTheDatSuffixAndOffersTheModelName) {
    // Each queued name answers one file dialog; with none queued the dialog acts as Cancel.
    ui.chosenFiles.push_back((folder / "run").string());
    const ResultTable table = Table();
    const auto written = Save_Table_File(*m, ui, table, facts);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, (folder / "run.dat").string());
    EXPECT_EQ(Read(*written), Table_File_Text(table, facts));
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].title, "Save the Data");
    EXPECT_EQ(ui.dialogs[0].filter, "(*.dat)|*.dat");
    // The offered name is the facts' model name with ".dat" added.
    EXPECT_EQ(ui.dialogs[0].fileName, "Crank Rocker.dat");
    EXPECT_TRUE(ui.messages.empty());
}

// The dialog starts where the model's file is, as the model-file dialogs do.
TEST_F(TableSave, TheDialogStartsInTheModelFilesFolder) {
    m->File_Path = (folder / "crank.vtr").string();
    // No name is queued, so the save is cancelled and returns false; the test only inspects the
    // dialog.
    EXPECT_FALSE(Save_Table_File(*m, ui, Table(), Table_Facts(*m, "12-14-2026", "09:30:00")));
    ASSERT_EQ(ui.dialogs.size(), 1u);
    // The start folder ends in a slash.
    EXPECT_EQ(ui.dialogs[0].initialDir, folder.string() + "/");
}

// A link chosen as the table file, its target not yet there: the target
// gets the table and the link stays.
TEST_F(TableSave, WritesThroughALinkToAFileNotYetThere) {
    // The link is relative and dangling, because run.dat does not exist yet.
    std::filesystem::create_symlink("run.dat", folder / "latest.dat");
    ui.chosenFiles.push_back((folder / "latest.dat").string());
    const ResultTable table = Table();
    ASSERT_TRUE(Save_Table_File(*m, ui, table, facts));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "latest.dat"));
    EXPECT_EQ(Read(folder / "run.dat"), Table_File_Text(table, facts));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TableSave, KeepsAnExtensionTheUserTyped) {
    EXPECT_EQ(With_Dat_Suffix("/tmp/a.txt"), "/tmp/a.txt");
    // A dot in a folder name is not taken as an extension; only the last path component counts.
    EXPECT_EQ(With_Dat_Suffix("/tmp/v1.2/run"), "/tmp/v1.2/run.dat");
    EXPECT_EQ(With_Dat_Suffix("run"), "run.dat");
}

TEST_F(TableSave, CancelWritesNothingAndSaysNothing) {
    EXPECT_FALSE(Save_Table_File(*m, ui, Table(), facts));
    EXPECT_TRUE(ui.messages.empty());
    // Nothing is queued, so the dialog is cancelled, no message is shown and the folder stays
    // empty.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A folder in the way of the file cannot be replaced, not even by root.
TEST_F(TableSave, FailedWriteIsReportedAndLeavesWhatWasThere) {
    const auto target = folder / "run.dat";
    std::filesystem::create_directory(target);
    std::ofstream(target / "kept") << "earlier";
    ui.chosenFiles.push_back(target.string());
    EXPECT_FALSE(Save_Table_File(*m, ui, Table(), facts));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message names the writing step.
    EXPECT_NE(ui.messages[0].text.find("Print_to_File"), std::string::npos);
    EXPECT_EQ(Read(target / "kept"), "earlier");
    // Only the directory remains in the folder, so no partial or temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// A step of 0 would never leave the first row; -1 decimals would turn the
// numbers into exponent form.
TEST_F(ResultTables, StepOrDecimalsOutsideTheBoxesRangesMakeNoTable) {
    CrankRun(0);
    EXPECT_THROW(Table(), RunError);
    // Steps run from 1 to 10, and decimals from 0 to 6.
    m->Print_Step = 11;
    EXPECT_THROW(Table(), RunError);
    m->Print_Step = 1;
    m->Decimal_Places = -1;
    EXPECT_THROW(Table(), RunError);
    m->Decimal_Places = 7;
    EXPECT_THROW(Table(), RunError);
    m->Decimal_Places = 6;
    // Six decimals at step 1 list all 37 positions.
    EXPECT_EQ(Table().rows.size(), 37u);
}

TEST_F(ResultTables, UnreadableChannelIsReportedUnderTheCallersLabel) {
    CrankRun(5);
    m->Var_Sub[2] = 9;  // no such Theta column
    test::ScriptedUi ui;
    // The failure is returned as false with one message, not thrown.
    EXPECT_FALSE(Make_Result_Table(*m, ui, request, "Multiprint"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("Multiprint"), std::string::npos);
}

// Averages are single-precision sums: values every run can store (near the
// single limit) whose sum is not make no table, with the error reported,
// rather than an infinite average or a crash.
TEST_F(ResultTables, ColumnWhoseSingleSumOverflowsIsReportedAndMakesNoTable) {
    CrankRun(5);
    // The single-precision limit is about 3.4e38, so 37 values of 3e38 overflow the sum while each
    // one alone fits.
    for (int i = 0; i <= 36; ++i) m->Theta[i][3] = 3e38f;
    test::ScriptedUi ui;
    EXPECT_FALSE(Make_Result_Table(*m, ui, request, "Multiprint"));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find("Multiprint"), std::string::npos);
    // The same value at one position alone sums to itself.
    for (int i = 1; i <= 36; ++i) m->Theta[i][3] = 0;
    EXPECT_TRUE(Make_Result_Table(*m, ui, request, "Multiprint"));
}

// Positions 1 and 3 could not be assembled: their arrays hold what a run left
// there, not results. Each keeps its row and label in every target, with its
// cells empty (in the file an empty field between tabs), and the statistics
// are those of positions 0, 2 and 4 alone.
TEST_F(ResultTables, PositionsWithoutASolutionKeepTheirRowsButShowNoValue) {
    CrankRun(1);
    // Step 1 over five positions, 0 to 4.
    m->N_Steps = 4;
    const float theta3[] = {1, 100, 3, -50, 5};
    for (int i = 0; i <= 4; ++i) m->Theta[i] = {10.0f * i, theta3[i], 100.0f - i, 45.25f};
    m->Assembled[1] = m->Assembled[3] = false;
    const ResultTable table = Table();

    const std::string file = Table_File_Text(table, facts);
    const std::string rows = file.substr(file.find("Deg\tdegrees"));
    // An unsolved position keeps its label followed by four empty tab-separated fields.
    EXPECT_EQ(rows,
              "Deg\tdegrees\tdegrees\tdegrees\tdegrees\t\r\n"
              "\r\n"
              "0.000\t0.000\t1.000\t100.000\t45.250\t\r\n"
              "10.000\t\t\t\t\t\r\n"
              "20.000\t20.000\t3.000\t98.000\t45.250\t\r\n"
              "30.000\t\t\t\t\t\r\n"
              "40.000\t40.000\t5.000\t96.000\t45.250\t\r\n");

    const TableGrid grid = Grid_Contents(table);
    // Theta3 at the solved positions is 1, 3 and 5, so Min is 1, Avg is 3 and Max is 5; the 100
    // and -50 stored at the unsolved positions are not counted.
    const char* statistics[3][4] = {{"0.000", "1.000", "96.000", "45.250"},
                                    {"20.000", "3.000", "98.000", "45.250"},
                                    {"40.000", "5.000", "100.000", "45.250"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(grid.cell(3 + r, c), statistics[r][c - 1]) << r << " " << c;
    for (int i : {1, 3}) {
        // The label is still formed from 10 i with three decimals.
        EXPECT_EQ(grid.cell(GridHeadRows + i, 0), FNRoundStr(10.0f * i, 3));
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(grid.cell(GridHeadRows + i, c), "") << i << " " << c;
    }

    // On the page the label stands in its zone and nothing follows it.
    const std::vector<std::string> page = Printed_Pages(table, facts)[0].lines;
    // Matches a page line whose label zone, starting at PrintZoneWidth, begins with the given
    // label.
    const auto labelled = [](const std::string& label) {
        return [label](const std::string& line) {
            return line.size() >= PrintZoneWidth + label.size() &&
                   line.compare(PrintZoneWidth, label.size(), label) == 0;
        };
    };
    for (const std::string label : {"10.000", "30.000"}) {
        const auto row = std::find_if(page.begin(), page.end(), labelled(label));
        ASSERT_NE(row, page.end()) << label;
        // Only margin blanks come before the label and nothing but blanks after it.
        EXPECT_EQ(row->find_first_not_of(' '), std::size_t(PrintZoneWidth)) << *row;
        EXPECT_EQ(row->find_last_not_of(' '), PrintZoneWidth + label.size() - 1) << *row;
    }
}

// A column with no value at any position has no statistics either.
TEST_F(ResultTables, AColumnWithoutAnyValueHasNoStatistics) {
    CrankRun(1);
    // All 37 positions are unsolved, so no channel has any value.
    std::fill(m->Assembled.begin(), m->Assembled.begin() + 37, false);
    const TableGrid grid = Grid_Contents(Table());
    for (int r = 3; r <= 5; ++r) {
        // The Min, Avg and Max captions stay in column 0 even when the channel cells are empty.
        EXPECT_FALSE(grid.cell(r, 0).empty());
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(grid.cell(r, c), "") << r << " " << c;
    }
    // The last row, 6 + 36 = 42, is still labelled.
    EXPECT_EQ(grid.cell(GridHeadRows + 36, 0), "360.000");
}

}  // namespace
}  // namespace vantrel
