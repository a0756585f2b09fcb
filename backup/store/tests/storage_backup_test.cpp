/*
 * Checks food storage backup and restore through a fixture drive whose disks can be size-limited
 * and swapped, and a ScriptedUser that gives its answers in order and records every prompt, status
 * and progress step. Each run of BackupStorage or RestoreStorage is judged by its Outcome, the
 * exact prompts asked, and the files left on the disk and in the program folder. A backup must
 * leave either the whole set of copies for its kind on a disk or none of it. A restore must check
 * the set before it changes anything, and on failure it must name the side that stopped it: the
 * backup disk or the program folder.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "backup/store/storage_backup.h"
#include "backup/store/tests/backup_test_disks.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace backup {
namespace {

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::WriteBytes;
using food_storage::StorageKind;
using testing::ScriptedUser;

class StorageBackupTest : public testing::BackupFixture {
protected:

    // Each source file begins with its own quoted name and a CR LF, followed by 300 filler bytes.
    // That makes every file distinct and 313 or 314 bytes long, so a swapped or truncated copy
    // fails the byte comparisons.
    void SetUp() override {
        BackupFixture::SetUp();
        for (const char* name : {"FdsB1.Fil", "FdsB2.Fil", "FdsB3.Fil", "FdsB4.Fil", "EmerE1.Fil", "EmerE3.Fil",
                                 "EmerE4.Fil", "AddA1.Fil", "AddA3.Fil", "AddA4.Fil"})
            WriteBytes(program / name, std::string("\"") + name + "\"\r\n" + std::string(300, 'x'));
    }
};

TEST_F(StorageBackupTest, EachKindLeavesExactlyItsCopies) {
    const struct {
        StorageKind kind;
        std::vector<std::string> copies;
    } cases[] = {
        {StorageKind::Basic, {"FdsB1.Fds", "FdsB2.Fds", "FdsB3.Fds", "FdsB4.Fds"}},
        {StorageKind::Emergency, {"EmerE1.EmE", "EmerE3.EmE", "EmerE4.EmE"}},
        {StorageKind::Additional, {"AddA1.AdA", "AddA3.AdA", "AddA4.AdA"}},
    };
    // For each kind, the drive is emptied and then given one older copy under the kind's first
    // disk name. The name check then shows that the backup replaced it, and that nothing else was
    // left beside the copies.
    for (const auto& c : cases) {
        for (const auto& name : drive.Names(1)) fs::remove(drive.path() / name);
        WriteBytes(drive.path() / c.copies[0], "an older copy");
        ScriptedUser user(&drive, {});
        EXPECT_EQ(BackupStorage(folder, c.kind, drive.path(), user, disk), (Outcome{Result::Completed, "Backup Complete"}));
        // Names(1) must list exactly the kind's copies, in this order, with no information file or
        // set mark among them.
        EXPECT_EQ(drive.Names(1), c.copies);
        // StorageSet pairs each program file with its disk name, and every copy must match its
        // source byte for byte.
        for (const auto& copy : StorageSet(c.kind))
            EXPECT_EQ(drive.Read(1, copy.copyName), ReadBytes(program / copy.programName));
    }
}

TEST_F(StorageBackupTest, ASecondCopyThatFailsLeavesNoCopyAndOkWritesAllOnTheNextDisk) {
    // A copy here is about 313 bytes, so 400 bytes hold the first copy but not the second.
    drive.Limit(1, 400);  // room for one copy only
    // After the second copy fails on disk 1, the one answer, OK with 2, leads to disk 2. Disk 2
    // then holds all four copies, while disk 1 keeps none, not even the one that fitted.
    ScriptedUser user(&drive, {{Answer::Ok, 2}});
    EXPECT_EQ(BackupStorage(folder, StorageKind::Basic, drive.path(), user, disk).result, Result::Completed);
    EXPECT_EQ(user.prompts.at(0), NewBlankDiskPrompt());
    EXPECT_TRUE(drive.Names(1).empty());
    EXPECT_EQ(drive.Names(2).size(), 4u);

    // Back on the full disk 1, Cancel at the new-disk prompt brings the cancellation prompt,
    // answered with OK. The backup ends Cancelled, and disk 1 is still empty.
    drive.Insert(1);
    ScriptedUser cancelling(&drive, {{Answer::Cancel}, {Answer::Ok}});
    EXPECT_EQ(BackupStorage(folder, StorageKind::Basic, drive.path(), cancelling, disk),
              (Outcome{Result::Cancelled, "Backup Terminated by User"}));
    ASSERT_EQ(cancelling.prompts.size(), 2u);
    EXPECT_EQ(cancelling.prompts[1], BackupCancelledPrompt());
    EXPECT_TRUE(drive.Names(1).empty());
}

TEST_F(StorageBackupTest, ATableNeverSavedIsReportedBeforeAnyDiskPrompt) {
    fs::remove(program / "AddA1.Fil");
    // The missing source is found without any disk. BackupStorage must then fail after a single
    // prompt that names the file, and it must write nothing to the drive.
    ASSERT_TRUE(StorageSourceProblem(folder, StorageKind::Additional));
    ScriptedUser user(&drive, {{Answer::Ok}});
    EXPECT_EQ(BackupStorage(folder, StorageKind::Additional, drive.path(), user, disk).result, Result::Failed);
    ASSERT_EQ(user.prompts.size(), 1u);
    EXPECT_NE(user.prompts[0].text.find("AddA1.Fil"), std::string::npos);
    EXPECT_TRUE(drive.Names(1).empty());
}

TEST_F(StorageBackupTest, TheEmergencyTableRestoresFromUpperCaseNamesAndKeepsTheNumberInFamily) {
    // The character goes through unsigned char because std::toupper is undefined for negative
    // values other than EOF.
    auto upper = [](std::string name) {
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    // The expected bytes of each emergency file are built from its program name and its upper-case
    // disk name. The program folder must hold exactly these bytes after the restore.
    auto copyOf = [&](const StorageCopy& file) {
        return testing::StorageFileBytes(StorageKind::Emergency, file.programName, upper(file.copyName));
    };
    // The copies exist on the disk only under upper-case names, so the restore has to find them
    // whatever their case.
    for (const auto& file : StorageSet(StorageKind::Emergency))
        WriteBytes(drive.path() / upper(file.copyName), copyOf(file));
    // FdsB2.Fil belongs to the Basic set, not the Emergency one, so the emergency restore must
    // leave it as it was.
    const std::string family = ReadBytes(program / "FdsB2.Fil");
    ScriptedUser user(&drive, {{Answer::Yes}});
    EXPECT_EQ(RestoreStorage(folder, StorageKind::Emergency, drive.path(), user),
              (Outcome{Result::Completed, "Restoration Completed"}));
    EXPECT_EQ(user.prompts.at(0).text,
              "This utility will first Delete all existing Emerg. files\rlocated in Pantrivo Program!\r\rProceed?");
    EXPECT_EQ(user.statuses.at(0), "Restoring Emergency Food Storage Files");
    for (const auto& file : StorageSet(StorageKind::Emergency))
        EXPECT_EQ(ReadBytes(program / file.programName), copyOf(file));
    EXPECT_EQ(ReadBytes(program / "FdsB2.Fil"), family);
}

// A folder without the set's first copy holds no set: the disk error, and
// the question again. A set there without a later copy names it.
TEST_F(StorageBackupTest, ARestoreFromAnIncompleteSetChangesNothing) {
    // Only the second Basic copy is on the disk. Without the first copy the disk counts as holding
    // no set, so the run sees the question, then the disk error, then the question again, and the
    // No ends it as Declined.
    WriteBytes(drive.path() / "FdsB2.Fds", "no table");
    const auto before = basic::testing::Snapshot(program);
    ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}, {Answer::No}});
    EXPECT_EQ(RestoreStorage(folder, StorageKind::Basic, drive.path(), user), (Outcome{Result::Declined, "Nothing Restored"}));
    ASSERT_EQ(user.prompts.size(), 3u);
    EXPECT_EQ(user.prompts[1], RestoreDiskErrorPrompt());
    EXPECT_EQ(user.prompts[2], user.prompts[0]);
    EXPECT_EQ(user.prompts[0].text.rfind("This utility will first Delete all existing Basic files\r", 0), 0u);

    // With the first copy added but the third and fourth still missing, the restore fails with a
    // prompt that names FdsB3.Fds.
    WriteBytes(drive.path() / "FdsB1.Fds", "table only");
    ScriptedUser named(&drive, {{Answer::Yes}, {Answer::Ok}});
    EXPECT_EQ(RestoreStorage(folder, StorageKind::Basic, drive.path(), named),
              (Outcome{Result::Failed, "Nothing Restored"}));
    EXPECT_EQ(named.prompts.back(), FailurePrompt("FdsB3.Fds is missing from the Backup Disk!\rNothing was restored: "
                                                  "the Food Storage files are unchanged."));
    // The snapshot was taken before both runs, so neither the declined restore nor the failed one
    // may have touched the program folder.
    EXPECT_EQ(basic::testing::Snapshot(program), before);
}

// A copy that the user may not read (mode 000), read by a user other than
// root: the restore names it and why, and changes nothing.
TEST_F(StorageBackupTest, ACopyTheUserMayNotReadIsNamedWithWhy) {
    for (const auto& file : StorageSet(StorageKind::Emergency))
        WriteBytes(drive.path() / file.copyName, "the backed up " + file.programName);
    const auto before = basic::testing::Snapshot(program);
    // The staging folder is made by that user.
    fs::permissions(program, fs::perms::all);
    // Each of the two emergency copies is made unreadable in turn, and its permissions are put
    // back at the end of the loop. Each case therefore has exactly one unreadable copy.
    for (const std::string name : {"EmerE1.EmE", "EmerE3.EmE"}) {
        SCOPED_TRACE(name);
        fs::permissions(drive.path() / name, fs::perms::none);
        {
            // The checks run only when ranElsewhere() is false. The permissions are put back after
            // this scope closes.
            const basic::testing::RestAsOtherUser rest(true, root.path());
            if (!rest.ranElsewhere()) {
                ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}});
                EXPECT_EQ(RestoreStorage(folder, StorageKind::Emergency, drive.path(), user),
                          (Outcome{Result::Failed, "Nothing Restored"}));
                EXPECT_EQ(user.prompts.back(),
                          FailurePrompt("Unable to read " + name +
                                        " on the Backup Disk: you have no permission to read it!\rNothing was "
                                        "restored: the Food Storage files are unchanged."));
                EXPECT_EQ(basic::testing::Snapshot(program), before);
            }
        }
        fs::permissions(drive.path() / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    }
}

// A program folder that cannot take the files says so once, with why, and
// restores nothing; the backup disk is not blamed, nor the question asked again.
class StorageRestoreBlockedTest : public StorageBackupTest {
protected:
    // Every Basic copy on the disk is 14 + 9 + 100 = 123 bytes. FdsB1.Fil is kept as it was, so a
    // blocked restore can be shown to leave it unchanged.
    void SetUp() override {
        StorageBackupTest::SetUp();
        for (const auto& file : StorageSet(StorageKind::Basic))
            WriteBytes(drive.path() / file.copyName, "the backed up " + file.programName + std::string(100, 'b'));
        before = ReadBytes(program / "FdsB1.Fil");
    }
    // Exactly two prompts are expected: the delete question, and one failure that names FdsB1.Fil
    // and the program folder with the reason. No disk error and no repeated question may appear,
    // and the staging folder must not be left behind.
    void ExpectNothingRestored(const Outcome& outcome, const ScriptedUser& user, const std::string& why) {
        EXPECT_EQ(outcome, (Outcome{Result::Failed, "Nothing Restored"}));
        ASSERT_EQ(user.prompts.size(), 2u);
        EXPECT_EQ(user.prompts[1], FailurePrompt("Unable to write FdsB1.Fil in Pantrivo Program: " + why +
                                                 "\rNothing was restored: the Food Storage files are unchanged."));
        EXPECT_EQ(ReadBytes(program / "FdsB1.Fil"), before);
        EXPECT_FALSE(fs::exists(program / ".pantrivo-restore"));
    }
    std::string before;
};

TEST_F(StorageRestoreBlockedTest, AFullProgramDiskIsNamedOnceAndNothingChanges) {
    ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}});
    Outcome outcome;
    {
        // FileSizeLimit(16) holds only within this block, so the restore runs under it while the
        // checks after it do not.
        const basic::testing::FileSizeLimit full(16);
        outcome = RestoreStorage(folder, StorageKind::Basic, drive.path(), user);
    }
    ExpectNothingRestored(outcome, user, "the disk is full!\rMake room on the disk, then try again.");
}

// Run as a user other than root, to whom the folder's permissions apply.
TEST_F(StorageRestoreBlockedTest, AFolderWithoutWritePermissionIsNamedOnceAndNothingChanges) {
    // The folder is made read-only first, and the restore then runs as another user, to whom that
    // permission applies.
    ProgramFolderReadOnly();
    const basic::testing::RestAsOtherUser rest(true, root.path());
    // When ranElsewhere() is true, this run returns without checking anything.
    if (rest.ranElsewhere()) return;
    ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}});
    const Outcome outcome = RestoreStorage(folder, StorageKind::Basic, drive.path(), user);
    ExpectNothingRestored(outcome, user, "you have no permission to write there!");
}

}  // namespace
}  // namespace backup
