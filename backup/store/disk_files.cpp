/*
 * Writes backup files through POSIX calls and confirms them by reading them back. FileSystemDisk
 * checks basic::write_claim::MayWrite before every open, remove or rename, and hands out a
 * FileWriter that owns the descriptor until Finish or destruction. basic::durable_step::Done is
 * called after a write that took bytes, a successful sync, a removal and a rename. WriteThrough
 * runs the order Open, Write, Finish, then StartsWith. WriteWhole adds a size check on top of it,
 * and RewriteStart leaves the bytes past those written in place.
 */
#include "backup/store/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/basic/atomic_write.h"
#include "platform/basic/durable_step.h"
#include "platform/basic/write_claim.h"

namespace backup {
namespace {

// error_ keeps the errno of the last failed call, so callers read it after Write or Finish has
// returned.
class FileWriter final : public DiskWriter {
public:
    explicit FileWriter(int fd) : fd_(fd) {}
    ~FileWriter() override {
        if (fd_ >= 0) ::close(fd_);
    }
    // Loops until every byte is taken, retrying calls that were interrupted. A short count means
    // error_ was set.
    std::size_t Write(std::string_view bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : ENOSPC;  // a write that takes nothing: no room
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        // Reported only when something reached the file, so a write refused at once counts as no
        // step.
        if (done > 0) basic::durable_step::Done();
        return done;
    }
    bool Finish() override {
        // The file is closed even when the sync fails, so the descriptor is never left open.
        const bool synced = ::fdatasync(fd_) == 0;
        if (!synced) error_ = errno;
        if (synced) basic::durable_step::Done();
        const bool closed = ::close(fd_) == 0;
        // A sync error is kept over a close error, because it says the data may not be on the
        // disk.
        if (synced && !closed) error_ = errno;
        // Marks the descriptor closed so the destructor does not close it a second time.
        fd_ = -1;
        return synced && closed;
    }
    int error() const override { return error_; }

private:
    int fd_;
    int error_ = 0;
};

class FileSystemDisk final : public DiskFiles {
public:
    std::unique_ptr<DiskWriter> Open(const std::filesystem::path& file, bool empty) override {
        if (!basic::write_claim::MayWrite(file)) return nullptr;
        // Without O_TRUNC, bytes past the end of those written stay in the file. 0644 applies only
        // to a file this call creates.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (empty ? O_TRUNC : 0), 0644);
        if (fd < 0) return nullptr;
        return std::make_unique<FileWriter>(fd);
    }
    // The folder is synced once a disk is written (SyncFolderOf), not at
    // every name removed.
    bool Remove(const std::filesystem::path& file) override {
        if (!basic::write_claim::MayWrite(file)) return false;
        std::error_code error;
        if (std::filesystem::remove(file, error)) basic::durable_step::Done();
        // Success is judged by what is left at the path rather than by remove's result. A file
        // that never existed counts as removed, and symlink_status makes a dangling link count as
        // still present.
        return !std::filesystem::exists(std::filesystem::symlink_status(file, error));
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (!basic::write_claim::MayWrite(from) || !basic::write_claim::MayWrite(to)) return false;
        if (std::rename(from.c_str(), to.c_str()) != 0) return false;
        basic::durable_step::Done();
        return true;
    }
};

// error is set only on failure: to errno, to the writer's error, or to 0 when the read-back
// disagrees.
bool WriteThrough(DiskFiles& disk, const std::filesystem::path& file, std::string_view bytes, bool empty,
                  int* error) {
    auto failed = [error](int why) {
        if (error) *error = why;
        return false;
    };
    auto writer = disk.Open(file, empty);
    if (!writer) return failed(errno);
    const bool written = writer->Write(bytes) == bytes.size();
    // Finish runs even after a short write, so the file is closed and what did land is synced.
    if (!writer->Finish() || !written) return failed(writer->error());
    return StartsWith(file, bytes) || failed(0);
}

}  // namespace

DiskFiles& RealDisk() {
    // Built on the first call and shared by every caller after that.
    static FileSystemDisk disk;
    return disk;
}

bool WriteWhole(DiskFiles& disk, const std::filesystem::path& file, std::string_view bytes, int* error) {
    if (!WriteThrough(disk, file, bytes, true, error)) return false;
    std::error_code sized;
    // The read-back compares only a prefix, so this check catches a longer file. With 10 bytes
    // written and a 12-byte file the result is false with error 0. A failed file_size returns the
    // maximum value, which matches no size.
    if (std::filesystem::file_size(file, sized) == bytes.size()) return true;
    if (error) *error = 0;
    return false;
}

bool RewriteStart(DiskFiles& disk, const std::filesystem::path& file, std::string_view bytes) {
    return WriteThrough(disk, file, bytes, false, nullptr);
}

bool StartsWith(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Reads in 64 KiB chunks, each compared as soon as it arrives.
    std::vector<char> buffer(1 << 16);
    std::size_t done = 0;
    bool same = true;
    // Empty bytes give true for any file that opens. A file longer than bytes still matches, since
    // only the prefix is read.
    while (same && done < bytes.size()) {
        const std::size_t want = std::min(buffer.size(), bytes.size() - done);
        const ssize_t n = ::read(fd, buffer.data(), want);
        if (n < 0 && errno == EINTR) continue;
        // End of file before all bytes are compared means the file is shorter, so the result is
        // false.
        if (n <= 0) {
            same = false;
            break;
        }
        same = std::memcmp(buffer.data(), bytes.data() + done, static_cast<std::size_t>(n)) == 0;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return same;
}

}  // namespace backup
