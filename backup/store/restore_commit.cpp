/*
 * Binds the restore's replace step and its recovery to the shared set-commit routines. The staging
 * folder sits inside the program folder, and every rename goes through the given DiskFiles layer.
 * SettleBeforeStep runs recovery first and turns a folder that cannot be settled into a failure
 * prompt and a failed outcome.
 */
#include "backup/store/restore_commit.h"

#include "backup/store/target_folder.h"
#include "platform/basic/path_text.h"

namespace backup {
namespace {

// The restore's moves go through the program folder's file layer, which
// tests replace.
basic::RenameStep RenameOn(DiskFiles& disk) {
    // disk is captured by reference, so the returned step must not be used after the DiskFiles it
    // was made from is gone.
    return
        [&disk](const std::filesystem::path& from, const std::filesystem::path& to) { return disk.Rename(from, to); };
}

}  // namespace

Settled ReplaceFromStaging(const std::filesystem::path& programFolder, const std::vector<ReplaceEntry>& entries,
                           DiskFiles& disk) {
    return basic::ReplaceSetFromStaging(programFolder, programFolder / StagingFolderName, entries, RenameOn(disk));
}

Settled FinishInterruptedRestore(const basic::ProgramFolder& folder, DiskFiles& disk) {
    return basic::FinishInterruptedSet(folder.dir(), folder.dir() / StagingFolderName, RenameOn(disk));
}

std::optional<Outcome> SettleBeforeStep(const basic::ProgramFolder& folder, BackupUser& user, bool restoring,
                                        DiskFiles& disk) {
    // Any result but Unsettled lets the step go on: a restore that was finished, rolled back,
    // discarded or never left behind.
    if (FinishInterruptedRestore(folder, disk) != Settled::Unsettled) return std::nullopt;
    user.Ask(FailurePrompt(Lines({"An interrupted restore in Pantrivo Program can be neither completed nor undone!",
                                  "Folder: " + basic::TextFromPath(folder.dir() / StagingFolderName)})));
    // A restore step reports that nothing was restored, and a backup step that the backup failed.
    return Outcome{Result::Failed, restoring ? NothingRestored : BackupFailed};
}

}  // namespace backup
