// Reading and atomically replacing data files with POSIX calls, mapping the
// system's failures onto the program's file error numbers.
#include "files/file_io.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/run_error.h"

namespace vantrel {

namespace {

constexpr long PathFileAccessError = 75;

// The largest model file (every motion and torque row) is a few hundred
// kilobytes; anything far beyond that is not one of the program's files.
constexpr std::size_t MaxDataFileBytes = std::size_t(64) << 20;

[[noreturn]] void ThrowFileError(int error, bool reading) {
    switch (error) {
    case ENOENT: throw RunError(reading ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound);
    case ENOTDIR: throw RunError(ErrorNumber::PathNotFound);
    case ELOOP: throw RunError(ErrorNumber::PathNotFound, "Path not found - the path loops through symbolic links");
    case EACCES:
    case EPERM:
    case EROFS: throw RunError(ErrorNumber::PermissionDenied);
    case ENOSPC: throw RunError(ErrorNumber::DiskFull);
    case EDQUOT: throw RunError(ErrorNumber::DiskFull, "Disk quota exceeded");
    case EFBIG: throw RunError(ErrorNumber::DiskFull, "File too large");
    case ENAMETOOLONG: throw RunError(ErrorNumber::BadFileName);
    default: throw RunError(ErrorNumber::DeviceIoError);
    }
}

[[noreturn]] void ThrowNotRegularFile() {
    throw RunError(PathFileAccessError, "Path/File access error - not a regular file");
}

[[noreturn]] void ThrowTooLarge() {
    throw RunError(PathFileAccessError, "Path/File access error - the file is too large for a data file");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int close() {
        int result = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// A symbolic link is written through, so the link itself survives; the
// target of a link that points nowhere yet is created. A relative target
// counts from the link's own folder.
std::string WriteTarget(const std::string& path) {
    constexpr int MostLinksFollowed = 40;  // the system's own limit
    std::string target = path;
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
        if (followed == MostLinksFollowed) ThrowFileError(ELOOP, false);
        char pointsTo[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), pointsTo, sizeof pointsTo);
        if (length < 0) ThrowFileError(errno, false);
        if (std::size_t(length) == sizeof pointsTo) ThrowFileError(ENAMETOOLONG, false);
        const std::string next(pointsTo, std::size_t(length));
        const auto slash = target.rfind('/');
        target = next.front() == '/' || slash == std::string::npos ? next : target.substr(0, slash + 1) + next;
    }
}

// The mode the written file gets: an existing file's own, which must let its
// owner write (the superuser is not stopped by the mode, so it is read here),
// or what the user's umask allows for a new one.
mode_t NewFileMode(const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) ThrowNotRegularFile();
        if (!(existing.st_mode & S_IWUSR)) ThrowFileError(EACCES, false);
        return existing.st_mode & 07777;
    }
    if (errno != ENOENT) ThrowFileError(errno, false);
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError(errno, false);
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

// Opened without waiting, so a FIFO or a device never holds the program up;
// only a regular file of a data file's size is read.
std::string ReadTextFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == EISDIR) ThrowNotRegularFile();
        ThrowFileError(errno, true);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowFileError(errno, true);
    if (!S_ISREG(info.st_mode)) ThrowNotRegularFile();
    if (static_cast<std::uintmax_t>(info.st_size) > MaxDataFileBytes) ThrowTooLarge();
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError(errno, true);
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(n) > MaxDataFileBytes) ThrowTooLarge();
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

void WriteTextFile(const std::string& path, const std::string& text) {
    if (path.empty()) throw RunError(ErrorNumber::BadFileName);
    const std::string target = WriteTarget(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = (slash == std::string::npos ? "" : folder) + "." + name + ".XXXXXX";
    const mode_t mode = NewFileMode(target);

    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) ThrowFileError(errno, false);
    try {
        WriteAll(file.get(), text);
        if (::fchmod(file.get(), mode) != 0 || ::fsync(file.get()) != 0) ThrowFileError(errno, false);
        if (file.close() != 0) ThrowFileError(errno, false);
        if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowFileError(errno, false);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace vantrel
