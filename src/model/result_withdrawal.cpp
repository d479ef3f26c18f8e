// Withdrawing the results of a model that has changed.
#include "model/result_withdrawal.h"

#include "model/linkage.h"

namespace vantrel {

void Withdraw_Results(Model& m, Hooks& hooks, ResultSet from) {
    if (from <= ResultSet::Run) m.Calc_Done = false;
    if (from <= ResultSet::Dynamics) m.Dynamics_Done = false;
    if (from <= ResultSet::Balancing) m.Balance_Done = false;
    Discard_FFT(m);
    hooks.ResultsDiscarded();
    hooks.SetHomeButtons(m);
    hooks.UpdateStatus(m);
}

}  // namespace vantrel
