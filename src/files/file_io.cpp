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

// The whole of an open regular file of a data file's size.
std::string ReadAll(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowFileError(errno, true);
    if (!S_ISREG(info.st_mode)) ThrowNotRegularFile();
    if (static_cast<std::uintmax_t>(info.st_size) > MaxDataFileBytes) ThrowTooLarge();
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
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

bool IsRefusal(int error) { return error == EACCES || error == EPERM; }

// What the folder refused, for the message.
std::string NoNewFileIn(const std::string& folder) { return "no new file may be made in the folder " + folder; }
std::string NoReplacementIn(const std::string& folder) {
    return "the folder " + folder + " lets only the file's owner replace it";
}

[[noreturn]] void ThrowRefused(const std::string& refused) {
    throw RunError(ErrorNumber::PermissionDenied, "Permission denied - " + refused);
}

// Puts `text` at the start of the file and cuts it there; on failure the
// file is put back as it was, which needs no more room than it had.
void Overwrite(int fd, const std::string& text, const std::string& was) {
    auto put = [fd](const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            done += static_cast<std::size_t>(n);
        }
        return ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0 ? 0 : errno;
    };
    if (const int error = put(text); error != 0) {
        put(was);
        ThrowFileError(error, false);
    }
}

// Where the folder takes no new file (or no replacement of this one) but the
// file itself may be written, as in a folder shared read-only with the file's
// owner: the file is rewritten where it stands, keeping its owner, mode and
// links.
void WriteInPlace(const std::string& target, const std::string& folderRefused, const std::string& text) {
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        if (IsRefusal(errno)) ThrowRefused(folderRefused + ", and the file itself may not be written");
        ThrowFileError(errno, false);
    }
    const std::string was = ReadAll(file.get());
    Overwrite(file.get(), text, was);
    if (file.close() != 0) ThrowFileError(errno, false);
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
    return ReadAll(file.get());
}

void WriteTextFile(const std::string& path, const std::string& text) {
    if (path.empty()) throw RunError(ErrorNumber::BadFileName);
    const std::string target = WriteTarget(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = (slash == std::string::npos ? "" : folder) + "." + name + ".XXXXXX";
    const mode_t mode = NewFileMode(target);
    const bool targetExists = ::access(target.c_str(), F_OK) == 0;

    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) {
        if (!IsRefusal(errno)) ThrowFileError(errno, false);
        if (!targetExists) ThrowRefused(NoNewFileIn(folder));
        WriteInPlace(target, NoNewFileIn(folder), text);
        return;
    }
    bool replaceRefused = false;
    try {
        WriteAll(file.get(), text);
        if (::fchmod(file.get(), mode) != 0 || ::fsync(file.get()) != 0) ThrowFileError(errno, false);
        if (file.close() != 0) ThrowFileError(errno, false);
        // A folder that lets anyone add files but each keep their own (the
        // sticky bit) refuses to replace a file of someone else's.
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            if (!IsRefusal(errno)) ThrowFileError(errno, false);
            replaceRefused = true;
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (replaceRefused) {
        ::unlink(temporary.c_str());
        WriteInPlace(target, NoReplacementIn(folder), text);
    }
}

bool MakeFolders(const std::string& folder, mode_t mode) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace vantrel
