// The model's ways in for a change, and what each withdraws.
#include "kinematics/model_change.h"

#include "kinematics/grashof.h"
#include "model/linkage.h"
#include "model/result_withdrawal.h"

namespace vantrel {

namespace {

// The model in memory is no longer what its file holds: Save must ask for a
// name rather than write it over that file.
void Unsaved(Model& m) { m.Saved = false; }

// Lengths new to the model: its Link copy, whether it is a parallelogram, and
// the class the screens show.
void New_Lengths(Model& m, Ui& ui, Hooks& hooks) {
    LoadLinkArray(m);
    m.Is_Parallelogram = IsParallelogram(m);
    Classify_Linkage(m, ui, hooks);
}

}  // namespace

void Another_Linkage(Model& m, Ui& ui, Hooks& hooks, Cognates cognates) {
    m.Synth_Done = false;
    Unsaved(m);
    New_Lengths(m, ui, hooks);
    if (cognates == Cognates::Seeded) hooks.SeedCognate(m);
    hooks.CheckCognateMenu(m.Current_Cognate);
    // The screens show the model without the results of the linkage before.
    Withdraw_Results(m, hooks);
    hooks.ModelReplaced(m);
}

void Another_Drive(Model& m, Hooks& hooks) {
    Unsaved(m);
    Withdraw_Results(m, hooks);
    hooks.ModelReplaced(m);
}

void Changed_Dynamics_Inputs(Model& m, Hooks& hooks) {
    Unsaved(m);
    Withdraw_Results(m, hooks, ResultSet::Dynamics);
}

void Edited_Linkage(Model& m, Ui& ui, Hooks& hooks) {
    m.Design_Changed = true;
    m.Synth_Done = false;
    Unsaved(m);
    New_Lengths(m, ui, hooks);
    m.Current_Cognate = 1;
    m.Is_Cognate = false;
    hooks.SeedCognate(m);
    hooks.CheckCognateMenu(m.Current_Cognate);
    Withdraw_Results(m, hooks);
}

// --- New results

void New_Results(Model& m, Hooks& hooks, ResultSet replaced) { Withdraw_Results(m, hooks, replaced); }

}  // namespace vantrel
