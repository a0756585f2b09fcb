/*
 * Wraps a file descriptor of fixed-length records, read with pread and written with pwrite at
 * offsets that OffsetOf derives from record numbers. Open tries read-write with creation, and when
 * writing is refused it falls back to read-only, keeping the refusal in refused_ so that every Put
 * fails with it. Reads never fail outright: ReadAt fills whatever the file does not hold with zero
 * bytes, so the get methods always return whole records.
 */
#include "platform/basic/random_access_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/basic/disk_sync.h"
#include "platform/basic/durable_step.h"
#include "platform/basic/write_claim.h"

namespace basic {

std::optional<RandomAccessFile> RandomAccessFile::Open(const std::filesystem::path& path, int recordLength) {
    if (recordLength < 1) return std::nullopt;
    // A data folder this copy may not write into opens as a file that may only be read.
    int fd = write_claim::MayWrite(path) ? ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666) : -1;
    int refused = 0;
    // Only errors that refuse writing fall back to a read-only open; after any other open error
    // the method returns nullopt.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM || errno == EBUSY)) {
        refused = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // A missing file that could not be made: why it could not.
        if (fd < 0) errno = refused;
    }
    if (fd < 0) return std::nullopt;
    RandomAccessFile file(fd, recordLength);
    // refused_ stays 0 when the read-write open succeeded, and that is what lets Put write.
    file.refused_ = refused;
    return file;
}

std::optional<RandomAccessFile> RandomAccessFile::OpenForReading(const std::filesystem::path& path, int recordLength) {
    if (recordLength < 1) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return RandomAccessFile(fd, recordLength);
}

RandomAccessFile::RandomAccessFile(RandomAccessFile&& other) noexcept
    : fd_(other.fd_), recordLength_(other.recordLength_), refused_(other.refused_) {
    // The moved-from object holds -1, so its destructor closes nothing and the descriptor is
    // closed only once.
    other.fd_ = -1;
}

RandomAccessFile& RandomAccessFile::operator=(RandomAccessFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        recordLength_ = other.recordLength_;
        refused_ = other.refused_;
        other.fd_ = -1;
    }
    return *this;
}

RandomAccessFile::~RandomAccessFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<long long> RandomAccessFile::OffsetOf(long record) const {
    if (record < 1) return std::nullopt;
    const long long index = record - 1;
    // The limit keeps index * L + L within off_t, so the record's last byte has an offset that
    // off_t can hold. With L = 10, record 3 gives index 2 and offset 20; record 0 or below gives
    // nullopt.
    if (index > std::numeric_limits<off_t>::max() / recordLength_ - 1) return std::nullopt;
    return index * recordLength_;
}

std::size_t RandomAccessFile::ReadAt(long long offset, char* into, std::size_t size) const {
    std::size_t done = 0;
    while (fd_ >= 0 && done < size) {
        const ssize_t n =
            ::pread(fd_, into + done, size - done, static_cast<off_t>(offset + static_cast<long long>(done)));
        // An interrupted read is retried. End of file (0) or any other error stops the loop with
        // what was read so far.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // A failed or short read leaves the rest as zero bytes.
    std::fill(into + done, into + size, '\0');
    return done;
}

std::string RandomAccessFile::Get(long record) const {
    std::string bytes(static_cast<std::size_t>(recordLength_), '\0');
    // A record number that OffsetOf rejects leaves all L bytes zero.
    if (const auto offset = OffsetOf(record)) ReadAt(*offset, bytes.data(), bytes.size());
    return bytes;
}

std::string RandomAccessFile::GetBlock(long first, long count) const {
    std::string bytes;
    GetBlockInto(first, count, bytes);
    return bytes;
}

void RandomAccessFile::GetBlockInto(long first, long count, std::string& buffer) const {
    // A count below 1 gives an empty buffer, and the call below then reads nothing into it.
    buffer.resize(count < 1 ? 0 : static_cast<std::size_t>(count) * static_cast<std::size_t>(recordLength_));
    GetBlockInto(first, count, buffer.data());
}

void RandomAccessFile::GetBlockInto(long first, long count, char* into) const {
    const std::size_t size = count < 1 ? 0 : static_cast<std::size_t>(count) * static_cast<std::size_t>(recordLength_);
    const auto offset = OffsetOf(first);
    if (offset) ReadAt(*offset, into, size);
    else std::fill(into, into + size, '\0');
}

bool RandomAccessFile::Flush() {
    if (fd_ < 0 || !disk_sync::File(fd_)) return false;
    durable_step::Done();
    return true;
}

bool RandomAccessFile::FlushRecord(long record) {
    const auto offset = OffsetOf(record);
    if (!offset || fd_ < 0) return false;
    if (!disk_sync::Range(fd_, *offset, recordLength_)) return false;
    durable_step::Done();
    return true;
}

bool RandomAccessFile::Put(long record, std::string_view bytes) {
    const auto offset = OffsetOf(record);
    if (!offset || fd_ < 0 || bytes.size() > static_cast<std::size_t>(recordLength_)) return false;
    // Opened for reading only: why it could not be opened for writing.
    if (refused_ != 0) {
        errno = refused_;
        return false;
    }
    // The whole record in one write, so no step of ours lies inside it.
    std::string padded(bytes);
    padded.resize(static_cast<std::size_t>(recordLength_), '\0');
    std::size_t done = 0;
    while (done < padded.size()) {
        const ssize_t n = ::pwrite(fd_, padded.data() + done, padded.size() - done,
                                   static_cast<off_t>(*offset + static_cast<long long>(done)));
        if (n < 0 && errno == EINTR) continue;
        // A failed or zero-byte write after some bytes went in returns false with only part of the
        // record written.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    durable_step::Done();
    return true;
}

long RandomAccessFile::RecordCount() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
    // Rounds up, so a trailing part record counts: 25 bytes with L = 10 gives (25 + 9) / 10 = 3. A
    // closed file or a failed fstat gives 0.
    return static_cast<long>((info.st_size + recordLength_ - 1) / recordLength_);
}

}  // namespace basic
