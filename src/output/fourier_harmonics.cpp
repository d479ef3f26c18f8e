// The harmonics counts of the Fourier screen.
#include "output/fourier_harmonics.h"

#include <algorithm>

#include "base/number_text.h"
#include "output/fourier.h"

namespace vantrel {

const char* const Harmonics_Positive_Message = " Must set the number of harmonics to a value > 0";
const char* const Harmonics_Cap_Message =
    "Number of harmonics cannot exceed 1/2 the number of data points available.\r"
    "If you want more bandwidth, recalculate all data with smaller increments. \r"
    "Use the [INPUT] button from the Home Screen to do so.";

// Only divisors of h are offered, down to the last quotient of at least 3: 10 steps give h 5, and
// since 5/2 is 2 the list is just 5; 0 steps give {0}, so the list is never empty.
std::vector<int> Harmonics_List(int nSteps) {
    const int h = Highest_Harmonic(nSteps);
    std::vector<int> counts{h};
    for (int d = 2; h / d >= 3; ++d) {
        if (h % d == 0) counts.push_back(h / d);
    }
    return counts;
}

std::string Harmonics_Text(int count) { return " " + std::to_string(count); }

std::optional<int> Read_Harmonics(Ui& ui, const std::string& text) {
    const BoxReading count = Read_Box(text);
    switch (count.kind) {
    case BoxText::Blank: return 0;
    case BoxText::Number:
    // Clamped before rounding, so a value past the 16-bit range becomes -32768 or 32767 rather
    // than overflowing the conversion.
    case BoxText::TooLarge: return RoundToInt16(std::clamp(double(count.value), -32768.0, 32767.0));
    default:
        ui.MsgBox(Box_Refusal(count.kind, "No of Harmonics"), MsgStyle::Exclamation);
        return std::nullopt;
    }
}

int Shown_Harmonics(const Model& m) {
    // A negative count reads as 0, leaving only the mean.
    return std::clamp(m.Num_Harmonics, 0, Highest_Harmonic(m.N_Steps));
}

}  // namespace vantrel
