// Writing a result table as a tab-separated text file.
#include "output/table_file.h"

#include "base/error_report.h"
#include "files/dialog_folder.h"
#include "files/file_io.h"
#include "base/number_text.h"
#include "output/print_zones.h"

namespace vantrel {

namespace {

constexpr char Tab = '\t';
constexpr const char* LineEnd = "\r\n";

// The head cell and every column's cell, each followed by a tab.
template <class Cells>
std::string Tabbed_Line(const std::string& head, const Cells& cells) {
    // Every cell, the last one included, is followed by a tab. A head "Time" with cells "a" and
    // "b" gives "Time", tab, "a", tab, "b", tab.
    std::string line = head + Tab;
    for (const auto& cell : cells) line += std::string(cell) + Tab;
    return line;
}

}  // namespace

std::string Table_File_Text(const ResultTable& table, const TableFacts& facts) {
    const TableHeaders& h = table.headers;
    // The tag and "File " are laid out by print zones. The model name, "Design #" and the number
    // follow, separated by tabs.
    const std::string first = PrintZoneLine().item(facts.fileTag).zone().item("File ").text() + Tab +
                              facts.modelName + Tab + Tab + "Design #" + Tab + PrintedWhole(facts.designNo);
    // These are the ten header lines: the name line, the user line, a blank line, both headers
    // indented three spaces, a blank line, the three caption lines and a blank line.
    std::vector<std::string> lines{
        first,
        facts.userName + Tab + Tab + facts.date + Tab + Tab + facts.time,
        "",
        "   " + h.header1,
        "   " + h.header2,
        "",
        Tabbed_Line(h.abscissaName, Column_Texts(table, &TableColumn::function)),
        Tabbed_Line(h.abscissaName2, Column_Texts(table, &TableColumn::component)),
        Tabbed_Line(h.abscissaUnit, Column_Texts(table, &TableColumn::unit)),
        "",
    };
    for (const TableRow& row : table.rows) {
        std::vector<std::string> cells;
        // Each row needs at least one value per column, since values are indexed by column
        // position.
        for (std::size_t k = 0; k < table.columns.size(); ++k)
            cells.push_back(Value_Text(table, row.values[k], PlainFixedText));
        lines.push_back(Tabbed_Line(Row_Label_Text(table, row, PlainFixedText), cells));
    }
    std::string text;
    // CR LF goes after every entry, blank lines and the last line included.
    for (const std::string& line : lines) text += line + LineEnd;
    return text;
}

std::string With_Dat_Suffix(const std::string& path) {
    const std::size_t nameStart = path.find_last_of("/\\") + 1;  // npos + 1 is 0
    // The dot is searched only after the last separator. "C:\run.v1\out" still gets ".dat" because
    // the dot is in a folder name, and "out." is kept as it is.
    return path.find('.', nameStart) == std::string::npos ? path + ".dat" : path;
}

std::optional<std::string> Save_Table_File(const Model& m, Ui& ui, const ResultTable& table, const TableFacts& facts) {
    const std::optional<std::string> chosen =
        Choose_File_To_Save(m, ui, "Save the Data", "(*.dat)|*.dat", facts.modelName + ".dat");
    // Cancel returns here, before anything is written.
    if (!chosen) return std::nullopt;
    const std::string path = With_Dat_Suffix(*chosen);
    try {
        WriteTextFile(path, Table_File_Text(table, facts));
        return path;
    } catch (const RunError& error) {
        // Only a RunError is caught. It is reported under "Print_to_File", and the caller gets
        // nothing.
        Error_Report(ui, error, "Print_to_File");
        return std::nullopt;
    }
}

}  // namespace vantrel
