// The Units, Examples and Cognates menus of the home screen.
#include "screens/commands/model_commands.h"

#include "kinematics/drives.h"
#include "kinematics/grashof.h"
#include "model/crank_range.h"
#include "model/examples.h"
#include "model/linkage.h"
#include "model/units.h"
#include "screens/commands/cognate_commands.h"
#include "synthesis/cognates.h"

namespace vantrel {

void Choose_Unit_System(Model& m, Ui& ui, Hooks& hooks, int index) {
    hooks.CheckUnitsMenu(index);
    if (index == m.Units) return;
    if (!Change_Unit_System(m, index, ui)) {
        // The conversion failed and the old system stays: so does its tick.
        hooks.CheckUnitsMenu(m.Units);
        return;
    }
    // Converted lengths can fall on the other side of a class boundary.
    Classify_Linkage(m, ui, hooks);
    hooks.ResultsDiscarded();
    hooks.UpdateStatus(m);
    hooks.ShowInputScreenModeless();
}

void Open_Examples_Menu(Model& m, Hooks& hooks) {
    hooks.UpdateStatus(m);
    m.From_DiskFile = false;
}

void Calculated_Example(Model& m, Ui& ui, Hooks& hooks, ExampleLoader load) {
    load(m, hooks, ui);
    Select_Unit_System(m, UnitSystem::InLbS);
    // The range as the input screen's boxes now show it.
    Read_Crank_Inputs(m, Crank_Input_Texts(m));
    m.Calc_Type = 3;
    // Classified as a calculation classifies it, so the screens show its own class.
    Classify_Linkage(m, ui, hooks);
    int answer = 0;
    hooks.ResultsDiscarded();
    m.Calc_Done = Crankangle(m, ui, answer) == RunResult::Completed;
    // A synthesis left behind is not this linkage's.
    m.Dynamics_Done = m.Balance_Done = m.Synth_Done = false;
    Discard_FFT(m);
    SeedCognate(m, ui, hooks);
    // The status behind the input screen shows the example's cognate and results.
    hooks.UpdateStatus(m);
    hooks.ShowInputScreen();
    hooks.SetHomeButtons(m);
    Choose_Unit_System(m, ui, hooks, UnitSystem::InLbS);
}

void Synthesis_Test_Linkage(Model& m, Ui& ui, Hooks& hooks) {
    Testlinkagevtrl(m, hooks, ui);
    Classify_Linkage(m, ui, hooks);
    Select_Unit_System(m, UnitSystem::InLbS);
    SeedCognate(m, ui, hooks);
    m.Specified_Pivots = true;
}

void Choose_Cognate(Model& m, Ui& ui, Hooks& hooks, int index) {
    if (!Switch_To_Cognate(m, ui, hooks, index)) return;
    hooks.CheckCognateMenu(index);
    // A double-rocker's notice comes over the input screen showing it.
    hooks.ShowInputScreenWithNotice(Cognate_Swing_Notice(m));
}

}  // namespace vantrel
