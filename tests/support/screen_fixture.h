// What a Qt screen test needs: a fresh model, a scripted user, the program's
// context, and a way to act inside a modal screen's loop.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "platform/app_context.h"
#include "model/model.h"
#include "scripted_ui.h"

namespace vantrel::test {

struct ScreenFixture {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedUi ui;
    AppContext ctx{*model, ui};
    Model& m = *model;
};

// Runs `action` once the event loop turns again: from inside the modal loop
// that the next statement starts.
inline void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

}  // namespace vantrel::test
