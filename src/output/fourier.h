// The discrete Fourier transform of one computed function over a crank-angle
// run, kept as its one-sided spectrum in FFT_Out (row h = harmonic h: real
// part, imaginary part, magnitude, phase in degrees).
#pragma once

#include "model/model.h"

namespace vantrel {

// The highest harmonic a run of n samples resolves, and so the last row
// Calc_FFT writes: n/2 rounded down.
int Highest_Harmonic(int n);

// Transforms plot channel 1 sampled at positions 1..n (one period when the
// run's last position repeats its first) and writes FFT_Out rows
// 0..Highest_Harmonic(n), then sets FFT_Done; rows above are left as they
// were. With X(h) = (1/n) * sum over p = 1..n of y(p) * exp(-2*pi*i*h*p/n),
// so that the phase is referenced to position 0:
//   row 0 is X(0), the mean; row h is 2 X(h); for an even n the last row,
//   h = n/2, is X(n/2) alone, since that term has no mirror image.
// Magnitude |row|, phase the four-quadrant angle of (real, imaginary) in
// degrees, -180 <= phase <= 180. A harmonic no larger than the rounding of
// single-precision samples can produce, 2^-23 (about 1.2E-7) of the largest
// sample, is not told apart from that rounding: all 0.
// Throws RunError for n outside 1..2880, a channel that cannot be read or has
// no value at a sampled position (the linkage not assembled there), or a
// sample or result beyond single range; FFT_Out and FFT_Done are then untouched.
void Calc_FFT(Model& m, int n);

// Sets FFT_Out rows 0..lastRow (at most 2880) to 0; nothing for lastRow < 0.
void Clear_FFT_Out(Model& m, int lastRow);

}  // namespace vantrel
