/*
 * Backs up one menu planner year into a target folder, spread over as many disks as the spanning
 * copy needs, and restores it from such a set. Each disk gets an information file (tag, disk
 * number, next disk, first record not on it, year, format mark), the backup's set mark and its
 * share of the day records. YearTarget ties the folder, the disk writer and one set mark together
 * for the copy's callbacks. A restore reads disk 1, asks the question, then gathers every record
 * into memory disk by disk, taking a later disk only through AskForNextDisk against disk 1's mark.
 * Only once all records are gathered is the year written to a staging folder and committed with
 * the year file's reader as its check, so a refusal before that leaves the program's file as it
 * was.
 */
#include "backup/store/year_backup.h"

#include <algorithm>
#include <fstream>

#include "backup/store/cookbook_backup.h"
#include "backup/store/disk_info.h"
#include "backup/store/next_disk.h"
#include "backup/store/restore_commit.h"
#include "backup/store/set_mark.h"
#include "backup/store/spanning_copy.h"
#include "backup/store/target_folder.h"
#include "backup/store/window_readers.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/path_text.h"
#include "platform/basic/random_access_file.h"
#include "platform/basic/text.h"

namespace backup {
namespace {

using menu_planner::DayRecordLength;
using menu_planner::LastDayKey;

// The first record of each of this family's information files; a restore takes a disk only when
// the trimmed first record equals it.
constexpr const char* kTag = "MPlan";
// The cap on a disk's first record not on it: a disk claiming more than the year still yields at
// most LastDayKey records.
constexpr long kPastLastRecord = LastDayKey + 1;  // 432

// Record 4 and 5 are written with a blank before the number.
std::string Blank(long n) { return " " + std::to_string(n); }

// One backup's target: the set mark is made once in BackupYear and written on every disk, so a
// restore can tell whether later disks belong to the same backup.
struct YearTarget {
    int year;
    std::filesystem::path folder;
    DiskFiles& disk;
    SetMark mark;

    std::filesystem::path Info() const { return folder / basic::PathFromText(YearDiskInfoName(year)); }
    void Remove(const std::string& name) const { disk.Remove(basic::ProgramFolder(folder).Resolve(name)); }
    // The old information file is removed before the new one is written whole; false when the
    // write fails.
    bool StartInfo(const DiskInfo& info) const {
        Remove(YearDiskInfoName(year));
        return WriteWhole(disk, Info(), EncodeDiskInfo(info));
    }
    // A disk begun: its information file, then the mark.
    bool StartDisk(const DiskInfo& info) const {
        // The mark is written only after the information file; a failure of either leaves the disk
        // not begun, and RemoveInfo clears what was written.
        return StartInfo(info) && WriteSetMark(disk, folder, YearSetMarkName(year), mark);
    }
    // Undoes StartDisk: removes both the information file and the set mark.
    void RemoveInfo() const {
        Remove(YearDiskInfoName(year));
        Remove(YearSetMarkName(year));
    }
    // True only when the disk now at the target carries this backup's mark, so abandoning never
    // deletes another backup's files from a disk swapped in.
    bool HoldsThisBackup() const { return ReadSetMark(folder, YearSetMarkName(year)) == mark; }
};

// The first disk's information file as it is begun: no disk yet.
const DiskInfo kFirstDiskBegun{kTag, "", "", "", "", FormatMark};

// Every refusal after which the program's year file was left alone goes through here: the cause, a
// fixed second line, and a Failed outcome with the NothingRestored status.
Outcome NothingChanged(BackupUser& user, const std::string& text) {
    user.Ask(FailurePrompt(Lines({text, "Nothing was restored: the Menu Planner file is unchanged."})));
    return {Result::Failed, NothingRestored};
}

// One disk's information file as read: next and firstNotHere are parsed with DiskInfoNumber, and
// problem is carried so a damaged file is reported rather than taken for no backup.
struct YearDisk {
    std::string tag;
    std::string number;  // as text, as the first disk is tested
    long next = 0;
    long firstNotHere = 0;
    std::optional<std::string> problem;  // of the file itself, named as the disk asked for
};

// Appends a disk's first count records to the year, each counted on the bar
// as it is read; false when the copy holds fewer or cannot be read.
bool GatherRecords(const std::filesystem::path& copyFile, long count, std::string& year, BackupUser& user) {
    // Opened in binary so records are read byte for byte; a file that cannot be opened fails the
    // first read and gives false.
    std::ifstream copy(copyFile, std::ios::binary);
    std::string day(static_cast<std::size_t>(DayRecordLength), '\0');
    for (long k = 1; k <= count; ++k) {
        if (!copy.read(day.data(), static_cast<std::streamsize>(day.size()))) return false;
        year += day;
        // The bar counts all records gathered so far across every disk, since year holds them all,
        // out of LastDayKey.
        user.Progress(static_cast<long>(year.size() / DayRecordLength), LastDayKey);
    }
    return true;
}

// The information file of the disk in the drive, taken for disk asked;
// nothing when there is none.
std::optional<YearDisk> ReadYearDisk(const std::filesystem::path& source, int year, long asked) {
    const auto file = basic::ProgramFolder(source).Resolve(YearDiskInfoName(year));
    // The problem is worked out before the read, so a cut or unreadable file is still reported
    // when no record can be taken from it.
    auto problem = DiskInfoProblem(file, {}, YearDiskInfoName(year), asked);
    const auto info = ReadDiskInfo(file);
    // No file and no problem: nothing is there, which callers treat as no backup or no disk.
    if (!info && !problem) return std::nullopt;
    // With a problem but no readable information, empty records stand in so the problem still
    // reaches the caller; indices 0 to 3 are tag, number, next disk and first record not on the
    // disk.
    const DiskInfo records = info.value_or(DiskInfo{});
    return YearDisk{basic::Trim(records[0]), basic::Trim(records[1]), DiskInfoNumber(records[2]),
                    DiskInfoNumber(records[3]), std::move(problem)};
}

}  // namespace

std::string YearDiskInfoName(int year) { return "Disk" + std::to_string(year) + ".Mbk"; }
std::string YearCopyName(int year) { return " " + std::to_string(year) + ".Mb1"; }
std::string YearSetMarkName(int year) { return "DiskSet" + std::to_string(year) + ".Mbk"; }

// A year file of no length, or one that cannot be opened with the day record length, cannot be
// backed up.
std::optional<std::string> YearSourceProblem(const basic::ProgramFolder& folder, int year) {
    const auto path = folder.Resolve(menu_planner::YearMenuFileName(year));
    if (!basic::FileLen(path) || !basic::RandomAccessFile::OpenForReading(path, DayRecordLength))
        return "Unable to find the Menu Planner file of " + std::to_string(year) + " in Pantrivo Program!";
    return std::nullopt;
}

Outcome BackupYear(const basic::ProgramFolder& folder, int year, const std::filesystem::path& targetFolder,
                   BackupUser& user, DiskFiles& disk) {
    if (IsProgramFolder(targetFolder, folder.dir())) return RefuseProgramFolder(user, false);
    // An outcome from settling ends the backup before anything is written at the target.
    if (auto ended = SettleBeforeStep(folder, user, false)) return *ended;
    if (const auto problem = YearSourceProblem(folder, year)) {
        user.Ask(FailurePrompt(*problem));
        return {Result::Failed, BackupFailed};
    }
    // One new mark for the whole backup, shared by every disk it spans.
    const YearTarget target{year, targetFolder, disk, NewSetMark()};
    // Repeats until the first disk takes both files; each failure clears the partial files, and
    // any answer other than Ok cancels.
    while (!target.StartDisk(kFirstDiskBegun)) {
        target.RemoveInfo();
        if (user.Ask(NewBlankDiskPrompt()) != Answer::Ok) return {Result::Cancelled, BackupTerminated};
    }
    // The old copy goes only once the disk has taken the information file.
    target.Remove(YearCopyName(year));
    SpanningCopy copy;
    copy.source = folder.Resolve(menu_planner::YearMenuFileName(year));
    copy.recordLength = DayRecordLength;
    copy.total = LastDayKey;
    copy.copyFile = targetFolder / basic::PathFromText(YearCopyName(year));
    // Until finishDisk rewrites it, a later disk's information file names the disk as its own next
    // and its first record as the first not on it, so an unfinished disk reads as the last one
    // holding no records. Example: disk 2 begun at record 217 says " 217" in its fourth record and
    // "2" in its third.
    copy.startDisk = [&](int diskNumber, long first) {
        const auto n = std::to_string(diskNumber);
        target.Remove(YearCopyName(year));
        if (target.StartDisk({kTag, n, n, Blank(first), "", FormatMark})) return true;
        target.RemoveInfo();
        return false;
    };
    // Rewrites the start of the information file once the disk is full or the year done: the first
    // record not on it is first plus count, so disk 1 with 216 records from 1 says " 217".
    copy.finishDisk = [&](int diskNumber, int next, long first, long count) {
        return RewriteStart(disk, target.Info(),
                            EncodeDiskInfo({kTag, std::to_string(diskNumber), std::to_string(next),
                                            Blank(first + count), Blank(year), FormatMark}));
    };
    copy.writingStatus = [](int diskNumber) { return "Making Menu Plan Backup Disk #" + std::to_string(diskNumber); };
    // Cleans up only a disk that still holds this backup's mark.
    copy.abandon = [&](int) {
        if (!target.HoldsThisBackup()) return;
        target.Remove(YearCopyName(year));
        target.RemoveInfo();
    };
    Outcome outcome = RunSpanningCopy(copy, disk, user);
    // The bar is cleared whatever the outcome.
    user.Progress(0, 0);
    return outcome;
}

Outcome RestoreYear(const basic::ProgramFolder& folder, int year, const std::filesystem::path& source,
                    BackupUser& user) {
    if (IsProgramFolder(source, folder.dir())) return RefuseProgramFolder(user, true);
    if (auto ended = SettleBeforeStep(folder, user, true)) return *ended;
    const std::string infoName = YearDiskInfoName(year);
    // Disk 1's mark is read before anything else, so every later disk is compared with it.
    auto disk = ReadYearDisk(source, year, 1);
    const SetMark firstMark = ReadSetMark(source, YearSetMarkName(year));
    // An information file cut, over-long or unreadable is named as such, not taken for no backup.
    if (disk && disk->problem) return NothingChanged(user, *disk->problem);
    // No information file, another family's tag or a disk other than 1 means no backup here:
    // NotFound with an empty status and the status line cleared.
    if (!disk || disk->tag != kTag || disk->number != "1") {
        user.Ask(RestoreDiskErrorPrompt());
        user.Status("");
        return {Result::NotFound, ""};
    }
    // Disk 1's third record must name a disk that can follow it, or the file is called damaged.
    if (!IsNextDisk(1, disk->next)) return NothingChanged(user, DiskInfoRecordDamagedText(infoName, 1, 3));
    // Asked only once disk 1 has passed its checks; declining returns before anything is gathered.
    if (user.Ask(DeleteFilesQuestion("Menu Planner")) != Answer::Yes) return {Result::Declined, NothingRestored};
    user.Status("Restoring Menu Planner Files");

    // The whole year is gathered first: 431 records, each as the planner
    // writes it, the last without the unused end of its slot.
    std::string yearBytes;
    yearBytes.reserve(static_cast<std::size_t>(LastDayKey) * DayRecordLength);
    // The disk number to ask for next, taken from the current disk's third record.
    long expected = disk->next;
    // The first record not yet gathered, counted from 1.
    long record = 1;
    std::vector<DiskPart> yearFrom;  // the disks' copies the year is made of
    // Called by AskForNextDisk to read the disk in the drive as the one expected; it reassigns
    // disk, so after the ask disk holds the accepted disk's information.
    const auto offered = [&]() -> std::optional<OfferedDisk> {
        disk = ReadYearDisk(source, year, expected);
        if (!disk) return std::nullopt;
        return OfferedDisk{
            OfferedDiskDamage(disk->problem, disk->tag == kTag, disk->number, disk->next, infoName, expected),
            DiskInfoNumber(disk->number)};
    };
    for (;;) {
        // The last record this disk holds: a first record not on it of 217 gives 216, and any
        // value past the year is capped to give 431.
        const long last = std::min(disk->firstNotHere, kPastLastRecord) - 1;
        // Zero or less when the disk adds nothing past what was gathered; then the disk
        // contributes no records.
        const long count = last - record + 1;
        if (count > 0) {
            const auto copyName = YearCopyName(year);
            const auto copyFile = basic::ProgramFolder(source).Resolve(copyName);
            const long diskNumber = DiskInfoNumber(disk->number);
            // The copy's length is checked against count before any record is read from it.
            if (const auto problem =
                    CopyLengthProblem(copyFile, count, DayRecordLength, copyName, infoName, diskNumber))
                return NothingChanged(user, *problem);
            if (!GatherRecords(copyFile, count, yearBytes, user))
                return NothingChanged(user, RecordsNotReadText(copyFile, copyName, diskNumber, count));
            record = last + 1;
            // Each part records the copy's name, its disk and how many bytes of the year were
            // gathered up to and including it, capped at the full file size.
            yearFrom.push_back(
                {copyName, diskNumber, std::min<std::uintmax_t>(yearBytes.size(), menu_planner::FullYearFileBytes)});
        }
        if (record > LastDayKey) break;
        // A disk naming itself as next says it is the last, yet records remain, so its information
        // file is damaged.
        if (disk->number == std::to_string(disk->next))
            return NothingChanged(user, DiskInfoDamagedText(infoName, DiskInfoNumber(disk->number),
                                                            "its third record says it is the last disk, but its "
                                                            "fourth says the year goes on past it"));
        // Returns an outcome when the restore ends there (cancelled or refused); nothing when a
        // disk of the same set is in place as the one expected.
        if (auto ended = AskForNextDisk(
                user, expected, firstMark, YearSetMarkName(year), offered,
                [&] { return ReadSetMark(source, YearSetMarkName(year)); },
                [&](const std::string& why) { return NothingChanged(user, why); }))
            return *ended;
        expected = disk->next;
    }
    // The records are padded with zero bytes to the full file size, the unused end the planner's
    // file carries after its last record.
    yearBytes.resize(static_cast<std::size_t>(menu_planner::FullYearFileBytes));
    user.Progress(0, 0);
    // Staged and moved in by the same replace step as the other restores, so
    // an interruption is settled the same way at the next start.
    const auto name = menu_planner::YearMenuFileName(year);
    const std::string what = "the Menu Planner file of " + std::to_string(year);
    // Staging lies in the program folder's directory; when it cannot be made, nothing has changed.
    RestoreStaging staging(folder.dir());
    if (!staging.ok()) return NothingChanged(user, UnableToWriteInProgram(what, staging.error()));
    if (int error = 0; !WriteWhole(RealDisk(), staging / name, yearBytes, &error))
        return NothingChanged(user, UnableToWriteInProgram(what, error));
    // The commit runs the year file's reader on the staged copy first, so a year the planner would
    // not read whole is refused before the program's file is replaced.
    const Committed committed = staging.Commit({{name, name, yearFrom, YearFileReader(year)}});
    if (committed.refused) return NothingChanged(user, *committed.refused);
    switch (committed.settled) {
        // Replaced and settled.
        case Settled::Finished: return {Result::Completed, RestorationCompleted};
        case Settled::Unsettled:
            user.Ask(FailurePrompt(
                Lines({"Unable to replace the Menu Planner file in Pantrivo Program! The restore is not complete.",
                       "Pantrivo completes or undoes it at its next backup or restore."})));
            return {Result::Failed, "Restore Failed"};
        // Any other settled state left the program's file as it was.
        default: return NothingChanged(user, "Unable to replace the Menu Planner file in Pantrivo Program!");
    }
}

}  // namespace backup
