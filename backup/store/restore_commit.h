#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backup/store/backup_user.h"
#include "backup/store/disk_files.h"
#include "backup/store/outcome.h"
#include "platform/basic/program_folder.h"
#include "platform/basic/set_commit.h"

// The replace step of a restore, safe against a kill at any moment: the
// program folder's files are replaced as one set (platform/basic/set_commit.h)
// from the restore's staging folder, so the folder holds the whole new set
// or the whole old one, never a mix.
namespace backup {

// Nothing: no restore was left unfinished; Discarded: a restore ended
// before its replace step, nothing was replaced; Finished, RolledBack and
// Unsettled as for any set.
using Settled = basic::SetSettled;

// One file of the replace step: its new bytes in the staging folder ("" when
// the program's file is only removed), and the program folder's file.
using ReplaceEntry = basic::SetEntry;

// Runs the replace step once every staged file is complete and read back.
Settled ReplaceFromStaging(const std::filesystem::path& programFolder, const std::vector<ReplaceEntry>& entries,
                           DiskFiles& disk);

// Settles what an interrupted restore left in the program folder. The
// program calls it at start, once it holds the folder's lock and before
// anything reads the data files; every backup and restore step calls it first.
Settled FinishInterruptedRestore(const basic::ProgramFolder& folder, DiskFiles& disk = RealDisk());

// For the steps: settles first; when that cannot be done, the message is
// shown and the outcome that ends the step given.
std::optional<Outcome> SettleBeforeStep(const basic::ProgramFolder& folder, BackupUser& user, bool restoring,
                                        DiskFiles& disk = RealDisk());

}  // namespace backup
