// The model's ways in for a change, and what each withdraws.
#include "kinematics/model_change.h"

#include "kinematics/grashof.h"
#include "model/imported_torque.h"
#include "model/linkage.h"
#include "model/units.h"

namespace vantrel {

namespace {

// The model in memory is no longer what its file holds: Save must ask for a
// name rather than write it over that file.
void Unsaved(Model& m) { m.Saved = false; }

// The model holds work of the user's that no file holds.
void New_Work(Model& m) {
    Unsaved(m);
    m.Changed_Since_Loaded = true;
}

// Lengths new to the model: its Link copy, whether it is a parallelogram, and
// the class the screens show.
void New_Lengths(Model& m, Ui& ui, Hooks& hooks) {
    LoadLinkArray(m);
    m.Is_Parallelogram = IsParallelogram(m);
    Classify_Linkage(m, ui, hooks);
}

// Lowers the flag of the results `from` and of every result built on them;
// the spectrum always goes, since it may be of any of them. The screens then
// clear what the model no longer holds, and the home screen's buttons and
// status panel follow.
void Withdraw(Model& m, Hooks& hooks, ResultSet from) {
    if (from <= ResultSet::Run) m.Calc_Done = false;
    if (from <= ResultSet::Dynamics) m.Dynamics_Done = false;
    if (from <= ResultSet::Balancing) m.Balance_Done = false;
    m.FFT_Done = false;
    m.FFT_Out = {};
    hooks.ResultsDiscarded();
    hooks.SetHomeButtons(m);
    hooks.UpdateStatus(m);
}

// Rows imported for a run of another number of positions fit none of this
// one's: Solve would apply them at positions they have no value for. The
// torque goes, and the dynamics screen's tick with it.
void Fit_Imported_Torque(Model& m, Hooks& hooks) {
    if (!m.Torque_Imported || Torque_Rows_Fit_Run(m)) return;
    m.Torque_Imported = false;
    hooks.ImportedTorqueDoesNotFit(TorqueFate::Withdrawn, m.Torque_Steps + 1, Run_Last_Position(m) + 1);
}

}  // namespace

void Another_Linkage(Model& m, Ui& ui, Hooks& hooks, Origin origin, Cognates cognates) {
    m.Synth_Done = false;
    Unsaved(m);
    m.Changed_Since_Loaded = origin == Origin::Work;
    m.From_DiskFile = origin == Origin::File;
    New_Lengths(m, ui, hooks);
    if (cognates == Cognates::Seeded) hooks.SeedCognate(m);
    hooks.CheckCognateMenu(m.Current_Cognate);
    Withdraw(m, hooks, ResultSet::Run);
    hooks.ModelReplaced(m);
    hooks.HeaderChanged(m);
    Fit_Imported_Torque(m, hooks);
}

void Another_Drive(Model& m, Hooks& hooks) {
    New_Work(m);
    Withdraw(m, hooks, ResultSet::Run);
    hooks.ModelReplaced(m);
    Fit_Imported_Torque(m, hooks);
}

void New_Run_Positions(Model& m, Hooks& hooks) { Fit_Imported_Torque(m, hooks); }

bool Another_Unit_System(Model& m, Ui& ui, Hooks& hooks, int system) {
    if (!Change_Unit_System(m, system, ui)) return false;
    New_Work(m);
    // Converted lengths can fall on the other side of a class boundary.
    New_Lengths(m, ui, hooks);
    Withdraw(m, hooks, ResultSet::Run);
    hooks.ModelReplaced(m);
    return true;
}

void Changed_Dynamics_Inputs(Model& m, Hooks& hooks) {
    New_Work(m);
    Withdraw(m, hooks, ResultSet::Dynamics);
}

void Edited_Linkage(Model& m, Ui& ui, Hooks& hooks) {
    m.Design_Changed = true;
    m.Synth_Done = false;
    New_Work(m);
    New_Lengths(m, ui, hooks);
    m.Current_Cognate = 1;
    m.Is_Cognate = false;
    hooks.SeedCognate(m);
    hooks.CheckCognateMenu(m.Current_Cognate);
    Withdraw(m, hooks, ResultSet::Run);
    hooks.LinkageEdited(m);
}

void Edited_Run_Inputs(Model& m, Hooks& hooks, Edit edit) {
    m.Synth_Done = false;
    if (edit == Edit::Stored) New_Work(m);
    Withdraw(m, hooks, ResultSet::Run);
}

void Edited_Description(Model& m, Hooks& hooks, const std::string& description) {
    if (description == m.Description) return;
    m.Description = description;
    New_Work(m);
    hooks.SetHomeButtons(m);
    hooks.UpdateStatus(m);
}

void Edited_Synthesis_Inputs(Model& m, Hooks& hooks) { Setting_Changed(m, hooks); }

void Setting_Changed(Model& m, Hooks& hooks) {
    New_Work(m);
    hooks.SetHomeButtons(m);
    hooks.UpdateStatus(m);
}

void New_Results(Model& m, Hooks& hooks, ResultSet replaced) {
    if (replaced == ResultSet::Run) m.Synth_Done = false;
    Withdraw(m, hooks, replaced);
}

void Results_In(Model& m, ResultSet done) {
    if (done != ResultSet::Spectrum) New_Work(m);
}

void Synthesis_Set_Aside(Model& m, Hooks& hooks) {
    m.Synth_Done = false;
    hooks.UpdateStatus(m);
}

void Renamed(Model& m, Hooks& hooks, Origin origin, const Naming& naming) {
    bool renamed = false;
    const auto take = [&renamed](auto& item, const auto& given) {
        if (!given || *given == item) return;
        item = *given;
        renamed = true;
    };
    take(m.User_Name, naming.User_Name);
    take(m.Design_No, naming.Design_No);
    take(m.Model_Name, naming.Model_Name);
    take(m.File_Path, naming.File_Path);
    if (!renamed) return;
    if (origin == Origin::Work) Setting_Changed(m, hooks);
    hooks.HeaderChanged(m);
}

void Work_Saved(Model& m, Hooks& hooks) {
    m.Saved = true;
    m.Changed_Since_Loaded = false;
    // Work saved with its results withdrawn leaves nothing to save.
    hooks.SetHomeButtons(m);
    hooks.UpdateStatus(m);
}

bool Unsaved_Work(const Model& m) { return m.Changed_Since_Loaded && !m.Saved; }

}  // namespace vantrel
