// Putting the program together and running it.
#include "app/program.h"

#include <QPrinter>

#include "dynamics/ui/register_dynamics_screens.h"
#include "output/ui/register_output_screens.h"
#include "platform/system_paths.h"
#include "screens/about.h"
#include "screens/disclaimer.h"
#include "screens/help_window.h"
#include "screens/input/qt_data_screens.h"
#include "screens/home_screen.h"
#include "screens/quit.h"
#include "screens/title.h"
#include "screens/user.h"
#include "synthesis/ui/register_synthesis_screens.h"

namespace vantrel {

void RegisterScreens(AppContext& ctx) {
    ctx.registerForm<frm_Title>();
    ctx.registerForm<frm_Disclaimer>();
    ctx.registerForm<frm_About>();
    ctx.registerForm<frm_User>();
    ctx.registerForm<frm_Quit>();
    ctx.registerForm<frm_HomeScreen>();
    ctx.registerForm<frm_Help>();
    // The input screen and the animation screen, connected by the transfer.
    Register_Input_Screens(ctx);
    Register_Dynamics_Screens(ctx);
    Register_Output_Screens(ctx);
    Register_Synthesis_Screens(ctx);
}

DesktopProgram::DesktopProgram()
    : ui([this]() -> QPrinter& { return ctx.printer(); }, [this] { ctx.form<frm_HomeScreen>().Show(); },
         [this] { return ctx.forms.dialogOwner(); }),
      ctx(*model, ui),
      hooks(ctx) {
    ctx.setHooks(&hooks);
}

int RunProgram(QApplication& app, const StartupOptions& options) {
    QApplication::setApplicationName("VANTREL");
    // The program ends through Terminate only, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    PlaceQtSettings();

    DesktopProgram program;
    AppContext& ctx = program.ctx;
    ctx.endProgram = [] { QCoreApplication::exit(0); };
    RegisterScreens(ctx);

    Main(ctx, options);
    // The program goes on from the home screen; without it (a second
    // instance, a failed start, the program already ended) it ends here.
    const bool homeShown = ctx.isLoaded<frm_HomeScreen>() && ctx.form<frm_HomeScreen>().isVisible();
    if (ctx.terminated || !homeShown) return 0;
    return app.exec();
}

}  // namespace vantrel
