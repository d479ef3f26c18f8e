// The engine's only way to talk to the user: message boxes and file dialogs.
// The Qt program implements it with real dialogs; tests script the answers.
#pragma once

#include <optional>
#include <string>

namespace vantrel {

// Message-box styles and answers keep the numeric codes the rest of the
// program compares against (Answer 3 Abort, 4 Retry, 5 Ignore, 6 Yes ...).
namespace MsgStyle {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
}  // namespace MsgStyle

namespace MsgAnswer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace MsgAnswer

// An open or save dialog as the commands describe it. The filter keeps the
// program's own form, "Desc (*.vtr)|*.vtr|All (*.*)|*.*|"; the Qt side converts it.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    int filterIndex = 1;
    std::string fileName;
    std::string initialDir;
};

class Ui {
public:
    virtual ~Ui() = default;

    // Shows a modal message box and returns the MsgAnswer code of the button
    // pressed. Lines inside `text` are separated by "\r" or "\r\n" as the
    // callers write them; an empty title means the application's title.
    virtual int MsgBox(const std::string& text, int style = MsgStyle::OkOnly,
                       const std::string& title = {}) = 0;

    // Returns the chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;

    // The printer dialog: true when the user chose to print, false for Cancel.
    virtual bool ShowPrinter() { return false; }

    // After an out-of-memory report the home screen is brought up so the
    // user can save; every report ends with the normal mouse pointer.
    virtual void ShowHomeScreen() {}
    virtual void RestoreMousePointer() {}

    // The file dialogs' memory: the file last chosen in any of them, in
    // whose folder the next one starts (files/dialog_folder.h).
    std::string Last_File_Chosen;
};

}  // namespace vantrel
