// The numbers of a result table, before any target formats them: the listed
// positions with their labels and column values, the column captions and
// units, the head cells, and Min, Avg and Max of every column over the run.
// The grid, the printed pages and the table file are made from this.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "model/model.h"
#include "output/selection_model.h"
#include "output/table_headers.h"

namespace vantrel {

// What the table screen chose, beyond the model's shared settings.
struct TableRequest {
    // The confirmed captions of columns 1..4 (function and component).
    std::array<std::string, 4> functions, components;
    int harmonics = 0;        // the spectrum's rows are the harmonics 0..harmonics
    std::string fftUnit;      // the unit of the transformed function
    std::string fftFunction;  // its name, for the subtitle
};

// The captions of the table screen's confirmed columns, and the spectrum's
// rows, unit and function as the Fourier screen left them in the model.
TableRequest Table_Request(const Model& m, const SelectionModel& screen);

struct TableColumn {
    std::string function, component, unit;
    int code = 0;    // Var_Code and Var_Sub: the results the column reads
    int column = 0;
};

struct TableRow {
    int position = 0;  // position, or harmonic for the spectrum
    float label = 0;   // time or crank angle of the position
    // Nothing where the position has no value (the linkage could not be
    // assembled in it): its cell stays empty in every target.
    std::array<std::optional<float>, 4> values{};
};

struct ColumnStatistics {
    float min = 0, avg = 0, max = 0;
};

struct ResultTable {
    bool spectrum = false;     // rows are harmonics, labelled by their number
    int decimals = 3;
    TableHeaders headers;      // header lines; head cells of the printer and the file
    std::array<std::string, 3> gridHeadCells;
    int lastRow = 0;           // R: N_Steps, or the harmonics of the spectrum
    int step = 1;
    std::vector<TableColumn> columns;        // Print_Columns of them
    std::vector<TableRow> rows;              // positions 0, step, 2 step ... up to R
    // Per column, over every position 0..R that has a value; nothing when none has.
    std::vector<std::optional<ColumnStatistics>> statistics;
};

// The unit shown above column ch: the unit of its function (of the
// transformed function for the spectrum), "deg" for an angle component.
std::string Column_Unit(const Model& m, int ch, const std::string& component, const std::string& fftUnit);

// Builds the table from the model's channels 1..Print_Columns, Print_Step
// (1 for the spectrum) and Decimal_Places. Throws RunError when a channel
// cannot be read, or for a step, decimals or column count outside the
// table screen's ranges.
ResultTable Build_Result_Table(const Model& m, const TableRequest& request);

// Whether the model still holds every result the table's columns read
// (Results_Held).
bool Table_Results_Held(const Model& m, const ResultTable& table);

// The trapping form: reports an error under `label` and gives nothing.
std::optional<ResultTable> Make_Result_Table(const Model& m, Ui& ui, const TableRequest& request,
                                             const std::string& label);

// One field of every column, in column order: function, component or unit.
std::vector<std::string> Column_Texts(const ResultTable& table, std::string TableColumn::*field);

// The text of a row label or a value in a target's number form: FNRoundStr
// for the grid and the printer, PlainFixedText for the file. A harmonic is
// its whole number; a value that is not there is the empty text.
using NumberForm = std::string (*)(double, int);
std::string Row_Label_Text(const ResultTable& table, const TableRow& row, NumberForm form);
std::string Value_Text(const ResultTable& table, std::optional<float> value, NumberForm form);

}  // namespace vantrel
