// While it lives, writes past a few bytes fail as they would on a full disk,
// so tests can show what a failed save leaves behind (permissions do not
// stop the superuser that CI runs as).
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vantrel::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 100) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace vantrel::test
