// The printed table as pages of text lines for a fixed-pitch font: a page
// header, then at most 60 rows a page, every row in print zones under the
// header's captions. The zones are 14 columns wide, wider for a table whose
// longest cell would fill one. The platform only puts the lines on paper.
#pragma once

#include <string>
#include <vector>

#include "model/model.h"
#include "output/result_table.h"

namespace vantrel {

constexpr int RowsPerPage = 60;

// What the page header and the table file's first lines name, besides the table.
struct TableFacts {
    std::string fileTag, modelName;
    int designNo = 0;
    std::string userName;
    std::string date, time;  // now, in the system's forms
};

TableFacts Table_Facts(const Model& m, std::string date, std::string time);

struct PrintedPage {
    std::vector<std::string> lines;
};

// The page header of page `page` (Print_Page_Header).
std::vector<std::string> Page_Header(const ResultTable& table, const TableFacts& facts, int page);

// Every page of the table. A page is begun only for a row still to come, so a
// table of a whole number of pages ends with its last row.
std::vector<PrintedPage> Printed_Pages(const ResultTable& table, const TableFacts& facts);

}  // namespace vantrel
