// Plot and table selections and the Fourier spectrum: part of the shared
// model block.
#pragma once

#include <array>
#include <string>

#include "model/table.h"

namespace vantrel {

struct OutputState {
    // Plot channels 1..4 (index 0 unused): catalogue code, sub-index and
    // component (0 X, 1 Y, 2 Mag, 3 Ang).
    std::array<int, 5> Var_Code{};
    std::array<int, 5> Var_Sub{};
    std::array<int, 5> Var_Component{};
    int Num_Sets = 0;
    int Cur_Channel = 0;  // the channel a plot routine is drawing
    int Local_Coords = 0; // 0 Global, non-zero Local Rotating

    // What the function named last to Set_Plot_Variable is: a magnitude only,
    // a vector offering the coordinate choice, the current spectrum.
    bool Mag_Only = false;
    bool Vector_Var = false;
    bool FFT_Selected = false;

    int Plot_Type = 1;
    int Num_Graphs = 1;
    int Plot_Style = 2;

    // Table settings and headers.
    int Decimal_Places = 3;
    int Print_Columns = 0;
    int Output_Target = 0;
    std::string Header_1, Header_2, Abscissa_Name, Abscissa_Name2, Abscissa_Unit;

    // One-sided spectrum by harmonic: real, imaginary, magnitude, phase (deg).
    PerPosition<4> FFT_Out{};
    // What the plots and tables show of it: rows 0..Num_Harmonics, and the
    // transformed function ("Veloc CP X") with its unit, kept with the
    // spectrum whatever the Fourier screen's boxes show afterwards.
    int Num_Harmonics = 15;
    std::string FFT_Function;
    std::string FFT_Unit;
};

}  // namespace vantrel
