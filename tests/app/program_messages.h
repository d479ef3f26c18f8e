// Every message text the program can show through its Ui, with the style it is
// shown in: the texts the program builds in functions come from those
// functions, the others as they stand at their MsgBox calls. Where a text
// names a file, a number or a box, the example is a long one.
#pragma once

#include <QLabel>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/error_report.h"
#include "base/number_text.h"
#include "base/run_error.h"
#include "base/ui.h"
#include "dynamics/ui/imported_torque_message.h"
#include "files/value_checks.h"
#include "kinematics/model_change.h"
#include "kinematics/position.h"
#include "model/assembled_positions.h"
#include "model/model.h"
#include "output/fourier_harmonics.h"
#include "output/fourier_model.h"
#include "output/selection_model.h"
#include "output/table_settings.h"
#include "platform/named_folder.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "screens/commands/cognate_commands.h"
#include "scripted_ui.h"
#include "synthesis/cognates.h"

namespace vantrel::test {

// One message as a user sees it: its text, and the MsgStyle flags of its box OR-ed together (for
// example AbortRetryIgnore | Warn | DefaultButton3). The style defaults to OkOnly, so an entry
// that gives only a text stands for a plain OK box.
struct ProgramMessage {
    std::string text;
    int style = MsgStyle::OkOnly;
};

// The messages a function shows, as it shows them.
inline std::vector<ProgramMessage> MessagesOf(const std::function<void(Ui&)>& show) {
    // A fresh ScriptedUi for each call, so that messages shown by one function never mix with
    // those of another; it lives only for this call.
    ScriptedUi ui;
    show(ui);
    // Only the text and style of each recorded message are kept, in the order the function showed
    // them; a function that shows nothing adds nothing.
    std::vector<ProgramMessage> shown;
    for (const auto& message : ui.messages) shown.push_back({message.text, message.style});
    return shown;
}

// Builds the whole list anew on each call: the fixed texts first, grouped by program area, then
// the texts that program functions build, appended through MessagesOf.
inline std::vector<ProgramMessage> ProgramMessages() {
    // Short names for the styles, so that most entries fit the width of the list.
    constexpr int Ok = MsgStyle::OkOnly, Info = MsgStyle::Information, Warn = MsgStyle::Exclamation,
                  Ask = MsgStyle::Question;
    // A path with spaces and several folders, used by every file message below, so that the box
    // must hold a long unbroken word.
    const std::string path = "/home/jane.engineer/Documents/VANTREL/Crank-Rocker Study 12.vtr";
    const std::string tag = "VANTREL";
    // A model set up only for Unassembled_Text and Cognate_Swing_Notice below, which build their
    // texts from it.
    auto m = std::make_unique<Model>();
    // Cognate 3 is current and marked as swinging, so Cognate_Swing_Notice(*m) is built for that
    // case.
    m->Current_Cognate = 3;
    m->Cognate_Swings[3] = true;
    // A theta range of 180 degrees (-117.35 to 62.65), with fractional and negative ends.
    m->Min_Theta_Deg = -117.35f;
    m->Max_Theta_Deg = 62.65f;
    // A run of 25 positions, 3 of them without a solution.
    m->N_Steps = 24;
    // Positions run from 0 to N_Steps inclusive, so 24 steps fill 25 entries, indices 0 through
    // 24; Assembled must hold at least 25.
    std::fill_n(m->Assembled.begin(), 25, true);
    // Three gaps leave 22 of the 25 positions assembled. Position 0 is one of them, which is the
    // case that the second export message describes.
    for (int i : {0, 11, 12}) m->Assembled[i] = false;
    // The trailing "\r" starts the reason that follows on a new line. The same prefix begins the
    // two export messages, the FFT message and the flywheel message.
    const std::string unassembled = Unassembled_Text(*m) + "\r";

    // Texts held here as literals must be kept equal to the program's own texts, since a message
    // changed only in the program would not be measured.
    std::vector<ProgramMessage> all{
        // Start-up and the home screen.
        {"   " + tag + " is already running.\r   You cannot have two instances of " + tag +
             " running at once.\r\r   Please go on in the copy that is running.  \r",
         Info},
        {"   You double-clicked on a " + tag + " data file when the program was already running.\r"
             "   You cannot have two instances of " + tag + " running at once.\r\r"
             "   Please open the data file from within " + tag + " with File/Open  \r",
         Info},
        {"   The program did not shut down properly on its last run.     \r\r"
         "            This problem will now be corrected.\r\r"
         "   To avoid this problem in the future, please use the   \r"
         "   Quit button or File/Quit menu to stop the program.   \r",
         Info},
        {"Your default path for saved files is: /home/jane.engineer/Documents/VANTREL", Info},
        {FolderNotShownText("/home/j\xF6rg.engineer.of.four-bar.linkages/Documents/VANTREL/", "/home/"), Info},
        {"You must calculate the linkage for a constant Omega2 in order to balance it.", Info},
        {"Screen aspect ratio is its (width in pixels) / (height in pixels).\r\n"
         "Some aspect ratios make circles appear as ellipses.\r\n"
         "The default in this program is set for a ratio of 1.6.\r\n\r\n"
         "Your aspect ratio is 1.333333\r\n\r\n"
         "If your circles appear as ellipses you can apply a correction here.\r\n"
         "Choose OK to correct the aspect ratio and Cancel to not do it.\r\n",
         MsgStyle::OkCancel},
        {"Screen aspect ratio is its (width in pixels) / (height in pixels).\r\n"
         "Some aspect ratios make circles appear as ellipses.\r\n"
         "The default in this program is set for a ratio of 1.6.\r\n\r\n"
         "Your aspect ratio is 1.777778\r\n\r\n"
         "An aspect-ratio correction has already been applied.\r\n"
         "Choose OK to keep the correction and Cancel to undo it.\r\n",
         MsgStyle::OkCancel},
        {"Current user name is jane.engineer", Info},
        {"Path for saved files is /home/jane.engineer/Documents/VANTREL", Info},
        {"The application path is /opt/vantrel/bin", Info},
        {"Please enter your name and/or a project ID.", Warn},
        {"The name or project ID cannot contain double quotes or line breaks.", Warn},
        {"The design number must be a whole number from -32768 to 32767.", Warn},
        {"A file name cannot contain double quotes, line breaks or the folder separators / and \\.", Warn},
        // Files.
        {"The current data has not been saved.  Do you want to save it before resetting?", MsgStyle::YesNo},
        {"Please confirm your order to reset all variables to their default values", MsgStyle::OkCancel},
        {"File " + path + " successfully read.", Info},
        {"File " + path + " of Kestrum S-V-A data successfully read.", Info},
        {"File " + path + " of Linkage output data successfully read.", Info},
        {"File " + path + " of Torque data successfully read.", Info},
        {"File was successfully written to \r" + path, Info},
        {"The angular data for link 4 of this linkage has been written to " + path +
             "\rThis file can be imported to program Vantrel or Sorvan"
             "\rand used as input data to drive the next stage of a multibar linkage.",
         Info},
        {"This data file is not compatible with " + tag + ". ", Ask},
        {RefusalText(path, RefusedValue("The range gives N_Steps 1234567; it must lie between 0 and 2880.")), Warn},
        {"This file contains data for a Sorvan linkage.\rPlease import it to Program Sorvan instead.", Info},
        {"This file contains data for a Vantrel Slider linkage.\rPlease import it to Program Drumel instead.", Info},
        {"This file contains data for a linkage of 12 links.\rOnly cam data and four-bar linkages can be imported.",
         Info},
        {"This file has a different number of data than your current model and is incompatible", Warn},
        {unassembled + "The export needs every position of the cycle: no file is written.", Warn},
        {unassembled + "The export is made from the first position, which is one of them: no file is written.", Warn},
        {"An error has occurred in the Import_Torque_Data routine", Info},
        {"An error has occurred in the Import_Torque routine", Info},
        // The input screen and its calculation.
        {"Every link length must be a number, and the ground, crank, coupler and\r"
         "rocker lengths (L1, L2, L3 and L4) must be greater than zero.\r\r"
         "The computation will not be done.\rPlease correct your link lengths.",
         Warn},
        {"Your link lengths are incompatible\rand cannot reach to close the linkage \r\r"
         "The computation will now be aborted.\rPlease correct your link lengths.\r\r"
         "If you were shift-click-dragging a joint,just \rshift-click in a new location until linkage reappears.",
         Ok},
        {NoconnectText(-2.0943951f), MsgStyle::AbortRetryIgnore | Warn | MsgStyle::DefaultButton3},
        {"Link lengths must be positive - Have changed to positive value - Please check your data", Warn},
        {"Minimum angle must be smaller than maximum angle.\rTo rotate CW from max to min, use a negative Omega2.",
         Warn},
        {"Cannot have a zero or negative step size\rTo rotate CW from max to min, use a negative Omega2.", Warn},
        {"Something is wrong. \rStart and end theta are too close together\r or delta theta is too large.", Warn},
        {"Start time must be smaller than end time - will reset.", Warn},
        {"Time steps must be positive - will reset", Ok},
        {"Your angle steps are too small - Have > 2880 Points - Increase Delta Theta", Ok},
        {"Your time steps are too small - Have > 2880 Points - Increase Delta Time", Ok},
        {"Your time steps are too small - Have > 2880 Points - Increase Delta Time or Reduce Finish Time", Ok},
        {"Cannot have a zero step size - Please check your data.", Warn},
        {"Cannot do law of cosines - negative Sqrt argument in Sub CosineLaw_Side; check your data", Warn},
        {"Cannot do Law of sines - bad data - zero divisor", Ok},
        {"There is a zero value on diagonal in column 9", Ok},
        // Animation.
        {"The number of cycles must be from 1 to 32767.", Warn},
        {"This linkage cannot connect at some positions\rand may not animate properly or at all.\r\r"
         "Use the Step button to move the linkage \rthrough all its possible (reachable) positions\r"
         "and note the useable range as reported in \rthe (cyan) box labeled Theta2 at right.\r\r"
         "Reset Min and Max Theta values accordingly.  \r It will recalculate and then animate properly.\r",
         Warn},
        // Results: tables, charts, Fourier.
        {Print_Step_Message, Warn},
        {Decimal_Places_Message, Warn},
        {Spectrum_Available_Message, Info},
        {Harmonics_Positive_Message, Warn},
        {Harmonics_Cap_Message, Ask},
        {Select_Function_Message, Ask},
        {Gap_Message, Warn},
        {unassembled + "The FFT needs every position of the cycle: no spectrum is calculated.", Warn},
        {"\"Acceleration of Instant Ctr 2-3\" is not in the list of the Variable box of Function 3.\r\r"
         "Type a name as the list shows it, or pick one from the list.",
         Warn},
        {"FFT data are not suited to polar plots.\rUse a cartesian plot format instead.", Ok},
        {"The magnitude of Acceleration of Coupler Point exceeds the capacity of this window.\r\n", Warn},
        {"The magnitude of Acceleration of Coupler Point exceeds the capacity of this window.\r\n"
         "Switch to the 'Annotated' style of plot instead of the 'Aligned' style,\r\n"
         "or use a plot type with a larger window to see this function.",
         Warn},
        // Dynamics and balancing.
        {"An error has occurred in the frm_massprop.activate routine", Info},
        {"You must calculate the linkage before solving its dynamics.", Info},
        {"You must solve the dynamics of the calculated linkage before balancing it.", Info},
        {"Error in Computing Simultaneous Equations at step    2880", Ask},
        {"2879 of the 2881 positions could not be assembled.\rThey have no dynamics results and are left out.", Info},
        {"Cannot balance a linkage for one position.\rPlease recalculate for multi-positions.", Ok},
        {"Cannot balance a linkage for Time Steps.\rPlease recalculate for multi-positions.", Ok},
        {"Cannot balance a cam- or linkage-driven linkage.\r", Ok},
        {"This value must be positive.  Please redo.", Warn},
        {" Coefficient of fluctuation must be between zero and one - Try .05 ", Ok},
        {unassembled + "The flywheel table needs every position of the cycle: no pulses are calculated.", Warn},
        {"The box \"Friction Force on Link 3\" holds no number.\rPlease type a number there.", Warn},
        // Synthesis and cognates.
        {" Attempting to divide by zero in TwoPosition, Method 1", Ok},
        {" Attempting to divide by zero in TwoPosition, Method 2", Ok},
        {"An error has occurred in Simq - check your data - matrix is singular - Threepos",
         MsgStyle::RetryCancel | Warn | MsgStyle::DefaultButton2},
        {"Something is wrong - trying to take the square root of a negative number in FixedPivots", Ok},
        {" The resulting link lengths and coupler point location are:\r\r"
         "  L1 = -10,776.306 641 mm at an angle of -178.25 deg\r  L2 = 1,234,567.891 mm\r"
         "  L3 = 12,345.678 mm\r  L4 = 123,456.789 mm\r\r"
         " The Precision (coupler) Point is at: 12,345.678 mm @ -123.456 deg\r\r"
         " Theta2 at position 1 in the global coord system is -123.45 deg\r"
         " Theta2 at position 2 in the global coord system is 123.45 deg\r"
         " Theta2 at position 3 in the global coord system is 234.56 deg\r\r"
         " These data have been transferred to the Input and Animate screens.\r\r"
         " Note that this synthesis procedure cannot predict which circuit (open \r"
         " or crossed) of the linkage is required to obtain the specified positions.\r"
         " You will have to try each circuit from the input sheet to find out.",
         Ok},
        {Cognate_Swing_Notice(*m), Info},
    };
    // Texts the program builds where they are shown.
    const auto add = [&all](const std::vector<ProgramMessage>& shown) {
        // Appends in the order the function showed its messages; captures all by reference, so it
        // is only used before the return.
        all.insert(all.end(), shown.begin(), shown.end());
    };
    // Whatever Print_Form_Warning shows, whether none, one or several messages, goes into the list
    // with the style it used.
    add(MessagesOf([](Ui& ui) { Print_Form_Warning(ui); }));
    // A torque imported for link 4 that does not fit the run: withdrawn, or
    // refused by Solve.
    for (const TorqueFate fate : {TorqueFate::Withdrawn, TorqueFate::Refused})
        all.push_back({Imported_Torque_Message(fate, 37, 2881), Warn});
    // The same holds for these helpers: every message each one shows is kept.
    add(MessagesOf([](Ui& ui) { Print_Image_Warning(ui); }));
    add(MessagesOf([](Ui& ui) { Parallelogram_Message(ui); }));
    // CopyForm is given a plain label captioned "Linkage Balancing". The label is destroyed when
    // the lambda ends, but by then the messages have already been copied out as text.
    add(MessagesOf([](Ui& ui) {
        QLabel screen("Linkage Balancing");
        CopyForm(ui, screen);
    }));
    // Four box texts, each under a long box caption: an empty text, a text of sixty 9s, digits
    // followed by letters, and a comma as the decimal mark. Every message these produce is kept.
    add(MessagesOf([](Ui& ui) {
        Box_Number(ui, "", "Dist to Coupler Pt");
        Box_Number(ui, std::string(60, '9'), "Angle to Coupler Pt");
        Box_Number(ui, "12abc", "Mass Moment of Inertia about CG of Link 2");
        Box_Number(ui, "6,5", "Distance to Force Point from CG on Link 3");
    }));
    // Each listed error number is passed through ErrorDescription and Error_Report. The lambda
    // captures number by value, so each call reports its own number.
    for (const long number : {5L, 6L, 7L, 9L, 11L, 28L, 52L, 53L, 57L, 61L, 64L, 71L, 75L, 76L, 32678L})
        add(MessagesOf([number](Ui& ui) {
            // A long routine name, so that the report's text is measured at its widest.
            Error_Report(ui, number, ErrorDescription(number), "frm_Synth3pos.cmd_Calc_Click when reading Checkfile");
        }));
    // Returned by value; the model is freed here, since the texts built from it are already copied
    // into the list.
    return all;
}

}  // namespace vantrel::test
