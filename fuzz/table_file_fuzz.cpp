// Round trip of the table file over random runs: the bytes give the run
// (crank-angle or time steps, its length, step, decimals, columns, which
// positions the linkage was assembled in and every value); the table built
// from it is written as .dat text, and every number of that text, read back,
// must be the value it was written from rounded to the table's decimals,
// with exactly that many decimals shown, while a position without a solution
// keeps its label and leaves every cell of its row empty.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/run_error.h"
#include "fuzz_support.h"
#include "output/plot_catalogue.h"
#include "output/selection_lists.h"
#include "output/table_file.h"

namespace {

using namespace vantrel;
using namespace vantrel::fuzz;

// The input read as the run's numbers.
class Bytes : public InputBytes {
public:
    using InputBytes::InputBytes;
    // Any finite single the bytes spell; the others (what a run never stores) read as 0.
    float value() {
        std::uint32_t bits = 0;
        for (int k = 0; k < 4; ++k) bits = bits << 8 | byte();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return std::isfinite(v) ? v : 0.0f;
    }
};

const char* const Functions[] = {"Theta2", "Theta3", "Theta4", "Trans Ang"};

// A time that stays finite over every step of the longest run.
float Time(Bytes& in) {
    const float t = in.value();
    return std::fabs(t) < 1e30f ? t : 0.0f;
}

// The number a cell shows, and whether it has exactly `decimals` decimals.
bool Shows(const std::string& cell, int decimals, double& number) {
    const std::size_t point = cell.find('.');
    const bool decimalsShown =
        decimals == 0 ? point == std::string::npos : point != std::string::npos && cell.size() - point - 1 == std::size_t(decimals);
    char* end = nullptr;
    number = std::strtod(cell.c_str(), &end);
    return decimalsShown && !cell.empty() && end == cell.c_str() + cell.size();
}

// The written number is the value rounded to `decimals`: half a unit of the
// last decimal away at most, and the reading's own rounding.
void RequireWrittenFrom(const std::string& cell, float value, int decimals) {
    double number = 0;
    Require(Shows(cell, decimals, number));
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    Require(std::fabs(number - value) <= halfUnit * (1 + 1e-9) + std::fabs(value) * 0x1p-52);
}

// The column averages are single-precision sums over the assembled
// positions, as the table screen forms them: a run whose sum leaves the
// single range makes no table, and says so.
bool SumOverflows(const Model& m, int columns) {
    for (int k = 0; k < columns; ++k) {
        float sum = 0;
        for (int i = 0; i <= m.N_Steps; ++i)
            if (m.Assembled[i]) sum += m.Theta[i][k];
        if (!std::isfinite(sum)) return true;
    }
    return false;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    // Every value the table reads is set below, so one model serves every run.
    static const std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;
    const std::uint8_t shape = in.byte();
    m.Calc_Type = shape & 1 ? 3 : 2;
    m.Decimal_Places = (shape >> 1) % 7;
    m.Print_Step = 1 + (shape >> 4) % 10;
    m.N_Steps = in.byte() % 32;  // enough rows for every print step; each value is checked on its own
    m.Print_Columns = 1 + in.byte() % 4;
    m.Start_Time = Time(in);
    m.Delta_Time = Time(in);
    TableRequest request;
    for (int ch = 1; ch <= m.Print_Columns; ++ch) {
        Set_Plot_Variable(m, Functions[ch - 1], ch);
        Set_Component(m, "Mag", ch);
        request.functions[ch - 1] = Functions[ch - 1];
        request.components[ch - 1] = "Mag";
    }
    for (int i = 0; i <= m.N_Steps; ++i) {
        m.Assembled[i] = in.byte() % 4 != 0;  // now and then a position without a solution
        for (float& angle : m.Theta[i]) angle = in.value();
    }

    ResultTable table;
    try {
        table = Build_Result_Table(m, request);
    } catch (const RunError&) {
        Require(SumOverflows(m, m.Print_Columns));
        return 0;
    }
    const std::string text = Table_File_Text(table, TableFacts{"VANTREL", "Fuzz", 1, "Ann", "12-14-2026", "09:30:00"});

    std::istringstream lines(text);
    std::string line;
    for (int k = 0; k < 10; ++k) std::getline(lines, line);
    std::size_t rows = 0;
    for (; std::getline(lines, line); ++rows) {
        Require(rows < table.rows.size() && line.ends_with("\t\r"));
        line.pop_back();
        const std::vector<std::string> cells = Cells(line);
        const TableRow& row = table.rows[rows];
        Require(cells.size() == 1 + table.columns.size());
        RequireWrittenFrom(cells[0], row.label, table.decimals);
        for (std::size_t k = 0; k < table.columns.size(); ++k) {
            if (!m.Assembled[row.position]) {
                Require(!row.values[k] && cells[k + 1].empty());
                continue;
            }
            // The values are those of the run's position.
            Require(row.values[k] && *row.values[k] == m.Theta[row.position][k]);
            RequireWrittenFrom(cells[k + 1], *row.values[k], table.decimals);
        }
    }
    Require(rows == table.rows.size());
    return 0;
}
