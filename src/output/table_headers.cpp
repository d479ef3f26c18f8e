// Header lines and head cells by drive and by spectrum.
#include "output/table_headers.h"

namespace vantrel {

// The two spaces after "of" are part of the text.
std::string Set_Subtitle(const Model& m, std::string_view fftFunction) {
    return m.FFT_Selected ? "Fourier Transform of  " + std::string(fftFunction) : std::string();
}

TableHeaders Table_Headers(const Model& m, std::string_view fftFunction) {
    TableHeaders h{"Selected Linkage Parameters", Set_Subtitle(m, fftFunction), "Time", "Step", "Sec"};
    // Only Calc_Type 3 switches the name and unit to "Angle" and "Deg". Every other value keeps
    // "Time" and "Sec", and "Step" stays in all cases.
    if (m.Calc_Type == 3) {
        h.abscissaName = "Angle";
        h.abscissaUnit = "Deg";
    }
    return h;
}

void Set_Table_Headers(Model& m, std::string_view fftFunction) {
    // Building a local copy lets its strings be moved into the model.
    TableHeaders h = Table_Headers(m, fftFunction);
    m.Header_1 = std::move(h.header1);
    m.Header_2 = std::move(h.header2);
    m.Abscissa_Name = std::move(h.abscissaName);
    m.Abscissa_Name2 = std::move(h.abscissaName2);
    m.Abscissa_Unit = std::move(h.abscissaUnit);
}

}  // namespace vantrel
