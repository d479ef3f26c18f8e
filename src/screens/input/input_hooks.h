// What the engine asks of the input screen (and of the animation screen's
// labels that it writes together with the input screen's), as hooks the
// program's own hooks inherit.
#pragma once

#include "model/hooks.h"

namespace vantrel {

class AppContext;

class InputScreenHooks : public Hooks {
public:
    explicit InputScreenHooks(AppContext& ctx) : ctx_(ctx) {}

    void ShowGrashofClass(const std::string& longText, const std::string& shortText) override;
    void DisableStepAnimateNext() override;
    void ShowToggleFrame(bool toggles) override;
    void ShowToggleAngle(const std::string& caption) override;
    void DisableTimeSteps() override;
    void PutCrankInputs(const Model& m) override;
    void PutThetaZero(const std::string& text) override;
    void ShowTimeInputs(const Model& m) override;
    void PutInputBoxes(const InputBoxTexts& boxes) override;
    void PutCircuit(const Model& m) override;
    void PutSynthesisOnInput(const Model& m) override;
    void ShowInputScreen() override;
    void ShowInputScreenWithNotice(const std::string& notice) override;
    void ShowInputScreenModeless() override;
    void ClearInputPicture() override;
    void CheckCognateMenu(int currentCognate) override;
    void ModelReplaced(const Model& m) override;
    void LinkageEdited(const Model& m) override;

protected:
    AppContext& ctx_;
};

}  // namespace vantrel
