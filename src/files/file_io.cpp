// Reading and atomically replacing data files with POSIX calls, mapping the
// system's failures onto the program's file error numbers.
#include "files/file_io.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/run_error.h"

namespace vantrel {

namespace {

constexpr long PathFileAccessError = 75;

[[noreturn]] void ThrowFileError(int error, bool reading) {
    switch (error) {
    case ENOENT: throw RunError(reading ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound);
    case ENOTDIR: throw RunError(ErrorNumber::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS: throw RunError(ErrorNumber::PermissionDenied);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: throw RunError(ErrorNumber::DiskFull);
    case ENAMETOOLONG: throw RunError(ErrorNumber::BadFileName);
    case EISDIR: throw RunError(PathFileAccessError, "Path/File access error");
    default: throw RunError(ErrorNumber::DeviceIoError);
    }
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

// A symbolic link is written through, so the link itself survives.
std::string WriteTarget(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved)) return resolved;
    }
    return path;
}

mode_t NewFileMode(const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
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

std::string ReadTextFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) ThrowFileError(errno, true);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowFileError(errno, true);
    if (S_ISDIR(info.st_mode)) ThrowFileError(EISDIR, true);
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError(errno, true);
        }
        if (n == 0) break;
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

    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) ThrowFileError(errno, false);
    try {
        WriteAll(file.get(), text);
        if (::fchmod(file.get(), NewFileMode(target)) != 0 || ::fsync(file.get()) != 0) ThrowFileError(errno, false);
        if (file.close() != 0) ThrowFileError(errno, false);
        if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowFileError(errno, false);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

}  // namespace vantrel
