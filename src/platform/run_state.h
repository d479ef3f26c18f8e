// The run-state file "Run_Check.txt" in the save folder, the lock that tells
// a running instance from a crashed one, and the program's exit.
#pragma once

#include <string>

#include "platform/app_context.h"

namespace vantrel {

// Held while this instance runs; the system releases it when the process
// ends, however it ends.
class RunLock {
public:
    explicit RunLock(int fd) : fd_(fd) {}
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;
    int descriptor() const { return fd_; }

private:
    int fd_;
};

enum class RunCheck {
    GoOn,
    // Another instance holds the lock: this one must end without touching
    // anything.
    SecondInstance,
};

// Sets File_Path to the save folder inside `documentsFolder` and Check_File
// to the run-state file in it, creates the folder when missing and takes the
// lock. A live holder of the lock is a second instance: it is told so (as a
// double-click on a model file when `commandLine` names one) and must end. Otherwise a "Running" record left by the last run is reported as
// an abnormal end, and the running record is written. An empty or unreadable
// record counts as a normal end.
RunCheck Check_for_Crash(AppContext& ctx, const std::string& documentsFolder, const std::string& commandLine);

// Writes the running record to Check_File; `stage` names the step for the
// error label.
void Write_Checkfile(AppContext& ctx, std::string& stage);

// Writes the normal-exit record, releases the lock, hides every screen and
// ends the program (ctx.endProgram). No screen is asked anything.
void Terminate(AppContext& ctx);

// The two records exactly as the file holds them.
std::string RunningRecord();
std::string NormalExitRecord();

// The first item of the file: a quoted text without its quotes, or an
// unquoted first line up to a comma.
std::string FirstItemOf(const std::string& text);

}  // namespace vantrel
