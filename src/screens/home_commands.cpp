// The home screen's events: loading, activation, closing, the buttons, and
// the About, Screen Size and User menus.
#include <QPushButton>

#include "base/error_report.h"
#include "kinematics/model_change.h"
#include "platform/control_events.h"
#include "platform/qt_ui.h"
#include "platform/system_paths.h"
#include "platform/run_state.h"
#include "platform/screen_services.h"
#include "base/number_text.h"
#include "screens/about.h"
#include "screens/disclaimer.h"
#include "screens/home_screen.h"
#include "screens/quit.h"
#include "screens/user.h"

namespace vantrel {

namespace {
// Joins the lines of the aspect-ratio message: one CrLf starts a new line in the message box, and
// two in a row leave a blank line.
const char* const CrLf = "\r\n";

// The handlers that go on with their next step whatever fails in one.
void IgnoringErrors(const std::function<void()>& step) {
    // A RunError from step is dropped without any report, so the caller's next statement still
    // runs; exceptions of other types pass on to the caller.
    try {
        step();
    } catch (const RunError&) {
    }
}
}  // namespace

// The Quit button and File > Quit both run cmd_Quit_Click, so both offer Save as and then the Quit
// screen in the same way.
void frm_HomeScreen::wireEvents() {
    On(cmd_Input).Click([this] { cmd_Input_Click(); });
    On(cmd_Animate).Click([this] { cmd_Animate_Click(); });
    On(cmd_Plot).Click([this] { cmd_Plot_Click(); });
    On(cmd_Print).Click([this] { cmd_Print_Click(); });
    On(cmd_Dynamics).Click([this] { cmd_Dynamics_Click(); });
    On(cmd_Balance).Click([this] { cmd_Balance_Click(); });
    On(cmd_Quit).Click([this] { cmd_Quit_Click(); });
    On(mnu_Quit).Click([this] { cmd_Quit_Click(); });
    On(mnu_About).Click([this] { mnu_About_Click(); });
    On(mnu_Disclaimer).Click([this] { mnu_Disclaimer_Click(); });
    On(mnu_Standardsize).Click([this] { mnu_Standardsize_Click(); });
    On(mnu_Fullscreen).Click([this] { mnu_Fullscreen_Click(); });
    On(mnu_Aspect).Click([this] { mnu_Aspect_Click(); });
    On(mnu_UserName).Click([this] { mnu_UserName_Click(); });
    On(mnu_FilePath).Click([this] { mnu_FilePath_Click(); });
    On(mnu_AppPath).Click([this] { mnu_AppPath_Click(); });
    On(mnu_ChangeUser).Click([this] { mnu_ChangeUser_Click(); });
}

// Home_Width goes into the shared screen state before the window is sized. The window is then
// centred on the display: for example, a width of 1000 on a display 1600 wide gives a left edge of
// (1600 - 1000) / 2 = 300. Its resulting top is kept in Form_Top.
void frm_HomeScreen::Form_Load() {
    ScreenState& s = ctx.screen;
    s.Home_Width = DesignSize::Width;
    SetHeight(DesignSize::HomeHeight);
    SetWidth(s.Home_Width);
    Move((s.Display_Width - Width()) / 2, (s.Display_Height - Height()) / 2);
    s.Form_Top = Top();
}

void frm_HomeScreen::Form_Activate() {
    try {
        // Fits the window to the display from the home screen's design height and width on every
        // activation.
        Size_Screen(ctx, *this, DesignSize::HomeHeight, DesignSize::Width);
        // Shown only on the first activation, because Startup_Flag is cleared just below whether
        // or not the message appeared.
        if (m.Startup_Flag)
            ctx.ui.MsgBox("Your default path for saved files is: " + m.File_Path, MsgStyle::Information);
        m.Startup_Flag = false;
        m.Reload_Lists = true;
        // This line only ever turns New on; nothing in this method turns it off again.
        if (m.Calc_Done) Enable(mnu_New, true);
        // The result buttons and menus follow the results whatever cleared them meanwhile.
        Set_Home_Buttons(ctx);
        RestoreMousePointer();
        Update_Status(ctx);
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, "frm_Homescreen.activate");
    }
}

// The program ends only through Terminate: a close request runs Quit, as the
// Quit button does once the screens' typed values are committed, and is
// always refused.
bool frm_HomeScreen::Form_QueryUnload() {
    // Quit runs only when the typed values on every screen could be committed. Whether it runs or
    // not, the close request is refused.
    if (ControlEvents::CommitTypedOnEveryScreen()) IgnoringErrors([this] { cmd_Quit_Click(); });
    return true;
}

// The unload goes straight to Terminate, which ends the program.
void frm_HomeScreen::Form_Unload() { Terminate(ctx); }

// Looks the screen up by its name in ctx.forms, then centres and shows it in the given mode.
void frm_HomeScreen::Open(const char* formName, ShowMode mode) { Show_Centred(ctx, ctx.forms.get(formName), mode); }

void frm_HomeScreen::cmd_Input_Click() {
    IgnoringErrors([this] { Open("frm_Inputnew", ShowMode::Modal); });
}

void frm_HomeScreen::cmd_Animate_Click() {
    // Resets the step to 0, so the animation screen starts from its first step.
    m.Step_Index = 0;
    IgnoringErrors([this] { Open("frm_Animate", ShowMode::Modal); });
}

void frm_HomeScreen::cmd_Plot_Click() {
    m.Reload_Lists = true;
    IgnoringErrors([this] { Open("frm_PlotType", ShowMode::Modal); });
}

void frm_HomeScreen::cmd_Print_Click() {
    m.Reload_Lists = true;
    IgnoringErrors([this] { Open("frm_PrintSelect", ShowMode::Modal); });
}

void frm_HomeScreen::cmd_Dynamics_Click() {
    IgnoringErrors([this] { Open("frm_MassProp", ShowMode::Modeless); });
}

void frm_HomeScreen::cmd_Balance_Click() {
    // Balancing needs Calc_Type 3, which the message names as the constant-Omega2 calculation. Any
    // other type shows the message and opens nothing.
    if (m.Calc_Type != 3) {
        ctx.ui.MsgBox("You must calculate the linkage for a constant Omega2 in order to balance it.",
                      MsgStyle::Information);
        return;
    }
    // Unlike the other buttons, this call is not wrapped in IgnoringErrors, so a RunError from it
    // reaches the caller.
    Open("frm_Balance", ShowMode::Modal);
}

void frm_HomeScreen::cmd_Quit_Click() {
    // Save as is offered only when there is unsaved work and the command is available. If the save
    // fails, the Quit screen still follows.
    if (Unsaved_Work(m) && Available(mnu_Saveas)) IgnoringErrors([this] { mnu_Saveas->trigger(); });
    IgnoringErrors([this] { Show_Centred(ctx, ctx.form<frm_Quit>(), ShowMode::Modal); });
}

void frm_HomeScreen::mnu_About_Click() { Show_Centred(ctx, ctx.form<frm_About>(), ShowMode::Modal); }

void frm_HomeScreen::mnu_Disclaimer_Click() { Show_Centred(ctx, ctx.form<frm_Disclaimer>(), ShowMode::Modeless); }

void frm_HomeScreen::mnu_Standardsize_Click() {
    m.Full_Screen = false;
    Reset_Screen(ctx, *this, DesignSize::HomeHeight, DesignSize::Width);
}

void frm_HomeScreen::mnu_Fullscreen_Click() {
    m.Full_Screen = true;
    Maximize_Screen(ctx, *this, DesignSize::HomeHeight, DesignSize::Width);
}

void frm_HomeScreen::mnu_Aspect_Click() {
    try {
        ScreenState& s = ctx.screen;
        std::string text = std::string("Screen aspect ratio is its (width in pixels) / (height in pixels).") + CrLf +
                           "Some aspect ratios make circles appear as ellipses." + CrLf +
                           "The default in this program is set for a ratio of 1.6." + CrLf + CrLf +
                           "Your aspect ratio is " + PlainNumberText(s.Screen_Ratio) + CrLf + CrLf;
        // An exact float comparison: only a ratio equal to 1.6f takes this branch, which shows the
        // text alone and changes nothing.
        if (s.Screen_Ratio == 1.6f) {
            ctx.ui.MsgBox(text, MsgStyle::Information);
            return;
        }
        // A scale other than 1 means a correction is already in place. Only the wording differs
        // here: OK sets Aspect_Corrected either way.
        if (s.Screen_Scale != 1.0f)
            text += std::string("An aspect-ratio correction has already been applied.") + CrLf +
                    "Choose OK to keep the correction and Cancel to undo it." + CrLf;
        else
            text += std::string("If your circles appear as ellipses you can apply a correction here.") + CrLf +
                    "Choose OK to correct the aspect ratio and Cancel to not do it." + CrLf;
        if (ctx.ui.MsgBox(text, MsgStyle::OkCancel) == MsgAnswer::Ok) {
            s.Aspect_Corrected = true;
        } else {
            // Cancel undoes any correction by resetting the scale to 1.
            s.Aspect_Corrected = false;
            s.Screen_Scale = 1.0f;
        }
        // Runs activation again, so Size_Screen resizes the window with the new setting.
        Form_Activate();
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, "frm_Homescreen.mnu_Aspect");
    }
}

void frm_HomeScreen::mnu_UserName_Click() {
    ctx.ui.MsgBox("Current user name is " + LogOnUserName(), MsgStyle::Information);
}

void frm_HomeScreen::mnu_FilePath_Click() {
    // When no save path is set, a VANTREL folder in the documents folder is applied through
    // Renamed before the path is shown.
    if (m.File_Path.empty())
        Renamed(m, ctx.hooks(), Origin::Given, {.File_Path = SaveFolderIn(ctx.documentsFolder, "VANTREL")});
    ctx.ui.MsgBox("Path for saved files is " + m.File_Path, MsgStyle::Information);
}

void frm_HomeScreen::mnu_AppPath_Click() {
    ctx.ui.MsgBox("The application path is " + m.App_Path, MsgStyle::Information);
}

void frm_HomeScreen::mnu_ChangeUser_Click() { Show_Centred(ctx, ctx.form<frm_User>(), ShowMode::Modeless); }

}  // namespace vantrel
