// Checking and writing the run-state file; the single-instance lock.
#include "platform/run_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include "base/error_report.h"
#include "platform/qt_text.h"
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

RunError FileError(const QFileDevice& file) {
    switch (file.error()) {
    case QFileDevice::PermissionsError: return RunError(ErrorNumber::PermissionDenied);
    case QFileDevice::OpenError:
        return RunError(QFileInfo(file.fileName()).dir().exists() ? ErrorNumber::PermissionDenied
                                                                  : ErrorNumber::PathNotFound);
    default: return RunError(ErrorNumber::DeviceIoError);
    }
}

void WriteRecord(const std::string& path, const std::string& record, std::string& stage) {
    stage = " when opening Checkfile";
    QSaveFile file(ToQt(path));
    if (!file.open(QIODevice::WriteOnly)) throw FileError(file);
    stage = " when writing Checkfile";
    if (file.write(record.data(), static_cast<qint64>(record.size())) != static_cast<qint64>(record.size()) ||
        !file.commit())
        throw FileError(file);
}

// The last run's record; an empty or unreadable file counts as a normal end,
// and so does anything but a regular file, which is never opened (a FIFO
// would hold the start up).
bool LastRunStillRunning(const std::string& checkFile) {
    if (!QFileInfo(ToQt(checkFile)).isFile()) return false;
    QFile file(ToQt(checkFile));
    if (!file.open(QIODevice::ReadOnly)) return false;
    return FirstItemOf(file.read(4096).toStdString()) == RunningItem;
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
// a crashed instance leaves "Running" behind but no live lock holder.
enum class LockState { Ours, HeldByOther, Unavailable };

LockState TakeLock(AppContext& ctx, const std::string& saveFolder) {
    auto lock = std::make_unique<QLockFile>(ToQt(saveFolder) + QStringLiteral("Run_Check.lock"));
    if (lock->tryLock(0)) {
        ctx.runLock = std::move(lock);
        return LockState::Ours;
    }
    return lock->error() == QLockFile::LockFailedError ? LockState::HeldByOther : LockState::Unavailable;
}
}  // namespace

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
        m.File_Path = saveFolder;
        m.Check_File = saveFolder + "Run_Check.txt";
        QDir().mkpath(ToQt(saveFolder));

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
