// The Fourier screen's four charts: the real part, imaginary part, magnitude
// and phase of the spectrum against the harmonic number.
#pragma once

#include <array>

#include "drawing/chart_data.h"
#include "model/model.h"
#include "output/chart_plots.h"

namespace vantrel {

// The captions of the four charts, in FFT_Out's column order.
inline constexpr std::array<const char*, 4> Spectrum_Captions{"Real", "Img", "Mag", "Phs"};

// The Fourier screen's grid and style boxes as they start: no grid, no
// "Envelope", "Spectral Lines".
inline constexpr GridStyleBoxes Spectrum_Boxes{.HGrid = false, .VGrid = false, .Line = false, .Sticks = true};

// Chart g shows column g of FFT_Out for harmonics 0..Num_Harmonics, one point
// each, labelled with its harmonic number; no points at all while FFT_Done
// says there is no spectrum. Rows past the highest computed harmonic are
// never read: Num_Harmonics is capped before it gets here.
std::array<ChartData, 4> Spectrum_Charts(const Model& m, const GridStyleBoxes& boxes);

}  // namespace vantrel
