// One run of the program: the model, the Qt user interface, the screens and
// the hooks put together, start-up, then the home screen's events until the
// program ends.
#pragma once

#include <QApplication>

#include "platform/app_context.h"
#include "app/startup.h"

namespace vantrel {

// Every screen the program has, so the home screen can offer their commands.
void RegisterScreens(AppContext& ctx);

int RunProgram(QApplication& app, const StartupOptions& options);

}  // namespace vantrel
