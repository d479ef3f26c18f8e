// Presets: every row of both tables applied through a selection screen gives
// each channel the function, column and component the preset names, and the
// rows offered follow the result flags.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "output/plot_catalogue.h"
#include "output/preset_captions.h"
#include "output/preset_table.h"
#include "output/selection_model.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

// The catalogue as the functions' table lists them: code, column, magnitude
// only. A column of -1 is left as the channel had it.
struct Function {
    // Code and column are what the channel should get; magOnly means the component is always Mag.
    int code, column;
    bool magOnly;
};
// Two entries have column -1, Flywl Torque and Current FFT, so for them the channel's column is
// expected to stay at Untouched.
const std::map<std::string, Function> Catalogue{
    {"Theta2", {1, 0, true}},        {"Theta3", {1, 1, true}},        {"Theta4", {1, 2, true}},
    {"Trans Ang", {1, 3, true}},     {"Omega2", {2, 0, true}},        {"Omega3", {2, 1, true}},
    {"Omega4", {2, 2, true}},        {"Alpha2", {3, 0, true}},        {"Alpha3", {3, 1, true}},
    {"Alpha4", {3, 2, true}},        {"Veloc I 2,3", {4, 0, false}},  {"Veloc I 3,4", {4, 1, false}},
    {"Veloc CP", {4, 2, false}},     {"Accel I 2,3", {5, 0, false}},  {"Accel I 3,4", {5, 1, false}},
    {"Accel CP", {5, 2, false}},     {"Coupler Pt", {6, 2, false}},   {"w4 / w2", {7, 0, true}},
    {"T4 / T2", {8, 0, true}},       {"Veloc CG 2", {4, 3, false}},   {"Veloc CG 3", {4, 5, false}},
    {"Veloc CG 4", {4, 4, false}},   {"Accel CG 2", {5, 6, false}},   {"Accel CG 3", {5, 5, false}},
    {"Accel CG 4", {5, 7, false}},   {"Force 12", {10, 5, false}},    {"Force 32", {10, 0, false}},
    {"Force 43", {10, 1, false}},    {"Force 14", {10, 6, false}},    {"F Shaking", {10, 7, false}},
    {"Torque 12", {9, 0, true}},     {"M Shaking", {9, 3, true}},     {"Torque L3", {9, 1, true}},
    {"Torque L4", {9, 2, true}},     {"F Inertia L2", {10, 3, false}}, {"F Inertia L3", {10, 2, false}},
    {"F Inertia L4", {10, 4, false}}, {"F Shk Balcd", {11, 7, false}}, {"MShk Balcd", {12, 3, true}},
    {"F12 Balcd", {11, 5, false}},   {"F14 Balcd", {11, 6, false}},   {"Flywl Torque", {18, -1, true}},
    {"Current FFT", {14, -1, false}},
};

// A preset row as its table gives it: the slots' functions, then their
// components.
struct Row {
    int number;
    std::vector<std::string> functions;
    // A magnitude-only function still names its component, "Mag", so that the slot's component
    // caption can be checked.
    std::string components;  // blank-separated, slot order
};

// These build rows whose slots all show one function with different components.
std::vector<std::string> Four(const std::string& f) { return {f, f, f, f}; }
std::vector<std::string> Two(const std::string& f) { return {f, f}; }

const std::vector<Row> FourSlotRows{
    {1, {"Theta2", "Theta3", "Theta4", "Trans Ang"}, "Mag Mag Mag Mag"},
    {2, {"Omega2", "Omega3", "Omega4", "w4 / w2"}, "Mag Mag Mag Mag"},
    {3, {"Alpha2", "Alpha3", "Alpha4", "w4 / w2"}, "Mag Mag Mag Mag"},
    {4, Four("Veloc I 2,3"), "X Y Mag Ang"},   {5, Four("Veloc I 3,4"), "X Y Mag Ang"},
    {6, Four("Veloc CP"), "X Y Mag Ang"},      {7, Four("Accel I 2,3"), "X Y Mag Ang"},
    {8, Four("Accel I 3,4"), "X Y Mag Ang"},   {9, Four("Accel CP"), "X Y Mag Ang"},
    {10, Four("Coupler Pt"), "X Y Mag Ang"},   {11, Four("Veloc CG 2"), "X Y Mag Ang"},
    {12, Four("Veloc CG 3"), "X Y Mag Ang"},   {13, Four("Veloc CG 4"), "X Y Mag Ang"},
    {14, Four("Accel CG 2"), "X Y Mag Ang"},   {15, Four("Accel CG 3"), "X Y Mag Ang"},
    {16, Four("Accel CG 4"), "X Y Mag Ang"},   {17, Four("Force 12"), "X Y Mag Ang"},
    {18, Four("Force 32"), "X Y Mag Ang"},     {19, Four("Force 43"), "X Y Mag Ang"},
    {20, Four("Force 14"), "X Y Mag Ang"},     {21, Four("F Shaking"), "X Y Mag Ang"},
    {22, {"Torque 12", "M Shaking", "Torque L3", "Torque L4"}, "Mag Mag Mag Mag"},
    {23, Four("F Inertia L2"), "X Y Mag Ang"}, {24, Four("F Inertia L3"), "X Y Mag Ang"},
    {25, Four("F Inertia L4"), "X Y Mag Ang"}, {26, Four("F Shk Balcd"), "X Y Mag Ang"},
    {27, {"F Shaking", "F Shk Balcd", "M Shaking", "MShk Balcd"}, "Mag Mag Mag Mag"},
    {28, {"Force 12", "Force 12", "F12 Balcd", "F12 Balcd"}, "X Y X Y"},
    {29, {"Force 14", "Force 14", "F14 Balcd", "F14 Balcd"}, "X Y X Y"},
    {30, {"F Shaking", "F Shaking", "F Shk Balcd", "F Shk Balcd"}, "X Y X Y"},
    {31, Four("Current FFT"), "X Y Mag Ang"},
};

const std::vector<Row> TwoSlotRows{
    {1, {"Theta3", "Theta4"}, "Mag Mag"},     {2, {"Omega3", "Omega4"}, "Mag Mag"},
    {3, {"Alpha3", "Alpha4"}, "Mag Mag"},     {4, Two("Veloc I 2,3"), "X Y"},
    {5, Two("Veloc I 3,4"), "X Y"},           {6, Two("Veloc CP"), "X Y"},
    {7, Two("Accel I 2,3"), "X Y"},           {8, Two("Accel I 3,4"), "X Y"},
    {9, Two("Accel CP"), "X Y"},              {10, Two("Coupler Pt"), "X Y"},
    {11, {"w4 / w2", "T4 / T2"}, "Mag Mag"},  {12, Two("Veloc CG 2"), "X Y"},
    {13, Two("Veloc CG 3"), "X Y"},           {14, Two("Veloc CG 4"), "X Y"},
    {15, Two("Accel CG 2"), "X Y"},           {16, Two("Accel CG 3"), "X Y"},
    {17, Two("Accel CG 4"), "X Y"},           {18, Two("Force 12"), "X Y"},
    {19, Two("Force 32"), "X Y"},             {20, Two("Force 43"), "X Y"},
    {21, Two("Force 14"), "X Y"},             {22, Two("F Shaking"), "X Y"},
    {23, {"Torque 12", "M Shaking"}, "Mag Mag"}, {24, Two("F Inertia L2"), "X Y"},
    {25, Two("F Inertia L3"), "X Y"},         {26, Two("F Inertia L4"), "X Y"},
    {27, Two("F Shk Balcd"), "X Y"},          {28, {"F Shaking", "F Shk Balcd"}, "Mag Mag"},
    {29, {"M Shaking", "MShk Balcd"}, "Mag Mag"}, {30, Two("F12 Balcd"), "X Y"},
    {31, Two("F14 Balcd"), "X Y"},            {32, {"Torque 12", "Flywl Torque"}, "Mag Mag"},
    {33, Two("Current FFT"), "X Y"},          {34, Two("Current FFT"), "Mag Ang"},
};

// Splits on whitespace: "X Y Mag Ang" gives four words in slot order.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// X, Y, Mag and Ang map to 0 to 3, so Mag is 2, the value expected for magnitude-only functions.
// Any other name gives -1.
int ComponentNumber(const std::string& name) {
    const std::vector<std::string> names{"X", "Y", "Mag", "Ang"};
    for (int k = 0; k < 4; ++k)
        if (names[k] == name) return k;
    return -1;
}

// 77 is outside every column and component used in the catalogue, so a value left unchanged can be
// told from one a preset wrote.
constexpr int Untouched = 77;  // a column left as it was shows this

class PresetRows : public testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;

    void ApplyEveryRow(const SelectionScreen& screen, const std::vector<Row>& rows, int expectedSets,
                       int expectedColumns) {
        for (const Row& row : rows) {
            SCOPED_TRACE("row " + std::to_string(row.number));
            // Each row gets a fresh selection model; Reload_Lists is set so that Activate loads
            // the lists again.
            SelectionModel s(screen);
            m->Reload_Lists = true;
            s.Activate(*m);
            // The channels are filled after Activate, so only what the preset writes can replace
            // the marker.
            m->Var_Sub.fill(Untouched);
            m->Var_Component.fill(Untouched);
            // 9 is neither 2 nor 4, so the expected column count proves the preset set it.
            m->Print_Columns = 9;
            // The caption is looked up by row number in the table for the screen's preset kind and
            // clicked as the screen would pass it.
            const std::string caption(screen.presets == PresetKind::Four ? Preset4_Caption[row.number]
                                                                         : Preset2_Caption[row.number]);
            s.Preset_Clicked(*m, ui, caption);
            const auto components = Words(row.components);
            for (int ch = 1; ch <= static_cast<int>(row.functions.size()); ++ch) {
                const Function& f = Catalogue.at(row.functions[ch - 1]);
                EXPECT_EQ(m->Var_Code[ch], f.code) << ch;
                EXPECT_EQ(m->Var_Sub[ch], f.column < 0 ? Untouched : f.column) << ch;
                // Row 22's Torque 12 expects 2 whatever its word says, while slot 3 of row 28, F12
                // Balcd with "X", expects 0.
                EXPECT_EQ(m->Var_Component[ch], f.magOnly ? 2 : ComponentNumber(components[ch - 1])) << ch;
                EXPECT_EQ(s.slot(ch).functionCaption, row.functions[ch - 1]) << ch;
                EXPECT_EQ(s.slot(ch).componentCaption, components[ch - 1]) << ch;
            }
            EXPECT_EQ(m->Num_Sets, expectedSets);
            EXPECT_EQ(m->Print_Columns, expectedColumns);
            // After a preset is applied, every slot is filled, so Next is enabled.
            EXPECT_TRUE(s.nextEnabled());
        }
    }
};

TEST_F(PresetRows, EveryFourSlotRowOnTheTableScreen) {
    ApplyEveryRow(selection_screens::PrintSelect, FourSlotRows, 4, 4);
}

TEST_F(PresetRows, EveryFourSlotRowOnTheSingleWindowScreen) {
    ApplyEveryRow(selection_screens::PlotSelect1, FourSlotRows, 4, 4);
}

// The two-window screen sets Print_Columns to 2 itself.
TEST_F(PresetRows, EveryTwoSlotRowOnTheTwoWindowScreen) {
    ApplyEveryRow(selection_screens::PlotSelect2, TwoSlotRows, 2, 2);
}

TEST(PresetChoice, TwoSlotTableLeavesPrintColumnsAlone) {
    auto m = std::make_unique<Model>();
    SelectionScreen screen = selection_screens::PlotSelect2;
    // A presetPrintColumns of 0 means this screen writes no column count, so the 4 set below must
    // survive.
    screen.presetPrintColumns = 0;
    SelectionModel s(screen);
    test::ScriptedUi ui;
    m->Print_Columns = 4;
    // Row 32 sets two channels, Torque 12 and Flywl Torque.
    s.Preset_Clicked(*m, ui, std::string(Preset2_Caption[32]));
    EXPECT_EQ(m->Num_Sets, 2);
    EXPECT_EQ(m->Print_Columns, 4);
}

struct Flags {
    bool dynamics, balance, fft;
    std::vector<int> fourRows, twoRows;
};

// The extra rows are appended after the run: Range(1, 10, {31}) gives 1 to 10 and then 31.
std::vector<int> Range(int first, int last, std::vector<int> then = {}) {
    std::vector<int> rows;
    for (int k = first; k <= last; ++k) rows.push_back(k);
    rows.insert(rows.end(), then.begin(), then.end());
    return rows;
}

TEST(LoadPresets, RowsOfferedForEveryCombinationOfResultFlags) {
    // Dynamics extends the rows to 25 and 26. Balance extends them to 30 and 32 with or without
    // dynamics. FFT appends 31 and 33, 34. Every one of the eight combinations is listed.
    const std::vector<Flags> cases{
        {false, false, false, Range(1, 10), Range(1, 11)},
        {true, false, false, Range(1, 25), Range(1, 26)},
        {false, true, false, Range(1, 30), Range(1, 32)},
        {true, true, false, Range(1, 30), Range(1, 32)},
        {false, false, true, Range(1, 10, {31}), Range(1, 11, {33, 34})},
        {true, false, true, Range(1, 25, {31}), Range(1, 26, {33, 34})},
        {false, true, true, Range(1, 30, {31}), Range(1, 32, {33, 34})},
        {true, true, true, Range(1, 31), Range(1, 34)},
    };
    // One model serves every case, since each case sets all three flags before loading.
    auto m = std::make_unique<Model>();
    for (const Flags& c : cases) {
        SCOPED_TRACE(testing::Message() << "dynamics " << c.dynamics << " balance " << c.balance << " fft " << c.fft);
        m->Dynamics_Done = c.dynamics;
        m->Balance_Done = c.balance;
        m->FFT_Done = c.fft;
        std::vector<std::string> four, two;
        for (int k : c.fourRows) four.emplace_back(Preset4_Caption[k]);
        for (int k : c.twoRows) two.emplace_back(Preset2_Caption[k]);
        EXPECT_EQ(Load_Presets(*m, PresetKind::Four), four);
        EXPECT_EQ(Load_Presets(*m, PresetKind::Two), two);
    }
}

TEST(FindPreset, CaptionWithOneBlankRemovedMatchesNothing) {
    // Matching is exact, trailing blank included: without that blank the caption matches no row
    // and 0 comes back, as it does for an empty caption.
    EXPECT_EQ(Find_Preset(PresetKind::Two, "Force on 14 with Links Balanced  -  X, Y components "), 31);
    EXPECT_EQ(Find_Preset(PresetKind::Two, "Force on 14 with Links Balanced  -  X, Y components"), 0);
    EXPECT_EQ(Find_Preset(PresetKind::Four, "Shaking Force - Unbalanced   -  X, Y, Mag, Ang Coordinates"), 21);
    EXPECT_EQ(Find_Preset(PresetKind::Four, "Shaking Force - Unbalanced  -  X, Y, Mag, Ang Coordinates"), 0);
    EXPECT_EQ(Find_Preset(PresetKind::Four, ""), 0);
}

// An unmatched caption fills no box; the slots confirmed as they stand are
// empty, so nothing is confirmed and Next stays off.
TEST(FindPreset, UnmatchedCaptionConfirmsNothingAndLeavesNextOff) {
    auto m = std::make_unique<Model>();
    test::ScriptedUi ui;
    SelectionModel s(selection_screens::PlotSelect2);
    s.Activate(*m);
    // Channel 1 holds Omega3, code 2 in the catalogue, before the click, so a preset that changed
    // it would show.
    Set_Plot_Variable(*m, "Omega3", 1);
    s.Preset_Clicked(*m, ui, "Force on 14 with Links Balanced  -  X, Y components");
    for (int N = 1; N <= 2; ++N) {
        // The unmatched caption leaves every function box empty.
        EXPECT_TRUE(s.slot(N).variable.text.empty()) << N;
        EXPECT_FALSE(s.slot(N).confirmed()) << N;
    }
    EXPECT_FALSE(s.nextEnabled());
    EXPECT_EQ(m->Var_Code[1], 2);  // the channel keeps what it had
}

}  // namespace
}  // namespace vantrel
