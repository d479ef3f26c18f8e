// The error reporter's messages: what each kind of run-time error says and advises.
#include "base/error_report.h"

namespace vantrel {

namespace {

const char* const CrLf = "\r\n";

std::string saveAndRestartAdvice(const std::string& whatToClear) {
    return std::string("You should try to save your model from the Home Screen's 'File' pulldown menu, ") + CrLf +
           "then Quit this program and restart it to clear the " + whatToClear + "." + CrLf +
           "It may help to close other programs that are running at the same time." + CrLf + "Good luck! ";
}

std::string advice(long number) {
    switch (number) {
    case 7: return saveAndRestartAdvice("memory");
    case 28: return saveAndRestartAdvice("stacks");
    case 52: return "The filename clicked on has a problem.  Try opening it from within the program.";
    case 53:
    case 64: return "There are no files with your chosen name in the selected directory";
    case 57: return "Device I/O error- bad drive or disk - please try another";
    // Raised for a full disk, a full quota and a file beyond the system's size limit.
    case 61:
        return "There is no room to write the file: the disk or your disk quota is full, or the file is larger "
               "than the system allows. Free some space, or save to another disk.";
    case 71: return "Disk not ready - is the drive empty or its door open?";
    case 32678: return "Out of memory.  Close other programs and retry.";
    default: return {};
    }
}

}  // namespace

std::string ErrorReportText(long number, const std::string& description, const std::string& label) {
    return "Error " + std::to_string(number) + "   (" + description + ")  has occurred in " + label + CrLf +
           CrLf + advice(number);
}

void Error_Report(Ui& ui, long number, const std::string& description, const std::string& label) {
    // Out of memory is the one report without an icon; it then brings up the
    // home screen so the user can still save.
    const bool outOfMemory = number == ErrorNumber::OutOfMemory;
    ui.MsgBox(ErrorReportText(number, description, label),
              outOfMemory ? MsgStyle::OkOnly : MsgStyle::Information);
    if (outOfMemory) ui.ShowHomeScreen();
    ui.RestoreMousePointer();
}

void Error_Report(Ui& ui, const RunError& error, const std::string& label) {
    Error_Report(ui, error.number(), error.what(), label);
}

}  // namespace vantrel
