// Hooks that count what the synthesis engine hands to the screens.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "synthesis/cognates.h"

namespace vantrel::test {

struct RecordingHooks : Hooks {
    int checkedCognate = 0;
    int crankInputs = 0, inputScreen = 0, synthesisTable = 0, homeButtons = 0, status = 0;
    Ui* ui = nullptr;

    // As the program's hooks do, the cognates are seeded by the engine.
    void SeedCognate(Model& m) override { vantrel::SeedCognate(m, *ui, *this); }

    void CheckCognateMenu(int current) override { checkedCognate = current; }
    void PutCrankInputs(const Model&) override { ++crankInputs; }
    void PutSynthesisOnInput(const Model&) override { ++inputScreen; }
    void PutSynthesisLinkage(const Model&) override { ++synthesisTable; }
    void SetHomeButtons(const Model&) override { ++homeButtons; }
    void UpdateStatus(const Model&) override { ++status; }
};

}  // namespace vantrel::test
