/*
 * Maps system errors and record checks onto FileRead states and their message text, and gives the
 * steps for keeping a damaged file. ProblemOf turns an errno from stat or open into a state, which
 * ProbeFile returns, and StateOfRecords runs fixed-length records through a check the caller
 * supplies. AsideName picks a free name beside a file, and MoveAside or CopyAsideAndReplace then
 * takes that name.
 */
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

// ENOTDIR counts as Missing because a path through something that is no folder names no file.
// Every error not listed, EIO included, is Unreadable.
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

std::string ReadProblemText(FileRead read) {
    switch (read) {
        case FileRead::Read: return "it was read";
        case FileRead::Missing: return "it is not there";
        case FileRead::TooLarge: return "it is larger than any such file can be, so it is damaged";
        case FileRead::Damaged: return "part of it is null bytes, which no such file holds, so it is damaged";
        case FileRead::CutShort: return "its last line is cut off, so it is damaged";
        case FileRead::BadLine:
            return "a line of it is not an item in double quotes as Pantrivo writes them, so it is damaged";
        case FileRead::LongItem: return "an item of it is longer than any Pantrivo writes, so it is damaged";
        case FileRead::PartRecord: return "it ends part way through a record, so it is damaged";
        case FileRead::BadRecord: return "a record of it holds what Pantrivo never writes there, so it is damaged";
        case FileRead::EndsEarly: return "it ends before the last record that its lists name, so it is damaged";
        case FileRead::NotAFile: return "a folder, not a file, is in its place";
        case FileRead::NoPermission: return "you have no permission to read it";
        case FileRead::Unreadable: break;
    }
    return "the disk would not give its contents";
}

FileRead StateOfRecords(std::string_view records, std::size_t recordLength, long first,
                        const std::function<RecordShape(std::string_view record, long number)>& shapeOf) {
    FileRead state = FileRead::Read;
    // A tail shorter than recordLength never reaches shapeOf. With 25 bytes and recordLength 10,
    // only records first and first + 1 are checked, and the last 5 bytes are skipped. A ZeroBytes
    // record only marks the state and the scan goes on, so a later Foreign record still decides
    // the result.
    for (std::size_t at = 0; at + recordLength <= records.size(); at += recordLength, ++first) {
        switch (shapeOf(records.substr(at, recordLength), first)) {
            case RecordShape::AsWritten: break;
            case RecordShape::ZeroBytes: state = FileRead::Damaged; break;
            case RecordShape::Foreign: return FileRead::BadRecord;
        }
    }
    return state;
}

FileRead ProbeFile(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows links, so a link to a regular file counts as the file. Opening and closing it
    // then shows whether the user may read it, which stat alone does not.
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
    // symlink_status is used so that a dangling link, or any other entry at all, keeps a name from
    // being free.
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

bool CopyAsideAndReplace(const std::filesystem::path& path, const std::filesystem::path& aside,
                         std::string_view bytes) {
    std::error_code error;
    // The copy is refused when anything, a dangling link included, already holds aside, so an
    // earlier copy is never written over.
    if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found) return false;
    if (!FileCopy(path, aside)) return false;
    // The folder is synced before the file is replaced, so the copy's name is on the disk before
    // the old bytes can go.
    SyncFolderOf(aside);
    if (AtomicWriteFile(path, bytes)) return true;
    // When the replacement fails, the copy is removed again; the result of that removal is
    // ignored.
    static_cast<void>(RemoveSyncedFile(aside));
    return false;
}

}  // namespace basic
