// How a file command ends: the status a reader returns and the messages that
// go with a refused or failed read and with a write.
#pragma once

#include <functional>
#include <string>

#include "base/run_error.h"
#include "base/ui.h"

namespace vantrel {

// What became of a file that was to be read. When `read` is false the model,
// its results and its flags are exactly as they were, and `reason` holds the
// message the user was shown.
struct ReadResult {
    bool read = false;
    std::string reason;
};

// Shows why the file was not read and returns that as the result.
ReadResult Refuse(Ui& ui, const std::string& message, int style);
// Reports a run-time error under the reader's label.
ReadResult Fail(Ui& ui, const RunError& error, const std::string& label);

// Reads the whole file and hands its text to `read`; a file that cannot be
// read is reported under the reader's label.
ReadResult ReadFileThen(const std::string& path, Ui& ui, const std::string& label,
                        const std::function<ReadResult(const std::string& text)>& read);

// Writes the text that `compose` builds and confirms it ("File was
// successfully written to " and the path on the next line), or reports a
// failure of either step under the writer's label; returns whether the file
// was written.
bool WriteConfirmed(const std::string& path, Ui& ui, const std::string& label,
                    const std::function<std::string()>& compose);

}  // namespace vantrel
