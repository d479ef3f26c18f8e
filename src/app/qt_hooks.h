// The engine's hooks in the program: each call goes to the screen that
// shows it, or to the subsystem that does it.
#pragma once

#include "platform/app_context.h"
#include "screens/input/input_hooks.h"

namespace vantrel {

// The input screen's hooks come with it; these are the rest.
class QtHooks : public InputScreenHooks {
public:
    explicit QtHooks(AppContext& ctx) : InputScreenHooks(ctx) {}

    void SeedCognate(Model& m) override;
    void SetHomeButtons(const Model&) override;
    void UpdateStatus(const Model&) override;
    void CheckUnitsMenu(int units) override;
    void CheckCognateMenu(int currentCognate) override;

    // Handed on to the screens' answers (ctx.answers).
    void ShowGrashofClass(const std::string& longText, const std::string& shortText) override;
    void ModelReplaced(const Model& m) override;
    void HeaderChanged(const Model& m) override;
    void ResultsDiscarded() override;
    void PrintAmatrix(const Table2<double, 10, 10>& A, const std::array<double, 10>& B) override;
    void PutMassPropBoxes(const MassPropBoxTexts& boxes) override;
    void EnableTorqueBox(int index) override;
    void EnableSolve() override;
    void ClearTorqueCheck() override;
    void ImportedTorqueDoesNotFit(TorqueFate fate, int values, int positions) override;
    void PutSynthesisLinkage(const Model& m) override;
};

}  // namespace vantrel
