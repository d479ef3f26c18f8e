// The one-sided spectrum of a function sampled over a run, computed with
// KISS FFT in double precision and stored in single precision.
#include "output/fourier.h"

#include <kissfft.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <vector>

#include "base/run_error.h"
#include "base/angle_constants.h"
#include "output/channel_value.h"

namespace vantrel {

namespace {

using Complex = std::complex<double>;

// Each single-precision sample is off the function's value by at most half
// its last place, no more than 2^-24 of the largest sample; a harmonic, twice
// the mean of such errors turned by the transform's unit factors, gains at
// most 2^-23 of it. A harmonic no larger than that can be rounding alone.
constexpr double SampleResolution = std::numeric_limits<float>::epsilon();

float Single(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        throw RunError(ErrorNumber::Overflow);
    }
    return static_cast<float>(value);
}

// Channel 1 at positions 1..n, stored so that element p % n is position p:
// position n closes the period that position 0 opens.
std::vector<Complex> Samples(const Model& m, int n) {
    std::vector<Complex> y(static_cast<std::size_t>(n));
    for (int p = 1; p <= n; ++p) {
        const std::optional<float> value = Channel_Value(m, p, 1);
        if (!value) throw RunError(ErrorNumber::IllegalFunctionCall);
        if (!std::isfinite(*value)) throw RunError(ErrorNumber::Overflow);
        y[static_cast<std::size_t>(p % n)] = *value;
    }
    return y;
}

double Largest_Sample(const std::vector<Complex>& y) {
    double largest = 0;
    for (const Complex& v : y) largest = std::max(largest, std::fabs(v.real()));
    return largest;
}

// Real part, imaginary part, magnitude and phase of one harmonic; a harmonic
// no larger than the samples resolve is nothing, with phase 0.
std::array<float, 4> Spectrum_Row(Complex term, double resolution) {
    const double magnitude = std::abs(term);
    if (magnitude <= resolution) return {0, 0, 0, 0};
    return {Single(term.real()), Single(term.imag()), Single(magnitude), Single(std::arg(term) * Rad2Deg)};
}

}  // namespace

int Highest_Harmonic(int n) {
    return n > 0 ? n / 2 : 0;
}

void Calc_FFT(Model& m, int n) {
    if (n < 1 || n > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
    const std::vector<Complex> y = Samples(m, n);
    std::vector<Complex> sums(y.size());
    kissfft<double>(y.size(), false).transform(y.data(), sums.data());

    const double resolution = SampleResolution * Largest_Sample(y);
    const int top = Highest_Harmonic(n);
    std::vector<std::array<float, 4>> rows;
    for (int h = 0; h <= top; ++h) {
        // Harmonic h gathers the terms h and n - h; the mean and, for an
        // even n, the term n/2 stand alone.
        const double share = (h == 0 || 2 * h == n) ? 1.0 : 2.0;
        rows.push_back(Spectrum_Row(sums[static_cast<std::size_t>(h)] * (share / n), resolution));
    }
    std::copy(rows.begin(), rows.end(), m.FFT_Out.begin());
    m.FFT_Done = true;
}

void Clear_FFT_Out(Model& m, int lastRow) {
    for (int h = 0; h <= std::min(lastRow, MaxStep); ++h) m.FFT_Out[static_cast<std::size_t>(h)] = {};
}


}  // namespace vantrel
