/*
 * Writes a file's new content under another name and gives it the target's name only once it is
 * flushed and synced, so the target is either untouched or wholly replaced. Create opens an
 * unnamed O_TMPFILE file in the target's folder or, failing that, a uniquely named one beside it.
 * Write buffers, Flush writes, and Commit syncs and places the file. Discard, run by the
 * destructor and by move assignment, drops a file that was never committed.
 */
#include "platform/basic/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/basic/atomic_write.h"
#include "platform/basic/disk_sync.h"
#include "platform/basic/durable_step.h"
#include "platform/basic/file_write.h"
#include "platform/basic/write_claim.h"

namespace basic {

namespace detail {

namespace {

// Write flushes once this much is pending: three writes of 30 KiB flush all 90 KiB on the third.
constexpr std::size_t kFlushSize = 64 * 1024;

// A bare name such as "a.txt" has an empty parent, and "." stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// The name sits in the target's folder, so the rename stays on one file system. The pid separates
// processes, and the atomic counter separates calls within one process.
std::filesystem::path TempNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const std::string name = TemporaryNamePrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return target.parent_path() / name;
}

// Gives the unnamed file of fd the name path; false when it already exists.
bool LinkUnnamed(int fd, const std::filesystem::path& path) {
    // linkat never replaces a name, hence EEXIST. Other failures of the /proc route fall back to
    // AT_EMPTY_PATH on the descriptor itself.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

std::optional<ReplacementFile> ReplacementFile::Create(const std::filesystem::path& target) {
    if (target.filename().empty()) {
        errno = EISDIR;
        return std::nullopt;
    }
    if (!write_claim::MayWrite(target)) return std::nullopt;
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    // A file without a name until it is complete: a kill leaves nothing
    // behind. Not every file system has them.
    const int unnamed = ::open(FolderOf(target).c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        if (replacing) ::fchmod(unnamed, old.st_mode & 07777);
        return ReplacementFile(unnamed, target, {});
    }
    // A taken name is retried with the next counter value. Any other open error ends Create with
    // open's errno.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto temp = TempNameBeside(target);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        if (replacing) ::fchmod(fd, old.st_mode & 07777);
        return ReplacementFile(fd, target, std::move(temp));
    }
    return std::nullopt;
}

ReplacementFile::ReplacementFile(int fd, std::filesystem::path target, std::filesystem::path temp)
    : fd_(fd), target_(std::move(target)), temp_(std::move(temp)) {}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      pending_(std::move(other.pending_)),
      failed_(other.failed_),
      error_(other.error_) {}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    if (this != &other) {
        Discard();
        fd_ = std::exchange(other.fd_, -1);
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        pending_ = std::move(other.pending_);
        failed_ = other.failed_;
        error_ = other.error_;
    }
    return *this;
}

ReplacementFile::~ReplacementFile() { Discard(); }

void ReplacementFile::Discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    // An unnamed file vanishes with its descriptor, so only a named temporary needs unlinking.
    if (!temp_.empty()) ::unlink(temp_.c_str());
    fd_ = -1;
}

bool ReplacementFile::Write(std::string_view bytes) {
    if (fd_ < 0 || failed_) return false;
    pending_.append(bytes);
    if (pending_.size() >= kFlushSize) return Flush();
    return true;
}

bool ReplacementFile::Flush() {
    std::size_t done = 0;
    // A partial write resumes at done. A return of 0 counts as EIO, so the loop cannot spin.
    while (!failed_ && done < pending_.size()) {
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            error_ = n < 0 ? LastWriteError() : EIO;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (done > 0 && !failed_) durable_step::Done();
    // Cleared on failure too, and failed_ then keeps every later Write and Commit false.
    pending_.clear();
    return !failed_;
}

bool ReplacementFile::Commit() {
    if (fd_ < 0) return false;
    // The steps run as data, file sync, rename, folder sync, in that order, so the name only ever
    // points at synced bytes.
    bool written = Flush();
    if (written && !disk_sync::File(fd_)) {
        written = false;
        error_ = LastWriteError();
    }
    if (written) durable_step::Done();
    bool placed = written && PutInPlace();
    if (written && !placed) error_ = LastWriteError();
    if (::close(fd_) != 0 && placed) {
        placed = false;
        error_ = LastWriteError();
    }
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());  // nothing once renamed
    if (placed) basic::SyncFolderOf(target_);
    return placed;
}

bool ReplacementFile::PutInPlace() {
    // The target's folder may have been replaced since the file was begun.
    if (!write_claim::MayWrite(target_)) return false;
    if (temp_.empty()) {
        // A new file takes its name in one step; one that is there is
        // replaced through a name of ours, for the moment of the rename.
        if (LinkUnnamed(fd_, target_)) {
            durable_step::Done();
            return true;
        }
        if (errno != EEXIST) return false;
        // rename, unlike linkat, replaces an existing target, so the file is linked under a
        // temporary name first. Commit unlinks that name if the rename fails.
        for (int attempt = 0; attempt < 100 && temp_.empty(); ++attempt) {
            auto temp = TempNameBeside(target_);
            if (LinkUnnamed(fd_, temp)) temp_ = std::move(temp);
            else if (errno != EEXIST) return false;
        }
        if (temp_.empty()) return false;
        durable_step::Done();
    }
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    // Cleared so Commit's unlink cannot hit a file that later takes this name.
    temp_.clear();
    durable_step::Done();
    return true;
}

}  // namespace detail

}  // namespace basic
