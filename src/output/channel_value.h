// The value of a plot channel at one position: the number a plot, a table or
// the Fourier transform reads, and the magnitude and angle a polar plot reads.
// No other output code indexes the result arrays.
#pragma once

#include <optional>

#include "base/ui.h"
#include "model/model.h"

namespace vantrel {

// Vector components at or above this size are kept; smaller ones are the
// rounding left by the frame rotations and read as 0.
constexpr float Epsilon = 1E-4f;

// Whether channel ch has a value at position i (for the spectrum, harmonic
// i). A position the linkage could not be assembled in has no result, so
// nothing is shown for it; the torque ratio T4 / T2 = omega2 / omega4 has
// none where the rocker stands still, since it is infinite there; the
// flywheel-smoothed torque, made from the mean torque of the whole cycle, has
// none unless every position of the run was assembled; the spectrum's
// harmonics always have one. Throws RunError for a position or channel
// outside the tables.
bool Has_Value(const Model& m, int i, int ch);

// How many of the run's positions 0..N_Steps channel ch has no value at.
int Positions_Without_Value(const Model& m, int ch);

// The value of channel ch at position i (for the spectrum, harmonic i): a
// scalar as stored, or component Var_Component of a vector in the Global or
// Local Rotating frame; nothing where Has_Value says there is none. A
// channel with no function (or a code outside the catalogue) gives 0. Throws
// RunError for a position, channel or column outside the tables.
std::optional<float> Channel_Value(const Model& m, int i, int ch);

// The trapping form for plots: writes the value (nothing where there is
// none) and returns true (a code outside the catalogue, 0 included, leaves
// `value` as it was), or reports the error under "Transform_XY", leaves
// `value` and returns false.
bool Transform_XY(const Model& m, Ui& ui, int i, int ch, std::optional<float>& value);

// Magnitude and angle (degrees, -90 <= ang < 270) of a vector channel at
// position i, in the frame Local_Coords chooses, for the polar plot. Returns
// true when it wrote them; false when the channel holds no vector function
// (nothing is written) or after reporting an error ("Select_PolarVariable"
// for reading the tables, "Transform_XY" for the frame rotation).
bool Select_PolarVariable(const Model& m, Ui& ui, int i, int ch, float& mag, float& ang);

}  // namespace vantrel
