// The Fourier screen's rules without a window: the harmonics it offers and
// accepts, what a pick or Calculate transforms and in which frame, what it
// refuses, and the spectrum and charts it leaves for the plots and tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/run_error.h"
#include "output/fourier_harmonics.h"
#include "output/fourier_model.h"
#include "output/plot_catalogue.h"
#include "output/preset_captions.h"
#include "output/preset_table.h"
#include "output/spectrum_charts.h"
#include "case_name.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = Pi / 180;

struct HarmonicsList {
    const char* what;
    int steps;
    std::vector<int> counts;
    friend void PrintTo(const HarmonicsList& c, std::ostream* os) { *os << c.what; }
};

class HarmonicsOffered : public testing::TestWithParam<HarmonicsList> {};

TEST_P(HarmonicsOffered, StartWithTheHighestComputedThenItsWholeFractionsDownToThree) {
    EXPECT_EQ(Harmonics_List(GetParam().steps), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HarmonicsOffered,
    testing::Values(HarmonicsList{"ten degree steps", 36, {18, 9, 6, 3}},
                    // 35 / 2 rounds half to even to 18, a harmonic no transform of 35 samples has.
                    HarmonicsList{"odd run", 35, {17}},
                    HarmonicsList{"half degree steps", 720,
                                  {360, 180, 120, 90, 72, 60, 45, 40, 36, 30, 24, 20, 18, 15, 12, 10, 9, 8, 6, 5, 4, 3}},
                    HarmonicsList{"twelve steps", 12, {6, 3}}, HarmonicsList{"two steps", 2, {1}}),
    [](const auto& info) { return test::CaseName(info.param.what); });

// A typed count is the whole number nearest the number the box holds; a
// text that is not a number reads none, told naming the box.
TEST(HarmonicsTyped, ReadAsTheNearestWholeNumber) {
    const std::vector<std::pair<std::string, int>> cases{
        {" 18", 18}, {"40", 40},       {"0", 0},       {"-3", -3},          {"2.5", 2},
        {"3.5", 4},  {"", 0},          {"1e9", 32767}, {"1e400", 32767},    {"-1e400", -32768},
        {"1,234.5", 1234}};
    test::ScriptedUi ui;
    for (const auto& [text, count] : cases) EXPECT_EQ(Read_Harmonics(ui, text), count) << '"' << text << '"';
    EXPECT_TRUE(ui.messages.empty());
    for (const char* text : {"abc", "12 harmonics", "1,5"}) {
        EXPECT_EQ(Read_Harmonics(ui, text), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(ui.lastText(), Box_Refusal(Read_Box(text).kind, "No of Harmonics"));
    }
    EXPECT_EQ(ui.messages.size(), 3u);
}

// A run of 0..360 degrees in 10-degree steps, the ground link at 30 degrees.
// The coupler point's velocity is stored in the ground-link frame, as the
// solver stores it; in the global frame it is
//   x = 2 + 3 sin t + 1.5 cos(2t + 30 deg),  y = -1 + 4 cos 3t,
// t the crank angle, so its harmonics are known by hand. The last plot left
// the Local Rotating frame chosen.
class FourierScreen : public testing::Test {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
    test::ScriptedUi ui;
    Hooks hooks;
    FourierModel screen{hooks};

    FourierScreen() {
        m->Assembled.fill(true);  // solved at every position
        m->Calc_Type = 3;
        m->N_Steps = 36;
        m->Calc_Done = true;
        m->Theta1_Deg = 30;
        m->Local_Coords = 2;
        m->Unit_Label[4] = "in/sec";
        for (int p = 0; p <= 36; ++p) {
            const double t = p * 10 * Rad;
            const double x = 2 + 3 * std::sin(t) + 1.5 * std::cos(2 * t + 30 * Rad);
            const double y = -1 + 4 * std::cos(3 * t);
            const double g = -30 * Rad;  // global to ground-link frame
            m->Theta[p][0] = static_cast<float>(p * 10);
            m->Theta[p][1] = 25;
            m->Vel[p][2][0] = static_cast<float>(x * std::cos(g) - y * std::sin(g));
            m->Vel[p][2][1] = static_cast<float>(x * std::sin(g) + y * std::cos(g));
        }
        // What an earlier, longer run left in the spectrum.
        for (auto& row : m->FFT_Out) row = {7, 7, 7, 7};
        screen.Activate(*m);
    }

    void ExpectRow(int h, double re, double im, double mag, double phase) {
        const auto& row = m->FFT_Out[static_cast<std::size_t>(h)];
        EXPECT_NEAR(row[0], re, 2e-5) << "harmonic " << h;
        EXPECT_NEAR(row[1], im, 2e-5) << "harmonic " << h;
        EXPECT_NEAR(row[2], mag, 2e-5) << "harmonic " << h;
        if (mag > 0) {
            EXPECT_NEAR(row[3], phase, 1e-3) << "harmonic " << h;
        }
    }
    void ExpectNothingBut(std::initializer_list<int> harmonics) {
        for (int h = 0; h <= 18; ++h) {
            if (std::find(harmonics.begin(), harmonics.end(), h) != harmonics.end()) continue;
            EXPECT_NEAR(m->FFT_Out[static_cast<std::size_t>(h)][2], 0, 2e-5) << "harmonic " << h;
        }
    }
    std::size_t Shown() const { return ui.messages.size(); }
};

TEST_F(FourierScreen, OpeningOffersTheRunsHarmonicsAndClearsTheLastSpectrum) {
    const std::vector<std::string> counts{" 18", " 9", " 6", " 3"};
    EXPECT_EQ(screen.harmonics().items, counts);
    EXPECT_EQ(screen.harmonics().text, " 18");
    EXPECT_EQ(m->Num_Harmonics, 18);
    for (int h = 0; h <= 18; ++h) EXPECT_EQ(m->FFT_Out[h], (std::array<float, 4>{})) << h;
    EXPECT_FALSE(m->FFT_Done);
    EXPECT_FALSE(screen.nextEnabled());
    EXPECT_EQ(screen.function().variable.items.size(), 19u);
    EXPECT_EQ(screen.function().component.text, "X");
    EXPECT_EQ(m->Plot_Type, 5);
    EXPECT_EQ(m->Num_Graphs, 4);
    EXPECT_EQ(m->Num_Sets, 1);
    EXPECT_EQ(screen.focus(), FourierModel::Focus::Function);
}

TEST_F(FourierScreen, PickingAFunctionTransformsItInTheGlobalFrame) {
    screen.Function_Picked(*m, ui, "Veloc CP");
    EXPECT_EQ(Shown(), 0u);
    ExpectRow(0, 2, 0, 2, 0);
    ExpectRow(1, 0, -3, 3, -90);
    ExpectRow(2, 1.5 * std::cos(30 * Rad), 1.5 * std::sin(30 * Rad), 1.5, 30);
    ExpectNothingBut({0, 1, 2});
    EXPECT_TRUE(m->FFT_Done);
    EXPECT_TRUE(screen.nextEnabled());
    EXPECT_EQ(screen.focus(), FourierModel::Focus::Next);
    EXPECT_EQ(screen.header(), "Fourier Transform of  Veloc CP X");
    EXPECT_EQ(m->Header_1, screen.header());
    EXPECT_EQ(m->FFT_Function, "Veloc CP X");
    EXPECT_EQ(m->FFT_Unit, "in/sec");

    screen.Component_Picked(*m, ui, "Y");
    ExpectRow(0, -1, 0, 1, 180);
    ExpectRow(3, 4, 0, 4, 0);
    ExpectNothingBut({0, 3});
    EXPECT_EQ(m->FFT_Function, "Veloc CP Y");
}

struct TypedCount {
    const char* what;
    std::string text;
    bool functionChosen;
    int harmonics;      // Num_Harmonics afterwards
    std::string shown;  // the box afterwards
    const char* message;
    friend void PrintTo(const TypedCount& c, std::ostream* os) { *os << c.what; }
};

class HarmonicsPicked : public FourierScreen, public testing::WithParamInterface<TypedCount> {};

TEST_P(HarmonicsPicked, AreAcceptedCappedOrRefused) {
    const TypedCount& c = GetParam();
    if (c.functionChosen) screen.Function_Picked(*m, ui, "Veloc CP");
    screen.Harmonics_Picked(*m, ui, c.text);
    EXPECT_EQ(m->Num_Harmonics, c.harmonics);
    EXPECT_EQ(screen.harmonics().text, c.shown);
    if (c.message) {
        ASSERT_EQ(Shown(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
    } else {
        EXPECT_EQ(Shown(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HarmonicsPicked,
    testing::Values(TypedCount{"a listed count", " 9", true, 9, " 9", nullptr},
                    TypedCount{"more than computed", "40", true, 18, " 18", Harmonics_Cap_Message},
                    TypedCount{"past the spectrum rows", "3000", true, 18, " 18", Harmonics_Cap_Message},
                    TypedCount{"zero", "0", true, 18, "0", Harmonics_Positive_Message},
                    TypedCount{"negative", "-4", true, 18, "-4", Harmonics_Positive_Message},
                    TypedCount{"empty", "", true, 18, "", Harmonics_Positive_Message},
                    TypedCount{"no number", "many", true, 18, "many",
                               "The box \"No of Harmonics\" holds no number.\rPlease type a number there."},
                    TypedCount{"decimal comma", "9,5", true, 18, "9,5",
                               "The box \"No of Harmonics\" holds no valid number: a comma may only separate "
                               "thousands, as in 1,234.5.\rPlease type decimals with a point."},
                    TypedCount{"before a function", "9", false, 18, "9", Select_Function_Message}),
    [](const auto& info) { return test::CaseName(info.param.what); });

TEST_F(FourierScreen, CalculateCapsATypedCountAtTheHighestComputedHarmonic) {
    screen.Function_Picked(*m, ui, "Veloc CP");
    screen.Harmonics_Typed("40");
    screen.Calculate(*m, ui);
    EXPECT_EQ(m->Num_Harmonics, 18);
    EXPECT_EQ(screen.harmonics().text, " 18");
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(ui.messages[0].text, Harmonics_Cap_Message);
}

// A refused count empties the function box; the next Calculate then has no
// function and is refused too. The spectrum keeps its own function and name.
TEST_F(FourierScreen, CalculateWithoutAFunctionIsRefusedAndTheSpectrumKeepsItsName) {
    screen.Function_Picked(*m, ui, "Veloc CP");
    const auto spectrum = m->FFT_Out;
    screen.Harmonics_Typed("0");
    screen.Calculate(*m, ui);
    EXPECT_EQ(ui.lastText(), Harmonics_Positive_Message);
    EXPECT_EQ(screen.function().variable.text, "");

    screen.Harmonics_Typed(" 18");
    screen.Calculate(*m, ui);
    EXPECT_EQ(ui.lastText(), Select_Function_Message);
    EXPECT_EQ(ui.messages.back().style, MsgStyle::Question);
    EXPECT_EQ(screen.focus(), FourierModel::Focus::Function);
    EXPECT_EQ(m->FFT_Out, spectrum);
    EXPECT_TRUE(m->FFT_Done);
    EXPECT_EQ(screen.header(), "Fourier Transform of  Veloc CP X");
    EXPECT_EQ(m->FFT_Function, "Veloc CP X");
}

TEST_F(FourierScreen, CalculateBeforeAnyPickTransformsNothing) {
    Set_Plot_Variable(*m, "Veloc CP", 1);  // what an earlier plot left on channel 1
    screen.Calculate(*m, ui);
    EXPECT_EQ(ui.lastText(), Select_Function_Message);
    EXPECT_FALSE(m->FFT_Done);
    EXPECT_EQ(m->FFT_Out[0], (std::array<float, 4>{}));
}

TEST_F(FourierScreen, ClearForgetsTheSpectrum) {
    screen.Function_Picked(*m, ui, "Veloc CP");
    screen.Clear(*m);
    EXPECT_EQ(screen.function().variable.text, "");
    EXPECT_FALSE(m->FFT_Done);
    EXPECT_FALSE(screen.nextEnabled());
    EXPECT_EQ(screen.header(), "");
    for (int h = 0; h <= 18; ++h) EXPECT_EQ(m->FFT_Out[h], (std::array<float, 4>{})) << h;
}

// Enter in an empty function box (or a name the list does not hold) asks for
// a function and leaves no spectrum to offer.
TEST_F(FourierScreen, NoFunctionPickedAsksForOneAndForgetsTheSpectrum) {
    screen.Function_Picked(*m, ui, "Veloc CP");
    for (const char* text : {"", "Veloc"}) {
        screen.Function_Picked(*m, ui, text);
        EXPECT_EQ(ui.lastText(), Select_Function_Message) << '"' << text << '"';
        EXPECT_FALSE(m->FFT_Done);
        EXPECT_FALSE(screen.nextEnabled());
        EXPECT_EQ(m->FFT_Out[1], (std::array<float, 4>{}));
    }
}

TEST_F(FourierScreen, AFailedTransformIsReportedAndOffersNothing) {
    m->Vel[7][2][0] = std::numeric_limits<float>::infinity();
    screen.Function_Picked(*m, ui, "Veloc CP");
    ASSERT_EQ(Shown(), 1u);
    EXPECT_NE(ui.messages[0].text.find("frm_FFT_cmb_Calc_Click"), std::string::npos);
    EXPECT_FALSE(m->FFT_Done);
    EXPECT_FALSE(screen.nextEnabled());
    EXPECT_EQ(m->FFT_Function, "");
}

bool OffersCurrentFFT(const Model& m) {
    const auto four = Load_Presets(m, PresetKind::Four);
    const auto two = Load_Presets(m, PresetKind::Two);
    const bool inFour = std::find(four.begin(), four.end(), Preset4_Caption[31]) != four.end();
    const bool inTwo = std::find(two.begin(), two.end(), Preset2_Caption[33]) != two.end();
    EXPECT_EQ(inFour, inTwo);
    return inFour;
}

TEST_F(FourierScreen, NextLeavesTheSpectrumForThePresetsAndBackTakesItAway) {
    screen.Function_Picked(*m, ui, "Veloc CP");
    screen.Next(ui);
    EXPECT_EQ(ui.lastText(), Spectrum_Available_Message);
    EXPECT_TRUE(OffersCurrentFFT(*m));

    screen.Activate(*m);
    EXPECT_FALSE(OffersCurrentFFT(*m));
    screen.Function_Picked(*m, ui, "Veloc CP");
    EXPECT_TRUE(OffersCurrentFFT(*m));
    screen.Back(*m);
    EXPECT_FALSE(OffersCurrentFFT(*m));
}

TEST_F(FourierScreen, ChartsShowEachColumnOfTheSpectrumByHarmonic) {
    screen.Function_Picked(*m, ui, "Veloc CP");
    const auto charts = Spectrum_Charts(*m, Spectrum_Boxes);
    const char* titles[] = {"Real", "Img", "Mag", "Phs"};
    for (int g = 0; g < 4; ++g) {
        const ChartData& chart = charts[static_cast<std::size_t>(g)];
        EXPECT_EQ(chart.GraphTitle, titles[g]);
        EXPECT_EQ(chart.LeftTitle, g == 3 ? "Deg" : "in/sec");
        EXPECT_EQ(chart.BottomTitle, "Harmonic Number");
        EXPECT_EQ(chart.NumPoints, 19);
        // Every harmonic labelled, with half a harmonic of room at each end.
        EXPECT_DOUBLE_EQ(chart.TickEvery, 1);
        EXPECT_DOUBLE_EQ(chart.LabelEvery, 1);
        EXPECT_DOUBLE_EQ(chart.XRoom, 0.5);
        EXPECT_EQ(chart.GridStyle, 0);
        EXPECT_EQ(chart.GraphStyle, 2);
        ASSERT_EQ(chart.Sets.size(), 1u);
        ASSERT_EQ(chart.Sets[0].GraphData.size(), 19u);
        ASSERT_EQ(chart.LabelText.size(), 19u);
        for (int i = 0; i <= 18; ++i) {
            EXPECT_EQ(chart.Sets[0].GraphData[i], m->FFT_Out[i][g]);
            EXPECT_EQ(chart.LabelText[i], std::to_string(i));
        }
    }
    EXPECT_NEAR(charts[2].Sets[0].GraphData[1], 3, 2e-5);
    EXPECT_NEAR(charts[3].Sets[0].GraphData[2], 30, 1e-3);

    screen.Harmonics_Picked(*m, ui, " 9");
    const auto nine = Spectrum_Charts(*m, GridStyleBoxes{true, true, true, true});
    EXPECT_EQ(nine[0].NumPoints, 10);
    EXPECT_DOUBLE_EQ(nine[0].TickEvery, 1);
    EXPECT_EQ(nine[0].GridStyle, 3);
    EXPECT_EQ(nine[0].GraphStyle, 6);
}

// Before a spectrum, after Clear and after Back the charts show no points,
// whatever an earlier spectrum left in the table; a spectrum fills them.
TEST_F(FourierScreen, ChartsAreEmptyUntilASpectrumExists) {
    auto empty = [this] {
        const auto charts = Spectrum_Charts(*m, Spectrum_Boxes);
        return std::all_of(charts.begin(), charts.end(), [](const ChartData& c) {
            return c.NumPoints == 19 && c.LabelText.size() == 19u && c.Sets.size() == 1u && c.Sets[0].GraphData.empty();
        });
    };
    EXPECT_TRUE(empty());
    m->FFT_Out[1] = {1, 2, 3, 4};
    EXPECT_TRUE(empty());
    screen.Function_Picked(*m, ui, "Veloc CP");
    EXPECT_FALSE(empty());
    screen.Clear(*m);
    EXPECT_TRUE(empty());
    screen.Function_Picked(*m, ui, "Veloc CP");
    screen.Back(*m);
    EXPECT_TRUE(empty());
}

// However the count got there, no chart reads past the computed spectrum,
// nor past the table's last row.
TEST_F(FourierScreen, ChartsNeverShowRowsPastTheComputedSpectrum) {
    screen.Function_Picked(*m, ui, "Veloc CP");
    for (int count : {19, 2881, 32767}) {
        m->Num_Harmonics = count;
        const auto charts = Spectrum_Charts(*m, Spectrum_Boxes);
        EXPECT_EQ(charts[0].NumPoints, 19) << count;
        EXPECT_EQ(charts[0].Sets[0].GraphData.size(), 19u) << count;
    }
    m->Num_Harmonics = -5;
    EXPECT_EQ(Spectrum_Charts(*m, Spectrum_Boxes)[0].NumPoints, 1);
}

}  // namespace
}  // namespace vantrel
