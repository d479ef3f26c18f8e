// Runs the equations of one position over the run and stores the results as
// single precision, the centre-of-gravity motion in the stored length unit.
#include "dynamics/dynacalc.h"

#include <cmath>
#include <string>

#include "base/run_error.h"
#include "base/math.h"
#include "model/assembled_positions.h"
#include "model/units.h"

namespace vantrel {

namespace {

// A result that does not fit a single is the overflow a single store traps.
float single(double value) {
    const auto result = static_cast<float>(value);
    if (!std::isfinite(result)) throw RunError(ErrorNumber::Overflow);
    return result;
}

void store(std::array<float, 2>& to, Vec2 v, double scale) {
    to = {single(v.x * scale), single(v.y * scale)};
}

// Columns of Vel: 3 link 2, 4 link 4, 5 link 3; of Acc: 5 link 3, 6 link 2, 7 link 4.
void storeCentreMotion(Model& m, int i, const CentreMotion& g, double scale) {
    store(m.Vel[i][3], g.vel[2], scale);
    store(m.Vel[i][4], g.vel[4], scale);
    store(m.Vel[i][5], g.vel[3], scale);
    store(m.Acc[i][5], g.acc[3], scale);
    store(m.Acc[i][6], g.acc[2], scale);
    store(m.Acc[i][7], g.acc[4], scale);
}

// Converts everything first, so a position that overflows keeps its old results.
template <std::size_t TorqueColumns>
void storeResults(const PositionResults& r, std::array<std::array<float, 2>, 8>& forces,
                  std::array<float, TorqueColumns>& torques) {
    std::array<std::array<float, 2>, 8> f;
    std::array<float, 4> t;
    for (std::size_t j = 0; j < f.size(); ++j) store(f[j], r.force[j], 1);
    for (std::size_t j = 0; j < t.size(); ++j) t[j] = single(r.torque[j]);
    forces = f;
    for (std::size_t j = 0; j < t.size(); ++j) torques[j] = t[j];
}

// A position the linkage could not be assembled in has no motion to solve:
// it gets no result, left as zeros.
template <std::size_t TorqueColumns>
void clearResults(Model& m, int i, bool linkage, std::array<std::array<float, 2>, 8>& forces,
                  std::array<float, TorqueColumns>& torques) {
    forces = {};
    for (std::size_t j = 0; j < 4; ++j) torques[j] = 0;
    if (linkage) storeCentreMotion(m, i, CentreMotion{}, 1);
}

}  // namespace

template <std::size_t TorqueColumns>
bool Dynacalc(Model& m, Ui& ui, Hooks& hooks, DynamicsPass pass, const MassTable& masses,
              PointsPerPosition<8>& forces, PerPosition<TorqueColumns>& torques) {
    static_assert(TorqueColumns >= 4);
    try {
        if (m.N_Steps > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
        const double scale = Length_Scale(m.Units);
        const bool linkage = pass == DynamicsPass::Linkage;
        int skipped = 0;
        for (int i = 0; i <= m.N_Steps; ++i) {
            if (!m.Assembled[i]) {
                clearResults(m, i, linkage, forces[i], torques[i]);
                ++skipped;
                continue;
            }
            const PositionMotion p = Motion_At(m, i);
            const CentreMotion g = Centre_Motion(p, masses);
            if (linkage) storeCentreMotion(m, i, g, scale);
            const ExternalLoads loads = linkage ? Loads_At(m, i, p, g) : ExternalLoads{};

            EquationSystem s = Assemble_Equations(p, g, masses, loads);
            // The matrix screen shows the first position solved.
            if (linkage && i == skipped) hooks.PrintAmatrix(s.A, s.B);
            int error = 0;
            SimQ(ui, 9, s.A, s.B, error);
            if (error != 0) {
                ui.MsgBox("Error in Computing Simultaneous Equations at step    " + std::to_string(i),
                          MsgStyle::OkOnly | MsgStyle::Question);
                return false;
            }
            storeResults(Results(Pin_Forces(s.B), p, g, masses, loads), forces[i], torques[i]);
        }
        // Told once: the balancing pass leaves out the same positions silently.
        if (linkage && skipped > 0)
            ui.MsgBox(Unassembled_Text(m) + "\rThey have no dynamics results and are left out.",
                      MsgStyle::Information);
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Dynacalc");
        return false;
    }
}

template bool Dynacalc<4>(Model&, Ui&, Hooks&, DynamicsPass, const MassTable&, PointsPerPosition<8>&,
                          PerPosition<4>&);
template bool Dynacalc<5>(Model&, Ui&, Hooks&, DynamicsPass, const MassTable&, PointsPerPosition<8>&,
                          PerPosition<5>&);

}  // namespace vantrel
