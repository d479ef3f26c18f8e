// An independent four-bar solver for checking the dynamics: positions by
// intersecting circles in double precision, every velocity and acceleration
// by central differences in the crank angle, and a filler that stores a run
// in the model the way the kinematic engine does.
#pragma once

#include <functional>

#include "model/model.h"

namespace vantrel::test {

struct Point {
    double x = 0, y = 0;
};

Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(double s, Point a);
double dot(Point a, Point b);
double cross(Point a, Point b);
Point polar(double length, double angle);

// The crank's state at one position.
struct Crank {
    double theta = 0, omega = 0, alpha = 0;
};

// A point's or an angle's motion for a given crank state.
struct Motion {
    Point pos, vel, acc;
};
struct AngularMotion {
    double angle = 0, omega = 0, alpha = 0;
};

// Ground-link frame: O2 at the origin, O4 at (L1, 0).
struct ReferenceLinkage {
    double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
    double Rpa = 0, Delta3 = 0;
    int branch = -1;  // which intersection of the circles about A and O4

    struct Pose {
        double theta2 = 0, theta3 = 0, theta4 = 0;
        Point A, B, P;
    };
    Pose At(double theta2) const;

    // Link k's angle (2, 3, 4), and any point of the linkage given as a
    // function of the pose, moved by the crank.
    AngularMotion Angle(int k, Crank c) const;
    Motion Of(const std::function<Point(const Pose&)>& point, Crank c) const;

    // The centre of gravity of link k at distance r and angle phi in the link's frame.
    Motion Centre(int k, double r, double phi, Crank c) const;
};

// Stores position i as the kinematic engine would: Theta in degrees with the
// ground angle m.Theta1_Rad added, Omega, Alpha, and the motion of A and P
// scaled by the unit system's length factor, and marks it assembled. Also
// sets the geometry L1..L4, Rpa, Delta3 of the model.
void Store_Position(Model& m, int i, const ReferenceLinkage& link, Crank c);

}  // namespace vantrel::test
