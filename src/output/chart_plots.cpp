// The chart plots: each chart's abscissa follows the channel it belongs to,
// and every value comes from the catalogue through Transform_XY.
#include "output/chart_plots.h"

#include <algorithm>
#include <optional>

#include "base/math.h"
#include "base/number_text.h"
#include "model/shown_angles.h"
#include "output/channel_value.h"
#include "output/fourier_harmonics.h"
#include "output/plot_catalogue.h"
#include "output/plot_labels.h"
#include "output/selection_model.h"
#include "output/table_headers.h"

namespace vantrel {

namespace {

// Channels are numbered 1..4 and index the Var_ tables by that number, so a channel number is also
// its table index.
constexpr int ChannelCount = 4;

// Throws for channel 0, or 5 and above, before any Var_ table is indexed with the number.
int Checked_Channel(int ch) {
    if (ch < 1 || ch > ChannelCount) throw RunError(ErrorNumber::SubscriptOutOfRange);
    return ch;
}

// Num_Sets as a count of sets.
int Set_Count(const Model& m) {
    // Zero is a valid count: MultiPlot then writes no set.
    if (m.Num_Sets < 0 || m.Num_Sets > ChannelCount) throw RunError(ErrorNumber::SubscriptOutOfRange);
    return m.Num_Sets;
}

template <class Table>
const auto& Checked_Entry(const Table& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) throw RunError(ErrorNumber::SubscriptOutOfRange);
    return table[index];
}

// The chart's sets keep their legends and patterns; their points go, so a
// set that is not written again shows nothing.
void Prepare_For_New_Data(ChartData& chart) {
    for (ChartSet& set : chart.Sets) set.GraphData.clear();
}

void Ensure_Sets(ChartData& chart, int count) {
    // Only grows the list: sets beyond count keep their legends but, emptied by
    // Prepare_For_New_Data, show no points.
    if (static_cast<int>(chart.Sets.size()) < count) chart.Sets.resize(count);
}

// The x axis of a chart: point count and labels, from the channel it follows.
void Write_Abscissa(const Model& m, ChartData& chart, int ch) {
    // The chart's labels and NumPoints follow this one channel; in MultiPlot that is channel 1, so
    // a later channel with another count still shares its axis.
    const bool spectrum = Is_Spectrum_Channel(m, ch);
    chart.NumPoints = Channel_Points(m, ch);
    chart.LabelText.resize(chart.NumPoints);
    for (int i = 0; i < chart.NumPoints; ++i) chart.LabelText[i] = Point_Label(m, i, spectrum);
}

// The channel's values into one set, a position without a value as a gap;
// false once Transform_XY has reported an error, leaving the points written
// so far.
bool Write_Values(Model& m, Ui& ui, ChartSet& set, int ch) {
    m.Cur_Channel = ch;
    const int points = Channel_Points(m, ch);
    set.GraphData.clear();
    set.GraphData.reserve(points);
    for (int i = 0; i < points; ++i) {
        // Starts at 0 so a code Transform_XY leaves untouched plots as 0; a value it resets
        // becomes NoValue, a gap.
        std::optional<float> value = 0;
        if (!Transform_XY(m, ui, i, ch, value)) return false;
        set.GraphData.push_back(value.value_or(NoValue));
    }
    return true;
}

void Set_Spacing_And_Title(const Model& m, ChartData& chart, bool spectrum) {
    if (spectrum) {
        Set_Harmonic_Axis(chart);
        return;
    }
    // No extra room at the ends, unlike the half harmonic a spectrum gets.
    chart.XRoom = 0;
    // Calc_Type 3 is the crank-angle run, labelled by angle; 2, 4 and 5 are labelled by time, as
    // Point_Label does.
    switch (m.Calc_Type) {
    case 2:
    case 4:
    case 5:
        chart.TickEvery = 5;
        chart.LabelEvery = 10;
        chart.BottomTitle = "Time (Sec)";
        break;
    case 3:
        chart.TickEvery = 6;
        chart.LabelEvery = 12;
        chart.BottomTitle = "Crank Angle (Deg)";
        break;
    default: break;  // one position: the chart keeps what it had
    }
}

}  // namespace

ChannelCaptions Captions_Of(const SelectionModel& selection) {
    ChannelCaptions captions;
    // Slots past the fourth are ignored; with fewer slots the remaining captions stay empty.
    for (int N = 1; N <= std::min(selection.slotCount(), ChannelCount); ++N) {
        captions.Function[N - 1] = selection.slot(N).functionCaption;
        captions.Component[N - 1] = selection.slot(N).componentCaption;
    }
    return captions;
}

bool Is_Spectrum_Channel(const Model& m, int ch) { return m.Var_Code[Checked_Channel(ch)] == VarCode::Spectrum; }

int Channel_Points(const Model& m, int ch) {
    // Positions 0..N_Steps count both ends: 36 steps give 37 points, and 18 shown harmonics give
    // 19.
    return (Is_Spectrum_Channel(m, ch) ? Shown_Harmonics(m) : m.N_Steps) + 1;
}

std::string Channel_Units(const Model& m, int ch) {
    Checked_Channel(ch);
    // Tested before the spectrum case, so a spectrum's phase reads "Deg" rather than the
    // transformed function's unit.
    if (m.Var_Component[ch] == Component::Ang) return "Deg";
    if (Is_Spectrum_Channel(m, ch)) return m.FFT_Unit;
    // Unit_Label is indexed by the function code; a code past its end throws RunError.
    return Checked_Entry(m.Unit_Label, m.Var_Code[ch]);
}

std::string Legend_Units(const Model& m, int ch) {
    Checked_Channel(ch);
    if (Is_Spectrum_Channel(m, ch) && m.Var_Component[ch] != Component::Ang) return "";
    return Channel_Units(m, ch);
}

std::string Point_Label(const Model& m, int i, bool spectrum) {
    if (spectrum) return std::to_string(i);
    if (m.Calc_Type == 3) return FNRoundStr(Crank_Angle(m, i), 0);
    // Time is computed from i, not summed, so no rounding builds up: start 0, step 0.05, i 5 gives
    // "0.25".
    const float time = m.Start_Time + static_cast<float>(i) * m.Delta_Time;
    return FNRoundStr(time, 2);
}

StyleCaptions Style_Captions(bool spectrum) {
    if (spectrum) return {"Envelope", "Lines"};
    return {"Lines", "Fills"};
}

void SetGridstyle(std::span<ChartData> charts, const GridStyleBoxes& boxes) {
    for (ChartData& chart : charts) {
        chart.GridStyle = GridStyleOf(boxes.HGrid, boxes.VGrid);
        chart.GraphStyle = GraphStyleOf(boxes.Line, boxes.Sticks);
    }
}

PlotFrame Plot_Setup(Model& m, Ui& ui, std::span<ChartData> charts, const GridStyleBoxes& boxes) {
    PlotFrame frame;
    try {
        SetGridstyle(charts, boxes);
        for (int g = 0; g < static_cast<int>(charts.size()); ++g) {
            ChartData& chart = charts[g];
            const int ch = g + 1;
            Set_Spacing_And_Title(m, chart, Is_Spectrum_Channel(m, ch));
            // Only plot types below 4 have their set count reset here; others keep the sets they
            // had.
            if (m.Plot_Type < 4) chart.Sets.resize(Set_Count(m));
            chart.NumPoints = Channel_Points(m, ch);
        }
        Set_Table_Headers(m, m.FFT_Function);
        frame.Header2 = m.Header_1;
        frame.Header3 = m.Header_2;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Plot_Setup");
    }
    frame.Coord = Coordinate_Label(m.Local_Coords);
    frame.InitialConditionsVisible = m.Calc_Type != 4 && m.Calc_Type != 5;
    return frame;
}

bool MultiPlot(Model& m, Ui& ui, ChartData& chart, const ChannelCaptions& captions) {
    try {
        // Cleared before the count is read, so with no sets the chart is left empty and the call
        // still succeeds.
        Prepare_For_New_Data(chart);
        const int sets = Set_Count(m);
        if (sets == 0) return true;
        Ensure_Sets(chart, sets);
        chart.PatternedLines = true;
        Write_Abscissa(m, chart, 1);
        for (int ch = 1; ch <= sets; ++ch) {
            ChartSet& set = chart.Sets[ch - 1];
            // Set ch - 1 gets pattern ch - 1, so the overlaid lines differ.
            set.PatternData = ch - 1;
            set.LegendText = captions.Function[ch - 1] + " " + captions.Component[ch - 1];
            // A spectrum's legend gets no unit suffix, since Legend_Units returns empty for it.
            if (const std::string units = Legend_Units(m, ch); !units.empty()) set.LegendText += " " + units;
            if (!Write_Values(m, ui, set, ch)) return false;
        }
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "MultiPlot");
        return false;
    }
}

bool Plot(Model& m, Ui& ui, std::span<ChartData> charts, const ChannelCaptions& captions) {
    try {
        for (int g = 0; g < static_cast<int>(charts.size()); ++g) {
            ChartData& chart = charts[g];
            // Chart g is channel g + 1; a fifth chart throws here after the first four were
            // written.
            const int ch = Checked_Channel(g + 1);
            Prepare_For_New_Data(chart);
            Ensure_Sets(chart, 1);
            chart.PatternedLines = true;
            chart.ThickLines = false;
            ChartSet& set = chart.Sets[0];
            set.PatternData = 0;
            // A unit lookup that throws ends the loop with the earlier charts already written.
            chart.GraphTitle = captions.Function[g] + "  (" + Channel_Units(m, ch) + ")";
            set.LegendText = captions.Component[g];
            Write_Abscissa(m, chart, ch);
            if (!Write_Values(m, ui, set, ch)) return false;
        }
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Plot");
        return false;
    }
}

void Set_Harmonic_Axis(ChartData& chart) {
    chart.TickEvery = chart.LabelEvery = 1;
    chart.XRoom = 0.5;
    chart.BottomTitle = "Harmonic Number";
}

ChartBackdrop Backdrop_Of(int option) {
    switch (option) {
    case BackOption::White: return {ChartBackground::White, Rgb(0, 0, 128)};
    case BackOption::Gray: return {ChartBackground::Gray, Colors::Black};
    default: return {ChartBackground::Blue, Colors::White};
    }
}

}  // namespace vantrel
