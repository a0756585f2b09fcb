#include <algorithm>
#include <cerrno>
#include <vector>

#include "backup/store/cookbook_backup.h"
#include "backup/store/disk_info.h"
#include "backup/store/next_disk.h"
#include "backup/store/restore_commit.h"
#include "backup/store/set_mark.h"
#include "backup/store/target_folder.h"
#include "backup/store/window_readers.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/file_write.h"
#include "platform/basic/path_text.h"
#include "platform/basic/random_access_file.h"
#include "platform/basic/text.h"
#include "recipes/store/cookbook_reader.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_record.h"
#include "recipes/store/record_journal.h"

namespace backup {
namespace {

// How a set names its files: the current format names them after the
// cookbook, the older one (cookbook 1 only) names each disk's copy after
// the disk and wrote 15-byte information records.
struct SetFormat {
    DiskInfoLayout layout;
    std::string infoName;
    std::string markName;    // "" for the older format, which has none
    std::string copyPrefix;  // followed by the cookbook or the disk number
    bool copyNamedByDisk = false;
    bool hasTotal = true;  // record 5 of disk 1 holds the number of records

    std::string CopyName(int cookbook, long disk) const {
        return copyPrefix + std::to_string(copyNamedByDisk ? disk : cookbook);
    }
    SetMark Mark(const std::filesystem::path& source) const {
        return markName.empty() ? SetMark{} : ReadSetMark(source, markName);
    }
};

struct DiskRead {
    std::string tag;
    std::string numberRecord;
    long number = 0;
    long next = 0;
    long count = 0;
    long total = 0;
    std::optional<std::string> problem;  // of the file itself, named as the disk asked for
};

// The information file of the disk in the drive, taken for disk asked;
// nothing when there is none.
std::optional<DiskRead> ReadDisk(const std::filesystem::path& source, const SetFormat& format, long asked) {
    const auto file = basic::ProgramFolder(source).Resolve(format.infoName);
    auto problem = DiskInfoProblem(file, format.layout, format.infoName, asked);
    const auto info = ReadDiskInfo(file, format.layout.recordLength);
    if (!info && !problem) return std::nullopt;
    const DiskInfo records = info.value_or(DiskInfo{});
    return DiskRead{basic::LTrim(records[0]),   records[1],
                    DiskInfoNumber(records[1]), DiskInfoNumber(records[2]),
                    DiskInfoNumber(records[3]), DiskInfoNumber(records[4]),
                    std::move(problem)};
}

Outcome NothingChanged(BackupUser& user, const std::string& text) {
    user.Ask(FailurePrompt(Lines({text, "Nothing was restored: the Recipe files in Pantrivo Program are unchanged."})));
    return {Result::Failed, NothingRestored};
}

// The records of the disks do not add up to the total the first disk
// names, once the last disk is in. More than the total: the total is wrong.
// Fewer: the total is wrong, or the last disk said it is the last too
// early; which of the two cannot be told, so a later last disk is named
// beside the first.
std::string WrongTotalText(const std::string& infoName, long lastDisk, long restored, long total) {
    const std::string held = std::to_string(restored) + " records";
    const std::string madeWith = "the backup was made with " + std::to_string(total) + " records";
    if (restored > total)
        return DiskInfoDamagedText(infoName, 1,
                                   "its fifth record says " + madeWith + ", but the Backup Disks hold " + held);
    if (lastDisk == 1)
        return DiskInfoDamagedText(infoName, 1,
                                   "its third record says it is the last disk, but the Backup Disks up to it hold " +
                                       held + ", not the " + std::to_string(total) + " the backup was made with");
    const std::string last = "Backup Disk #" + std::to_string(lastDisk);
    return "The information files " + infoName + " on Backup Disk #1 and " + last +
           " disagree: the fifth record on Backup Disk #1 says " + madeWith + ", but the third on " + last +
           " says it is the last disk, and the Backup Disks up to it hold " + held + ", so one of the two is damaged!";
}

// The bar keeps the first disk's count as its maximum; each disk counts its
// own records on it from 22, the first 21 steps being the index files'.
void ShowRecordProgress(BackupUser& user, long onDisk, long maximum) {
    constexpr long indexSteps = recipes::RecipeTypeCount - 1;
    if (onDisk > indexSteps) user.Progress(std::min(onDisk, maximum), maximum);
}

// Appends the disk's count records to the staged data file, each block read
// back as it is written. Which side failed, when one did: the disk does not
// hold them all, or the program folder did not take them.
basic::CopyOutcome StageRecords(const std::filesystem::path& copyFile, long count, DiskWriter& staged,
                                const basic::RandomAccessFile& stagedReader, long stagedBefore, BackupUser& user,
                                long maximum) {
    using Side = basic::CopyOutcome::Side;
    const long length = recipes::RecipeRecordLength;
    const auto size = basic::FileLen(copyFile);
    if (!size || *size < static_cast<std::uintmax_t>(count) * static_cast<std::uintmax_t>(length))
        return {Side::From, 0};
    const auto copy = basic::RandomAccessFile::OpenForReading(copyFile, length);
    if (!copy) return {Side::From, 0};
    constexpr long perBlock = 512;
    std::string block;
    std::string again;
    for (long j = 1; j <= count; j += perBlock) {
        const long n = std::min(perBlock, count - j + 1);
        copy->GetBlockInto(j, n, block);
        if (staged.Write(block) != block.size()) return {Side::To, staged.error()};
        stagedReader.GetBlockInto(stagedBefore + j, n, again);
        if (again != block) return {Side::To, 0};
        ShowRecordProgress(user, j + n - 1, maximum);
    }
    return {};
}

Outcome RestoreSet(const basic::ProgramFolder& folder, int cookbook, const std::filesystem::path& source,
                   BackupUser& user, const SetFormat& format, DiskFiles& files) {
    auto disk = ReadDisk(source, format, 1);
    const SetMark firstMark = format.Mark(source);
    // An information file cut, over-long or unreadable is named as such, not taken for no backup.
    if (disk && disk->problem) return NothingChanged(user, *disk->problem);
    if (!disk || disk->tag != "Recipe" || disk->number != 1) {
        user.Ask({"Disk Error",
                  Lines({"Unable to find Backup Disk #1 or Backup files!",
                         "Please insert Disk #1 into selected Drive and Try again."}),
                  Icon::Critical, Buttons::Ok, Answer::Ok});
        return {Result::NotFound, ""};
    }
    if (!IsNextDisk(1, disk->next)) return NothingChanged(user, DiskInfoRecordDamagedText(format.infoName, 1, 3));
    if (user.Ask(DeleteFilesQuestion("Recipe")) != Answer::Yes) return {Result::Declined, NothingRestored};
    user.Status("Restoring Recipe Files");

    RestoreStaging staging(folder.dir(), files);
    if (!staging.ok())
        return NothingChanged(
            user, basic::WriteFailedText("Unable to make a folder in Pantrivo Program for the restore", staging.error(),
                                         "!"));
    std::vector<std::string> names;
    for (int type = 1; type <= recipes::RecipeTypeCount; ++type) names.push_back(recipes::RecipeIndexFileName(type, cookbook));
    // Each copy blames the side that failed: the backup for a file it could
    // not give, the program folder for one it could not take.
    const auto first = staging.CopyIn(source, names[0]);
    if (first.failed == basic::CopyOutcome::Side::To)
        return NothingChanged(user, UnableToWriteInProgram(names[0], first.error));
    // A disk whose information file was read, and then its first index file
    // not, is there: that file is named.
    if (!first.ok() && std::filesystem::is_directory(source))
        return NothingChanged(user, NotReadFromDiskText(basic::ProgramFolder(source).Resolve(names[0]), names[0], 1));
    if (!first.ok()) {
        user.Ask({"Disk Error", "Unable to access Disk. Make sure Disk is in Drive!", Icon::Information, Buttons::Ok,
                  Answer::Ok});
        user.Progress(0, 0);
        return {Result::Failed, NothingRestored};
    }
    const long firstCount = std::max(1L, disk->count);
    for (std::size_t k = 1; k < names.size(); ++k) {
        const auto copied = staging.CopyIn(source, names[k]);
        if (copied.failed == basic::CopyOutcome::Side::To)
            return NothingChanged(user, UnableToWriteInProgram(names[k], copied.error));
        if (!copied.ok())
            return NothingChanged(user,
                                  NotReadFromDiskText(basic::ProgramFolder(source).Resolve(names[k]), names[k], 1));
        user.Progress(std::min(static_cast<long>(k), firstCount), firstCount);
    }

    const std::string dataName = recipes::RecipeDataFileName(cookbook);
    auto staged = files.Open(staging / dataName, true);
    if (!staged) return NothingChanged(user, UnableToWriteInProgram(dataName, errno));
    const auto stagedReader = basic::RandomAccessFile::OpenForReading(staging / dataName, recipes::RecipeRecordLength);
    if (!stagedReader) return NothingChanged(user, UnableToWriteInProgram(dataName, 0));
    const long total = format.hasTotal ? disk->total : -1;
    long expected = disk->next;
    long restored = 0;
    std::vector<DiskPart> dataFrom;  // the disks' copies the data file is made of
    const auto offered = [&]() -> std::optional<OfferedDisk> {
        disk = ReadDisk(source, format, expected);
        if (!disk) return std::nullopt;
        return OfferedDisk{OfferedDiskDamage(disk->problem, disk->tag == "Recipe", disk->numberRecord, disk->next,
                                             format.infoName, expected),
                           disk->number};
    };
    for (;;) {
        const std::string copyName = format.CopyName(cookbook, disk->number);
        const auto copyFile = basic::ProgramFolder(source).Resolve(copyName);
        if (const auto problem = CopyLengthProblem(copyFile, disk->count, recipes::RecipeRecordLength, copyName,
                                                   format.infoName, disk->number))
            return NothingChanged(user, *problem);
        const auto records = StageRecords(copyFile, disk->count, *staged, *stagedReader, restored, user, firstCount);
        if (records.failed == basic::CopyOutcome::Side::To)
            return NothingChanged(user, UnableToWriteInProgram(dataName, records.error));
        if (!records.ok())
            return NothingChanged(user, RecordsNotReadText(copyFile, copyName, disk->number, disk->count));
        restored += disk->count;
        dataFrom.push_back(
            {copyName, disk->number, static_cast<std::uintmax_t>(restored) * recipes::RecipeRecordLength});
        if (disk->number == disk->next) break;
        if (auto ended = AskForNextDisk(
                user, expected, firstMark, format.markName, offered, [&] { return format.Mark(source); },
                [&](const std::string& why) { return NothingChanged(user, why); }))
            return *ended;
        expected = disk->next;
    }
    if (!staged->Finish()) return NothingChanged(user, UnableToWriteInProgram(dataName, staged->error()));
    if (total >= 0 && restored != total)
        return NothingChanged(user, WrongTotalText(format.infoName, disk->number, restored, total));

    // A journal of an unfinished change belongs to the old data file: it
    // goes with it, and comes back with it when the old set does.
    const auto journal = recipes::JournalPathFor(folder.Resolve(dataName)).filename();
    std::vector<StagedFile> moves;
    for (const auto& name : names) moves.push_back({name, name, {{name, 1}}, IndexFileReader()});
    // Read after the index files, whose entries it is read with.
    moves.push_back({dataName, dataName, dataFrom, CookbookDataReader(cookbook)});
    user.Progress(0, 0);
    const Committed committed = staging.Commit(moves, {basic::TextFromPath(journal)});
    if (committed.refused) return NothingChanged(user, *committed.refused);
    switch (committed.settled) {
    case Settled::Finished: return {Result::Completed, RestorationCompleted};
    case Settled::Unsettled:
        user.Ask(FailurePrompt(Lines({"Unable to replace the Recipe files in Pantrivo Program! The restore is not complete.",
                                      "Pantrivo completes or undoes it at its next backup or restore."})));
        return {Result::Failed, "Restore Failed"};
    default: return NothingChanged(user, "Unable to replace the Recipe files in Pantrivo Program!");
    }
}

}  // namespace

Outcome RestoreCookbook(const basic::ProgramFolder& folder, int cookbook, const std::filesystem::path& source,
                        BackupUser& user, DiskFiles& disk) {
    if (IsProgramFolder(source, folder.dir())) return RefuseProgramFolder(user, true);
    if (auto ended = SettleBeforeStep(folder, user, true, disk)) return *ended;
    SetFormat current;
    current.infoName = CookbookDiskInfoName(cookbook);
    current.markName = CookbookSetMarkName(cookbook);
    current.copyPrefix = "Recipe2.bk";
    if (cookbook == 1) {
        // A set without the format mark is of the older format; but a file
        // longer than an older one can be is a current one that lost its
        // mark, and is named as the current format's.
        const auto file = basic::ProgramFolder(source).Resolve(current.infoName);
        const auto info = ReadDiskInfo(file);
        const auto olderMost = static_cast<std::uintmax_t>(OldDiskInfoLayout.most * OldDiskInfoLayout.recordLength);
        if (!info || (basic::Trim((*info)[5]) != FormatMark && basic::FileLen(file) <= olderMost)) {
            SetFormat older;
            older.layout = OldDiskInfoLayout;
            older.infoName = current.infoName;
            older.copyPrefix = "Recipe2.bk";
            older.copyNamedByDisk = true;
            older.hasTotal = false;
            return RestoreSet(folder, cookbook, source, user, older, disk);
        }
    }
    return RestoreSet(folder, cookbook, source, user, current, disk);
}

}  // namespace backup
