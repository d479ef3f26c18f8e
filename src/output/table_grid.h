// The output screen's grid as text: the head cells, the column captions and
// units, Min, Avg and Max, then one row per listed position. The grid is
// replaced as a whole, so a shorter table never shows a cell of a longer one.
#pragma once

#include <string>
#include <vector>

#include "output/result_table.h"

namespace vantrel {

// The rows above the values: three head rows, then Min, Avg and Max.
constexpr int GridHeadRows = 6;

// Grid_Rows: R / step + 7, a half to the even neighbour. That is the head
// rows and every listed position, with one spare row when R / step has a
// fraction above one half.
int Grid_Row_Count(int lastRow, int step);

class TableGrid {
public:
    TableGrid() = default;
    TableGrid(int rows, int cols);

    int rows() const { return rows_; }  // Grid_Rows
    int cols() const { return cols_; }  // Grid_Cols: the label column and the value columns
    // Row r, column c; throws RunError outside the grid.
    const std::string& cell(int r, int c) const;
    std::string& cell(int r, int c);
    // No rows, no columns: what the output screen shows once the results
    // the table was made from are gone.
    void clear() { *this = TableGrid(); }

private:
    int rows_ = 0, cols_ = 0;
    std::vector<std::string> cells_;
};

// The whole grid of a table; numbers as FNRoundStr writes them.
TableGrid Grid_Contents(const ResultTable& table);

}  // namespace vantrel
