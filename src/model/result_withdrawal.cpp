// Withdrawing the results of a model that has changed.
#include "model/result_withdrawal.h"

#include "model/linkage.h"

namespace vantrel {

void Withdraw_Results(Model& m, Hooks& hooks) {
    m.Calc_Done = false;
    m.Dynamics_Done = false;
    m.Balance_Done = false;
    Discard_FFT(m);
    hooks.SetHomeButtons(m);
    hooks.UpdateStatus(m);
}

}  // namespace vantrel
