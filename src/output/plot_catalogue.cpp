// Choosing a catalogue function for a plot channel.
#include "output/plot_catalogue.h"

#include "output/checked_index.h"

namespace vantrel {

void Set_Plot_Variable(Model& m, std::string_view name, int ch) {
    // References to the channel's own slots, so a matching row writes Var_Code and Var_Sub
    // directly.
    int& code = Checked(m.Var_Code, ch);
    int& column = Checked(m.Var_Sub, ch);
    m.Mag_Only = false;
    m.Vector_Var = false;
    m.FFT_Selected = false;
    // The first row whose name matches exactly wins.
    for (int k = 1; k <= VariableCount; ++k) {
        const PlotFunction& f = Plot_Catalogue[k];
        if (f.name != name) continue;
        code = f.code;
        // The flywheel torque and the spectrum leave Var_Sub alone; for the spectrum it holds the
        // component.
        if (f.column != KeepColumn) column = f.column;
        m.Mag_Only = f.magOnly;
        m.Vector_Var = f.vectorVar;
        m.FFT_Selected = f.code == VarCode::Spectrum;
        return;
    }
}

bool Results_Held(const Model& m, int code, int column) {
    switch (code) {
        case VarCode::Spectrum: return m.FFT_Done;
        case VarCode::BalancedForce:
        case VarCode::BalancedTorque:
        case VarCode::FlywheelTorque: return m.Balance_Done;
        case VarCode::Force:
        case VarCode::Torque: return m.Dynamics_Done;
        // Velocity columns 3 to 5 are centres of gravity: Veloc CG 2 (column 3) needs
        // Dynamics_Done, Veloc CP (column 2) only Calc_Done.
        case VarCode::Velocity: return column >= 3 ? m.Dynamics_Done : m.Calc_Done;
        // Accel CG 4 (column 7) needs Dynamics_Done; Accel CP (column 2) needs only Calc_Done.
        case VarCode::Acceleration: return column >= 5 ? m.Dynamics_Done : m.Calc_Done;
        default: return m.Calc_Done;
    }
}

int Point_Link_Index(int column) {
    switch (column) {
        case 1: return 2;  // B: the rocker
        case 2: return 1;  // P: the coupler
        // Column 0 and every column from 3 up fall here.
        default: return 0; // A and the rest: the crank
    }
}

}  // namespace vantrel
