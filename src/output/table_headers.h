// The header strings of the tables and plots: the two header lines and the
// three head cells of the label column of the printed and filed tables.
#pragma once

#include <string>
#include <string_view>

#include "model/model.h"

namespace vantrel {

struct TableHeaders {
    std::string header1, header2;                      // Header_1, Header_2
    std::string abscissaName, abscissaName2, abscissaUnit;
};

// "Fourier Transform of  " and the transformed function while the spectrum is
// chosen; empty otherwise.
std::string Set_Subtitle(const Model& m, std::string_view fftFunction);

// The headers for the model's drive: "Time", "Step", "Sec" for time and
// imported runs, "Angle", "Step", "Deg" for crank-angle runs.
TableHeaders Table_Headers(const Model& m, std::string_view fftFunction);

// Writes them into Header_1, Header_2 and the abscissa strings, which the
// plots read as well.
void Set_Table_Headers(Model& m, std::string_view fftFunction);

}  // namespace vantrel
