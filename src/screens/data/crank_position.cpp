// Picking the calculated position nearest to a typed crank angle.
#include "screens/data/crank_position.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

int Nearest_Crank_Position(const Model& m, float angleDeg) {
    if (!(m.Delta_Theta_Deg > 0) || m.N_Steps <= 0) return 0;
    // Crank-angle runs go down from Max when the crank speed is not positive.
    const bool up = m.Omega2_Input > 0;
    const double fromStart = up ? double(angleDeg) - m.Min_Theta_Deg : double(m.Max_Theta_Deg) - angleDeg;
    double withinTurn = std::fmod(fromStart, 360.0);
    if (withinTurn < 0) withinTurn += 360.0;
    // An angle outside the run's range takes the end it lies nearer to, round the turn.
    const double span = double(m.N_Steps) * m.Delta_Theta_Deg;
    if (withinTurn > span) return withinTurn - span < 360.0 - withinTurn ? m.N_Steps : 0;
    const double steps = std::round(withinTurn / m.Delta_Theta_Deg);
    return static_cast<int>(std::clamp(steps, 0.0, double(m.N_Steps)));
}

}  // namespace vantrel
