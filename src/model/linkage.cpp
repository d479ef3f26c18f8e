// Small operations on the linkage block: the Link copy, the circuit, and
// clearing the results of the positions about to be recalculated.
#include "model/linkage.h"

#include "base/run_error.h"

namespace vantrel {

void LoadLinkArray(Model& m) {
    m.Link = {m.Rpa, m.L1, m.L2, m.L3, m.L4, m.O4x, m.O4y, m.O4x_Rot, m.O4y_Rot};
}

bool IsParallelogram(const Model& m) { return m.L2 == m.L4 && m.L3 == m.L1; }

void Set_Assembly(int mode, int& sign, std::string& name) {
    if (mode == 1) {
        sign = -1;
        name = "Open";
    } else if (mode == 2) {
        sign = 1;
        name = "Crossed";
    }
}

void Clear_Arrays(Model& m) {
    if (m.N_Steps > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
    for (int i = 0; i <= m.N_Steps; ++i) {
        m.Theta[i] = {};
        m.Omega[i] = {};
        m.Alpha[i] = {};
        m.Pos[i] = {};
        // Velocity columns 4, 5 and acceleration columns 5..7 belong to the
        // dynamics solution, which rewrites them itself.
        for (int point = 0; point <= 3; ++point) m.Vel[i][point] = {};
        for (int point = 0; point <= 4; ++point) m.Acc[i][point] = {};
        m.W_Ratio[i][0] = 0;
        m.T_Ratio[i][0] = 0;
        m.Fixed_Centrode[i] = {};
        m.Moving_Centrode[i] = {};
    }
    m.Arm_Angle = 0;
}

}  // namespace vantrel
