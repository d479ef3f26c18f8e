// Berkof-Lowen balancing. Writing the links as complex vectors and eliminating
// the coupler's direction through the loop O2-A-B-O4, the total mass moment
// is a constant plus a multiple of exp(i theta2) and one of exp(i theta4); it
// stays fixed when both multiples vanish, which fixes the mass-radius vectors
// links 2 and 4 must carry:
//   link 2: m3 ((L2 / L3) b3 exp(i phi3) - L2),  link 4: -m3 b3 (L4 / L3) exp(i phi3),
// with the coupler's centre of gravity at b3, phi3 from A in its own frame.
#include "dynamics/balancing.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/error_report.h"
#include "base/run_error.h"
#include "dynamics/dynacalc.h"
#include "base/angle_constants.h"
#include "base/math.h"
#include "kinematics/model_change.h"

namespace vantrel {

namespace {

struct MassMoment {
    double x = 0, y = 0;
};

// The mass-radius vector a link carries itself, in its own frame.
MassMoment ownMassMoment(const Model& m, int k) {
    return {m.Mass[k] * m.CG[k][0] * std::cos(m.CG[k][1]), m.Mass[k] * m.CG[k][0] * std::sin(m.CG[k][1])};
}

struct CounterweightNeed {
    float product = 0, angle = 0;  // mass x radius, direction in the link's frame (rad)
};

// What link k must carry besides its own mass to have the mass moment `needed`.
CounterweightNeed counterweight(const Model& m, int k, MassMoment needed) {
    const MassMoment own = ownMassMoment(m, k);
    const double x = needed.x - own.x, y = needed.y - own.y;
    if (!(std::abs(x) <= std::numeric_limits<float>::max() && std::abs(y) <= std::numeric_limits<float>::max()))
        throw RunError(ErrorNumber::Overflow);
    float magnitude = 0, degrees = 0;
    Cart_to_Polar(static_cast<float>(x), static_cast<float>(y), magnitude, degrees);
    return {magnitude, static_cast<float>(degrees * Deg2Rad)};
}

// The refusal for a run that is not a crank-angle run, or nothing.
std::string refusal(int calcType) {
    switch (calcType) {
    case 3: return {};
    case 1: return "Cannot balance a linkage for one position.\rPlease recalculate for multi-positions.";
    case 2: return "Cannot balance a linkage for Time Steps.\rPlease recalculate for multi-positions.";
    default: return "Cannot balance a cam- or linkage-driven linkage.\r";
    }
}

float sum(float a, float b) {
    const float s = a + b;
    if (!std::isfinite(s)) throw RunError(ErrorNumber::Overflow);
    return s;
}

}  // namespace

bool Berkof_Setup(Model& m, Ui& ui) {
    try {
        const double L2 = m.Link[2], L3 = m.Link[3], L4 = m.Link[4];
        if (L3 == 0) throw RunError(ErrorNumber::DivisionByZero);
        const double m3 = m.Mass[3], b3 = m.CG[3][0], phi3 = m.CG[3][1];
        const CounterweightNeed crank =
            counterweight(m, 2, {m3 * ((L2 / L3) * b3 * std::cos(phi3) - L2), m3 * (L2 / L3) * b3 * std::sin(phi3)});
        const CounterweightNeed rocker =
            counterweight(m, 4, {-m3 * b3 * (L4 / L3) * std::cos(phi3), -m3 * b3 * (L4 / L3) * std::sin(phi3)});
        for (const auto& [k, need] : {std::pair{2, crank}, std::pair{4, rocker}}) {
            m.Counterweight[k] = need.product;
            m.Bal_Ang[k] = need.angle;
        }
        return true;
    } catch (const RunError& error) {
        Error_Report(ui, error, "Berkof_Setup");
        return false;
    }
}

bool Default_Counterweights(Model& m, Ui& ui) {
    if (m.Link[2] == 0 || m.Link[4] == 0) {
        Error_Report(ui, RunError(ErrorNumber::DivisionByZero), "Fill_Balance_Data");
        return false;
    }
    for (int k : {2, 4}) {
        m.Bal_Radius[k] = m.Link[k] / 2;
        m.Bal_Mass[k] = m.Counterweight[k] / m.Bal_Radius[k];
    }
    return true;
}

bool Berkof_Calc(Model& m, Ui& ui, Hooks& hooks, std::array<float, 5>& Masses, const std::array<float, 5>& Radii) {
    if (const std::string message = refusal(m.Calc_Type); !message.empty()) {
        ui.MsgBox(message);
        return false;
    }
    // The counterweight is a body at its radius whose inertia about that point is m r^2.
    for (int k : {2, 4}) {
        m.Bal_Inertia[k] = Radii[k] * Radii[k] * Masses[k];
        m.Bal_CG[k] = {Radii[k], m.Bal_Ang[k]};
    }
    for (int k : {1, 3}) {
        Masses[k] = 0;
        m.Bal_Inertia[k] = 0;
        m.Bal_CG[k] = m.CG[k];
    }
    New_Results(m, hooks, ResultSet::Balancing);
    if (!Dynacalc(m, ui, hooks, DynamicsPass::Counterweights, MassTable{Masses, m.Bal_Inertia, m.Bal_CG},
                  m.Bal_Mass_Force, m.Bal_Mass_Torque))
        return false;

    // Pin forces and torques are linear in the masses: the counterweights' share adds on.
    try {
        for (int i = 0; i <= m.N_Steps; ++i) {
            for (int j = 0; j <= 3; ++j) m.Torque_Balcd[i][j] = sum(m.Torque[i][j], m.Bal_Mass_Torque[i][j]);
            for (int j = 0; j <= 6; ++j)
                for (int c = 0; c <= 1; ++c) m.Force_Balcd[i][j][c] = sum(m.Force[i][j][c], m.Bal_Mass_Force[i][j][c]);
            // The shaking force from the balanced ground-pin forces, not summed.
            for (int c = 0; c <= 1; ++c) m.Force_Balcd[i][7][c] = sum(-m.Force_Balcd[i][5][c], -m.Force_Balcd[i][6][c]);
        }
    } catch (const RunError& error) {
        Error_Report(ui, error, "Berkof_Calc");
        return false;
    }
    m.Balance_Done = true;
    Results_In(m, ResultSet::Balancing);
    return true;
}

}  // namespace vantrel
