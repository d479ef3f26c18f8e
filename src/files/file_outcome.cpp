// Messages at the end of file commands.
#include "files/file_outcome.h"

#include "base/error_report.h"
#include "files/file_io.h"

namespace vantrel {

ReadResult Refuse(Ui& ui, const std::string& message, int style) {
    ui.MsgBox(message, style);
    return {false, message};
}

ReadResult Fail(Ui& ui, const RunError& error, const std::string& label) {
    Error_Report(ui, error, label);
    // The reason is built by ErrorReportText from the same number, text and label that
    // Error_Report was given, so it matches what was shown.
    return {false, ErrorReportText(error.number(), error.what(), label)};
}

ReadResult ReadFileThen(const std::string& path, Ui& ui, const std::string& label,
                        const std::function<ReadResult(const std::string& text)>& read) {
    std::string text;
    try {
        // Only a RunError from reading is caught here; one thrown inside `read` goes on to the
        // caller.
        text = ReadTextFile(path);
    } catch (const RunError& error) {
        return Fail(ui, error, label);
    }
    return read(text);
}

bool WriteConfirmed(const std::string& path, Ui& ui, const std::string& label,
                    const std::function<std::string()>& compose) {
    try {
        // compose runs inside the try, so a RunError it throws is reported like a failed write,
        // and nothing is written.
        WriteTextFile(path, compose());
    } catch (const RunError& error) {
        Error_Report(ui, error, label);
        return false;
    }
    // The confirmation is shown only after WriteTextFile has returned.
    ui.MsgBox("File was successfully written to \r" + path, MsgStyle::Information);
    return true;
}

}  // namespace vantrel
