#include "platform/basic/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

namespace basic {

namespace {

namespace fs = std::filesystem;

constexpr const char* HeldWhy = "another copy of Pantrivo uses it";

// Locks the open folder; false with errno set when it could not.
bool LockFolder(int fd) {
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0;
}

// The folder's own name among the system's local socket names (the abstract
// ones, which no file stands for): its full path, with links followed, made
// short enough for a socket name.
std::string SocketName(const fs::path& folder) {
    std::error_code error;
    fs::path path = fs::weakly_canonical(folder, error);
    if (error) path = fs::absolute(folder, error).lexically_normal();
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : path.native()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string name = "pantrivo-data-folder-";
    for (int shift = 60; shift >= 0; shift -= 4) name += Digits[(hash >> shift) & 0xF];
    return name;
}

// A socket bound to the folder's name; -1 with errno set when it could not be.
int BindName(const fs::path& folder) {
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const std::string name = SocketName(folder);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());  // a leading zero byte: abstract
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

std::string WhyNotLocked(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "Pantrivo has no permission to open it";
        case ENOENT: return "it is not there";
        case ENOTDIR: return "it is not a folder";
        case ENOLCK: return "the system has no locks left";
        default: return "the system would not lock it (" + std::generic_category().message(error) + ")";
    }
}

}  // namespace

FolderLock::Claim FolderLock::Take(const fs::path& folder, std::optional<FolderLock>& lock) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return {Result::Unavailable, WhyNotLocked(errno)};
    FolderLock held;
    struct stat opened {};
    ::fstat(handle, &opened);
    held.folders_.push_back({handle, opened.st_dev, opened.st_ino});
    const bool locked = LockFolder(handle);
    const int lockError = locked ? 0 : errno;
    if (lockError == EWOULDBLOCK) return {Result::HeldByAnother, HeldWhy};
    held.name_ = BindName(folder);
    if (held.name_ < 0 && errno == EADDRINUSE) return {Result::HeldByAnother, HeldWhy};
    // A file system that will not lock a folder leaves the name to hold it.
    if (!locked && held.name_ < 0) return {Result::Unavailable, WhyNotLocked(lockError)};
    lock.emplace(std::move(held));
    return {Result::Taken, {}};
}

FolderLock::Claim FolderLock::Follow(const fs::path& folder) {
    struct stat now {};
    if (::stat(folder.c_str(), &now) != 0) return {Result::Unavailable, WhyNotLocked(errno)};
    if (Holds(now.st_dev, now.st_ino)) return {Result::Taken, {}};
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return {Result::Unavailable, WhyNotLocked(errno)};
    struct stat opened {};
    ::fstat(handle, &opened);
    if (Holds(opened.st_dev, opened.st_ino)) {  // put back meanwhile
        ::close(handle);
        return {Result::Taken, {}};
    }
    if (!LockFolder(handle)) {
        const int error = errno;
        // On a file system that will not lock a folder, the name of its path holds it.
        if (error == EWOULDBLOCK || name_ < 0) {
            ::close(handle);
            return error == EWOULDBLOCK ? Claim{Result::HeldByAnother, HeldWhy}
                                        : Claim{Result::Unavailable, WhyNotLocked(error)};
        }
    }
    folders_.push_back({handle, opened.st_dev, opened.st_ino});
    return {Result::Taken, {}};
}

bool FolderLock::Holds(dev_t device, ino_t inode) const {
    return std::any_of(folders_.begin(), folders_.end(),
                       [&](const HeldFolder& held) { return held.device == device && held.inode == inode; });
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folders_(std::exchange(other.folders_, {})), name_(std::exchange(other.name_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        folders_ = std::exchange(other.folders_, {});
        name_ = std::exchange(other.name_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
    for (const HeldFolder& held : folders_) ::close(held.handle);
    if (name_ >= 0) ::close(name_);
    folders_.clear();
    name_ = -1;
}

}  // namespace basic
