// One run of the program: the model, the Qt user interface, the screens and
// the hooks put together, start-up, then the home screen's events until the
// program ends.
#pragma once

#include <QApplication>
#include <memory>

#include "platform/app_context.h"
#include "platform/qt_ui.h"
#include "app/qt_hooks.h"
#include "app/startup.h"

namespace vantrel {

// The program's parts on the desktop: the model, Qt's boxes and dialogs over
// the program's screens, the context and the engine's hooks.
struct DesktopProgram {
    DesktopProgram();

    std::unique_ptr<Model> model = std::make_unique<Model>();
    QtUi ui;
    AppContext ctx;
    QtHooks hooks;
};

// Every screen the program has, so the home screen can offer their commands.
void RegisterScreens(AppContext& ctx);

int RunProgram(QApplication& app, const StartupOptions& options);

}  // namespace vantrel
