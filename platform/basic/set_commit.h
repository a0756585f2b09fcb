#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Replaces a set of files of one folder as one step, safe against a kill at
// any moment. The new files wait, complete and synced, in a staging folder
// inside that folder; before the first rename a commit list there names
// every file to be replaced or removed, and the old files are moved aside
// into the staging folder, not deleted, until the whole new set is in
// place. What an interruption leaves is settled by running the list to its
// end, or back when a move failed: the folder then holds the whole new set
// or the whole old one, never a mix.
namespace basic {

enum class SetSettled {
    Nothing,     // no replace was left unfinished
    Discarded,   // it ended before its commit list was written: the staged files are gone, nothing was replaced
    Finished,    // the list ran to its end: the whole new set is in place
    RolledBack,  // a move failed, or the list could not be written or asked for a move that could not be
                 // undone: the whole old set is in place
    Unsettled,   // neither could be done, or the list was not one to run; it stays for the next try
};

// One file of the set.
struct SetEntry {
    std::string staged;  // its new bytes in the staging folder; "" when the folder's file is only removed
    std::string target;  // the folder's file, spelt as it is there
};

// Gives a file another name in the same file system in one step, replacing
// a file of that name; false when it keeps its old name. Tests put failing
// ones in place of the real one.
using RenameStep = std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;

// The real rename, reported as a durable step.
bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// Runs the replace once every staged file in staging (a folder directly
// inside folder) is complete and synced.
SetSettled ReplaceSetFromStaging(const std::filesystem::path& folder, const std::filesystem::path& staging,
                                 const std::vector<SetEntry>& entries, const RenameStep& rename = RenameDurably);

// Settles what an interrupted replace left in folder; staging is where that
// replace staged its files. A staging folder without a list is removed.
SetSettled FinishInterruptedSet(const std::filesystem::path& folder, const std::filesystem::path& staging,
                                const RenameStep& rename = RenameDurably);

}  // namespace basic
