// Results that no longer fit the model: a committed change to anything they
// depend on withdraws them until the next calculation.
#pragma once

#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// The results the model holds, each built on those before it: the run of the
// linkage, its dynamics solution, its balancing, and the spectrum of one
// function, which may be of any of them.
enum class ResultSet { Run, Dynamics, Balancing, Spectrum };

// Clears the flag of the results `from` and of every result built on them
// (the spectrum always goes), has the screens clear what the model no longer
// holds, then refreshes the home screen's buttons and status panel.
void Withdraw_Results(Model& m, Hooks& hooks, ResultSet from = ResultSet::Run);

}  // namespace vantrel
