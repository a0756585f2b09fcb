#include "platform/basic/file_write.h"

#include <cerrno>
#include <system_error>

namespace basic {

int LastWriteError() { return errno != 0 ? errno : EIO; }

// A limit on the size of files meets a write as a full disk does.
bool NoRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

std::string WriteProblemText(int error) {
    if (NoRoom(error)) return "the disk is full";
    switch (error) {
        case 0: return "the disk did not keep what was written";
        case EACCES:
        case EPERM:
        // A file that could be opened only for reading.
        case EBADF: return "you have no permission to write there";
        case EROFS: return "it lies on a disk that can only be read";
        case EBUSY: return "another copy of Pantrivo uses the folder";
        case EISDIR:
        // A folder with files in the way of a file's removal or rename.
        case ENOTEMPTY: return "a folder is in its place";
        // A file there that is not as the program writes it: it is kept, not written over.
        case EBADMSG: return "the file there is damaged";
        case ENOENT:
        case ENOTDIR: return "its folder is gone";
        case EIO: return "the disk would not take its bytes";
        default: return std::generic_category().message(error);
    }
}

std::string WriteFailedText(std::string_view failed, int error, std::string_view rest) {
    std::string text = std::string(failed) + ": " + WriteProblemText(error) + std::string(rest);
    if (NoRoom(error)) text += "\rMake room on the disk, then try again.";
    return text;
}

}  // namespace basic
