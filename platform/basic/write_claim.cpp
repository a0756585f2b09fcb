/*
 * Keeps one process-wide claim, guarded by a mutex. Holding installs and removes it, and MayWrite
 * asks the lock to follow the folder on every write inside it. A refusal is recorded once until
 * TakeRefusal hands it out.
 */
#include "platform/basic/write_claim.h"

#include <cerrno>
#include <mutex>
#include <utility>

namespace basic::write_claim {

namespace {

struct Held {
    std::filesystem::path folder;
    FolderLock lock;
    // A refusal not told yet; told is set once it was, until a write may go again.
    std::optional<FolderLock::Claim> untold;
    bool told = false;
};

std::mutex guard;
std::optional<Held> held;

// The check is lexical only. With folder /d, /d/x gives "x" (inside) and /e gives "../e"
// (outside). Mixing absolute and relative paths gives an empty result, which counts as outside.
bool Within(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

Holding::Holding(std::filesystem::path folder, FolderLock lock) {
    const std::lock_guard locked(guard);
    held.emplace(Held{std::move(folder), std::move(lock), std::nullopt, false});
}

Holding::~Holding() {
    const std::lock_guard locked(guard);
    held.reset();
}

bool MayWrite(const std::filesystem::path& path) {
    const std::lock_guard locked(guard);
    if (!held || !Within(path, held->folder)) return true;
    const FolderLock::Claim claim = held->lock.Follow(held->folder);
    if (claim.result == FolderLock::Result::Taken) {
        held->told = false;
        return true;
    }
    // told blocks repeats until a Taken claim clears it, so each loss of the folder is reported
    // once.
    if (!held->told && !held->untold) held->untold = claim;
    errno = claim.result == FolderLock::Result::HeldByAnother ? EBUSY : ENOENT;
    return false;
}

std::optional<Refusal> TakeRefusal() {
    const std::lock_guard locked(guard);
    if (!held || !held->untold) return std::nullopt;
    Refusal refusal{held->folder, *std::exchange(held->untold, std::nullopt)};
    held->told = true;
    return refusal;
}

}  // namespace basic::write_claim
