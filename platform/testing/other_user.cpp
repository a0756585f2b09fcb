#include "platform/testing/other_user.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace basic::testing {

namespace {

// The user and group "nobody" of Debian.
constexpr uid_t Nobody = 65534;

constexpr int Passed = 0;
constexpr int Failed = 1;
constexpr int NoUser = 2;

// In a child process: false when it is root and could not become nobody.
bool BecomeOtherUser() {
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0);
}

// The child's verdict, or nothing when it could not become the other user.
std::optional<bool> WaitFor(pid_t child) {
    if (child < 0) return std::nullopt;
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == NoUser) return std::nullopt;
    return WEXITSTATUS(status) == Passed;
}

}  // namespace

std::optional<bool> RunAsOtherUser(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (!BecomeOtherUser()) ::_exit(NoUser);
        ::_exit(check() ? Passed : Failed);
    }
    return WaitFor(child);
}

RestAsOtherUser::RestAsOtherUser(bool asked, const std::filesystem::path& folder, std::filesystem::perms opened) {
    if (!asked) return;
    std::filesystem::permissions(folder, opened);
    std::fflush(stdout);  // or the child would print it again
    const pid_t child = ::fork();
    if (child == 0) {
        if (!BecomeOtherUser()) ::_exit(NoUser);
        child_ = true;
        return;
    }
    ranElsewhere_ = true;
    const auto passed = WaitFor(child);
    if (!passed) {
        ADD_FAILURE() << "could not run as another user";
    } else {
        EXPECT_TRUE(*passed) << "the checks above failed as another user";
    }
}

RestAsOtherUser::~RestAsOtherUser() {
    if (!child_) return;
    std::fflush(stdout);  // the child ends without flushing what it printed
    ::_exit(::testing::Test::HasFailure() ? Failed : Passed);
}

RestWithFolderReadOnly::RestWithFolderReadOnly(const std::filesystem::path& folder)
    : folder_(folder), before_(std::filesystem::status(folder).permissions()) {
    using std::filesystem::perms;
    const bool root = ::geteuid() == 0;
    if (!root) std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
    rest_.emplace(root, folder,
                  perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec | perms::others_read |
                      perms::others_exec);
}

RestWithFolderReadOnly::~RestWithFolderReadOnly() {
    std::error_code error;  // the other user may not give them back: the child ends here
    std::filesystem::permissions(folder_, before_, error);
}

}  // namespace basic::testing
