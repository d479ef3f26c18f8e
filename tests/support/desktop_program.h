// The whole program, with its own message boxes and dialogs, made ready as
// start-up makes it before the title screen: for window tests that follow a
// start as the user sees it. Its files go to `folder`, and the program's end
// is left to the test rather than to the process.
#pragma once

#include <QString>
#include <memory>

#include "app/program.h"
#include "app/startup.h"
#include "model/initialize.h"
#include "platform/identity.h"
#include "platform/qt_text.h"

namespace vantrel::test {

inline std::unique_ptr<DesktopProgram> ReadyProgram(const QString& folder) {
    auto program = std::make_unique<DesktopProgram>();
    AppContext& ctx = program->ctx;
    Model& m = *program->model;
    ctx.endProgram = [] {};
    ctx.documentsFolder = FromQt(folder);
    Set_Identity(m);
    Init_Common(ctx);
    RegisterScreens(ctx);
    Initialize(m, ctx.hooks(), ctx.ui);
    m.File_Path = FromQt(folder + "/");
    return program;
}

}  // namespace vantrel::test
