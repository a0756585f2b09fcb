#include "food_storage/store/storage_save.h"

#include <filesystem>
#include <utility>

#include "food_storage/store/storage_files.h"
#include "platform/basic/atomic_write.h"
#include "platform/basic/file_read.h"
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

// Renames each unread file to its aside name; all of them or, put back, none.
bool KeepAside(const basic::ProgramFolder& folder, const std::vector<std::string>& names,
               std::vector<std::pair<fs::path, fs::path>>& moved) {
    for (const auto& name : names) {
        const fs::path from = folder.Resolve(name);
        const fs::path to = folder.dir() / basic::PathFromText(AsideName(folder, name));
        if (!Exists(from)) continue;  // gone since it was read: nothing left to keep
        if (!basic::RenameDurably(from, to)) return false;
        moved.emplace_back(from, to);
    }
    return true;
}

void PutBack(const std::vector<std::pair<fs::path, fs::path>>& moved) {
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        static_cast<void>(basic::RenameDurably(it->second, it->first));
}

void RemoveStorageLeftovers(const basic::ProgramFolder& folder) {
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

SaveOutcome SaveStorage(const basic::ProgramFolder& folder, StorageKind kind, const StorageTable& table,
                        std::string_view numberInFamily, const basic::RenameStep& rename) {
    const fs::path staging = StagingOf(folder);
    if (basic::FinishInterruptedSet(folder.dir(), staging, rename) == basic::SetSettled::Unsettled) {
        return SaveOutcome::Unsettled;
    }
    const auto files = FilesOfSave(folder, kind, table, numberInFamily);
    // The replace would move a folder aside with all it holds, and then remove it.
    for (const auto& file : files) {
        const fs::path target = folder.dir() / basic::PathFromText(file.first);
        std::error_code error;
        if (Exists(target) && !fs::is_regular_file(fs::status(target, error))) return SaveOutcome::NotSaved;
    }
    std::error_code error;
    if (!basic::write_claim::MayWrite(staging) || !fs::create_directory(staging, error)) return SaveOutcome::NotSaved;
    std::vector<basic::SetEntry> entries;
    bool staged = true;
    for (const auto& [name, bytes] : files) {
        staged = staged && basic::WriteSyncedFile(staging / basic::PathFromText(name), bytes);
        entries.push_back({name, name});
    }
    const auto notSaved = [&] {
        // Only a staging folder of this copy's is removed.
        if (basic::write_claim::MayWrite(staging)) fs::remove_all(staging, error);
        return SaveOutcome::NotSaved;
    };
    if (!staged) return notSaved();
    switch (basic::ReplaceSetFromStaging(folder.dir(), staging, entries, rename)) {
        case basic::SetSettled::Finished: return SaveOutcome::Saved;
        case basic::SetSettled::Unsettled: return SaveOutcome::Unsettled;
        default: break;
    }
    return notSaved();
}

std::string AsideName(const basic::ProgramFolder& folder, std::string_view name) {
    return basic::TextFromPath(basic::AsideName(folder.dir() / basic::PathFromText(name)).filename());
}

SaveOutcome SaveStorageDocument(const basic::ProgramFolder& folder, StorageDocument& document, bool fromAllView,
                                bool keepAside) {
    if (!document.unreadFiles.empty() && !keepAside) return SaveOutcome::NotSaved;
    if (fromAllView) RebuildAllRows(document.kind, document.table);
    std::vector<std::pair<fs::path, fs::path>> moved;
    if (!KeepAside(folder, document.unreadFiles, moved)) {
        PutBack(moved);
        return SaveOutcome::NotSaved;
    }
    const SaveOutcome outcome = SaveStorage(folder, document.kind, document.table, document.numberInFamily);
    if (outcome == SaveOutcome::NotSaved) PutBack(moved);
    if (outcome != SaveOutcome::Saved) return outcome;
    document.changed = false;
    document.unreadFiles.clear();
    return outcome;
}

}  // namespace food_storage
