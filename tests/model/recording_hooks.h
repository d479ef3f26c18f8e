// Hooks that record what the engine asked of the screens, and can fail on
// request to show how a caller traps an error.
#pragma once

#include <string>
#include <vector>

#include "base/run_error.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel::test {

class RecordingHooks : public Hooks {
public:
    std::vector<std::string> calls;
    float l1AtSeed = 0;
    // The name of a call that raises Overflow instead of returning.
    std::string failing;

    void SeedCognate(Model& m) override {
        l1AtSeed = m.L1;
        record("SeedCognate");
    }
    void SetHomeButtons(const Model&) override { record("SetHomeButtons"); }
    void UpdateStatus(const Model&) override { record("UpdateStatus"); }
    void PutCrankInputs(const Model&) override { record("PutCrankInputs"); }
    void ShowTimeInputs(const Model&) override { record("ShowTimeInputs"); }

private:
    void record(const std::string& name) {
        if (name == failing) throw RunError(ErrorNumber::Overflow);
        calls.push_back(name);
    }
};

}  // namespace vantrel::test
