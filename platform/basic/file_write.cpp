#include "platform/basic/file_write.h"

#include <cerrno>
#include <system_error>

namespace basic {

int LastWriteError() { return errno != 0 ? errno : EIO; }

bool NoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

std::string WriteProblemText(int error) {
    if (NoRoom(error)) return "the disk is full";
    switch (error) {
        case EACCES:
        case EPERM:
        // A file that could be opened only for reading.
        case EBADF: return "you have no permission to change it";
        case EROFS: return "it lies on a disk that can only be read";
        case EISDIR: return "a folder is in its place";
        case ENOENT:
        case ENOTDIR: return "its folder is gone";
        case EIO: return "the disk would not take its bytes";
        case EFBIG: return "it may grow no larger here";
        default: return std::generic_category().message(error);
    }
}

}  // namespace basic
