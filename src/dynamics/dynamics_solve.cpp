// The dynamics screen's Solve after its boxes are read: loads in the solver's
// frame, the run, and the flags that tell other screens what is valid.
#include "dynamics/dynamics_solve.h"

#include <cmath>

#include "dynamics/dynacalc.h"
#include "base/angle_constants.h"
#include "kinematics/model_change.h"
#include "model/imported_torque.h"

namespace vantrel {

namespace {

void setForceComponents(Model& m) {
    const double angle3 = m.Force_Ang[3] * Deg2Rad - m.Theta1_Rad;
    const double angle4 = m.Force_Ang[4] * Deg2Rad - m.Theta1_Rad;
    m.Fx3 = static_cast<float>(m.Force_Mag[3] * std::cos(angle3));
    m.Fy3 = static_cast<float>(m.Force_Mag[3] * std::sin(angle3));
    m.Fx4 = static_cast<float>(m.Force_Mag[4] * std::cos(angle4));
    m.Fy4 = static_cast<float>(m.Force_Mag[4] * std::sin(angle4));
}

}  // namespace

bool Solve_Dynamics(Model& m, Ui& ui, Hooks& hooks) {
    // The run's changes withdraw such a torque; should one remain, no
    // position goes without its value.
    if (m.Torque_Imported && !Torque_Rows_Fit_Run(m)) {
        hooks.ImportedTorqueDoesNotFit(TorqueFate::Refused, m.Torque_Steps + 1, Run_Last_Position(m) + 1);
        return false;
    }
    setForceComponents(m);
    New_Results(m, hooks, ResultSet::Dynamics);
    const bool solved = Dynacalc(m, ui, hooks, DynamicsPass::Linkage, MassTable{m.Mass, m.Inertia, m.CG},
                                 m.Force, m.Torque);
    // The imported torque stood in for link 4's own only during the run.
    if (m.Torque_Imported) m.Ext_Torque[4] = 0;
    if (solved) {
        m.Dynamics_Done = true;
        Results_In(m, ResultSet::Dynamics);
    }
    hooks.SetHomeButtons(m);
    hooks.UpdateStatus(m);
    return solved;
}

}  // namespace vantrel
