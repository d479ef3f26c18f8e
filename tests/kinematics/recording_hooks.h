// Hooks that record what the engine wrote to the screens.
#pragma once

#include <string>
#include <vector>

#include "model/hooks.h"

namespace vantrel::test {

// Records what the engine hands to its hooks in plain fields that a test can read afterwards. Each
// Show call overwrites the value the previous call left.
struct RecordingHooks : Hooks {
    std::string longText, shortText, toggleCaption;
    bool toggleFrameVisible = false;
    // These counters grow by one on every Disable call, so a test can tell one call from several.
    int timeStepsDisabled = 0;
    int stepAnimateNextDisabled = 0;

    void ShowGrashofClass(const std::string& longClass, const std::string& shortClass) override {
        longText = longClass;
        shortText = shortClass;
    }
    void ShowToggleFrame(bool visible) override { toggleFrameVisible = visible; }
    void ShowToggleAngle(const std::string& caption) override { toggleCaption = caption; }
    void DisableTimeSteps() override { ++timeStepsDisabled; }
    void DisableStepAnimateNext() override { ++stepAnimateNextDisabled; }
};

}  // namespace vantrel::test
