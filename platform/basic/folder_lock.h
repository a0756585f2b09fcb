#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace basic {

// A claim on a data folder by one running copy of the program, held twice
// over and nowhere a file could be deleted or replaced to undo it: a lock
// on an open handle of the folder itself, and a name of the folder's path
// bound in the system's own namespace of local socket names. The folder
// lock follows the folder under any other path; the name still holds when
// the folder is removed and made anew, or lies on a file system that will
// not lock a folder. The system lets both go when the process ends in any
// way, a kill included, so the claim is never left stale.
class FolderLock {
public:
    enum class Result { Taken, HeldByAnother, Unavailable };

    struct Claim {
        Result result = Result::Unavailable;
        std::string why;  // when not taken, as a message says it: "another copy of Pantrivo uses it"
    };

    // Taken when the folder could be opened, either hold taken and neither
    // is another's; Unavailable when the folder cannot be opened or neither
    // hold could be taken.
    static Claim Take(const std::filesystem::path& folder, std::optional<FolderLock>& lock);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    FolderLock() = default;
    void Release();
    int folder_ = -1;  // the locked handle of the folder
    int name_ = -1;    // the socket bound to the folder's name
};

}  // namespace basic
