// The start-up sequence and its small services.
#include "app/startup.h"

#include <QCoreApplication>
#include <exception>
#include <new>

#include "base/error_report.h"
#include "platform/identity.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "platform/system_paths.h"
#include "platform/twips.h"
#include "platform/run_state.h"
#include "platform/screen_services.h"
#include "files/file_association.h"
#include "files/file_io.h"
#include "files/model_file.h"
#include "files/user_folders.h"
#include "base/math.h"
#include "model/initialize.h"
#include "model/units.h"
#include "screens/home_screen.h"
#include "screens/title.h"

namespace vantrel {

// The arguments are taken as bytes: a file name need not be valid UTF-8, and
// a QString would not give it back.
StartupOptions SystemStartupOptions(int argc, char* argv[]) {
    // The braces follow the field order of StartupOptions, and the arguments are copied from
    // argv[0] on, so the program's name stays first.
    return {DocumentsFolder(), std::vector<std::string>(argv, argv + argc), ApplicationFolder(),
            FromQt(QCoreApplication::applicationFilePath())};
}

void Init_Common(AppContext& ctx) {
    ScreenState& s = ctx.screen;
    // Screen_Ratio is width over height in twips, as floats: 28800 by 16200 twips gives 1.7778.
    const QSize display = DisplaySizeTwips();
    s.Display_Width = display.width();
    s.Display_Height = display.height();
    // Each start begins at scale 1, without aspect correction and not full screen.
    s.Screen_Scale = 1.0f;
    s.Aspect_Corrected = false;
    ctx.m.Full_Screen = false;
    s.Screen_Ratio = static_cast<float>(s.Display_Width) / static_cast<float>(s.Display_Height);
}

void Set_Form_Captions(AppContext& ctx) {
    // Each caption joins the title and its screen's text with no separator, so any space between
    // them has to be in Program_Title.
    const std::string title = ctx.m.Program_Title;
    const std::pair<const char*, std::string> captions[] = {
        {"frm_Title", title},
        {"frm_About", title},
        {"frm_User", title},
        {"frm_Disclaimer", title},
        {"frm_Quit", title},
        {"frm_HomeScreen", title + "Home Screen"},
        {"frm_Help", "Help for " + title + "Help Screen"},
        {"frm_Plot1", title},
        {"frm_Plot2", title},
        {"frm_Plot3", title},
        {"frm_Myplot2", title},
        {"frm_MyPlot3", title},
        {"frm_PlotSelect1", title + "Select Plot Data"},
        {"frm_PlotSelect2", title + "Select Plot Data"},
        {"frm_PlotSelect3", title + "Select Plot Data"},
        {"frm_PlotSelect4", title + "Select Plot Data"},
        {"frm_PlotType", title + "Select Plot Type"},
        {"frm_PrintSelect", title + "Print Select"},
        {"frm_PrintData", title + "Output Screen"},
        {"frm_Animate", title + "Animation Screen"},
        {"frm_Balance", title + "Linkage Balancing"},
        {"frm_Cayley", title + "Linkage Cognates"},
        {"frm_FFT", title + "Fourier Transform"},
        {"frm_Inputnew", title + "Input Screen"},
        {"frm_MyPlot4", title},
        {"frm_MassProp", title + "Dynamics Screen"},
        {"frm_Matrix", title + "Matrix Screen"},
        {"frm_Synth2A", title + "Two-Position Synthesis"},
        {"frm_Synth2B", title + "Two-Position Synthesis"},
        {"frm_Synth3", title + "Three-Position Synthesis"},
    };
    // Each caption is looked up by the screen's name string given in the table.
    for (const auto& [screen, caption] : captions) ctx.forms.setCaption(screen, ToQt(caption));
}

void Open_Clicked_File(AppContext& ctx, const std::string& commandLine) {
    Model& m = ctx.m;
    // With no file named, the model stays as Initialize left it, and the function returns before
    // RestoreMousePointer.
    if (commandLine.empty()) return;
    const std::string longPath = GetLongPathFromShortPath(commandLine);
    // The long form of the path is used when the lookup gives one, otherwise the argument as
    // typed.
    const std::string path = longPath.empty() ? commandLine : longPath;
    // The label is appended to each error report to name where the error came from.
    const char* const label = " in Open_Clicked_File";
    // Whatever the named file does, start-up goes on with the default model.
    try {
        // Any RunError, out-of-memory error or other standard exception from reading or parsing is
        // reported here and not passed on, so Main goes on.
        const std::string text = ReadTextFile(path);
        // A refused file leaves the model as it was, its name and file included.
        ReadModelText(m, text, path, ctx.ui, ctx.hooks(), {.Model_Name = StripFilename(path), .File_Path = path});
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, label);
    } catch (const std::bad_alloc&) {
        Error_Report(ctx.ui, RunError(ErrorNumber::OutOfMemory), label);
    } catch (const std::exception& error) {
        // Other standard exceptions become an InternalError that carries their what() text.
        Error_Report(ctx.ui, RunError(ErrorNumber::InternalError, error.what()), label);
    }
    // This runs after a successful read and after any reported error.
    RestoreMousePointer();
}

void Main(AppContext& ctx, const StartupOptions& options) {
    Model& m = ctx.m;
    try {
        Set_Identity(m);
        m.Startup_Flag = true;
        Init_Common(ctx);
        m.App_Path = options.applicationFolder;
        ctx.documentsFolder = options.documentsFolder;
        const std::string commandLine = CommandLinePath(options.arguments);
        // A second instance stops before the association, the defaults or any caption, and
        // RunProgram then finds no home screen visible and returns 0.
        if (Check_for_Crash(ctx, options.documentsFolder, commandLine) == RunCheck::SecondInstance) return;
        // The association with the program path is made again on every start that gets this far.
        CreateAssociation("Vantrel", "vtr", options.programPath);
        Initialize(m, ctx.hooks(), ctx.ui);
        // The unit system is set after Initialize and before the command-line file is read.
        Select_Unit_System(m, UnitSystem::InLbS);
        m.From_DiskFile = false;
        Open_Clicked_File(ctx, commandLine);
        Set_Form_Captions(ctx);
        Check_mnu_Units(ctx, ctx.form<frm_HomeScreen>().mnu_pick, m.Units);
        Update_Status(ctx);
        // The title is shown modally, so Main returns only when it has closed.
        Show_Centred(ctx, ctx.form<frm_Title>(), ShowMode::Modal);
    } catch (const RunError& error) {
        // Only a RunError is caught here; any other exception leaves Main and reaches RunProgram.
        Error_Report(ctx.ui, error, "in Sub Main");
    }
}

}  // namespace vantrel
