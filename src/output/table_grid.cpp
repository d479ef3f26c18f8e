// Laying a result table out in the grid's rows and columns.
#include "output/table_grid.h"

#include <utility>

#include "base/run_error.h"
#include "base/number_text.h"

namespace vantrel {

// The division is done in double so the fraction survives. lastRow 25, step 2 gives 12.5 + 7 =
// 19.5, which rounds to 20.
int Grid_Row_Count(int lastRow, int step) { return RoundToInt16(static_cast<double>(lastRow) / step + 7); }

// The cells are stored row by row, rows times cols of them, all empty at the start.
TableGrid::TableGrid(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) {}

const std::string& TableGrid::cell(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) throw RunError(ErrorNumber::SubscriptOutOfRange);
    return cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)];
}

// The non-const overload reuses the const bounds check and then drops const, which is allowed
// because the object itself is not const.
std::string& TableGrid::cell(int r, int c) { return const_cast<std::string&>(std::as_const(*this).cell(r, c)); }

TableGrid Grid_Contents(const ResultTable& table) {
    // The grid has the label column plus one column per table column.
    const int cols = static_cast<int>(table.columns.size()) + 1;
    // If the table has more rows than Grid_Row_Count allows for, cell() throws RunError part way
    // through the fill.
    TableGrid grid(Grid_Row_Count(table.lastRow, table.step), cols);
    // gridHeadCells must hold at least three entries.
    for (int r = 0; r < 3; ++r) grid.cell(r, 0) = table.gridHeadCells[static_cast<std::size_t>(r)];
    const char* const statisticNames[] = {"Min", "Avg", "Max"};
    for (int r = 0; r < 3; ++r) grid.cell(3 + r, 0) = statisticNames[r];
    for (int c = 1; c < cols; ++c) {
        const TableColumn& column = table.columns[static_cast<std::size_t>(c - 1)];
        const std::optional<ColumnStatistics>& s = table.statistics[static_cast<std::size_t>(c - 1)];
        grid.cell(0, c) = column.function;
        grid.cell(1, c) = column.component;
        grid.cell(2, c) = column.unit;
        // A column with no value at any position has no statistics either.
        if (s) {
            // The statistics use the table's decimals, the same as the values below them.
            grid.cell(3, c) = FNRoundStr(s->min, table.decimals);
            grid.cell(4, c) = FNRoundStr(s->avg, table.decimals);
            grid.cell(5, c) = FNRoundStr(s->max, table.decimals);
        }
    }
    // Values start right under Min, Avg and Max.
    int r = GridHeadRows;
    for (const TableRow& row : table.rows) {
        grid.cell(r, 0) = Row_Label_Text(table, row, FNRoundStr);
        for (int c = 1; c < cols; ++c)
            grid.cell(r, c) = Value_Text(table, row.values[static_cast<std::size_t>(c - 1)], FNRoundStr);
        ++r;
    }
    return grid;
}

}  // namespace vantrel
