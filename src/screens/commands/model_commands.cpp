// The Units, Examples and Cognates menus of the home screen.
#include "screens/commands/model_commands.h"

#include "kinematics/drives.h"
#include "kinematics/grashof.h"
#include "kinematics/model_change.h"
#include "model/crank_range.h"
#include "model/examples.h"
#include "model/units.h"
#include "screens/commands/cognate_commands.h"
#include "screens/commands/file_commands.h"
#include "synthesis/cognates.h"

namespace vantrel {

void Choose_Unit_System(Model& m, Ui& ui, Hooks& hooks, int index) {
    hooks.CheckUnitsMenu(index);
    if (index == m.Units) return;
    if (!Another_Unit_System(m, ui, hooks, index)) {
        // The conversion failed and the old system stays: so does its tick.
        hooks.CheckUnitsMenu(m.Units);
        return;
    }
    hooks.ShowInputScreenModeless();
}

void Open_Examples_Menu(Model& m, Hooks& hooks) {
    hooks.UpdateStatus(m);
    m.From_DiskFile = false;
}

void Calculated_Example(Model& m, Ui& ui, Hooks& hooks, ExampleLoader load) {
    if (!Ask_Save_Unsaved(m, ui, hooks)) return;
    load(m, hooks, ui);
    Select_Unit_System(m, UnitSystem::InLbS);
    // The range as the input screen's boxes now show it.
    Read_Crank_Inputs(m, Crank_Input_Texts(m));
    m.Calc_Type = 3;
    // Calculated as it loads, an example holds results no file holds.
    Another_Linkage(m, ui, hooks, Origin::Work);
    int answer = 0;
    Crankangle(m, ui, answer);
    // The status behind the input screen shows the example's cognate and results.
    hooks.UpdateStatus(m);
    hooks.ShowInputScreen();
    hooks.SetHomeButtons(m);
    Choose_Unit_System(m, ui, hooks, UnitSystem::InLbS);
}

bool Synthesis_Test_Linkage(Model& m, Ui& ui, Hooks& hooks) {
    if (!Ask_Save_Unsaved(m, ui, hooks)) return false;
    Testlinkagevtrl(m, hooks, ui);
    Select_Unit_System(m, UnitSystem::InLbS);
    Another_Linkage(m, ui, hooks, Origin::Given);
    m.Specified_Pivots = true;
    return true;
}

void Choose_Cognate(Model& m, Ui& ui, Hooks& hooks, int index) {
    if (!Switch_To_Cognate(m, ui, hooks, index)) return;
    // A double-rocker's notice comes over the input screen showing it.
    hooks.ShowInputScreenWithNotice(Cognate_Swing_Notice(m));
}

}  // namespace vantrel
