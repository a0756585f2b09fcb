#include "platform/basic/set_commit.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/basic/atomic_write.h"
#include "platform/basic/durable_step.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/path_text.h"
#include "platform/basic/write_claim.h"

namespace basic {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// Inside the staging folder: the list, and the folder's old files while
// the new ones are moved in.
constexpr const char* kListName = "commit.lst";
constexpr const char* kOldFolder = "old";
// Every list has begun so since restores first wrote one; a list left by an
// earlier version must still be read.
constexpr std::string_view kHeader = "Pantrivo restore commit list";
constexpr std::string_view kForward = "forward";
constexpr std::string_view kBack = "back";
constexpr std::string_view kEnd = "end";

struct CommitList {
    bool forward = true;
    std::vector<SetEntry> entries;
};

std::string Encode(const CommitList& list) {
    // Appended piece by piece: GCC 12 warns falsely about a chain of temporaries.
    std::string text;
    text.append(kHeader).append("\n").append(list.forward ? kForward : kBack).append("\n");
    for (const auto& entry : list.entries) text.append(entry.staged).append("\t").append(entry.target).append("\n");
    text.append(kEnd).append("\n");
    return text;
}

// A bare name of the folder: no separator, nothing that leaves it.
bool BareName(std::string_view name) {
    return name != "." && name != ".." && name.find_first_of("/\t\n\0"sv) == std::string_view::npos;
}

std::optional<CommitList> Parse(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // the list always ends with a line break
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.size() < 3 || lines.front() != kHeader || lines.back() != kEnd) return std::nullopt;
    if (lines[1] != kForward && lines[1] != kBack) return std::nullopt;
    CommitList list;
    list.forward = lines[1] == kForward;
    for (std::size_t k = 2; k + 1 < lines.size(); ++k) {
        const auto tab = lines[k].find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        SetEntry entry{std::string(lines[k].substr(0, tab)), std::string(lines[k].substr(tab + 1))};
        if (!BareName(entry.staged) || entry.target.empty() || !BareName(entry.target)) return std::nullopt;
        list.entries.push_back(std::move(entry));
    }
    return list;
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

struct Places {
    fs::path folder;
    fs::path staging;

    fs::path List() const { return staging / kListName; }
    fs::path Staged(const SetEntry& entry) const { return staging / PathFromText(entry.staged); }
    fs::path Target(const SetEntry& entry) const { return folder / PathFromText(entry.target); }
    fs::path Old(const SetEntry& entry) const { return staging / kOldFolder / PathFromText(entry.target); }
};

// Whether every move the entries ask for is one that can be made and
// undone: names the disk takes (a character past ASCII takes two bytes or
// more there), no target that is the staging folder itself, no staged file
// that is the list or the folder of old files. A move that failed both ways
// would leave a mix of the two sets, so a list asking for another is
// refused whole, before any move.
bool Runnable(const Places& at, const std::vector<SetEntry>& entries) {
    const long limit = ::pathconf(at.folder.c_str(), _PC_NAME_MAX);
    const std::size_t longest = limit > 0 ? static_cast<std::size_t>(limit) : 255;
    auto fits = [&](const std::string& name) { return PathFromText(name).native().size() <= longest; };
    const std::string stagingName = TextFromPath(at.staging.filename());
    for (const auto& entry : entries) {
        if (!fits(entry.staged) || !fits(entry.target) || entry.target == stagingName || entry.staged == kListName ||
            entry.staged == kOldFolder)
            return false;
    }
    return true;
}

// Each move is one rename, and each entry's moves are decided by what is
// where, so that running the list again after a kill takes up where it
// stopped.
bool RunForward(const Places& at, const std::vector<SetEntry>& entries, const RenameStep& rename) {
    for (const auto& entry : entries) {
        const bool waiting = !entry.staged.empty() && Exists(at.Staged(entry));
        if ((entry.staged.empty() || waiting) && Exists(at.Target(entry)) && !Exists(at.Old(entry)) &&
            !rename(at.Target(entry), at.Old(entry)))
            return false;
        if (waiting && !rename(at.Staged(entry), at.Target(entry))) return false;
    }
    return true;
}

bool RunBack(const Places& at, const std::vector<SetEntry>& entries, const RenameStep& rename) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // A new file that was moved in goes back to the staging folder.
        if (!entry->staged.empty() && !Exists(at.Staged(*entry)) && Exists(at.Target(*entry)) &&
            !rename(at.Target(*entry), at.Staged(*entry)))
            return false;
        if (Exists(at.Old(*entry)) && !rename(at.Old(*entry), at.Target(*entry))) return false;
    }
    return true;
}

// The moves are on the disk before the list goes; only then the rest.
SetSettled Close(const Places& at, SetSettled result) {
    SyncFolderOf(at.folder / "x");
    if (!RemoveSyncedFile(at.List())) return SetSettled::Unsettled;
    std::error_code error;
    fs::remove_all(at.staging, error);
    return result;
}

SetSettled Run(const Places& at, CommitList list, const RenameStep& rename) {
    if (list.forward) {
        if (RunForward(at, list.entries, rename)) return Close(at, SetSettled::Finished);
        list.forward = false;
        if (!AtomicWriteFile(at.List(), Encode(list))) return SetSettled::Unsettled;
    }
    if (RunBack(at, list.entries, rename)) return Close(at, SetSettled::RolledBack);
    return SetSettled::Unsettled;
}

}  // namespace

bool RenameDurably(const fs::path& from, const fs::path& to) {
    if (!write_claim::MayWrite(from) || !write_claim::MayWrite(to)) return false;
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    durable_step::Done();
    return true;
}

SetSettled ReplaceSetFromStaging(const fs::path& folder, const fs::path& staging, const std::vector<SetEntry>& entries,
                                 const RenameStep& rename) {
    const Places at{folder, staging};
    if (!Runnable(at, entries) || !write_claim::MayWrite(folder)) return SetSettled::RolledBack;
    std::error_code error;
    fs::create_directory(at.staging / kOldFolder, error);
    if (error) return SetSettled::RolledBack;
    // The staged files were synced as they were written; their names too,
    // before the list that counts on them.
    SyncFolderOf(at.staging / kOldFolder);
    const CommitList list{true, entries};
    if (!AtomicWriteFile(at.List(), Encode(list))) return SetSettled::RolledBack;
    return Run(at, list, rename);
}

SetSettled FinishInterruptedSet(const fs::path& folder, const fs::path& staging, const RenameStep& rename) {
    const Places at{folder, staging};
    if (!Exists(at.staging)) return SetSettled::Nothing;
    if (!write_claim::MayWrite(folder)) return SetSettled::Unsettled;
    std::error_code error;
    if (!Exists(at.List())) {
        // Stopped while staging: nothing of the folder's was touched.
        fs::remove_all(at.staging, error);
        return Exists(at.staging) ? SetSettled::Unsettled : SetSettled::Discarded;
    }
    const auto text = ReadWholeFile(at.List(), 1 << 20);
    const auto list = text ? Parse(*text) : std::nullopt;
    // Not a list this program wrote, or one no move of which could be undone: left as it is.
    if (!list || !Runnable(at, list->entries)) return SetSettled::Unsettled;
    return Run(at, *list, rename);
}

}  // namespace basic
