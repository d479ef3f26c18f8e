// The one-sided spectrum checked against a direct double-precision sum,
// against Parseval's identity and against functions of known harmonics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "base/run_error.h"
#include "output/fourier.h"
#include "output/plot_catalogue.h"
#include "case_name.h"

namespace vantrel {
namespace {

constexpr double TwoPi = 2 * 3.14159265358979323846;
constexpr double DegToRad = TwoPi / 360;

// Puts y(p) for positions 0..n, all solved, into a scalar result column and
// points channel 1 at it; returns the samples as stored (single precision).
std::vector<double> Load(Model& m, int n, const std::function<double(int)>& y) {
    Set_Plot_Variable(m, "Omega3", 1);
    std::vector<double> stored(static_cast<std::size_t>(n) + 1);
    for (int p = 0; p <= n; ++p) {
        m.Assembled[p] = true;
        m.Omega[p][1] = static_cast<float>(y(p));
        stored[p] = m.Omega[p][1];
    }
    return stored;
}

// The one-sided spectrum by its definition: X(h) = (1/n) sum_{p=1..n} y(p)
// exp(-2 pi i h p / n), doubled except for the mean and the term n/2.
std::vector<std::complex<double>> DirectSpectrum(const std::vector<double>& y, int n) {
    std::vector<std::complex<double>> rows;
    for (int h = 0; 2 * h <= n; ++h) {
        std::complex<double> sum = 0;
        for (int p = 1; p <= n; ++p) sum += y[p] * std::polar(1.0, -TwoPi * h * p / n);
        rows.push_back(sum / double(n) * ((h == 0 || 2 * h == n) ? 1.0 : 2.0));
    }
    return rows;
}

double PhaseDifference(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

class Fourier : public testing::TestWithParam<int> {
protected:
    std::unique_ptr<Model> m = std::make_unique<Model>();
};

// A mean, five harmonics of assorted phases and broadband noise, so that every
// row of the spectrum carries something to compare.
std::vector<double> LoadBusyFunction(Model& m, int n) {
    std::mt19937 random(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> noise(-0.5, 0.5);
    std::vector<double> extra(static_cast<std::size_t>(n) + 1);
    for (double& e : extra) e = noise(random);
    return Load(m, n, [&](int p) {
        double value = 1.5 + extra[p];
        for (int h = 1; h <= 5; ++h) value += 3.0 / h * std::cos(TwoPi * h * p / n + 0.7 * h);
        return value;
    });
}

TEST_P(Fourier, EqualsTheDirectSumOfItsDefinition) {
    const int n = GetParam();
    const auto y = LoadBusyFunction(*m, n);
    Calc_FFT(*m, n);
    const auto expected = DirectSpectrum(y, n);

    ASSERT_EQ(static_cast<int>(expected.size()) - 1, Highest_Harmonic(n));
    double scale = 0;
    for (double v : y) scale = std::max(scale, std::fabs(v));
    for (std::size_t h = 0; h < expected.size(); ++h) {
        const auto& row = m->FFT_Out[h];
        EXPECT_NEAR(row[0], expected[h].real(), 2e-6 * scale) << "harmonic " << h;
        EXPECT_NEAR(row[1], expected[h].imag(), 2e-6 * scale) << "harmonic " << h;
        EXPECT_NEAR(row[2], std::abs(expected[h]), 2e-6 * scale) << "harmonic " << h;
        if (std::abs(expected[h]) > 1e-4 * scale) {
            const double phase = std::arg(expected[h]) / DegToRad;
            EXPECT_LT(PhaseDifference(row[3], phase), 1e-3) << "harmonic " << h;
        }
    }
    EXPECT_TRUE(m->FFT_Done);
}

TEST_P(Fourier, KeepsTheMeanSquareOfTheSamples) {
    const int n = GetParam();
    const auto y = LoadBusyFunction(*m, n);
    Calc_FFT(*m, n);

    double meanSquare = 0;
    for (int p = 1; p <= n; ++p) meanSquare += y[p] * y[p] / n;
    // Each doubled row stands for two equal terms of the two-sided spectrum.
    double spectrumPower = 0;
    for (int h = 0; h <= Highest_Harmonic(n); ++h) {
        const double magnitude = m->FFT_Out[h][2];
        const bool standsAlone = h == 0 || 2 * h == n;
        spectrumPower += standsAlone ? magnitude * magnitude : magnitude * magnitude / 2;
    }
    EXPECT_NEAR(spectrumPower, meanSquare, 1e-5 * meanSquare);
}

INSTANTIATE_TEST_SUITE_P(RunLengths, Fourier, testing::Values(36, 53, 360, 2880), testing::PrintToStringParamName());

// A run of 0..360 degrees in 10-degree steps: position p is at p * 10 degrees.
struct Harmonic {
    const char* what;
    int order;
    double amplitude;
    double phaseDeg;
    friend void PrintTo(const Harmonic& c, std::ostream* os) { *os << c.what; }
};

class PureHarmonic : public testing::TestWithParam<Harmonic> {};

TEST_P(PureHarmonic, ShowsItsAmplitudeAndPhaseInItsOwnRowOnly) {
    const Harmonic& c = GetParam();
    auto m = std::make_unique<Model>();
    Load(*m, 36, [&](int p) { return c.amplitude * std::cos(c.order * p * 10 * DegToRad + c.phaseDeg * DegToRad); });
    Calc_FFT(*m, 36);

    for (int h = 0; h <= 18; ++h) {
        const auto& row = m->FFT_Out[h];
        if (h != c.order) {
            EXPECT_EQ(row[2], 0) << "harmonic " << h;
            continue;
        }
        const double tolerance = 1e-6 * c.amplitude;
        EXPECT_NEAR(row[2], c.amplitude, tolerance);
        EXPECT_NEAR(row[0], c.amplitude * std::cos(c.phaseDeg * DegToRad), tolerance);
        EXPECT_NEAR(row[1], c.amplitude * std::sin(c.phaseDeg * DegToRad), tolerance);
        EXPECT_LT(PhaseDifference(row[3], c.phaseDeg), 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ZeroTo360InTenDegreeSteps, PureHarmonic,
    testing::Values(Harmonic{"first", 1, 2.5, 0}, Harmonic{"fifth", 5, 2.5, 0},
                    Harmonic{"highest below n/2", 17, 2.5, 0}, Harmonic{"sine", 3, 4, -90},
                    Harmonic{"second quadrant", 2, 4, 135}, Harmonic{"third quadrant", 4, 4, -120},
                    Harmonic{"metres of a small linkage", 6, 2E-6, 30},
                    Harmonic{"n/2 alternating signs not doubled", 18, 2.5, 0}),
    [](const auto& info) { return test::CaseName(info.param.what); });

TEST(FourierOfAConstant, HoldsTheMeanInRowZeroAndNothingElse) {
    for (double c : {2.5, -2.5}) {
        auto m = std::make_unique<Model>();
        Load(*m, 36, [&](int) { return c; });
        Calc_FFT(*m, 36);
        EXPECT_FLOAT_EQ(m->FFT_Out[0][0], c);
        EXPECT_FLOAT_EQ(m->FFT_Out[0][2], std::fabs(c));
        EXPECT_EQ(m->FFT_Out[0][3], c > 0 ? 0 : 180);
        for (int h = 1; h <= 18; ++h) EXPECT_EQ(m->FFT_Out[h], (std::array<float, 4>{})) << h;
    }
}

// Samples of 1000 are stored to within 3E-5; a harmonic of 8E-4 on them is
// far above what that rounding can make, and the transform keeps it.
TEST(FourierOfASmallRipple, KeepsAHarmonicTheSamplesResolve) {
    auto m = std::make_unique<Model>();
    const auto y = Load(*m, 36, [](int p) { return 1000 + 0.0008 * std::cos(3 * p * 10 * DegToRad); });
    Calc_FFT(*m, 36);
    const auto expected = DirectSpectrum(y, 36);
    EXPECT_NEAR(m->FFT_Out[3][2], std::abs(expected[3]), 1e-9);
    EXPECT_NEAR(m->FFT_Out[3][2], 0.0008, 1e-5);
    EXPECT_NEAR(m->FFT_Out[3][0], expected[3].real(), 1e-9);
    EXPECT_FLOAT_EQ(m->FFT_Out[0][0], 1000);
    // What the rounding itself puts into other harmonics (2E-5 in rows 9
    // and 15 here) is still no part of the function.
    for (int h : {9, 15}) EXPECT_EQ(m->FFT_Out[h][2], 0) << "harmonic " << h;
}

TEST(FourierRows, OddRunWritesUpToItsHighestHarmonicAndLeavesTheRest) {
    auto m = std::make_unique<Model>();
    Load(*m, 35, [](int p) { return std::sin(p * 0.3); });
    m->FFT_Out[18] = {9, 9, 9, 9};
    Calc_FFT(*m, 35);
    EXPECT_EQ(Highest_Harmonic(35), 17);
    EXPECT_NE(m->FFT_Out[17][2], 0);
    EXPECT_EQ(m->FFT_Out[18], (std::array<float, 4>{9, 9, 9, 9}));
}

struct BadRun {
    const char* what;
    int n;
    float sample;
    long error;
    friend void PrintTo(const BadRun& c, std::ostream* os) { *os << c.what; }
};

class FourierFailure : public testing::TestWithParam<BadRun> {};

TEST_P(FourierFailure, ThrowsAndLeavesTheSpectrumAndItsFlag) {
    const BadRun& c = GetParam();
    auto m = std::make_unique<Model>();
    // A square wave at full single range: its fundamental, 4/pi as large, overflows.
    Load(*m, 36, [&](int p) { return p == 7 ? c.sample : (p % 36 < 18 ? 3E38 : -3E38); });
    m->FFT_Out[1] = {1, 2, 3, 4};
    try {
        Calc_FFT(*m, c.n);
        ADD_FAILURE() << c.what << ": no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), c.error) << c.what;
    }
    EXPECT_EQ(m->FFT_Out[1], (std::array<float, 4>{1, 2, 3, 4})) << c.what;
    EXPECT_FALSE(m->FFT_Done) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FourierFailure,
    testing::Values(BadRun{"no samples", 0, 3E38f, ErrorNumber::SubscriptOutOfRange},
                    BadRun{"more than a run holds", 2881, 3E38f, ErrorNumber::SubscriptOutOfRange},
                    BadRun{"undefined sample", 36, std::numeric_limits<float>::quiet_NaN(), ErrorNumber::Overflow},
                    BadRun{"harmonic beyond single range", 36, 3E38f, ErrorNumber::Overflow}),
    [](const auto& info) { return test::CaseName(info.param.what); });

// A position the linkage could not be assembled in has no sample to take.
TEST(FourierOfAnUnsolvedPosition, ThrowsAndLeavesTheSpectrumAndItsFlag) {
    auto m = std::make_unique<Model>();
    Load(*m, 36, [](int p) { return std::sin(p * 0.3); });
    m->Assembled[7] = false;
    m->FFT_Out[1] = {1, 2, 3, 4};
    try {
        Calc_FFT(*m, 36);
        ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::IllegalFunctionCall);
    }
    EXPECT_EQ(m->FFT_Out[1], (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_FALSE(m->FFT_Done);
}

TEST(ClearFFTOut, ClearsRowsUpToTheGivenOne) {
    auto m = std::make_unique<Model>();
    m->FFT_Out[18] = {1, 2, 3, 4};
    m->FFT_Out[19] = {1, 2, 3, 4};
    Clear_FFT_Out(*m, -1);
    EXPECT_EQ(m->FFT_Out[18][0], 1);
    Clear_FFT_Out(*m, 18);
    EXPECT_EQ(m->FFT_Out[18], (std::array<float, 4>{}));
    EXPECT_EQ(m->FFT_Out[19][0], 1);
    Clear_FFT_Out(*m, 5000);
    EXPECT_EQ(m->FFT_Out[19], (std::array<float, 4>{}));
}

}  // namespace
}  // namespace vantrel
