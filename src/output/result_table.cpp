// Evaluating the chosen channels at the listed positions and over the run.
#include "output/result_table.h"

#include <algorithm>

#include "base/math.h"
#include "model/shown_angles.h"
#include "output/channel_value.h"
#include "output/checked_index.h"
#include "output/fourier_harmonics.h"
#include "output/plot_catalogue.h"
#include "output/table_settings.h"

namespace vantrel {

// Copies at most four slot captions, fewer if the screen has fewer slots, and leaves the rest
// default-constructed.
TableRequest Table_Request(const Model& m, const SelectionModel& screen) {
    TableRequest request;
    request.harmonics = Shown_Harmonics(m);
    request.fftUnit = m.FFT_Unit;
    request.fftFunction = m.FFT_Function;
    for (int N = 1; N <= screen.slotCount() && N <= 4; ++N) {
        request.functions[static_cast<std::size_t>(N - 1)] = screen.slot(N).functionCaption;
        request.components[static_cast<std::size_t>(N - 1)] = screen.slot(N).componentCaption;
    }
    return request;
}

// An angle column is always in degrees, even in a spectrum. Otherwise a spectrum column takes the
// spectrum's unit, and a plain column takes the unit of its channel's Var_Code.
std::string Column_Unit(const Model& m, int ch, const std::string& component, const std::string& fftUnit) {
    if (component == "Ang") return "deg";
    if (m.FFT_Selected) return fftUnit;
    return Checked(m.Unit_Label, Checked(m.Var_Code, ch));
}

namespace {

// Crank angle for Calc_Type 3, otherwise time. Example: i = 4, Delta_Time 0.5 and Start_Time 1
// give 3.
float Row_Label(const Model& m, int i) {
    if (m.Calc_Type == 3) return Crank_Angle(m, i);
    return static_cast<float>(i) * m.Delta_Time + m.Start_Time;
}

// Min and Max as MaxMin1 finds them, Avg as Average2 forms it: every value of
// the column over positions 0..R, not only the listed ones; a position
// without a value is passed over.
std::vector<std::optional<ColumnStatistics>> Statistics(const Model& m, int columns, int lastRow) {
    std::vector<std::optional<ColumnStatistics>> statistics;
    for (int k = 1; k <= columns; ++k) {
        std::vector<float> values;
        for (int i = 0; i <= lastRow; ++i)
            if (const auto value = Channel_Value(m, i, k)) values.push_back(*value);
        // A column with no values gets an empty entry, so the result keeps one entry per column,
        // in column order.
        if (values.empty()) {
            statistics.emplace_back();
            continue;
        }
        // last indexes the packed values, not the position number, because positions without a
        // value are not stored.
        const int last = static_cast<int>(values.size()) - 1;
        ColumnStatistics s;
        MaxMin1(values, 0, last, s.max, s.min);
        Average2(0, last, TableView(values.data(), 1, values.size()), "Pointer_I", 0, s.avg);
        statistics.push_back(s);
    }
    return statistics;
}

}  // namespace

ResultTable Build_Result_Table(const Model& m, const TableRequest& request) {
    ResultTable t;
    t.spectrum = m.FFT_Selected;
    t.decimals = m.Decimal_Places;
    t.headers = Table_Headers(m, request.fftFunction);
    // A spectrum lists every harmonic 0..harmonics. A run lists positions 0..N_Steps, every
    // Print_Step.
    t.step = t.spectrum ? 1 : m.Print_Step;
    t.lastRow = t.spectrum ? request.harmonics : m.N_Steps;
    // All settings are checked before any row is built. A bad step, decimal count, column count or
    // run length throws IllegalFunctionCall, which Make_Result_Table reports.
    if (t.step < MinPrintStep || t.step > MaxPrintStep || t.decimals < MinDecimals || t.decimals > MaxDecimals ||
        m.Print_Columns < 1 || m.Print_Columns > 4 || t.lastRow < 0 || t.lastRow > MaxStep) {
        throw RunError(ErrorNumber::IllegalFunctionCall);
    }
    if (t.spectrum) {
        t.gridHeadCells = {"Harmonic", "Number", ""};
        t.headers.abscissaName = "Harmonic";
        t.headers.abscissaName2 = "Number";
        t.headers.abscissaUnit = "";
    } else if (m.Calc_Type == 3) {
        t.gridHeadCells = {"Crank", "Angle", "deg"};
    } else {
        t.gridHeadCells = {"Time", "Step", "sec"};
    }
    for (int k = 1; k <= m.Print_Columns; ++k) {
        const std::string& component = request.components[static_cast<std::size_t>(k - 1)];
        t.columns.push_back({request.functions[static_cast<std::size_t>(k - 1)], component,
                             Column_Unit(m, k, component, request.fftUnit), Checked(m.Var_Code, k),
                             Checked(m.Var_Sub, k)});
    }
    // Rows start at 0 and advance by step, so the last position appears only when step divides
    // lastRow. For example, N_Steps 10 and step 3 list 0, 3, 6 and 9.
    for (int i = 0; i <= t.lastRow; i += t.step) {
        TableRow row{i, t.spectrum ? static_cast<float>(i) : Row_Label(m, i), {}};
        for (int k = 1; k <= m.Print_Columns; ++k) row.values[static_cast<std::size_t>(k - 1)] = Channel_Value(m, i, k);
        t.rows.push_back(row);
    }
    // Statistics cover every position 0..lastRow, not only the listed rows.
    t.statistics = Statistics(m, m.Print_Columns, t.lastRow);
    return t;
}

// True for a table with no columns, since all_of holds over an empty range.
bool Table_Results_Held(const Model& m, const ResultTable& table) {
    return std::all_of(table.columns.begin(), table.columns.end(),
                       [&m](const TableColumn& column) { return Results_Held(m, column.code, column.column); });
}

std::optional<ResultTable> Make_Result_Table(const Model& m, Ui& ui, const TableRequest& request,
                                             const std::string& label) {
    try {
        // Only RunError is caught; after it is reported, the caller receives nullopt instead of a
        // table.
        return Build_Result_Table(m, request);
    } catch (const RunError& error) {
        Report_Trapped(ui, error, label);
        return std::nullopt;
    }
}

// field picks which string member of each column is collected, in column order.
std::vector<std::string> Column_Texts(const ResultTable& table, std::string TableColumn::*field) {
    std::vector<std::string> texts;
    for (const TableColumn& column : table.columns) texts.push_back(column.*field);
    return texts;
}

// A spectrum row shows its harmonic number as a plain integer; other rows format their label with
// the table's decimals.
std::string Row_Label_Text(const ResultTable& table, const TableRow& row, NumberForm form) {
    if (table.spectrum) return std::to_string(row.position);
    return form(row.label, table.decimals);
}

// A position without a value becomes an empty cell.
std::string Value_Text(const ResultTable& table, std::optional<float> value, NumberForm form) {
    return value ? form(*value, table.decimals) : std::string();
}

}  // namespace vantrel
