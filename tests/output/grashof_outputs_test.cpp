// The Grashof example assembles at every position, so none of its outputs
// may change when positions without a solution are left out: its table
// files, chart data, aligned pictures, polar plot, spectrum and flywheel
// table are compared byte for byte with the files in tests/output/golden,
// which the program wrote before it learnt to leave such positions out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dynamics/balancing.h"
#include "dynamics/dynamics_solve.h"
#include "dynamics/flywheel_table.h"
#include "model/examples.h"
#include "model/initialize.h"
#include "output/chart_plots.h"
#include "output/fourier.h"
#include "output/picture_plot.h"
#include "output/plot_catalogue.h"
#include "output/polar_plot.h"
#include "output/preset_table.h"
#include "output/selection_lists.h"
#include "output/table_file.h"
#include "quiet_result_panel.h"
#include "recording_canvas.h"
#include "screens/commands/model_commands.h"
#include "screens/data/counterweight_boxes.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::CanvasCall;

// Nine significant digits are enough to tell any two float values apart, so a dump changes
// whenever a stored float changes. For example, 0.1f prints as 0.100000001 rather than 0.1.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// Binary mode keeps line endings as the bytes on disk, so the comparison is exact. A file that
// cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The golden file of that name, byte for byte.
void ExpectGolden(const std::string& name, const std::string& written) {
    // The directory comes from the VANTREL_GOLDEN_DIR macro. The file name is the same one each
    // test passes for its output.
    const std::filesystem::path golden = std::filesystem::path(VANTREL_GOLDEN_DIR) / name;
    // An ASSERT inside a helper only returns from the helper, so a missing golden file fails the
    // test without stopping the other comparisons in the caller.
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
    // On a mismatch the whole written text is printed, so the new output can be read or saved as
    // the golden file.
    EXPECT_TRUE(Read(golden) == written) << name << " differs from what was written:\n" << written;
}

// Writes every field of the chart in a fixed order, then one line per data set, so any change in
// layout, style, titles, labels or values shows up in the golden text.
std::string Dump(const ChartData& c) {
    std::ostringstream out;
    out << "points " << c.NumPoints << " tick " << Number(c.TickEvery) << " label " << Number(c.LabelEvery)
        << " room " << Number(c.XRoom) << " patterned " << c.PatternedLines << " thick " << c.ThickLines
        << " grid " << c.GridStyle << " style " << c.GraphStyle << " back " << c.BackColor << "\n"
        << "title [" << c.GraphTitle << "] left [" << c.LeftTitle << "] bottom [" << c.BottomTitle << "]\n";
    out << "labels";
    for (const std::string& label : c.LabelText) out << " [" << label << "]";
    out << "\n";
    for (const ChartSet& set : c.Sets) {
        out << "set [" << set.LegendText << "] pattern " << set.PatternData << ":";
        for (float v : set.GraphData) out << " " << Number(v);
        out << "\n";
    }
    return out.str();
}

// Writes one line per recorded call. Every coordinate, colour, fill, width and text is written
// even if the op does not use it, so the order and arguments of the drawing calls are both pinned.
std::string Dump(const std::vector<CanvasCall>& calls) {
    std::ostringstream out;
    for (const CanvasCall& c : calls) {
        out << static_cast<int>(c.op) << " " << Number(c.x1) << " " << Number(c.y1) << " " << Number(c.x2) << " "
            << Number(c.y2) << " " << Number(c.r) << " " << c.color << " " << c.fill << " " << c.width << " ["
            << c.text << "]\n";
    }
    return out.str();
}

// A polar screen that records instead of displaying: the picture and side panel are test doubles,
// and the title box and initial conditions do nothing. Both check boxes report ticked.
struct PolarScreen : PolarPlotScreen {
    test::RecordingCanvas picture;
    test::QuietResultPanel panel;
    std::ostringstream texts;

    Canvas& Plot_Picture() override { return picture; }
    ResultPanel& Side_Panel() override { return panel; }
    void Fill_Titlebox() override {}
    // Each label is written as its enum number and text, in call order, so the golden file records
    // both which labels were set and in what sequence.
    void Set_Text(PolarText label, const std::string& text) override {
        texts << static_cast<int>(label) << " [" << text << "]\n";
    }
    void Show_Initial_Conditions(bool) override {}
    bool Envelope_Ticked() const override { return true; }
    bool Vectors_Ticked() const override { return true; }
};

// The Grashof Test Linkage as the Examples menu calculates it, its dynamics
// solved and its linkage balanced with the default counterweights.
class GrashofOutputs : public testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;
    Hooks hooks;
    std::vector<std::string> pulseTable;

    // Builds the example in the order the program does: initialise, calculate the example, solve
    // dynamics, fill the balance data, then balance with the default counterweight mass and
    // radius. Each step must succeed before the next, which works on its results.
    void SetUp() override {
        m->Unit_Label_Count = 18;
        Initialize(*m, hooks, ui);
        Calculated_Example(*m, ui, hooks, Testlinkage_old);
        ASSERT_TRUE(m->Calc_Done);
        // Positions 0 through N_Steps inclusive, N_Steps + 1 in all, must be assembled. This is
        // the premise that makes the golden files still valid.
        ASSERT_TRUE(std::all_of(m->Assembled.begin(), m->Assembled.begin() + m->N_Steps + 1, [](bool a) { return a; }));
        ASSERT_TRUE(Solve_Dynamics(*m, ui, hooks));
        ASSERT_TRUE(Fill_Balance_Data(*m, ui));
        ASSERT_TRUE(Berkof_Calc(*m, ui, hooks, m->Bal_Mass, m->Bal_Radius));
        // The flywheel pulse table is made from the balanced torque with 0.05 as its parameter.
        // Only its lines are kept, for the spectrum test to append.
        pulseTable = Fly(*m, ui, 0.05f, m->Torque_Balcd).Lines;
        // Any message raised during setup fails here, and the last one is printed.
        ASSERT_TRUE(ui.messages.empty()) << ui.lastText();
    }

    // Channels 1..4 as four-slot preset `row` puts them.
    TableRequest Preset(int row) {
        const PresetRow& preset = Preset_Row(PresetKind::Four, row);
        TableRequest request;
        // Channels are numbered 1 to 4 while the preset and request arrays are 0-based, hence the
        // ch - 1.
        for (int ch = 1; ch <= 4; ++ch) Choose(request, ch, preset.functions[ch - 1], preset.components[ch - 1]);
        return request;
    }
    // Sets the channel in the model and mirrors the names into the request, so the table, the
    // captions and the model all describe the same channel.
    void Choose(TableRequest& request, int ch, std::string_view function, std::string_view component) {
        Set_Plot_Variable(*m, function, ch);
        Set_Component(*m, component, ch);
        request.functions[ch - 1] = function;
        request.components[ch - 1] = component;
    }
    ChannelCaptions Captions(const TableRequest& request) {
        ChannelCaptions captions;
        captions.Function = request.functions;
        captions.Component = request.components;
        return captions;
    }

    // The table file written through the save dialog, as its bytes.
    std::string TableFile(const TableRequest& request) {
        // Four columns, every step and six decimals fix the table's layout, so the bytes can match
        // the golden file.
        m->Print_Columns = 4;
        m->Print_Step = 1;
        m->Decimal_Places = 6;
        const auto table = Make_Result_Table(*m, ui, request, "Print_to_File");
        EXPECT_TRUE(table);
        // A missing table has already failed the EXPECT. Returning an empty string makes the
        // golden comparison fail too, instead of dereferencing nothing.
        if (!table) return {};
        const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "grashof_table.dat";
        // The scripted save dialog hands back this queued path, so the file lands in the test's
        // temporary directory.
        ui.chosenFiles.push_back(path.string());
        // Fixed header facts keep the file's heading the same on every run.
        const TableFacts facts{"VANTREL", "Testlink", 1, "Ann", "12-14-2026", "09:30:00"};
        EXPECT_TRUE(Save_Table_File(*m, ui, *table, facts));
        return Read(path);
    }
};

TEST_F(GrashofOutputs, TableFilesAreAsBefore) {
    // Four-slot presets 1, 9, 22 and 27 are each compared with grashof_preset<row>.dat.
    for (int row : {1, 9, 22, 27}) ExpectGolden("grashof_preset" + std::to_string(row) + ".dat", TableFile(Preset(row)));
    // A hand-chosen request putting the crank torque, flywheel torque and balanced torque beside
    // the coupler point angle.
    TableRequest flywheel;
    Choose(flywheel, 1, "Torque 12", "Mag");
    Choose(flywheel, 2, "Flywl Torque", "Mag");
    Choose(flywheel, 3, "Torque Balcd", "Mag");
    Choose(flywheel, 4, "Coupler Pt", "Ang");
    ExpectGolden("grashof_flywheel.dat", TableFile(flywheel));
}

TEST_F(GrashofOutputs, ChartDataIsAsBefore) {
    std::string dump;
    const TableRequest angles = Preset(1);
    // Four data sets, one per channel.
    m->Num_Sets = 4;
    m->Plot_Type = 1;
    ChartData one[1];
    Plot_Setup(*m, ui, one, GridStyleBoxes{});
    // Plot type 1 puts all four channels on one chart. Plot type 3, below, gives each channel its
    // own chart, four in all.
    ASSERT_TRUE(MultiPlot(*m, ui, one[0], Captions(angles)));
    dump += Dump(one[0]);
    const TableRequest accelerations = Preset(9);
    m->Plot_Type = 3;
    ChartData four[4];
    Plot_Setup(*m, ui, four, GridStyleBoxes{});
    ASSERT_TRUE(Plot(*m, ui, four, Captions(accelerations)));
    // The charts are dumped in array order after the single chart, all into one golden file.
    for (const ChartData& chart : four) dump += Dump(chart);
    ExpectGolden("grashof_charts.txt", dump);
}

TEST_F(GrashofOutputs, AlignedPicturesAreAsBefore) {
    const TableRequest torques = Preset(22);
    test::RecordingCanvas pictures[4];
    std::vector<Canvas*> canvases;
    std::vector<PlotCaption> captions;
    for (int k = 0; k < 4; ++k) {
        canvases.push_back(&pictures[k]);
        captions.push_back({torques.functions[k], torques.components[k]});
    }
    // MyPlot returns one set of label texts per canvas. For each picture, its texts go before its
    // drawing calls.
    const std::vector<PicturePlotTexts> texts = MyPlot(*m, ui, canvases, captions);
    std::string dump;
    for (int k = 0; k < 4; ++k) {
        const PicturePlotTexts& t = texts[k];
        // x[0] and x[4] are the first and last of the five crank-axis labels.
        dump += t.leftTitle + "|" + t.component + "|" + t.units + "|" + t.x[0] + "|" + t.x[4] + "|" + t.yMax + "|" +
                t.yMin + "|" + t.max + "|" + t.min + "|" + t.peak + "\n" + Dump(pictures[k].calls);
    }
    ExpectGolden("grashof_pictures.txt", dump);
}

TEST_F(GrashofOutputs, PolarPlotIsAsBefore) {
    TableRequest request;
    Choose(request, 1, "Accel CP", "Mag");
    PolarPlotState plot;
    PolarScreen screen;
    MyPolarPlotSetup(*m, plot, screen);
    // The plot must start. The steps drawn are the first two, one in the middle and the last,
    // where the run ends.
    ASSERT_TRUE(MyPolarPlot(*m, ui, plot, screen, "Accel CP"));
    for (int i : {0, 1, 17, m->N_Steps}) MyPolarStep(*m, ui, plot, screen, i);
    // The label texts come first, then every drawing call made during setup and the steps.
    ExpectGolden("grashof_polar.txt", screen.texts.str() + Dump(screen.picture.calls));
}

TEST_F(GrashofOutputs, SpectrumAndPulseTableAreAsBefore) {
    TableRequest request;
    Choose(request, 1, "Theta4", "Mag");
    // Coordinates are set to 0 before the transform runs over the run's N_Steps steps.
    m->Local_Coords = 0;
    Calc_FFT(*m, m->N_Steps);
    std::string dump;
    // Harmonics from 0 up to and including Highest_Harmonic, one line each, holding every value
    // stored for that harmonic.
    for (int h = 0; h <= Highest_Harmonic(m->N_Steps); ++h) {
        for (float v : m->FFT_Out[h]) dump += " " + Number(v);
        dump += "\n";
    }
    // The pulse table from SetUp follows the spectrum in the same golden file.
    for (const std::string& line : pulseTable) dump += line + "\n";
    ExpectGolden("grashof_spectrum_and_pulses.txt", dump);
}

}  // namespace
}  // namespace vantrel
