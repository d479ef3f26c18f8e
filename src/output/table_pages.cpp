// Paginating a result table for the printer.
#include "output/table_pages.h"

#include <algorithm>
#include <array>

#include "base/number_text.h"
#include "output/print_zones.h"

namespace vantrel {

TableFacts Table_Facts(const Model& m, std::string date, std::string time) {
    return {m.File_Tag, m.Model_Name, m.Design_No, m.User_Name, std::move(date), std::move(time)};
}

namespace {

// The cells of one printed row: its label, then one per column.
std::vector<std::string> Row_Cells(const ResultTable& table, const TableRow& row) {
    std::vector<std::string> cells{Row_Label_Text(table, row, FNRoundStr)};
    for (std::size_t k = 0; k < table.columns.size(); ++k)
        cells.push_back(Value_Text(table, row.values[k], FNRoundStr));
    return cells;
}

// The three head lines of the columns: head cell, then one caption per column.
std::array<std::vector<std::string>, 3> Head_Cells(const ResultTable& table) {
    const TableHeaders& h = table.headers;
    std::array<std::vector<std::string>, 3> lines{{{h.abscissaName}, {h.abscissaName2}, {h.abscissaUnit}}};
    const std::array fields{&TableColumn::function, &TableColumn::component, &TableColumn::unit};
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (const std::string& cell : Column_Texts(table, fields[l])) lines[l].push_back(cell);
    return lines;
}

// Zone 1 empty, then one zone per cell.
std::string Zoned_Line(int zoneWidth, const std::vector<std::string>& cells) {
    PrintZoneLine line(zoneWidth);
    for (const std::string& cell : cells) line.zone().item(cell);
    return line.text();
}

// A cell that fills its zone would push every later cell a zone on, off its
// caption: the zones widen for the whole table until the longest cell has a
// blank after it.
int Zone_Width(const ResultTable& table) {
    std::size_t longest = 0;
    for (const auto& line : Head_Cells(table))
        for (const std::string& cell : line) longest = std::max(longest, cell.size());
    for (const TableRow& row : table.rows)
        for (const std::string& cell : Row_Cells(table, row)) longest = std::max(longest, cell.size());
    return std::max(PrintZoneWidth, static_cast<int>(longest) + 1);
}

std::vector<std::string> Header_Lines(const ResultTable& table, const TableFacts& facts, int page, int zoneWidth) {
    const TableHeaders& h = table.headers;
    std::vector<std::string> lines(3);
    lines.push_back(PrintZoneLine(zoneWidth)
                        .zone().item(facts.fileTag)
                        .zone().item("File: " + facts.modelName)
                        .zone().item("Design #" + PrintedWhole(facts.designNo))
                        .zone().item("Page " + PrintedWhole(page))
                        .text());
    lines.push_back(PrintZoneLine(zoneWidth)
                        .zone().item("By: " + facts.userName)
                        .zone().item(facts.date)
                        .zone().item(facts.time)
                        .text());
    lines.insert(lines.end(), 2, "");
    lines.push_back(PrintZoneLine(zoneWidth).zone().item(h.header1).text());
    lines.push_back(PrintZoneLine(zoneWidth).zone().item(h.header2).text());
    lines.emplace_back();
    for (const auto& cells : Head_Cells(table)) lines.push_back(Zoned_Line(zoneWidth, cells));
    lines.emplace_back();
    return lines;
}

}  // namespace

std::vector<std::string> Page_Header(const ResultTable& table, const TableFacts& facts, int page) {
    return Header_Lines(table, facts, page, Zone_Width(table));
}

std::vector<PrintedPage> Printed_Pages(const ResultTable& table, const TableFacts& facts) {
    const int zoneWidth = Zone_Width(table);
    std::vector<PrintedPage> pages{{Header_Lines(table, facts, 1, zoneWidth)}};
    int rowsOnPage = 0;
    for (const TableRow& row : table.rows) {
        if (rowsOnPage == RowsPerPage) {
            pages.back().lines.insert(pages.back().lines.end(), 2, "");
            pages.push_back({Header_Lines(table, facts, static_cast<int>(pages.size()) + 1, zoneWidth)});
            rowsOnPage = 0;
        }
        pages.back().lines.push_back(Zoned_Line(zoneWidth, Row_Cells(table, row)));
        ++rowsOnPage;
    }
    return pages;
}

}  // namespace vantrel
