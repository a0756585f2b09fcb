/*
 * Checks backup and restore of a menu planner year file across one or more disks. The backup
 * writes every disk a copy file of records, an information file and the same set mark. When a disk
 * fills it asks for the next one, and the information records carry the disk's number, the next
 * disk's number and the record the next disk starts at. The restore walks the disks in order and
 * accepts only those carrying the first disk's mark. The year file is replaced only after every
 * record has been read, so failures, cancels and refusals all leave it as it was.
 */
#include <gtest/gtest.h>

#include <optional>

#include "backup/store/disk_info.h"
#include "backup/store/set_mark.h"
#include "backup/store/tests/backup_test_disks.h"
#include "backup/store/year_backup.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace backup {
namespace {

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::WriteBytes;
using testing::InfoRecords;
using testing::ScriptedUser;
using Step = ScriptedUser::Step;

constexpr long L = menu_planner::DayRecordLength;

std::string Day(long k) { return testing::DayBytes(k); }

class YearBackupTest : public testing::BackupFixture {
protected:
    // The year file's name starts with a space, and so does its copy's name on the disk, "
    // 2004.Mb1".
    fs::path yearFile = program / " 2004.Mnu";

    // Days planned up to record `through`; records 1 to 10 hold no day.
    std::string MakeYear(long through) {
        // Ten zeroed records come first, then one DayBytes record for each day from 11 up to
        // through, and the last record is cut to its used bytes. With through = 431 that gives 431
        // records less (L - DayRecordUsedBytes), which is the 301682 bytes checked below.
        std::string bytes(10 * L, '\0');
        for (long k = 11; k <= through; ++k) bytes += Day(k);
        bytes.resize(bytes.size() - (L - menu_planner::DayRecordUsedBytes));
        WriteBytes(yearFile, bytes);
        return bytes;
    }
};

TEST_F(YearBackupTest, TheYear2004OnOneDiskAndBack) {
    const std::string year = MakeYear(431);
    ASSERT_EQ(year.size(), 301682u);
    // The older copy, named with capitals, must be replaced. The disk then lists the copy as "
    // 2004.Mb1", together with the information file and the set mark.
    WriteBytes(drive.path() / " 2004.MB1", "an older copy in capitals");
    ScriptedUser user(&drive, {});
    EXPECT_EQ(BackupYear(folder, 2004, drive.path(), user, disk), (Outcome{Result::Completed, "Backup Complete"}));
    EXPECT_EQ(drive.Names(1), (std::vector<std::string>{" 2004.Mb1", "Disk2004.Mbk", "DiskSet2004.Mbk"}));
    // On a single disk, the second field names disk 1 itself because no disk follows it, and the
    // fourth field is 432, one past the last record, 431.
    EXPECT_EQ(InfoRecords(drive.Read(1, "Disk2004.Mbk")),
              (std::vector<std::string>{"MPlan", "1", "1", " 432", " 2004", "T1"}));
    // The copy is 431 whole records, so the short last record is padded, and its leading bytes
    // equal the year file.
    EXPECT_EQ(drive.Read(1, " 2004.Mb1").size(), 431u * L);
    EXPECT_EQ(drive.Read(1, " 2004.Mb1").substr(0, year.size()), year);

    WriteBytes(yearFile, "planned since");
    ScriptedUser restorer(&drive, {{Answer::Yes}});
    EXPECT_EQ(RestoreYear(folder, 2004, drive.path(), restorer), (Outcome{Result::Completed, "Restoration Completed"}));
    EXPECT_EQ(
        restorer.prompts.at(0).text,
        "This utility will first Delete all existing Menu Planner files\rlocated in Pantrivo Program!\r\rProceed?");
    // The restore writes the year back at its own 301682 bytes, not at the 431 whole records held
    // on the disk.
    EXPECT_EQ(ReadBytes(yearFile), year);
}

TEST_F(YearBackupTest, AYearPlannedToMarchIsBackedUpAsAFullYearAndRestoredTo301682Bytes) {
    const std::string march = MakeYear(313);
    ScriptedUser user(&drive, {{Answer::Yes}});
    ASSERT_EQ(BackupYear(folder, 2004, drive.path(), user, disk).result, Result::Completed);
    // Although the year is planned only to record 313, the copy on the disk still holds 431
    // records.
    EXPECT_EQ(drive.Read(1, " 2004.Mb1").size(), 431u * L);
    ASSERT_EQ(RestoreYear(folder, 2004, drive.path(), user).result, Result::Completed);
    const std::string restored = ReadBytes(yearFile);
    // The restored year is full length: the planned part followed by nothing but zeros.
    EXPECT_EQ(restored.size(), 301682u);
    EXPECT_EQ(restored.substr(0, march.size()), march);
    EXPECT_EQ(restored.find_first_not_of('\0', march.size()), std::string::npos);
}

TEST_F(YearBackupTest, ADiskFullAtRecord215AndAnEmptyDiskTakePartInTheChain) {
    const std::string year = MakeYear(431);
    // Disk 1 has room for 180 bytes of information file, the mark, 214 records and 50 bytes more.
    // Record 215 therefore does not fit and opens the next disk.
    drive.Limit(1, 180 + SetMarkBytes + 214 * L + 50);
    drive.Limit(2, 180 + SetMarkBytes);  // takes its information file and mark, and no record
    ScriptedUser user(&drive, {{Answer::Ok, 2}, {Answer::Ok, 3}});
    EXPECT_EQ(BackupYear(folder, 2004, drive.path(), user, disk).result, Result::Completed);
    EXPECT_EQ(user.prompts.at(0), NextBackupDiskPrompt(2));
    EXPECT_EQ(user.prompts.at(1), NextBackupDiskPrompt(3));
    // Every later disk shows a Deleting Old Files status before it is made, but disk 1 does not.
    EXPECT_EQ(user.statuses, (std::vector<std::string>{"Making Menu Plan Backup Disk #1", "Deleting Old Files",
                                                       "Making Menu Plan Backup Disk #2", "Deleting Old Files",
                                                       "Making Menu Plan Backup Disk #3"}));
    // Traced through the records: disk 1 names disk 2 next and record 215. Disk 2, which holds no
    // record, names disk 3 and the same record, 215. Disk 3 names itself as the last disk and
    // gives 432.
    EXPECT_EQ(InfoRecords(drive.Read(1, "Disk2004.Mbk")),
              (std::vector<std::string>{"MPlan", "1", "2", " 215", " 2004", "T1"}));
    EXPECT_EQ(InfoRecords(drive.Read(2, "Disk2004.Mbk")),
              (std::vector<std::string>{"MPlan", "2", "3", " 215", " 2004", "T1"}));
    EXPECT_EQ(InfoRecords(drive.Read(3, "Disk2004.Mbk")),
              (std::vector<std::string>{"MPlan", "3", "3", " 432", " 2004", "T1"}));
    EXPECT_EQ(drive.Read(3, " 2004.Mb1").substr(0, L), Day(215));
    // All three disks carry identical mark bytes, and that is what lets the restore accept disks 2
    // and 3 as part of this set.
    const std::string mark = drive.Read(1, "DiskSet2004.Mbk");
    EXPECT_EQ(DecodeSetMark(mark).kind, SetMark::Kind::Marked);
    EXPECT_EQ(drive.Read(2, "DiskSet2004.Mbk"), mark);
    EXPECT_EQ(drive.Read(3, "DiskSet2004.Mbk"), mark);

    // Disk 3 offered when disk 2 is asked for brings the same request; disk 2
    // holds nothing and at once asks for disk 3.
    WriteBytes(yearFile, "planned since");
    drive.Insert(1);
    // The answers are Yes to the question, then disk 3 offered too early, then disk 2, then disk
    // 3. The early offer of disk 3 only repeats the request for disk 2.
    ScriptedUser restorer(&drive, {{Answer::Yes}, {Answer::Ok, 3}, {Answer::Ok, 2}, {Answer::Ok, 3}});
    EXPECT_EQ(RestoreYear(folder, 2004, drive.path(), restorer).result, Result::Completed);
    ASSERT_EQ(restorer.prompts.size(), 4u);
    EXPECT_EQ(restorer.prompts[1], InsertRestoreDiskPrompt(2));
    EXPECT_EQ(restorer.prompts[2], InsertRestoreDiskPrompt(2));
    EXPECT_EQ(restorer.prompts[3], InsertRestoreDiskPrompt(3));
    EXPECT_EQ(ReadBytes(yearFile), year);
    // The bar counts every record as it is read, across the disks.
    std::vector<std::pair<long, long>> progress;
    // The bar steps through 1 to 431 out of 431, and a final (0, 0) ends it.
    for (long k = 1; k <= 431; ++k) progress.emplace_back(k, 431);
    progress.emplace_back(0, 0);
    EXPECT_EQ(restorer.progress, progress);
}

TEST_F(YearBackupTest, AWrongDiskACancelledDiskChangeOrANoLeaveTheYearFileUntouched) {
    MakeYear(431);
    // Disk 1 is limited so that the year needs a second disk, which is left in the drive.
    drive.Limit(1, 180 + 100 * L);
    ScriptedUser user(&drive, {{Answer::Ok, 2}});
    ASSERT_EQ(BackupYear(folder, 2004, drive.path(), user, disk).result, Result::Completed);
    const std::string before = "the year as it is";
    WriteBytes(yearFile, before);

    ScriptedUser wrong(&drive, {{Answer::Ok}});  // disk 2 in the drive
    // A restore that starts from disk 2 finds no set and shows only the disk error, so a restore
    // must begin with disk 1.
    EXPECT_EQ(RestoreYear(folder, 2004, drive.path(), wrong).result, Result::NotFound);
    EXPECT_EQ(wrong.prompts, std::vector<Prompt>{RestoreDiskErrorPrompt()});
    drive.Insert(1);
    ScriptedUser declined(&drive, {{Answer::No}});
    EXPECT_EQ(RestoreYear(folder, 2004, drive.path(), declined), (Outcome{Result::Declined, "Nothing Restored"}));
    // The user answers Yes and then Cancel, so the restore is cancelled at the next prompt, before
    // the year file is written.
    ScriptedUser cancelled(&drive, {{Answer::Yes}, {Answer::Cancel}});
    EXPECT_EQ(RestoreYear(folder, 2004, drive.path(), cancelled), (Outcome{Result::Cancelled, "Nothing Restored"}));
    EXPECT_EQ(ReadBytes(yearFile), before);
}

// Disk 2's information file or set mark that the user may not read (mode
// 000), read by a user other than root: each is named with why, the one
// refusing the restore, the other asking for the disk again; nothing changes.
TEST_F(YearBackupTest, ASecondDisksFileTheUserMayNotReadIsNamedWithWhy) {
    MakeYear(431);
    // Disk 1 takes the information file, the mark and 100 records, so disk 2 holds the remaining
    // records, its own information file and the mark.
    drive.Limit(1, 180 + SetMarkBytes + 100 * L);
    ScriptedUser backer(&drive, {{Answer::Ok, 2}});
    ASSERT_EQ(BackupYear(folder, 2004, drive.path(), backer, disk).result, Result::Completed);
    drive.Insert(1);
    // The year is replaced by a shorter one, so an unchanged file can be told from a restored one.
    const std::string before = MakeYear(40);
    const std::string noPermission = " cannot be read: you have no permission to read it";
    const std::vector<Prompt> toDisk2{DeleteFilesQuestion("Menu Planner"), InsertRestoreDiskPrompt(2)};
    // Each case's expected prompts are prefixed with the two that every case shares: the delete
    // question and the request for disk 2.
    const auto then = [&toDisk2](std::vector<Prompt> more) {
        more.insert(more.begin(), toDisk2.begin(), toDisk2.end());
        return more;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        Result result;
        std::vector<Prompt> asked;
    } cases[] = {
        {"Disk2004.Mbk",
         {{Answer::Yes}, {Answer::Ok, 2}, {Answer::Ok}},
         Result::Failed,
         then({FailurePrompt(Lines({"The information file Disk2004.Mbk on Backup Disk #2" + noPermission + "!",
                                    "Nothing was restored: the Menu Planner file is unchanged."}))})},
        {"DiskSet2004.Mbk",
         {{Answer::Yes}, {Answer::Ok, 2}, {Answer::Ok}, {Answer::Cancel}},
         Result::Cancelled,
         then({OtherBackupDiskPrompt(2, "The set mark DiskSet2004.Mbk on this Backup Disk #2" + noPermission +
                                            ", so it cannot be told to be of the same backup as Backup Disk #1!"),
               InsertRestoreDiskPrompt(2)})},
    };
    // The program folder is opened to everyone, so the other user can make the staging folder
    // there.
    fs::permissions(program, fs::perms::all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = drive.DiskFolder(2) / c.name;
        // Only this case's file on disk 2 is made unreadable, and it is put back at the end of the
        // loop.
        fs::permissions(file, fs::perms::none);
        {
            const basic::testing::RestAsOtherUser rest(true, root.path());
            if (!rest.ranElsewhere()) {
                ScriptedUser user(&drive, c.steps);
                EXPECT_EQ(RestoreYear(folder, 2004, drive.path(), user), (Outcome{c.result, "Nothing Restored"}));
                EXPECT_EQ(user.prompts, c.asked);
                EXPECT_EQ(ReadBytes(yearFile), before);
                // Disk 1 goes back in, so the next case restores again from the start.
                drive.Insert(1);
            }
        }
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    }
}

// Cancelled at the request for disk 2, the backup leaves disk 1 as it found
// it, but for the old copy deleted with leave: a restore finds nothing there.
TEST_F(YearBackupTest, ABackupEndedBeforeItsLastDiskLeavesNothingOnItsFirstDisk) {
    MakeYear(431);
    // A file that belongs to the user is put on the disk and must outlast the cancelled backup.
    WriteBytes(drive.path() / "Notes.txt", "the user's");
    drive.Limit(1, 180 + SetMarkBytes + 100 * L + 10);
    ScriptedUser user(&drive, {{Answer::Cancel}});
    EXPECT_EQ(BackupYear(folder, 2004, drive.path(), user, disk).result, Result::Cancelled);
    EXPECT_EQ(user.prompts, std::vector<Prompt>{NextBackupDiskPrompt(2)});
    EXPECT_EQ(drive.Names(1), std::vector<std::string>{"Notes.txt"});
    ScriptedUser restorer(&drive, {{Answer::Ok}});
    // With no set left on disk 1, the restore finds nothing and shows only the disk error.
    EXPECT_EQ(RestoreYear(folder, 2004, drive.path(), restorer).result, Result::NotFound);
    EXPECT_EQ(restorer.prompts, std::vector<Prompt>{RestoreDiskErrorPrompt()});
}

TEST_F(YearBackupTest, NoYearFileIsReportedAndAFullFirstDiskAsksForABlankOneUntilCancel) {
    ScriptedUser none(&drive, {{Answer::Ok}});
    // With no year file, the backup fails after one prompt and writes nothing to the drive.
    EXPECT_EQ(BackupYear(folder, 2004, drive.path(), none, disk).result, Result::Failed);
    EXPECT_EQ(none.prompts.size(), 1u);
    EXPECT_TRUE(drive.Names(1).empty());

    // Only the information file that did not fit goes; the old copy stays.
    MakeYear(100);
    WriteBytes(drive.path() / " 2004.Mb1", "the last copy");
    // A 100-byte disk has no room even for the information file, so every attempt asks for a new
    // blank disk until the user answers Cancel.
    drive.Limit(1, 100);
    ScriptedUser user(&drive, {{Answer::Ok}, {Answer::Cancel}});
    EXPECT_EQ(BackupYear(folder, 2004, drive.path(), user, disk),
              (Outcome{Result::Cancelled, "Backup Terminated by User"}));
    EXPECT_EQ(user.prompts, (std::vector<Prompt>{NewBlankDiskPrompt(), NewBlankDiskPrompt()}));
    EXPECT_EQ(drive.Names(1), std::vector<std::string>{" 2004.Mb1"});
    EXPECT_EQ(drive.Read(1, " 2004.Mb1"), "the last copy");
}

// A backup that reads well restored into a program folder that cannot take
// the year: the folder is blamed, with why, and the year file is unchanged.
TEST_F(YearBackupTest, AProgramFolderThatCannotTakeTheYearIsBlamedWithWhyAndNothingChanges) {
    MakeYear(431);
    ScriptedUser backer(&drive, {});
    ASSERT_EQ(BackupYear(folder, 2004, drive.path(), backer, disk).result, Result::Completed);
    const std::string before = MakeYear(40);
    // Each call runs one restore answered with Yes and OK. It expects the delete question, then
    // one failure that names the program folder, the reason and any advice, and it expects the
    // year file to be unchanged.
    auto restoreSays = [&](const std::string& why, const std::string& advice = "") {
        ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}});
        Outcome outcome;
        {
            // The year is 301682 bytes; a full disk takes a few.
            std::optional<basic::testing::FileSizeLimit> full;
            // The limit applies only in the full-disk case, and it is lifted when the block ends,
            // before the checks run.
            if (why == "the disk is full") full.emplace(1000);
            outcome = RestoreYear(folder, 2004, drive.path(), user);
        }
        EXPECT_EQ(outcome, (Outcome{Result::Failed, "Nothing Restored"}));
        ASSERT_EQ(user.prompts.size(), 2u);
        EXPECT_EQ(user.prompts[1], FailurePrompt(Lines({"Unable to write the Menu Planner file of 2004 in Pantrivo "
                                                        "Program: " +
                                                            why + "!" + advice,
                                                        "Nothing was restored: the Menu Planner file is unchanged."})));
        EXPECT_EQ(ReadBytes(yearFile), before);
    };
    restoreSays("the disk is full", "\rMake room on the disk, then try again.");

    // A folder the user may not write to, as a user other than root.
    ProgramFolderReadOnly();
    const basic::testing::RestAsOtherUser rest(true, root.path());
    // The permission case runs only when ranElsewhere() is false.
    if (rest.ranElsewhere()) return;
    restoreSays("you have no permission to write there");
}

}  // namespace
}  // namespace backup
