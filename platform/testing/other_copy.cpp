/*
 * Runs a second holder of a folder's lock in a forked child, and replaces a data folder under the
 * program. The child takes FolderLock on the path, sends 'y' or 'n' through a pipe and waits in
 * pause until Kill sends SIGKILL. The constructor blocks on that one byte, so took() is settled
 * when it returns. ReplacedByOtherCopy has such a child claim "<folder>.new" before moving it into
 * place.
 */
#include "platform/testing/other_copy.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "platform/basic/folder_lock.h"

namespace basic::testing {

namespace {

std::filesystem::path Beside(const std::filesystem::path& folder, const char* suffix) {
    std::filesystem::path path = folder;
    path += suffix;
    return path;
}

// The new folder, made beside the one it replaces.
std::filesystem::path MadeBeside(const std::filesystem::path& folder) {
    const auto made = Beside(folder, ".new");
    std::filesystem::create_directory(made);
    return made;
}

}  // namespace

OtherCopy::OtherCopy(const std::filesystem::path& folder) {
    int ready[2];
    // Without a pipe no child is started: pid_ stays -1 and taken_ 0, so took() is false and Kill
    // does nothing.
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        std::optional<FolderLock> lock;
        const char taken = FolderLock::Take(folder, lock).result == FolderLock::Result::Taken ? 'y' : 'n';
        static_cast<void>(::write(ready[1], &taken, 1));
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    if (pid_ > 0) static_cast<void>(::read(ready[0], &taken_, 1));
    ::close(ready[0]);
}

OtherCopy::~OtherCopy() { Kill(); }

void OtherCopy::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

ReplacedByOtherCopy::ReplacedByOtherCopy(const std::filesystem::path& folder)
    : old_(Beside(folder, ".old")), other_(MadeBeside(folder)) {
    if (!other_.took()) return;
    // The folder goes to ".old" first so that its name is free for the new folder.
    std::filesystem::rename(folder, old_);
    std::filesystem::rename(Beside(folder, ".new"), folder);
}

ReplacedByOtherCopy::~ReplacedByOtherCopy() {
    other_.Kill();
    std::error_code error;
    std::filesystem::remove_all(old_, error);
}

}  // namespace basic::testing
