// Checking and writing the run-state file; the single-instance lock.
#include "platform/run_state.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error_report.h"
#include "files/file_io.h"
#include "kinematics/model_change.h"
#include "platform/system_paths.h"

namespace vantrel {

namespace {
const char* const CrLf = "\r\n";
const char* const Cr = "\r";
const char* const RunningItem = "Running";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Record(const std::string& state, const std::string& line3, const std::string& line4) {
    return Quoted(state) + CrLf + CrLf + Quoted(line3) + CrLf + Quoted(line4) + CrLf;
}

// By the file system's own bytes: the save folder's name need not be UTF-8,
// which the toolkit's file classes cannot name. The program owns the name, so
// a FIFO, socket or device found there gives way to the record.
void WriteRecord(const std::string& path, const std::string& record, std::string& stage) {
    stage = " when opening Checkfile";
    struct stat found {};
    if (::lstat(path.c_str(), &found) == 0 &&
        (S_ISFIFO(found.st_mode) || S_ISSOCK(found.st_mode) || S_ISCHR(found.st_mode) || S_ISBLK(found.st_mode)))
        ::unlink(path.c_str());
    WriteTextFile(path, record);
}

// The last run's record; an empty or unreadable file counts as a normal end,
// and so does anything but a regular file (read without waiting, as a FIFO
// would hold the start up).
bool LastRunStillRunning(const std::string& checkFile) {
    try {
        return FirstItemOf(ReadTextFile(checkFile)) == RunningItem;
    } catch (const RunError&) {
        return false;
    }
}

std::string AlreadyRunningMessage(const std::string& tag) {
    return "   " + tag + " is already running." + Cr + "   You cannot have two instances of " + tag +
           " running at once." + Cr + Cr + "   Please go on in the copy that is running.  " + Cr;
}

std::string DoubleClickMessage(const std::string& tag) {
    return "   You double-clicked on a " + tag + " data file when the program was already running." + Cr +
           "   You cannot have two instances of " + tag + " running at once." + Cr + Cr +
           "   Please open the data file from within " + tag + " with File/Open  " + Cr;
}

std::string AbnormalExitMessage() {
    return std::string("   The program did not shut down properly on its last run.     ") + Cr + Cr +
           "            This problem will now be corrected." + Cr + Cr +
           "   To avoid this problem in the future, please use the   " + Cr +
           "   Quit button or File/Quit menu to stop the program.   " + Cr;
}

// Liveness of another instance comes from a real lock, not from the record:
// a crashed instance leaves "Running" behind, but the system lets go of its
// lock when it ends.
enum class LockState { Ours, HeldByOther, Unavailable };

LockState TakeLock(AppContext& ctx, const std::string& saveFolder) {
    const std::string path = saveFolder + "Run_Check.lock";
    auto lock = std::make_unique<RunLock>(::open(path.c_str(), O_RDONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0644));
    if (lock->descriptor() < 0) return LockState::Unavailable;
    while (::flock(lock->descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return LockState::HeldByOther;
        if (errno != EINTR) return LockState::Unavailable;
    }
    ctx.runLock = std::move(lock);
    return LockState::Ours;
}
}  // namespace

RunLock::~RunLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string RunningRecord() {
    return Record(RunningItem, "This file records an abnormal exit from the program on last execution",
                  "and is checked at each startup.  Please do not move or delete it.");
}

std::string NormalExitRecord() {
    return Record("Normal Exit", "This file records a normal exit from the program on last run",
                  "and is checked at each startup.  Please do not move or delete.");
}

std::string FirstItemOf(const std::string& text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    if (text[start] == '"') {
        const auto close = text.find('"', start + 1);
        return text.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
    }
    const auto end = text.find_first_of(",\r\n", start);
    const std::string item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return item.substr(0, item.find_last_not_of(" \t") + 1);
}

RunCheck Check_for_Crash(AppContext& ctx, const std::string& documentsFolder, const std::string& commandLine) {
    Model& m = ctx.m;
    std::string stage = "Unknown cause";
    try {
        if (documentsFolder.empty()) throw RunError(ErrorNumber::PathNotFound);
        const std::string saveFolder = SaveFolderIn(documentsFolder, m.File_Tag);
        Renamed(m, ctx.hooks(), Origin::Given, {.File_Path = saveFolder});
        m.Check_File = saveFolder + "Run_Check.txt";
        MakeFolders(saveFolder, 0777);

        const LockState lock = TakeLock(ctx, saveFolder);
        if (lock == LockState::HeldByOther) {
            const bool fileNamed = !commandLine.empty();
            ctx.ui.MsgBox(fileNamed ? DoubleClickMessage(m.File_Tag) : AlreadyRunningMessage(m.File_Tag),
                          MsgStyle::Information);
            return RunCheck::SecondInstance;
        }
        stage = " when reading Checkfile";
        if (LastRunStillRunning(m.Check_File)) ctx.ui.MsgBox(AbnormalExitMessage(), MsgStyle::Information);
        Write_Checkfile(ctx, stage);
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, "Check_for_Crash " + stage);
    }
    return RunCheck::GoOn;
}

void Write_Checkfile(AppContext& ctx, std::string& stage) {
    try {
        WriteRecord(ctx.m.Check_File, RunningRecord(), stage);
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, "Write_Checkfile " + stage);
    }
}

void Terminate(AppContext& ctx) {
    try {
        std::string stage;
        if (!ctx.m.Check_File.empty()) WriteRecord(ctx.m.Check_File, NormalExitRecord(), stage);
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, "Terminate");
    }
    ctx.runLock.reset();
    ctx.terminated = true;
    ctx.forms.hideAll();
    if (ctx.endProgram) ctx.endProgram();
}

}  // namespace vantrel
