#include "platform/basic/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/basic/atomic_write.h"
#include "platform/basic/durable_step.h"
#include "platform/basic/file_commands.h"

namespace basic {

namespace {

FileRead ProblemOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return FileRead::Missing;
        case EACCES:
        case EPERM: return FileRead::NoPermission;
        default: return FileRead::Unreadable;
    }
}

}  // namespace

FileRead ProbeFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return ProblemOf(errno);
    if (!S_ISREG(info.st_mode)) return FileRead::NotAFile;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ProblemOf(errno);
    ::close(fd);
    return FileRead::Read;
}

std::filesystem::path AsideName(const std::filesystem::path& path) {
    const std::string base = path.filename().string() + ".damaged";
    const auto free = [](const std::filesystem::path& name) {
        std::error_code error;
        return std::filesystem::symlink_status(name, error).type() == std::filesystem::file_type::not_found;
    };
    std::filesystem::path aside = path.parent_path() / base;
    // A folder that cannot be looked into gives up soon; the move then fails and says so.
    for (int n = 2; !free(aside) && n < 1000; ++n) aside = path.parent_path() / (base + "-" + std::to_string(n));
    return aside;
}

bool MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
    if (!Name(path, aside)) return false;
    durable_step::Done();
    SyncFolderOf(aside);
    return true;
}

}  // namespace basic
