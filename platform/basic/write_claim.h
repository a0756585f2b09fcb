#pragma once
#include <filesystem>
#include <optional>

#include "platform/basic/folder_lock.h"

// The claim a running copy holds on its data folder, where every write into
// the folder reaches it: before anything is written, the claim follows the
// folder the path names now, so that a folder replaced while the program
// runs (renamed, or removed and made anew) is claimed before it is written
// into, and nothing is written into one that another copy claimed first.
// While nothing is held, as in most tests, every write may go.
namespace basic::write_claim {

// Holds lock, the claim on folder, while it lives; one at a time.
class Holding {
public:
    Holding(std::filesystem::path folder, FolderLock lock);
    ~Holding();
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
};

// Before a write that creates, changes, renames or removes path (or makes
// a folder there): true when path lies outside the held folder, or the
// folder its path names now is held (claimed now, when it was replaced).
// False, with errno EBUSY (another copy holds it) or ENOENT (no folder is
// there), when it may not be written into.
[[nodiscard]] bool MayWrite(const std::filesystem::path& path);

// A write refused since this was last asked, once for each time the folder
// became one that may not be written into: the folder and why.
struct Refusal {
    std::filesystem::path folder;
    FolderLock::Claim claim;
};
std::optional<Refusal> TakeRefusal();

}  // namespace basic::write_claim
