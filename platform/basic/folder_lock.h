#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace basic {

// A claim on a data folder by one running copy of the program, held twice
// over and nowhere a file could be deleted or replaced to undo it: a lock
// on an open handle of the folder itself, and a name of the folder's path
// bound in the system's own namespace of local socket names. The folder
// lock follows the folder under any other path; the name still holds when
// the folder is removed and made anew, or lies on a file system that will
// not lock a folder. Follow locks the folder the path names now, so that
// a replaced folder is held under every path too. The system lets both go
// when the process ends in any way, a kill included, so the claim is never
// left stale.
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

    // Makes sure the folder that folder's path names now is held as well: one
    // renamed or removed and made anew since (a sync tool or a restore by
    // hand does it) is locked too, and every folder held stays held. Taken
    // when it is held, now or already; HeldByAnother when another copy took
    // it first; Unavailable when no folder is there.
    Claim Follow(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    struct HeldFolder {
        int handle = -1;  // an open handle of the folder, locked where its file system allows
        dev_t device = 0;
        ino_t inode = 0;
    };

    FolderLock() = default;
    bool Holds(dev_t device, ino_t inode) const;
    void Release();
    std::vector<HeldFolder> folders_;  // the first one claimed, then each one followed
    int name_ = -1;                    // the socket bound to the folder's name
};

}  // namespace basic
