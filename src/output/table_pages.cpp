// Paginating a result table for the printer.
#include "output/table_pages.h"

#include "base/number_text.h"
#include "output/print_zones.h"

namespace vantrel {

TableFacts Table_Facts(const Model& m, std::string date, std::string time) {
    return {m.File_Tag, m.Model_Name, m.Design_No, m.User_Name, std::move(date), std::move(time)};
}

namespace {

// Zone 1 empty, zone 2 the head cell, then one zone per column.
std::string Head_Line(const std::string& head, const std::vector<std::string>& cells) {
    PrintZoneLine line;
    line.zone().item(head);
    for (const std::string& cell : cells) line.zone().item(cell);
    return line.text();
}

std::string Row_Line(const ResultTable& table, const TableRow& row) {
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < table.columns.size(); ++k) cells.push_back(FNRoundStr(row.values[k], table.decimals));
    return Head_Line(Row_Label_Text(table, row, FNRoundStr), cells);
}

}  // namespace

std::vector<std::string> Page_Header(const ResultTable& table, const TableFacts& facts, int page) {
    const TableHeaders& h = table.headers;
    std::vector<std::string> lines(3);
    lines.push_back(PrintZoneLine()
                        .zone().item(facts.fileTag)
                        .zone().item("File: " + facts.modelName)
                        .zone().item("Design #" + PrintedWhole(facts.designNo))
                        .zone().item("Page " + PrintedWhole(page))
                        .text());
    lines.push_back(PrintZoneLine()
                        .zone().item("By: " + facts.userName)
                        .zone().item(facts.date)
                        .zone().item(facts.time)
                        .text());
    lines.insert(lines.end(), 2, "");
    lines.push_back(PrintZoneLine().zone().item(h.header1).text());
    lines.push_back(PrintZoneLine().zone().item(h.header2).text());
    lines.emplace_back();
    lines.push_back(Head_Line(h.abscissaName, Column_Texts(table, &TableColumn::function)));
    lines.push_back(Head_Line(h.abscissaName2, Column_Texts(table, &TableColumn::component)));
    lines.push_back(Head_Line(h.abscissaUnit, Column_Texts(table, &TableColumn::unit)));
    lines.emplace_back();
    return lines;
}

std::vector<PrintedPage> Printed_Pages(const ResultTable& table, const TableFacts& facts) {
    std::vector<PrintedPage> pages{{Page_Header(table, facts, 1)}};
    int rowsOnPage = 0;
    for (const TableRow& row : table.rows) {
        if (rowsOnPage == RowsPerPage) {
            pages.back().lines.insert(pages.back().lines.end(), 2, "");
            pages.push_back({Page_Header(table, facts, static_cast<int>(pages.size()) + 1)});
            rowsOnPage = 0;
        }
        pages.back().lines.push_back(Row_Line(table, row));
        ++rowsOnPage;
    }
    return pages;
}

}  // namespace vantrel
