// Forwarding of the engine's hooks to the screens.
#include "app/qt_hooks.h"

#include "dynamics/ui/imported_torque_message.h"
#include "platform/screen_services.h"
#include "screens/home_screen.h"
#include "synthesis/cognates.h"

namespace vantrel {

// The context's ui and this hooks object go along, so the seeding can call back into these hooks.
void QtHooks::SeedCognate(Model& m) { vantrel::SeedCognate(m, ctx_.ui, *this); }

void QtHooks::SetHomeButtons(const Model&) { Set_Home_Buttons(ctx_); }

void QtHooks::UpdateStatus(const Model&) { Update_Status(ctx_); }

void QtHooks::CheckUnitsMenu(int units) { Check_mnu_Units(ctx_, ctx_.form<frm_HomeScreen>().mnu_pick, units); }

// Both Cognates menus, the home and the input screen's, tick the current cognate.
void QtHooks::CheckCognateMenu(int currentCognate) {
    // The input screen's menu is set by the base class first, then the home screen's.
    InputScreenHooks::CheckCognateMenu(currentCognate);
    auto& mnu_Cog = ctx_.form<frm_HomeScreen>().mnu_Cog;
    // Only indices 1 to 3 are touched: a currentCognate of 2 ticks mnu_Cog[2] alone, and a value
    // outside 1 to 3 clears all three ticks.
    for (int index = 1; index <= 3; ++index) mnu_Cog[index]->setChecked(index == currentCognate);
}

void QtHooks::ShowGrashofClass(const std::string& longText, const std::string& shortText) {
    // The input screen gets both texts, but the answers get only the long one.
    InputScreenHooks::ShowGrashofClass(longText, shortText);
    ctx_.answers.GrashofClass(longText);
}

// No screen keeps an edit typed for the model before; those left open show the new one.
void QtHooks::ModelReplaced(const Model& m) {
    // The edits are dropped before the input screen and the answers refresh, so neither shows an
    // edit left from the replaced model.
    ctx_.forms.dropEdits();
    InputScreenHooks::ModelReplaced(m);
    ctx_.answers.ModelReplaced();
}

void QtHooks::HeaderChanged(const Model&) { ctx_.answers.HeaderChanged(); }

void QtHooks::ResultsDiscarded() { ctx_.answers.ResultsDiscarded(); }

void QtHooks::PrintAmatrix(const Table2<double, 10, 10>& A, const std::array<double, 10>& B) {
    ctx_.answers.PrintAmatrix(A, B);
}

void QtHooks::PutMassPropBoxes(const MassPropBoxTexts& boxes) { ctx_.answers.PutMassPropBoxes(boxes); }

void QtHooks::EnableTorqueBox(int index) { ctx_.answers.EnableTorqueBox(index); }

void QtHooks::EnableSolve() { ctx_.answers.EnableSolve(); }

void QtHooks::ClearTorqueCheck() { ctx_.answers.ClearTorqueCheck(); }

void QtHooks::ImportedTorqueDoesNotFit(TorqueFate fate, int values, int positions) {
    // Only a withdrawn torque clears the check box, and it does so before the message box opens;
    // other fates leave it as it was.
    if (fate == TorqueFate::Withdrawn) ClearTorqueCheck();
    ctx_.ui.MsgBox(Imported_Torque_Message(fate, values, positions), MsgStyle::Exclamation);
}

void QtHooks::PutSynthesisLinkage(const Model& m) { ctx_.answers.PutSynthesisLinkage(m); }

}  // namespace vantrel
