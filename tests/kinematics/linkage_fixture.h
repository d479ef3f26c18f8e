// A linkage built directly in a fresh model, and small helpers the
// kinematics tests share.
#pragma once

#include <cmath>
#include <memory>

#include "model/linkage.h"
#include "model/model.h"

namespace vantrel::test {

// Sets the lengths before LoadLinkArray. The crank turns at 10 rad/s in crank-angle mode on the
// open circuit, and O4 lies at (L1, 0). The coupler point sits at Rpa and Delta3_Deg, with the
// angle also stored in radians.
inline std::unique_ptr<Model> MakeLinkage(float L1, float L2, float L3, float L4, float Rpa = 0,
                                          float Delta3_Deg = 0) {
    auto m = std::make_unique<Model>();
    m->L1 = L1;
    m->L2 = L2;
    m->L3 = L3;
    m->L4 = L4;
    m->Rpa = Rpa;
    m->Delta3_Deg = Delta3_Deg;
    m->Delta3 = static_cast<float>(Delta3_Deg * M_PI / 180);
    m->O4x = m->O4x_Rot = L1;
    // True for lengths like 4, 2, 4, 2.
    m->Is_Parallelogram = L2 == L4 && L3 == L1;
    m->Calc_Type = 3;
    m->Units = 1;
    m->Angle_Mode = "abs";
    m->Assembly_Mode = 1;
    m->Branch_Sign = -1;
    m->Omega2_Input = m->Omega2 = 10;
    LoadLinkArray(*m);
    return m;
}

// Both conversions narrow to float.
inline float Degrees(double radians) { return static_cast<float>(radians * 180 / M_PI); }
inline float Radians(double degrees) { return static_cast<float>(degrees * M_PI / 180); }

}  // namespace vantrel::test
