// The scripted user: answers taken from the queue, or the first button of the
// box when the queue is empty, and every message kept for the test.
#include "scripted_ui.h"

#include <stdexcept>

namespace vantrel::test {

namespace {
// Only the low three bits of the style choose the button set; any set not listed here, OkOnly
// among them, answers Ok.
int firstButton(int style) {
    switch (style & 7) {
    case MsgStyle::AbortRetryIgnore: return MsgAnswer::Abort;
    case MsgStyle::YesNoCancel:
    case MsgStyle::YesNo: return MsgAnswer::Yes;
    case MsgStyle::RetryCancel: return MsgAnswer::Retry;
    default: return MsgAnswer::Ok;
    }
}
}  // namespace

// The message is recorded before whileShown runs, so the callback sees it as messages.back();
// queued answers are used in order and never checked against the box's buttons.
int ScriptedUi::MsgBox(const std::string& text, int style, const std::string& title) {
    messages.push_back({text, style, title});
    if (whileShown) whileShown(messages.back());
    if (answers.empty()) return firstButton(style);
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUi::OpenFileDialog(const FileDialogRequest& request) {
    return nextFile(request);
}

std::optional<std::string> ScriptedUi::SaveFileDialog(const FileDialogRequest& request) {
    return nextFile(request);
}

bool ScriptedUi::ShowPrinter() {
    // Counted before answering, so a Cancel from an empty queue still counts.
    ++printerDialogs;
    if (printerAnswers.empty()) return false;
    bool print = printerAnswers.front();
    printerAnswers.pop_front();
    return print;
}

// The request is recorded even when nothing is queued, so dialogs counts every open and save
// dialog; a queued nullopt is a Cancel too.
std::optional<std::string> ScriptedUi::nextFile(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (chosenFiles.empty()) return std::nullopt;
    auto path = chosenFiles.front();
    chosenFiles.pop_front();
    return path;
}

const std::string& ScriptedUi::lastText() const {
    if (messages.empty()) throw std::logic_error("no message was shown");
    return messages.back().text;
}

}  // namespace vantrel::test
