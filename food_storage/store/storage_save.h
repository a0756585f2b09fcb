#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "food_storage/store/storage_table.h"
#include "platform/basic/program_folder.h"
#include "platform/basic/set_commit.h"

// Saving the storage files: the kind's table and the number in family are
// replaced as one step (platform/basic/set_commit.h), so a failure or a kill
// at any moment leaves both files new or both as they were.
namespace food_storage {

// Where a save stages the two files inside the program folder until both
// are complete.
inline constexpr const char* StorageSaveFolderName = ".pantrivo-storage-save";

enum class SaveOutcome {
    Saved,      // both files are the new ones
    NotSaved,   // both files are as they were before
    Unsettled,  // the files could be neither replaced nor put back: the next opening settles them
};

// How a save went, and why it did not: the system's error number of the
// step that failed (EISDIR for a folder in a file's place, EBADMSG for a file
// not read whole that is not to be written over). Compares as its outcome.
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    int error = 0;

    friend bool operator==(const SaveResult& result, SaveOutcome outcome) { return result.outcome == outcome; }
};

// Settles what an interrupted save left (both files new, or both old) and
// removes the temporary files earlier saves left beside the storage files.
// The window runs it each time it opens its files; Unsettled when the save
// can be neither finished nor undone.
basic::SetSettled SettleStorageFiles(const basic::ProgramFolder& folder);

// Writes the kind's table file and the number in family file as one step;
// a folder or anything else but a file in the place of one is never
// replaced. The table is written as given: a save from the All view runs
// RebuildAllRows on it first. Tests put failing moves in place of rename.
[[nodiscard]] SaveResult SaveStorage(const basic::ProgramFolder& folder, StorageKind kind, const StorageTable& table,
                                     std::string_view numberInFamily,
                                     const basic::RenameStep& rename = basic::RenameDurably);

// What the storage window edits: one kind's table, the number in family its
// totals are worked out with, and whether either changed since it was
// loaded or saved.
struct StorageDocument {
    StorageKind kind = StorageKind::Emergency;
    StorageTable table;
    std::string numberInFamily = "1";
    bool changed = false;
    // The files of the save that were there when loaded but were not read
    // whole: a save writes over them only once they are kept aside.
    std::vector<std::string> unreadFiles;
};

// The name a file not read whole is kept under, beside the new one:
// "EmerE1.Fil.damaged", or "EmerE1.Fil.damaged-2" and on when that is taken.
std::string AsideName(const basic::ProgramFolder& folder, std::string_view name);

// The window's save: from the All view the layout's marks are set again
// first. With unread files the save is refused (NotSaved) unless keepAside:
// each is then first renamed to its AsideName, and renamed back when the
// save does not happen. Saved clears the changed mark and the unread files;
// otherwise they stay, so that leaving still asks about the changes.
[[nodiscard]] SaveResult SaveStorageDocument(const basic::ProgramFolder& folder, StorageDocument& document,
                                             bool fromAllView, bool keepAside = false);

}  // namespace food_storage
