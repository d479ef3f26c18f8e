// How many harmonics the Fourier screen shows: the counts it offers for a run,
// the reading of a typed count, and the spacing of the chart marks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"
#include "model/model.h"

namespace vantrel {

extern const char* const Harmonics_Positive_Message;
// Three lines: the cap, how to get more bandwidth, where to do it.
extern const char* const Harmonics_Cap_Message;

// The counts offered for a run of nSteps positions: the highest harmonic the
// transform computes first, then its whole fractions h/2, h/3, ... down to 3.
// For 36 steps: 18, 9, 6, 3.
std::vector<int> Harmonics_List(int nSteps);

// The count in a list entry or a typed text, as the box shows it (" 18").
std::string Harmonics_Text(int count);

// A typed count: the number the box holds to the nearest whole (a half to
// the even neighbour), 0 for an empty box; a number past the 16-bit range
// reads as that range's end, to be capped by the caller. A text that is not
// a number is told in a message naming the box, and reads nothing.
std::optional<int> Read_Harmonics(Ui& ui, const std::string& text);

// The harmonics the plots and tables show of the spectrum: Num_Harmonics,
// never past the highest harmonic the run's transform computes.
int Shown_Harmonics(const Model& m);

}  // namespace vantrel
