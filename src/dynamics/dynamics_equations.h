// The kinetostatic equations of the four-bar linkage at one position: the
// motion of each link's centre of gravity, the external loads, the nine
// equations of motion of links 2, 3 and 4, and the pin forces they give.
#pragma once

#include <array>

#include "model/model.h"
#include "model/table.h"

namespace vantrel {

struct Vec2 {
    double x = 0, y = 0;
};

// Mass properties by link number (2..4 used): mass, moment of inertia about
// the centre of gravity, and the centre of gravity as [link][0] distance from
// the link's first pivot (O2, A, O4) and [link][1] angle (rad) from its line.
struct MassTable {
    std::array<float, 5> Mass{};
    std::array<float, 5> Inertia{};
    Table2<float, 5, 2> CG{};
};

// The linkage at one position in the ground-link frame and in working units
// (metres in every metric system). Angle arrays are indexed by link number.
struct PositionMotion {
    std::array<double, 5> theta{}, omega{}, alpha{};
    Vec2 velA, accA;  // crank pin A
    Vec2 velP;        // coupler point P (its direction sets the friction)
    double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
    double Rpa = 0, Delta3 = 0;
};

// The centre of gravity of links 2..4: its offset from the link's first
// pivot, its velocity and its acceleration.
struct CentreMotion {
    std::array<Vec2, 5> offset{}, vel{}, acc{};
};

// Loads on links 3 and 4 besides the pin forces, in the ground-link frame;
// moments are taken about the link's centre of gravity.
struct ExternalLoads {
    Vec2 force3, force4;
    double moment3 = 0, moment4 = 0;  // of force3 and force4
    double torque3 = 0, torque4 = 0;
    Vec2 friction;                    // on link 3 at P, against P's motion
    double frictionMoment = 0;
};

// Unknowns 1..9 (index 0 unused) of the equations.
enum Unknown { F12x = 1, F12y, F32x, F32y, F43x, F43y, F14x, F14y, T12 };

// A(row, column) x = B with rows and columns 1..9; rows 1-3 are the x, y and
// moment balance of link 2, rows 4-6 of link 3, rows 7-9 of link 4.
struct EquationSystem {
    Table2<double, 10, 10> A{};
    std::array<double, 10> B{};
};

// Fij is the force link i exerts on link j: F12 on link 2 at O2, F32 on link 2
// at A, F43 on link 3 at B, F14 on link 4 at O4; T12 drives the crank.
struct PinForces {
    Vec2 F12, F32, F43, F14;
    double T12 = 0;
};

// The motion of position i read from the kinematic results: link angles
// less the ground angle, and the cm and mm systems' points back in metres.
PositionMotion Motion_At(const Model& m, int i);

CentreMotion Centre_Motion(const PositionMotion& p, const MassTable& masses);

// The linkage's own loads at position i: the external forces and their
// moments, the external torques (the imported torque replacing link 4's)
// and the friction force on the coupler.
ExternalLoads Loads_At(const Model& m, int i, const PositionMotion& p, const CentreMotion& g);

EquationSystem Assemble_Equations(const PositionMotion& p, const CentreMotion& g, const MassTable& masses,
                                  const ExternalLoads& loads);

// Reads the solved unknowns 1..9.
PinForces Pin_Forces(const std::array<double, 10>& solution);

// What one position stores, in the column order of the Force and Torque
// tables. Forces: 0 F32, 1 F43, inertia forces -m a_G of 2 link 3, 3 link 2,
// 4 link 4, then 5 F12, 6 F14, 7 the shaking force -(F12 + F14). Torques:
// 0 T12, 1 on link 3, 2 on link 4 (inertia torque and loads), 3 the shaking
// moment about O2.
struct PositionResults {
    std::array<Vec2, 8> force{};
    std::array<double, 4> torque{};
};

PositionResults Results(const PinForces& f, const PositionMotion& p, const CentreMotion& g,
                        const MassTable& masses, const ExternalLoads& loads);

}  // namespace vantrel
