// The engine's hooks in the program: each call goes to the screen that
// shows it, or to the subsystem that does it.
#pragma once

#include "app/platform/app_context.h"
#include "model/hooks.h"

namespace vantrel {

class QtHooks : public Hooks {
public:
    explicit QtHooks(AppContext& ctx) : ctx_(ctx) {}

    void SeedCognate(Model& m) override;
    void SetHomeButtons(const Model&) override;
    void UpdateStatus(const Model&) override;
    void CheckUnitsMenu(int units) override;
    void CheckCognateMenu(int currentCognate) override;
    void ShowInputScreen() override;

private:
    AppContext& ctx_;
};

}  // namespace vantrel
