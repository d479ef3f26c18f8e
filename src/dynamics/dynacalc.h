// The kinetostatic solution of a whole run: for every position the pin forces,
// the driving torque, the shaking force and moment, and the motion of each
// link's centre of gravity.
#pragma once

#include <cstddef>

#include "base/ui.h"
#include "dynamics/dynamics_equations.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

enum class DynamicsPass {
    // The linkage's own masses and loads: the centre-of-gravity motion goes
    // into Vel and Acc, and position 0's equations to the matrix screen.
    Linkage,
    // Masses alone, no loads (the balancing counterweights): the centre-of-
    // gravity motion and the matrix screen keep the linkage's own.
    Counterweights,
};

// Solves positions 0..N_Steps in turn into forces (layout of Force) and
// torques (layout of Torque, columns 0..3). A position the linkage could not
// be assembled in (Assembled false) has no result: its forces, torques and
// centre-of-gravity motion are zero, and Assembled false tells plots and
// tables to pass over it as the drawing does; the linkage pass tells the
// user once how many there were.
// A singular system or a run-time error is reported and stops the run:
// earlier positions keep their new results, the failing and later ones their
// old. True when every assembled position was solved.
template <std::size_t TorqueColumns>
bool Dynacalc(Model& m, Ui& ui, Hooks& hooks, DynamicsPass pass, const MassTable& masses,
              PointsPerPosition<8>& forces, PerPosition<TorqueColumns>& torques);

}  // namespace vantrel
