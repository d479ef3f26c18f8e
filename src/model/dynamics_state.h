// Mass properties, loads and the results of the dynamics, balancing and
// flywheel solutions: part of the shared model block.
#pragma once

#include <array>
#include <string>

#include "model/table.h"

namespace vantrel {

struct DynamicsState {
    // Mass properties by link number (links 2..4 used): mass, moment of
    // inertia about the centre of gravity, and the centre of gravity as
    // [link][0] distance from the link's first pivot and [link][1] angle (rad)
    // from the link's own line.
    std::array<float, 5> Mass{};
    std::array<float, 5> Inertia{};
    Table2<float, 5, 2> CG{};

    // External loads (links 3 and 4 used).
    std::array<float, 5> Ext_Torque{};
    std::array<float, 5> Force_Mag{};
    std::array<float, 5> Force_Ang{};
    float Fx3 = 0, Fy3 = 0, Fx4 = 0, Fy4 = 0;
    float Friction3 = 0;
    float Force_Dist3 = 0, Force_Dist4 = 0;
    float ForceP_Ang3 = 0, ForceP_Ang4 = 0;
    std::string Torque_File;

    // Force: 0 F32, 1 F43, 2 inertia force of link 3, 3 of link 2, 4 of link 4,
    // 5 F12, 6 F14, 7 shaking force; last index x, y.
    PointsPerPosition<8> Force{};
    // Torque: 0 driving torque T12, 1 on link 3, 2 on link 4, 3 shaking moment.
    PerPosition<5> Torque{};
    PointsPerPosition<8> Force_Balcd{};
    PerPosition<4> Torque_Balcd{};
    PointsPerPosition<8> Bal_Mass_Force{};
    PerPosition<4> Bal_Mass_Torque{};
    std::array<float, PositionCount> Flywheel_Torque{};

    // Balancing tables by link number (links 2 and 4 carry counterweights).
    Table2<float, 5, 2> Bal_CG{};
    std::array<float, 5> Bal_Mass{};
    std::array<float, 5> Bal_Inertia{};
    std::array<float, 5> Bal_Radius{};
    std::array<float, 5> Bal_Ang{};
    std::array<float, 5> Counterweight{};
};

}  // namespace vantrel
