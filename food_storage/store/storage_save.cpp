/*
 * Saves a kind's table file and the shared number in family file as one set. Both are written into
 * a staging folder, and basic's set replace moves them in. Every save, and SettleStorageFiles,
 * first completes any set an earlier save left in staging. SaveStorageDocument wraps SaveStorage:
 * files not read whole are renamed to their aside names first and put back when nothing was saved.
 * The document counts as unchanged only after a full save.
 */
#include "food_storage/store/storage_save.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include "food_storage/store/storage_files.h"
#include "platform/basic/atomic_write.h"
#include "platform/basic/file_read.h"
#include "platform/basic/file_write.h"
#include "platform/basic/path_text.h"
#include "platform/basic/write_claim.h"

namespace food_storage {

namespace {

namespace fs = std::filesystem;

fs::path StagingOf(const basic::ProgramFolder& folder) { return folder.dir() / StorageSaveFolderName; }

// The name of the folder's file, spelt as it is there.
std::string Spelt(const basic::ProgramFolder& folder, std::string_view name) {
    return basic::TextFromPath(folder.Resolve(name).filename());
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

// The save's files, in the order they are staged and moved.
std::vector<std::pair<std::string, std::string>> FilesOfSave(const basic::ProgramFolder& folder, StorageKind kind,
                                                             const StorageTable& table,
                                                             std::string_view numberInFamily) {
    return {{Spelt(folder, FileNamesOf(kind).table), EncodeStorageTable(kind, table)},
            {Spelt(folder, NumberInFamilyFileName), EncodeNumberInFamily(numberInFamily)}};
}

// Renames each unread file to its aside name; all of them or, put back,
// none: then why not.
basic::WriteResult KeepAside(const basic::ProgramFolder& folder, const std::vector<std::string>& names,
                             std::vector<std::pair<fs::path, fs::path>>& moved) {
    for (const auto& name : names) {
        const fs::path from = folder.Resolve(name);
        const fs::path to = folder.dir() / basic::PathFromText(AsideName(folder, name));
        if (!Exists(from)) continue;  // gone since it was read: nothing left to keep
        // On a failed rename the files already moved stay listed in moved, for the caller's
        // PutBack.
        if (!basic::RenameDurably(from, to)) return {basic::LastWriteError()};
        moved.emplace_back(from, to);
    }
    return {};
}

void PutBack(const std::vector<std::pair<fs::path, fs::path>>& moved) {
    // Renames are undone last to first, and the result of each is ignored.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        static_cast<void>(basic::RenameDurably(it->second, it->first));
}

void RemoveStorageLeftovers(const basic::ProgramFolder& folder) {
    // Leftover temporaries are removed for all three kinds' table files and the shared number
    // file, not only for one kind.
    std::vector<fs::path> targets{folder.Resolve(NumberInFamilyFileName)};
    for (const StorageKind kind : {StorageKind::Basic, StorageKind::Emergency, StorageKind::Additional}) {
        targets.push_back(folder.Resolve(FileNamesOf(kind).table));
    }
    basic::RemoveLeftoverTemporaries(targets);
}

}  // namespace

basic::SetSettled SettleStorageFiles(const basic::ProgramFolder& folder) {
    RemoveStorageLeftovers(folder);
    return basic::FinishInterruptedSet(folder.dir(), StagingOf(folder));
}

SaveResult SaveStorage(const basic::ProgramFolder& folder, StorageKind kind, const StorageTable& table,
                       std::string_view numberInFamily, const basic::RenameStep& rename) {
    // The first move that failed says why; later steps may leave errno otherwise.
    int moveError = 0;
    const basic::RenameStep move = [&](const fs::path& from, const fs::path& to) {
        if (rename(from, to)) return true;
        if (moveError == 0) moveError = basic::LastWriteError();
        return false;
    };
    // failed reports the first rename error, or the last write error when no rename failed.
    const auto failed = [&](SaveOutcome outcome) {
        return SaveResult{outcome, moveError != 0 ? moveError : basic::LastWriteError()};
    };
    const fs::path staging = StagingOf(folder);
    // A set left in staging by an interrupted save is completed first; if it cannot be, nothing
    // new is written.
    if (basic::FinishInterruptedSet(folder.dir(), staging, move) == basic::SetSettled::Unsettled) {
        return failed(SaveOutcome::Unsettled);
    }
    const auto files = FilesOfSave(folder, kind, table, numberInFamily);
    // The replace would move a folder aside with all it holds, and then remove it.
    for (const auto& file : files) {
        const fs::path target = folder.dir() / basic::PathFromText(file.first);
        std::error_code error;
        // An existing target that is not a regular file, a link whose target is gone included,
        // stops the save with EISDIR before staging is made.
        if (Exists(target) && !fs::is_regular_file(fs::status(target, error))) return {SaveOutcome::NotSaved, EISDIR};
    }
    std::error_code error;
    if (!basic::write_claim::MayWrite(staging)) return failed(SaveOutcome::NotSaved);
    // create_directory returns false without an error when the folder already exists, which is
    // reported as EEXIST.
    if (!fs::create_directory(staging, error)) return {SaveOutcome::NotSaved, error ? error.value() : EEXIST};
    std::vector<basic::SetEntry> entries;
    int stagingError = 0;
    for (const auto& [name, bytes] : files) {
        // After the first failed write no more files are written, but every entry is still listed;
        // the failure ends the save below.
        if (stagingError == 0 && !basic::WriteSyncedFile(staging / basic::PathFromText(name), bytes))
            stagingError = basic::LastWriteError();
        entries.push_back({name, name});
    }
    const auto notSaved = [&](int why) {
        // Only a staging folder of this copy's is removed.
        if (basic::write_claim::MayWrite(staging)) fs::remove_all(staging, error);
        return SaveResult{SaveOutcome::NotSaved, why};
    };
    if (stagingError != 0) return notSaved(stagingError);
    switch (basic::ReplaceSetFromStaging(folder.dir(), staging, entries, move)) {
        case basic::SetSettled::Finished: return {};
        // Unsettled leaves the staging folder in place, for the next FinishInterruptedSet to
        // complete.
        case basic::SetSettled::Unsettled: return failed(SaveOutcome::Unsettled);
        default: break;
    }
    // Any other outcome removes the staging folder and reports the first move error.
    return notSaved(failed(SaveOutcome::NotSaved).error);
}

std::string AsideName(const basic::ProgramFolder& folder, std::string_view name) {
    return basic::TextFromPath(basic::AsideName(folder.dir() / basic::PathFromText(name)).filename());
}

SaveResult SaveStorageDocument(const basic::ProgramFolder& folder, StorageDocument& document, bool fromAllView,
                               bool keepAside) {
    // Files not read whole stop the save with EBADMSG unless the caller allows keeping them aside;
    // nothing is renamed or written then.
    if (!document.unreadFiles.empty() && !keepAside) return {SaveOutcome::NotSaved, EBADMSG};
    if (fromAllView) RebuildAllRows(document.kind, document.table);
    std::vector<std::pair<fs::path, fs::path>> moved;
    if (const basic::WriteResult kept = KeepAside(folder, document.unreadFiles, moved); !kept) {
        PutBack(moved);
        return {SaveOutcome::NotSaved, kept.error};
    }
    const SaveResult result = SaveStorage(folder, document.kind, document.table, document.numberInFamily);
    // Only NotSaved puts the aside files back; after Unsettled they stay aside, as the staging
    // folder does.
    if (result == SaveOutcome::NotSaved) PutBack(moved);
    if (result != SaveOutcome::Saved) return result;
    // changed and unreadFiles are cleared only after a full save, so a failed save leaves the
    // document as it was for another try.
    document.changed = false;
    document.unreadFiles.clear();
    return result;
}

}  // namespace food_storage
