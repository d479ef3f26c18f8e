/*
 * Runs a test body in a forked child that, when started as the superuser, drops its supplementary
 * groups and takes the group and user ids of the nobody account, then returns the body's string to
 * the parent through a pipe. The parent reads the pipe to its end, waits for the child, and tells
 * a refused drop (exit code CannotDrop) apart from a failed body.
 */
#include "ordinary_user.h"

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel::test {

namespace {
constexpr int CannotDrop = 77;
}

uid_t OrdinaryUserId() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

gid_t OrdinaryGroupId() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_gid : 65534;
}

std::optional<std::string> AsOrdinaryUser(const std::string& folder, const std::function<std::string()>& body) {
    const uid_t user = OrdinaryUserId();
    const gid_t group = OrdinaryGroupId();
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(channel[0]);
        // After setuid, a call to setuid(0) must fail; if it succeeds, the rights were not dropped
        // and the child exits with CannotDrop.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0 || ::setuid(0) == 0))
            ::_exit(CannotDrop);
        if (::access(folder.c_str(), X_OK) != 0) ::_exit(CannotDrop);
        const std::string answer = body();
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = ::write(channel[1], answer.data() + done, answer.size() - done);
            if (n <= 0) ::_exit(1);
            done += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[4096];
    // The pipe is drained before waitpid, so a child that writes more than the pipe holds is not
    // left blocked.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotDrop) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<the child process failed>";
    return answer;
}

}  // namespace vantrel::test
