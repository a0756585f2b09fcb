/*
 * Backs up and restores one food storage kind's fixed set of files as whole copies on a single
 * disk. Backup refuses the program folder as its target and settles any interrupted restore. It
 * then checks that every source file can be read and writes all the copies, retrying on a new disk
 * after clearing partial ones. Restore asks before deleting and stages each copy through
 * RestoreStaging. A missing first copy is treated as the wrong disk and asked about again;
 * otherwise the whole set is committed, and the settle result is mapped to an outcome.
 */
#include "backup/store/storage_backup.h"

#include "backup/store/cookbook_backup.h"
#include "backup/store/disk_info.h"
#include "backup/store/restore_commit.h"
#include "backup/store/target_folder.h"
#include "backup/store/window_readers.h"
#include "platform/basic/atomic_write.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/file_read.h"
#include "platform/basic/path_text.h"

namespace backup {
namespace {

using food_storage::StorageKind;

// Storage files are a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxStorageFileBytes = 1 << 20;

// question fills DeleteFilesQuestion, and status is the status line shown while the restore runs.
struct KindWords {
    const char* question;  // what the restore's question calls the files
    const char* status;
};

KindWords WordsOf(StorageKind kind) {
    switch (kind) {
    case StorageKind::Basic: return {"Basic", "Restoring Basic Food Storage Files"};
    case StorageKind::Emergency: return {"Emerg.", "Restoring Emergency Food Storage Files"};
    // Additional, like any value outside the three kinds, falls through to the return after the
    // switch.
    case StorageKind::Additional: break;
    }
    return {"Addt'l.", "Restoring Additional Food Storage Files"};
}

// A restore refused, or failed, before it changed anything.
Outcome NothingRestoredFrom(BackupUser& user, const std::string& why) {
    user.Ask(FailurePrompt(Lines({why, "Nothing was restored: the Food Storage files are unchanged."})));
    return {Result::Failed, NothingRestored};
}

Outcome NothingWritten(BackupUser& user, const std::string& programName, int error) {
    return NothingRestoredFrom(user, UnableToWriteInProgram(programName, error));
}

// Each name is resolved in the target without regard to letter case, so old copies of any spelling
// are removed.
void RemoveCopies(DiskFiles& disk, const std::filesystem::path& target, const std::vector<StorageCopy>& set) {
    for (const auto& file : set) disk.Remove(basic::ProgramFolder(target).Resolve(file.copyName));
}

}  // namespace

// The first entry of each set is the one RestoreStorage uses to decide whether a disk holds the
// set at all.
std::vector<StorageCopy> StorageSet(StorageKind kind) {
    switch (kind) {
    case StorageKind::Basic:
        return {{"FdsB1.Fil", "FdsB1.Fds"}, {"FdsB2.Fil", "FdsB2.Fds"}, {"FdsB3.Fil", "FdsB3.Fds"},
                {"FdsB4.Fil", "FdsB4.Fds"}};
    case StorageKind::Emergency:
        return {{"EmerE1.Fil", "EmerE1.EmE"}, {"EmerE3.Fil", "EmerE3.EmE"}, {"EmerE4.Fil", "EmerE4.EmE"}};
    case StorageKind::Additional: break;
    }
    return {{"AddA1.Fil", "AddA1.AdA"}, {"AddA3.Fil", "AddA3.AdA"}, {"AddA4.Fil", "AddA4.AdA"}};
}

std::optional<std::string> StorageSourceProblem(const basic::ProgramFolder& folder, StorageKind kind) {
    // Each file is read whole up to kMaxStorageFileBytes. The first one that is missing,
    // unreadable or too large is named, and the rest are not checked.
    for (const auto& file : StorageSet(kind))
        if (!basic::ReadWholeFile(folder.Resolve(file.programName), kMaxStorageFileBytes))
            return Lines({"Unable to find " + file.programName + " in Pantrivo Program!",
                          "Save the Food Storage table before making its backup."});
    return std::nullopt;
}

Outcome BackupStorage(const basic::ProgramFolder& folder, StorageKind kind, const std::filesystem::path& target,
                      BackupUser& user, DiskFiles& disk) {
    // This is checked before settling, so a copy onto the program's own files is never begun.
    if (IsProgramFolder(target, folder.dir())) return RefuseProgramFolder(user, false);
    if (auto ended = SettleBeforeStep(folder, user, false)) return *ended;
    if (const auto problem = StorageSourceProblem(folder, kind)) {
        user.Ask(FailurePrompt(*problem));
        return {Result::Failed, BackupFailed};
    }
    const auto set = StorageSet(kind);
    for (;;) {
        // Old copies go first, so a disk that held an earlier set is not left holding a mix.
        RemoveCopies(disk, target, set);
        bool ok = true;
        for (const auto& file : set) {
            const auto bytes = basic::ReadWholeFile(folder.Resolve(file.programName), kMaxStorageFileBytes);
            // ok comes last in the && so that every file is still attempted after one fails. A
            // source file that can no longer be read also counts as a failure.
            ok = bytes && WriteWhole(disk, target / basic::PathFromText(file.copyName), *bytes) && ok;
        }
        if (ok) {
            // A name inside target is passed so that the folder synced is target itself.
            basic::SyncFolderOf(target / "x");
            return {Result::Completed, BackupComplete};
        }
        // Partial copies are cleared before the prompt, while the failed disk is still in the
        // drive.
        RemoveCopies(disk, target, set);
        if (user.Ask(NewBlankDiskPrompt()) != Answer::Ok) {
            user.Ask(BackupCancelledPrompt());
            user.Status("");
            return {Result::Cancelled, BackupTerminated};
        }
    }
}

Outcome RestoreStorage(const basic::ProgramFolder& folder, StorageKind kind, const std::filesystem::path& source,
                       BackupUser& user, DiskFiles& disk) {
    if (IsProgramFolder(source, folder.dir())) return RefuseProgramFolder(user, true);
    if (auto ended = SettleBeforeStep(folder, user, true, disk)) return *ended;
    const auto set = StorageSet(kind);
    const KindWords words = WordsOf(kind);
    for (;;) {
        // Anything but Yes ends with nothing restored. Each pass, including the one after a wrong
        // disk, asks this again.
        if (user.Ask(DeleteFilesQuestion(words.question)) != Answer::Yes) return {Result::Declined, NothingRestored};
        user.Status(words.status);
        // A fresh staging is made on each pass. Its destructor removes the folder when the pass
        // returns or continues, unless a replace was left unsettled.
        RestoreStaging staging(folder.dir(), disk);
        if (!staging.ok()) return NothingWritten(user, set.front().programName, staging.error());
        bool notOnMedium = false;
        for (const auto& file : set) {
            const auto copied = staging.CopyIn(source, file.copyName);
            // A copy the program folder could not take: another disk would not help.
            if (copied.failed == basic::CopyOutcome::Side::To)
                return NothingWritten(user, file.programName, copied.error);
            if (copied.ok()) continue;
            // Only a set whose first copy is not there at all is none on this
            // disk; a copy there that cannot be read, or a later one missing,
            // would be asked for again in vain.
            const auto onDisk = basic::ProgramFolder(source).Resolve(file.copyName);
            if (&file != &set.front() || basic::ProbeFile(onDisk) != basic::FileRead::Missing)
                return NothingRestoredFrom(user, NotReadFromDiskText(onDisk, file.copyName, 0));
            // For example, FdsB1.Fds missing entirely means the wrong disk, while FdsB1.Fds
            // unreadable or FdsB3.Fds missing gives a named failure.
            notOnMedium = true;
            break;
        }
        if (notOnMedium) {
            // The program's files are as they were; the user may insert
            // the right disk and answer the question again.
            user.Ask(RestoreDiskErrorPrompt());
            // The status line is cleared before the question is asked again.
            user.Status("");
            continue;
        }
        std::vector<StagedFile> staged;
        for (const auto& file : set)
            staged.push_back(
                {file.copyName, file.programName, {{file.copyName}}, StorageFileReader(kind, file.programName)});
        // Commit runs every reader first. A refusal returns with a message before any program file
        // is touched.
        const Committed committed = staging.Commit(staged);
        if (committed.refused) return NothingRestoredFrom(user, *committed.refused);
        switch (committed.settled) {
        case Settled::Finished: return {Result::Completed, RestorationCompleted};
        // The staging folder stays in place, so the next backup or restore can complete or undo
        // this replace.
        case Settled::Unsettled:
            user.Ask(FailurePrompt(Lines({"Unable to replace the Food Storage files in Pantrivo Program!",
                                          "Pantrivo completes or undoes the restore at its next backup or restore."})));
            return {Result::Failed, "Restore Failed"};
        // Any other result left the old files in place, so nothing was restored.
        default: return NothingRestoredFrom(user, "Unable to replace the Food Storage files in Pantrivo Program!");
        }
    }
}

}  // namespace backup
