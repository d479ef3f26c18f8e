// The program's user interface seam in Qt: message boxes with the classic
// styles and answer codes, open and save dialogs, the printer dialog and the
// mouse pointer.
#pragma once

#include <QMessageBox>
#include <functional>
#include <set>

#include "base/ui.h"

class QPrinter;

namespace vantrel {

// Buttons, icon, default button and texts of a message box from the classic
// style number; kept apart from showing it so tests can check it.
void ConfigureMessageBox(QMessageBox& box, const std::string& text, int style, const std::string& title);
// The MsgAnswer code of the button that closed a configured box (Cancel
// when none did).
int AnswerOf(const QAbstractButton* clicked);

class QtUi : public Ui {
public:
    // printer: the printer the dialog sets up (created on first use);
    // showHome: brings up the home screen after an out-of-memory report;
    // owner: the window boxes and dialogs belong to (Forms::dialogOwner);
    // the active window without it.
    QtUi(std::function<QPrinter&()> printer, std::function<void()> showHome,
         std::function<QWidget*()> owner = {});

    int MsgBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    bool ShowPrinter() override;
    void ShowHomeScreen() override;
    void RestoreMousePointer() override;

private:
    // The window a box or dialog comes over.
    QWidget* Owner() const;
    // Where a file dialog asked to start in `folder` opens: there, or where
    // Qt cannot name it, in the nearest folder above it that Qt names, the
    // user told so the first time.
    std::string StartFolder(const std::string& folder);

    std::function<QPrinter&()> printer_;
    std::function<void()> showHome_;
    std::function<QWidget*()> owner_;
    std::set<std::string> foldersNotShown_;  // the user has been told of
};

// The hourglass while a long operation runs; RestoreMousePointer undoes it.
void ShowHourglass();
void RestoreMousePointer();

}  // namespace vantrel
