/*
 * Writes and removes files so that the result survives a crash, and clears away the temporary
 * files an interrupted rewrite leaves behind. AtomicWriteFileSaying writes through a
 * detail::ReplacementFile and commits it. WriteSyncedFile and RemoveSyncedFile ask
 * write_claim::MayWrite first, act on the path directly, then sync it and its folder through
 * SyncFolderOf. After each step that changed the disk, the code calls durable_step::Done. The
 * cleanup functions share RemoveTemporariesOf, which recognises a temporary by the name shape that
 * TemporaryNamePrefix builds and asks a predicate whether its target counts.
 */
#include "platform/basic/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/basic/disk_sync.h"
#include "platform/basic/durable_step.h"
#include "platform/basic/replacement_file.h"
#include "platform/basic/text.h"
#include "platform/basic/wildcard.h"
#include "platform/basic/write_claim.h"

namespace basic {

// Keeps only whether the write succeeded and drops the error number.
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view bytes) {
    return static_cast<bool>(AtomicWriteFileSaying(path, bytes));
}

WriteResult AtomicWriteFileSaying(const std::filesystem::path& path, std::string_view bytes) {
    auto file = detail::ReplacementFile::Create(path);
    if (!file) return {LastWriteError()};
    if (file->Write(bytes) && file->Commit()) return {};
    // Falls back to EIO when the replacement file recorded no error number, so a failure always
    // carries a nonzero one.
    return {file->error() != 0 ? file->error() : EIO};
}

bool WriteSyncedFile(const std::filesystem::path& path, std::string_view bytes) {
    if (!write_claim::MayWrite(path)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t done = 0;
    // A write may take fewer bytes than asked, so the loop resumes at done; EINTR retries, and
    // zero or any other error leaves done short of the size.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Done is called once any byte reached the file, even a partial write, and again only after
    // the data was synced.
    if (done > 0) durable_step::Done();
    // Success needs every byte written and the file synced; a close failure below also turns it
    // into failure.
    bool synced = done == bytes.size() && disk_sync::File(fd);
    if (synced) durable_step::Done();
    if (::close(fd) != 0) synced = false;
    // The folder is synced only after success, so the new name persists; a failed folder sync does
    // not change the result.
    if (synced) SyncFolderOf(path);
    return synced;
}

bool RemoveSyncedFile(const std::filesystem::path& path) {
    if (!write_claim::MayWrite(path)) return false;
    // A file that is already missing counts as removed, and there is then no Done call and no
    // folder sync.
    if (::unlink(path.c_str()) != 0) return errno == ENOENT;
    durable_step::Done();
    SyncFolderOf(path);
    return true;
}

void SyncFolderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent, so its folder is the current one.
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (disk_sync::File(fd)) durable_step::Done();  // best effort: what was done in it stays done
    ::close(fd);
}

namespace {

constexpr std::string_view TemporaryMark = ".pantrivo-tmp-";

// Removes the temporary files in folder whose target's name satisfies ours.
template <class Ours>
void RemoveTemporariesOf(const std::filesystem::path& folder, const Ours& ours) {
    // A folder that may not be written is skipped without a word.
    if (!write_claim::MayWrite(folder)) return;
    std::error_code error;
    // The error_code overloads make a failure to open or step the listing end the sweep quietly
    // instead of throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::size_t mark = name.find(TemporaryMark);
        // The target's name lies between the leading dot and the mark: for ".a.txt" followed by
        // the mark and a suffix, mark is 6 and substr(1, 5) gives "a.txt".
        if (!name.starts_with('.') || mark == std::string::npos) continue;
        if (ours(std::string_view(name).substr(1, mark - 1)) && ::unlink(it->path().c_str()) == 0)
            durable_step::Done();
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

}  // namespace

// For target "dir/b.txt" this gives ".b.txt" followed by the mark.
std::string TemporaryNamePrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + std::string(TemporaryMark);
}

void RemoveLeftoverTemporaries(const std::filesystem::path& target) {
    RemoveLeftoverTemporaries(std::vector<std::filesystem::path>{target});
}

void RemoveLeftoverTemporaries(const std::vector<std::filesystem::path>& targets) {
    // Only the first target's folder is listed, so every target has to live in that folder.
    if (targets.empty()) return;
    std::vector<std::string> names;
    for (const auto& target : targets) names.push_back(target.filename().string());
    // The program finds its files without regard to case, and so their temporary files.
    RemoveTemporariesOf(FolderOf(targets.front()), [&](std::string_view target) {
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& name) { return EqualsNoCase(name, target); });
    });
}

// The pattern is matched against the target name recovered from each temporary, not against the
// temporary's own name.
void RemoveLeftoverTemporariesMatching(const std::filesystem::path& folder, std::string_view pattern) {
    RemoveTemporariesOf(folder, [&](std::string_view target) { return detail::MatchesPattern(target, pattern); });
}

}  // namespace basic
