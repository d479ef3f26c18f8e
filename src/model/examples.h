// The example linkages: the default crank-rocker that every new model starts
// from and the six of the Examples menu. Their values are in the in-lb-s system.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Each loader starts from a clean slate (default mass properties, no loads,
// no imported drive or torque; synthesis inputs it has none of stay, their
// lengths made inches like its own), loads the example's geometry, circuit,
// crank speed, crank range and texts, refreshes Link and writes the range
// into the input screen. It calculates nothing and leaves Calc_Type 1..3,
// N_Steps, the results and their flags to the caller.
// A run-time error is reported under the loader's name.
void Testlinkage(Model& m, Hooks& hooks, Ui& ui);
void Testlinkagevtrl(Model& m, Hooks& hooks, Ui& ui);
void Testlinkage_old(Model& m, Hooks& hooks, Ui& ui);
void Roberts(Model& m, Hooks& hooks, Ui& ui);
void Watts(Model& m, Hooks& hooks, Ui& ui);
void Chebychev(Model& m, Hooks& hooks, Ui& ui);
void Hoekens(Model& m, Hooks& hooks, Ui& ui);

// Default masses and inertias of links 2..4, their centres of gravity at
// mid-link (from Link) and the coupler's at the coupler point; no external torque.
void Default_Mass_Props(Model& m);

}  // namespace vantrel
