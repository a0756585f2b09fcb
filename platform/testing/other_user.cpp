#include "platform/testing/other_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace basic::testing {

namespace {

// The user and group "nobody" of Debian.
constexpr uid_t Nobody = 65534;

constexpr int Passed = 0;
constexpr int Failed = 1;
constexpr int NoUser = 2;

}  // namespace

std::optional<bool> RunAsOtherUser(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(NoUser);
        ::_exit(check() ? Passed : Failed);
    }
    if (child < 0) return std::nullopt;
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == NoUser) return std::nullopt;
    return WEXITSTATUS(status) == Passed;
}

}  // namespace basic::testing
