// The table file *.dat: ten header lines, then one tab-separated line per
// listed position, every line ended by CR LF. The numbers are plain, with
// exactly the chosen decimals and no grouping, so that a spreadsheet reads
// them as numbers.
#pragma once

#include <optional>
#include <string>

#include "base/ui.h"
#include "output/result_table.h"
#include "output/table_pages.h"

namespace vantrel {

std::string Table_File_Text(const ResultTable& table, const TableFacts& facts);

// The chosen name, with ".dat" added when it has no extension of its own.
std::string With_Dat_Suffix(const std::string& path);

// Asks where to save ("Save the Data", the model's name and ".dat" offered,
// where every file dialog starts) and writes the file in one step, so that a
// failure leaves any earlier file whole. The table is an export: the model's
// file path and name stay as they are. Returns the path written; nothing
// after Cancel or a reported error.
std::optional<std::string> Save_Table_File(const Model& m, Ui& ui, const ResultTable& table, const TableFacts& facts);

}  // namespace vantrel
