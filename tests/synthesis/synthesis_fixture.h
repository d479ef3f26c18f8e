// The fixture of the synthesis runs: a scripted user, recording hooks and a
// fresh model in inches with the crank at 10 rad/s.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "model/model.h"
#include "recording_hooks.h"
#include "scripted_ui.h"

namespace vantrel::test {

struct SynthesisFixture : ::testing::Test {
    ScriptedUi ui;
    RecordingHooks hooks;
    std::unique_ptr<Model> m = std::make_unique<Model>();

    SynthesisFixture() {
        hooks.ui = &ui;
        m->Unit_Label[6] = "in";
        m->Len_Decimals = 3;
        m->Omega2_Input = m->Omega2 = 10;
    }
};

}  // namespace vantrel::test
