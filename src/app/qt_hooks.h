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
};

}  // namespace vantrel
