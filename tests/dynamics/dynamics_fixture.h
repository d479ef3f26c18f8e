// A crank-rocker run stored in the model by the reference solver, with mass
// properties and loads on every link, for the dynamics and balancing tests.
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "model/hooks.h"
#include "model/model.h"
#include "reference_linkage.h"

namespace vantrel::test {

struct Scenario {
    const char* name = "crank angles";  // names the parameterised cases
    ReferenceLinkage link{2.667, 1.115, 2.5, 2.5, 1.697, -1.617, -1};
    double theta1 = 0;           // ground angle, rad
    double omega = 10, alpha = 0;
    int steps = 72;              // about one crank turn
    int units = 1;

    // Time steps of equal length; with alpha 0 a crank-angle run, with
    // omega 0 the linkage held at rest at crank angles one step apart.
    Crank CrankAt(int i) const;

    friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
};

// The scenario's run stored in a fresh model (crank-angle run, Calc_Type 3).
std::unique_ptr<Model> Stored_Run(const Scenario& s);

// Masses, inertias and centres of gravity off the link lines.
void Set_Mass_Properties(Model& m);

// External forces at points off the centres of gravity, external torques
// and friction on the coupler.
void Set_Loads(Model& m);

// Remembers what the engine sends to the matrix screen.
struct RecordingHooks : Hooks {
    int matrixCalls = 0;
    Table2<double, 10, 10> A{};
    std::array<double, 10> B{};
    bool statusShowsDynamics = false;  // Dynamics_Done as the home status last showed it
    int resultsDiscarded = 0;

    void PrintAmatrix(const Table2<double, 10, 10>& a, const std::array<double, 10>& b) override {
        ++matrixCalls;
        A = a;
        B = b;
    }
    void UpdateStatus(const Model& m) override { statusShowsDynamics = m.Dynamics_Done; }
    void ResultsDiscarded() override { ++resultsDiscarded; }
};

}  // namespace vantrel::test
