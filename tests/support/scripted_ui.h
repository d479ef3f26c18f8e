// A Ui whose user is a script: answers and chosen file names are queued in
// advance, and every message shown is recorded for the test to read.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ui.h"

namespace vantrel::test {

struct ShownMessage {
    std::string text;
    int style = 0;
    std::string title;
};

class ScriptedUi : public Ui {
public:
    // Answers given in order; with none queued every box answers its first
    // button (OK, Abort, Yes, Retry).
    std::deque<int> answers;
    // Paths chosen in order; nothing (std::nullopt) means Cancel.
    std::deque<std::optional<std::string>> chosenFiles;
    // Printer dialogs answered in order (true = print); none queued is Cancel.
    std::deque<bool> printerAnswers;

    std::vector<ShownMessage> messages;
    // Runs as each message is shown: what the screens show behind it.
    std::function<void(const ShownMessage&)> whileShown;
    std::vector<FileDialogRequest> dialogs;
    int homeScreenShown = 0;
    int pointerRestored = 0;
    int printerDialogs = 0;

    int MsgBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    void ShowHomeScreen() override { ++homeScreenShown; }
    void RestoreMousePointer() override { ++pointerRestored; }
    bool ShowPrinter() override;

    const std::string& lastText() const;

private:
    std::optional<std::string> nextFile(const FileDialogRequest& request);
};

}  // namespace vantrel::test
