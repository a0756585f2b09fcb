#include "platform/testing/other_user.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>

namespace basic::testing {

namespace {

// The user and group "nobody" of Debian.
constexpr uid_t Nobody = 65534;

constexpr int Passed = 0;
constexpr int Failed = 1;
constexpr int NotEntered = 2;  // could not become what it was to run as

// In a child process: false when it is root and could not become nobody.
bool BecomeOtherUser() {
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0);
}

// Writes one line into a file of /proc; false when it was refused.
bool WriteProc(const char* file, const std::string& line) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return written;
}

// In a child process: a mount namespace of its own (in a user namespace of
// its own where it may not make one otherwise, as itself there), in which
// folder is mounted again over itself, read-only.
bool MountReadOnly(const std::filesystem::path& folder) {
    if (::unshare(CLONE_NEWNS) != 0) {
        const std::string uid = std::to_string(::geteuid());
        const std::string gid = std::to_string(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteProc("/proc/self/setgroups", "deny") ||
            !WriteProc("/proc/self/uid_map", uid + " " + uid + " 1") ||
            !WriteProc("/proc/self/gid_map", gid + " " + gid + " 1"))
            return false;
    }
    // The flags a mount made elsewhere holds must stay when it is made read-only.
    struct statvfs held {};
    if (::statvfs(folder.c_str(), &held) != 0) return false;
    unsigned long kept = 0;
    for (const auto& [has, flag] : {std::pair{ST_NOSUID, MS_NOSUID}, std::pair{ST_NODEV, MS_NODEV},
                                    std::pair{ST_NOEXEC, MS_NOEXEC}, std::pair{ST_NOATIME, MS_NOATIME},
                                    std::pair{ST_NODIRATIME, MS_NODIRATIME}, std::pair{ST_RELATIME, MS_RELATIME}})
        if (held.f_flag & has) kept |= flag;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | kept, nullptr) == 0;
}

void SkipTest(const char* what) { GTEST_SKIP() << "this system lets no test run " << what; }

// The child's verdict, or nothing when it could not become what it was to run as.
std::optional<bool> WaitFor(pid_t child) {
    if (child < 0) return std::nullopt;
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == NotEntered) return std::nullopt;
    return WEXITSTATUS(status) == Passed;
}

}  // namespace

std::optional<bool> RunAsOtherUser(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (!BecomeOtherUser()) ::_exit(NotEntered);
        ::_exit(check() ? Passed : Failed);
    }
    return WaitFor(child);
}

void RestInChild::run(const std::function<bool()>& enter, const char* what, Unable unable) {
    std::fflush(stdout);  // or the child would print it again
    const pid_t child = ::fork();
    if (child == 0) {
        if (!enter()) ::_exit(NotEntered);
        child_ = true;
        return;
    }
    ranElsewhere_ = true;
    const auto passed = WaitFor(child);
    if (!passed) {
        if (unable == Unable::Skips) SkipTest(what);
        else ADD_FAILURE() << "could not run " << what;
    } else {
        EXPECT_TRUE(*passed) << "the checks above failed " << what;
    }
}

RestInChild::~RestInChild() {
    if (!child_) return;
    std::fflush(stdout);  // the child ends without flushing what it printed
    ::_exit(::testing::Test::HasFailure() ? Failed : Passed);
}

RestAsOtherUser::RestAsOtherUser(bool asked, const std::filesystem::path& folder, std::filesystem::perms opened) {
    if (!asked) return;
    std::filesystem::permissions(folder, opened);
    run(BecomeOtherUser, "as another user", Unable::Fails);
}

RestOnReadOnlyDisk::RestOnReadOnlyDisk(const std::filesystem::path& folder) {
    run([&folder] { return MountReadOnly(folder); }, "on a disk that can only be read", Unable::Skips);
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
