#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "backup/store/cookbook_backup.h"
#include "backup/store/disk_info.h"
#include "backup/store/set_mark.h"
#include "backup/store/tests/backup_test_disks.h"
#include "platform/basic/write_claim.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_copy.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"
#include "recipes/store/cookbook_reader.h"
#include "recipes/store/old_cookbook_format.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_record.h"
#include "recipes/store/record_journal.h"

namespace backup {
namespace {

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::WriteBytes;
using testing::InfoRecords;
using testing::MakeCookbook;
using testing::RecordBytes;
using testing::ScriptedUser;
using Step = ScriptedUser::Step;

constexpr long L = recipes::RecipeRecordLength;

std::string Records(long from, long to) {
    std::string bytes;
    for (long k = from; k <= to; ++k) bytes += testing::RecipeBytes(k);
    return bytes;
}

class CookbookBackupTest : public testing::BackupFixture {
protected:
    std::uintmax_t IndexBytes(int cookbook) {
        std::uintmax_t total = 0;
        for (int type = 1; type <= recipes::RecipeTypeCount; ++type)
            total += fs::file_size(program / recipes::RecipeIndexFileName(type, cookbook));
        return total;
    }
    std::string ProgramFiles(int cookbook) {
        std::string all;
        for (int type = 1; type <= recipes::RecipeTypeCount; ++type)
            all += ReadBytes(program / recipes::RecipeIndexFileName(type, cookbook)) + "|";
        return all + ReadBytes(program / recipes::RecipeDataFileName(cookbook));
    }
};

TEST_F(CookbookBackupTest, OneDiskHoldsTheIndexesTheRecordsUpToTheHighestAndItsInformation) {
    MakeCookbook(program, 3, 57, 60);
    ScriptedUser user(&drive, {});
    EXPECT_EQ(BackupCookbook(folder, 3, drive.path(), user, disk), (Outcome{Result::Completed, "Backup Complete"}));
    EXPECT_TRUE(user.prompts.empty());
    for (int type = 1; type <= recipes::RecipeTypeCount; ++type) {
        const auto name = recipes::RecipeIndexFileName(type, 3);
        EXPECT_EQ(drive.Read(1, name), ReadBytes(program / name)) << name;
    }
    EXPECT_EQ(drive.Read(1, "Recipe2.bk3"), Records(1, 57));
    const std::string info = drive.Read(1, "DiskInfo.bk3");
    ASSERT_EQ(info.size(), 180u);
    // Each record: its text's length in two bytes, low byte first, then the text.
    const auto field = [](std::string_view text) { return std::string{char(text.size()), '\0'} + std::string(text); };
    const std::pair<std::size_t, std::string> expected[] = {{0, field("Recipe")}, {30, field("1")},
                                                            {60, field("1")},     {90, field("57")},
                                                            {120, field("57")},   {150, field("T1")}};
    for (const auto& [offset, bytes] : expected) EXPECT_EQ(info.substr(offset, bytes.size()), bytes) << offset;
    EXPECT_EQ(user.statuses.front(), "Making Recipe Backup Disk #1");
    // The 21 index copies after the test copy count 1 to 21 of 22.
    std::vector<std::pair<long, long>> indexSteps;
    for (long i = 0; i <= 21; ++i) indexSteps.emplace_back(i, 22);
    ASSERT_GE(user.progress.size(), indexSteps.size());
    EXPECT_EQ(std::vector(user.progress.begin(), user.progress.begin() + 22), indexSteps);
}

TEST_F(CookbookBackupTest, ThreeDisksOf120And130And40RecordsRestoreInOrderAndDisk3TooEarlyIsAskedAgain) {
    MakeCookbook(program, 2, 290, 290);
    drive.Limit(1, IndexBytes(2) + 180 + 120 * L + 100);
    drive.Limit(2, 180 + SetMarkBytes + 130 * L + 7);
    ScriptedUser user(&drive, {{Answer::Ok, 2}, {Answer::Ok, 3}});
    EXPECT_EQ(BackupCookbook(folder, 2, drive.path(), user, disk).result, Result::Completed);
    ASSERT_EQ(user.prompts.size(), 2u);
    EXPECT_EQ(user.prompts[0], NextBackupDiskPrompt(2));
    EXPECT_EQ(user.prompts[1], NextBackupDiskPrompt(3));
    EXPECT_EQ(user.statuses, (std::vector<std::string>{"Making Recipe Backup Disk #1", "Making Recipe Backup Disk #1",
                                                       "Deleting Old Files", "Making Recipe Backup Disk #2",
                                                       "Deleting Old Files", "Making Recipe Backup Disk #3"}));
    EXPECT_EQ(user.prompts[0].text,
              "Disk is Full.\rPlease Insert Backup Disk #2\rCAUTION: Wait till Disk Drive light goes out and Be sure "
              "New Disk is inserted before Clicking OK");
    EXPECT_EQ(InfoRecords(drive.Read(1, "DiskInfo.bk2")),
              (std::vector<std::string>{"Recipe", "1", "2", "120", "290", "T1"}));
    EXPECT_EQ(InfoRecords(drive.Read(2, "DiskInfo.bk2")),
              (std::vector<std::string>{"Recipe", "2", "3", "130", "", "T1"}));
    EXPECT_EQ(InfoRecords(drive.Read(3, "DiskInfo.bk2")),
              (std::vector<std::string>{"Recipe", "3", "3", "40", "", "T1"}));
    EXPECT_EQ(drive.Read(1, "Recipe2.bk2").substr(0, 120 * L), Records(1, 120));
    EXPECT_EQ(drive.Read(2, "Recipe2.bk2").substr(0, 130 * L), Records(121, 250));
    EXPECT_EQ(drive.Read(3, "Recipe2.bk2"), Records(251, 290));
    // One mark on all three disks.
    const SetMark mark = DecodeSetMark(drive.Read(1, "DiskSet.bk2"));
    EXPECT_EQ(mark.kind, SetMark::Kind::Marked);
    EXPECT_EQ(DecodeSetMark(drive.Read(2, "DiskSet.bk2")), mark);
    EXPECT_EQ(DecodeSetMark(drive.Read(3, "DiskSet.bk2")), mark);

    // The restore: disk 3 offered when 2 is asked for brings the same request.
    const std::string before = ProgramFiles(2);
    WriteBytes(program / recipes::RecipeDataFileName(2), "changed since");
    drive.Insert(1);
    ScriptedUser restorer(&drive, {{Answer::Yes}, {Answer::Ok, 3}, {Answer::Ok, 2}, {Answer::Ok, 3}});
    EXPECT_EQ(RestoreCookbook(folder, 2, drive.path(), restorer),
              (Outcome{Result::Completed, "Restoration Completed"}));
    ASSERT_EQ(restorer.prompts.size(), 4u);
    EXPECT_EQ(restorer.prompts[0].text,
              "This utility will first Delete all existing Recipe files\rlocated in Pantrivo Program!\r\rProceed?");
    EXPECT_EQ(restorer.prompts[0].preselected, Answer::No);
    EXPECT_EQ(restorer.prompts[1], InsertRestoreDiskPrompt(2));
    EXPECT_EQ(restorer.prompts[2], InsertRestoreDiskPrompt(2));
    EXPECT_EQ(restorer.prompts[3], InsertRestoreDiskPrompt(3));
    // The bar's maximum stays disk 1's count; each disk counts its own
    // records on it, so disk 3 takes it back to 40.
    std::vector<std::pair<long, long>> progress;
    for (long k = 1; k <= 21; ++k) progress.emplace_back(k, 120);
    progress.insert(progress.end(), {{120, 120}, {120, 120}, {40, 120}, {0, 0}});
    EXPECT_EQ(restorer.progress, progress);
    EXPECT_EQ(ProgramFiles(2), before);
    EXPECT_FALSE(fs::exists(program / ".pantrivo-restore"));
}

TEST_F(CookbookBackupTest, AFirstDiskTooSmallForTheIndexesIsReplacedAndCancelTerminatesTheBackup) {
    MakeCookbook(program, 1, 40, 40);
    const auto first = fs::file_size(program / "Appenfil.db1");
    // Too small for the information file and the mark, or for the fifth
    // index file, the small disk loses all the backup wrote on it, the test
    // copy too. The new disk always ends up with all 22.
    const struct {
        std::uintmax_t limit;
        std::vector<long> indexSteps;  // before the new disk
    } cases[] = {
        {first + 100, {0}},
        {first + 180 + SetMarkBytes + 30, {0, 1, 2, 3}},
    };
    int small = 1;
    for (const auto& c : cases) {
        drive.Insert(small);
        drive.Limit(small, c.limit);
        ScriptedUser user(&drive, {{Answer::Ok, small + 1}});
        EXPECT_EQ(BackupCookbook(folder, 1, drive.path(), user, disk).result, Result::Completed);
        ASSERT_EQ(user.prompts.size(), 1u);
        EXPECT_EQ(user.prompts[0], NewBlankDiskPrompt());
        EXPECT_TRUE(drive.Names(small).empty());
        EXPECT_EQ(drive.Read(small + 1, "Appenfil.db1"), ReadBytes(program / "Appenfil.db1"));
        EXPECT_EQ(drive.Names(small + 1).size(), 25u);
        // The new disk's pass copies all 22, the first not counted.
        std::vector<std::pair<long, long>> steps;
        for (long i : c.indexSteps) steps.emplace_back(i, 22);
        for (long i = 0; i <= 21; ++i) steps.emplace_back(i, 22);
        ASSERT_GE(user.progress.size(), steps.size());
        EXPECT_EQ(std::vector(user.progress.begin(), user.progress.begin() + static_cast<long>(steps.size())), steps);
        small += 2;
    }
    drive.Insert(1);
    ScriptedUser user(&drive, {{Answer::Cancel}});
    EXPECT_EQ(BackupCookbook(folder, 1, drive.path(), user, disk),
              (Outcome{Result::Cancelled, "Backup Terminated by User"}));
    EXPECT_TRUE(drive.Names(1).empty()) << "the disk as the backup found it";
}

// Given up before its last disk, the backup leaves its first disk as it
// found it, so no restore finds a set there. A disk of another backup put in
// before Cancel is left as it was; the first disk then stays finished, and a
// restore refuses that other disk as its second.
TEST_F(CookbookBackupTest, CancelAtANextDiskPromptTerminatesTheBackupAndClearsItsFirstDisk) {
    MakeCookbook(program, 1, 50, 50);
    const std::vector<std::string> otherDisk2{"Recipe", "2", "2", "40", "", "T1"};
    fs::create_directories(drive.DiskFolder(2));
    WriteBytes(drive.DiskFolder(2) / "DiskInfo.bk1", EncodeDiskInfo({"Recipe", "2", "2", "40", "", "T1"}));
    const struct {
        int insertBeforeCancel;
        std::vector<std::string> disk1;  // its information file; none: no file of the backup
        std::vector<Step> restore;
        Result restored;
    } cases[] = {
        {0, {}, {{Answer::Ok}}, Result::NotFound},
        {2,
         {"Recipe", "1", "2", "10", "50", "T1"},
         {{Answer::Yes}, {Answer::Ok, 2}, {Answer::Ok}, {Answer::Cancel}},
         Result::Cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.insertBeforeCancel);
        drive.Insert(1);
        drive.Limit(1, IndexBytes(1) + 180 + SetMarkBytes + 10 * L);
        ScriptedUser user(&drive, {{Answer::Cancel, c.insertBeforeCancel}});
        EXPECT_EQ(BackupCookbook(folder, 1, drive.path(), user, disk),
                  (Outcome{Result::Cancelled, "Backup Terminated by User"}));
        EXPECT_EQ(user.prompts.at(0), NextBackupDiskPrompt(2));
        EXPECT_EQ(user.prompts.at(0).buttons, Buttons::OkCancel);
        if (c.disk1.empty()) {
            EXPECT_TRUE(drive.Names(1).empty());
        } else {
            EXPECT_EQ(InfoRecords(drive.Read(1, "DiskInfo.bk1")), c.disk1);
        }
        EXPECT_EQ(InfoRecords(drive.Read(2, "DiskInfo.bk1")), otherDisk2);

        drive.Insert(1);
        const std::string before = ProgramFiles(1);
        ScriptedUser restorer(&drive, c.restore);
        EXPECT_EQ(RestoreCookbook(folder, 1, drive.path(), restorer).result, c.restored);
        EXPECT_EQ(ProgramFiles(1), before);
    }
}

// A write-protected disk, or one too full for the test copy, which the
// full disk cuts short: either answer leaves the disk as it was found.
TEST_F(CookbookBackupTest, AWriteProtectedOrFullTargetAsksAgainOrTerminatesAndKeepsNothing) {
    MakeCookbook(program, 1, 5, 5);
    for (const std::uintmax_t limit : {0, 1}) {
        drive.Limit(1, limit);
        for (const auto& [answer, result] :
             {std::pair{Answer::Ok, Result::ChooseAgain}, std::pair{Answer::Cancel, Result::Cancelled}}) {
            SCOPED_TRACE(limit);
            ScriptedUser user(&drive, {{answer}});
            EXPECT_EQ(BackupCookbook(folder, 1, drive.path(), user, disk).result, result);
            EXPECT_EQ(user.prompts.at(0).text,
                      "Unable to access Disk or Disk is Full!\rMake sure Disk is in Drive and Not Write Protected!");
            EXPECT_TRUE(drive.Names(1).empty()) << "no test copy cut short is left";
        }
    }
}

TEST_F(CookbookBackupTest, ADiskThatDoesNotReadBackWhatWasWrittenIsAFailureNotASuccess) {
    MakeCookbook(program, 1, 5, 5);
    disk.corrupt = true;
    ScriptedUser user(&drive, {{Answer::Ok}, {Answer::Cancel}});
    const Outcome outcome = BackupCookbook(folder, 1, drive.path(), user, disk);
    EXPECT_NE(outcome.status, "Backup Complete");
    EXPECT_NE(outcome.result, Result::Completed);
}

TEST_F(CookbookBackupTest, ACopyFileThatFailsToReadBackNamesTheFailure) {
    MakeCookbook(program, 1, 5, 5);
    struct CorruptCopies final : DiskFiles {
        std::unique_ptr<DiskWriter> Open(const fs::path& file, bool empty) override {
            auto real = RealDisk().Open(file, empty);
            if (!real || file.filename() != "Recipe2.bk1") return real;
            struct Flip final : DiskWriter {
                std::unique_ptr<DiskWriter> real;
                std::size_t Write(std::string_view bytes) override {
                    std::string changed(bytes);
                    changed[0] = 'x';
                    return real->Write(changed);
                }
                bool Finish() override { return real->Finish(); }
                int error() const override { return real->error(); }
            };
            auto flip = std::make_unique<Flip>();
            flip->real = std::move(real);
            return flip;
        }
        bool Remove(const fs::path& file) override { return RealDisk().Remove(file); }
        bool Rename(const fs::path& from, const fs::path& to) override { return RealDisk().Rename(from, to); }
    } corrupt;
    ScriptedUser user(&drive, {{Answer::Ok}});
    EXPECT_EQ(BackupCookbook(folder, 1, drive.path(), user, corrupt), (Outcome{Result::Failed, "Backup Failed"}));
    ASSERT_EQ(user.prompts.size(), 1u);
    EXPECT_NE(user.prompts[0].text.find("Recipe2.bk1"), std::string::npos);
    EXPECT_TRUE(drive.Names(1).empty()) << "a failed backup leaves nothing a restore could take";
}

TEST_F(CookbookBackupTest, ADataFileThatCannotBeReadIsNamedAndNothingIsWritten) {
    MakeCookbook(program, 2, 4, 4);
    fs::remove(program / recipes::RecipeDataFileName(2));
    fs::create_directory(program / recipes::RecipeDataFileName(2));  // there, but no file to read
    WriteBytes(drive.path() / "Recipe2.bk2", "the last good backup");
    ScriptedUser user(&drive, {{Answer::Ok}});
    EXPECT_EQ(BackupCookbook(folder, 2, drive.path(), user, disk), (Outcome{Result::Failed, "Backup Failed"}));
    ASSERT_EQ(user.prompts.size(), 1u);
    EXPECT_NE(user.prompts[0].text.find(recipes::RecipeDataFileName(2)), std::string::npos);
    EXPECT_EQ(ReadBytes(drive.path() / "Recipe2.bk2"), "the last good backup");
    EXPECT_TRUE(CookbookSourceProblem(folder, 2).has_value());
}

TEST_F(CookbookBackupTest, TheBackupDeletesOnlyTheExactFilesOfItsSet) {
    MakeCookbook(program, 4, 3, 3);
    WriteBytes(drive.path() / "Notes.db4", "mine");
    WriteBytes(drive.path() / "Letter.bk4", "mine too");
    WriteBytes(drive.path() / "RECIPE2.BK4", "an older copy in capitals");
    ScriptedUser user(&drive, {});
    EXPECT_EQ(BackupCookbook(folder, 4, drive.path(), user, disk).result, Result::Completed);
    EXPECT_EQ(ReadBytes(drive.path() / "Notes.db4"), "mine");
    EXPECT_EQ(ReadBytes(drive.path() / "Letter.bk4"), "mine too");
    EXPECT_FALSE(fs::exists(drive.path() / "RECIPE2.BK4"));
    EXPECT_EQ(drive.Read(1, "Recipe2.bk4"), Records(1, 3));
}

TEST_F(CookbookBackupTest, ARestoreThatCannotReadEveryDiskLeavesTheCookbookWhole) {
    MakeCookbook(program, 2, 30, 30);
    drive.Limit(1, IndexBytes(2) + 180 + SetMarkBytes + 20 * L);
    ScriptedUser user(&drive, {{Answer::Ok, 2}});
    ASSERT_EQ(BackupCookbook(folder, 2, drive.path(), user, disk).result, Result::Completed);
    MakeCookbook(program, 2, 3, 3);
    const std::string before = ProgramFiles(2);
    drive.Insert(1);

    // Cancel at the request for disk 2; then disk 2 with its copy cut short.
    ScriptedUser cancelling(&drive, {{Answer::Yes}, {Answer::Cancel}});
    EXPECT_EQ(RestoreCookbook(folder, 2, drive.path(), cancelling), (Outcome{Result::Cancelled, "Nothing Restored"}));
    EXPECT_EQ(ProgramFiles(2), before);
    drive.Insert(2);
    fs::resize_file(drive.path() / "Recipe2.bk2", 5 * L);
    drive.Insert(1);
    ScriptedUser shortDisk(&drive, {{Answer::Yes}, {Answer::Ok, 2}, {Answer::Ok}});
    EXPECT_EQ(RestoreCookbook(folder, 2, drive.path(), shortDisk), (Outcome{Result::Failed, "Nothing Restored"}));
    ASSERT_FALSE(shortDisk.prompts.empty());
    EXPECT_EQ(shortDisk.prompts.back().title, "Disk Error");
    EXPECT_EQ(ProgramFiles(2), before);
    EXPECT_FALSE(fs::exists(program / ".pantrivo-restore"));
}

// A file of the backup that the user may not read (mode 000), read by a
// user other than root, to whom its permissions apply: the restore names
// it, its disk and why, and changes nothing.
TEST_F(CookbookBackupTest, AFileOfTheBackupTheUserMayNotReadIsNamedWithWhy) {
    MakeCookbook(program, 2, 30, 30);
    drive.Limit(1, IndexBytes(2) + 180 + SetMarkBytes + 20 * L);
    ScriptedUser backer(&drive, {{Answer::Ok, 2}});
    ASSERT_EQ(BackupCookbook(folder, 2, drive.path(), backer, disk).result, Result::Completed);
    drive.Insert(1);
    MakeCookbook(program, 2, 3, 3);
    const std::string before = ProgramFiles(2);
    const std::string noPermission = "you have no permission to read it!";
    const struct {
        int disk;
        const char* name;
        std::vector<Step> steps;
        std::string said;
    } cases[] = {
        {1, "DiskInfo.bk2", {{Answer::Ok}}, "The information file DiskInfo.bk2 on Backup Disk #1 cannot be read: "},
        {1, "Breanfil.db2", {{Answer::Yes}, {Answer::Ok}}, "Unable to read Breanfil.db2 on Backup Disk #1: "},
        {2,
         "DiskInfo.bk2",
         {{Answer::Yes}, {Answer::Ok, 2}, {Answer::Ok}},
         "The information file DiskInfo.bk2 on Backup Disk #2 cannot be read: "},
    };
    // The staging folder is made by that user.
    fs::permissions(program, fs::perms::all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const fs::path file = (c.disk == 1 ? drive.path() : drive.DiskFolder(c.disk)) / c.name;
        fs::permissions(file, fs::perms::none);
        {
            const basic::testing::RestAsOtherUser rest(true, root.path());
            if (!rest.ranElsewhere()) {
                ScriptedUser user(&drive, c.steps);
                EXPECT_EQ(RestoreCookbook(folder, 2, drive.path(), user),
                          (Outcome{Result::Failed, "Nothing Restored"}));
                EXPECT_EQ(user.prompts.back(),
                          FailurePrompt(Lines({c.said + noPermission,
                                               "Nothing was restored: the Recipe files in Pantrivo Program are "
                                               "unchanged."})));
                EXPECT_EQ(ProgramFiles(2), before);
                drive.Insert(1);
            }
        }
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    }
}

// A second disk of the number asked for that cannot be told to be of the
// first disk's backup, by the set marks, is refused with a word of why and
// asked for again; only sets that carry no mark at all (made before the
// mark) go on without one. A first disk whose mark is damaged, or cannot be
// read, continues no set: the restore ends, naming it and why.
TEST_F(CookbookBackupTest, ADiskOfAnotherBackupIsRefusedAndTheRightOneAskedFor) {
    // 30 records over two disks; an earlier backup's records of other bytes.
    auto backUp = [&](bool earlier) {
        MakeCookbook(program, 2, 30, 30);
        if (earlier) WriteBytes(program / "Recipe2.db2", std::string(30 * L, 'e'));
        drive.Insert(1);
        drive.Limit(1, IndexBytes(2) + 180 + SetMarkBytes + 20 * L);
        ScriptedUser user(&drive, {{Answer::Ok, 2}});
        ASSERT_EQ(BackupCookbook(folder, 2, drive.path(), user, disk).result, Result::Completed);
    };
    // An earlier backup's second disk, kept as disk 3; the same without its mark as disk 4.
    backUp(true);
    fs::copy(drive.path(), drive.DiskFolder(3));
    fs::copy(drive.path(), drive.DiskFolder(4));
    fs::remove(drive.DiskFolder(4) / "DiskSet.bk2");
    backUp(false);
    // This backup's second disk without its mark (7), with a damaged one (8),
    // with a folder in its place (10); its first disk with a damaged mark (9),
    // with a folder in its place (11).
    for (const int copy : {7, 8, 10}) fs::copy(drive.path(), drive.DiskFolder(copy));
    fs::remove(drive.DiskFolder(7) / "DiskSet.bk2");
    WriteBytes(drive.DiskFolder(8) / "DiskSet.bk2", "Pantrivo backup set, damaged");
    // A set made before the mark: disks 5 and 6, neither with a mark.
    fs::copy(drive.path(), drive.DiskFolder(6));
    drive.Insert(1);
    for (const int copy : {5, 9, 11}) fs::copy(drive.path(), drive.DiskFolder(copy));
    for (const int bare : {5, 6}) fs::remove(drive.DiskFolder(bare) / "DiskSet.bk2");
    WriteBytes(drive.DiskFolder(9) / "DiskSet.bk2", "Pantrivo backup set, damaged");
    for (const int folderMark : {10, 11}) {
        fs::remove(drive.DiskFolder(folderMark) / "DiskSet.bk2");
        fs::create_directory(drive.DiskFolder(folderMark) / "DiskSet.bk2");
    }
    const std::string backedUp = ProgramFiles(2);
    const std::string notTold = ", so it cannot be told to be of the same backup as Backup Disk #1!";
    const std::string aFolder = " cannot be read: a folder, not a file, is in its place";

    const struct {
        const char* what;
        int first;
        int offered;  // put in at the request for disk 2
        std::string why;  // "": taken
        int then = 2;     // put in when asked again
        bool ended = false;
    } cases[] = {
        {"another backup's disk 2", 1, 3, "This Backup Disk #2 was made by another backup than Backup Disk #1!"},
        {"another backup's disk 2 without its mark", 1, 4,
         "The set mark DiskSet.bk2 is missing from this Backup Disk #2" + notTold},
        {"this backup's disk 2 without its mark", 1, 7,
         "The set mark DiskSet.bk2 is missing from this Backup Disk #2" + notTold},
        {"this backup's disk 2 with a damaged mark", 1, 8,
         "The set mark DiskSet.bk2 on this Backup Disk #2 is damaged" + notTold},
        {"this backup's disk 2 with a folder for its mark", 1, 10,
         "The set mark DiskSet.bk2 on this Backup Disk #2" + aFolder + notTold},
        {"a disk 2 with a mark after a disk 1 without", 5, 2,
         "This Backup Disk #2 carries a set mark, DiskSet.bk2, which Backup Disk #1 lacks" + notTold, 6},
        {"a disk 1 with a damaged mark", 9, 2,
         "The set mark DiskSet.bk2 on Backup Disk #1 is damaged, so no Backup Disk #2 can be told to be of the "
         "same backup!",
         2, true},
        {"a disk 1 with a folder for its mark", 11, 2,
         "The set mark DiskSet.bk2 on Backup Disk #1" + aFolder +
             ", so no Backup Disk #2 can be told to be of the same backup!",
         2, true},
        {"a disk 2 of this backup", 1, 2, ""},
        {"a set without marks", 5, 6, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeCookbook(program, 2, 3, 3);
        const std::string before = ProgramFiles(2);
        drive.Insert(c.first);
        std::vector<Step> steps{{Answer::Yes}, {Answer::Ok, c.offered}};
        std::vector<Prompt> asked{DeleteFilesQuestion("Recipe"), InsertRestoreDiskPrompt(2)};
        if (c.ended) {
            steps.push_back({Answer::Ok});
            asked.push_back(FailurePrompt(
                Lines({c.why, "Nothing was restored: the Recipe files in Pantrivo Program are unchanged."})));
        } else if (!c.why.empty()) {
            steps.insert(steps.end(), {{Answer::Ok}, {Answer::Ok, c.then}});
            asked.insert(asked.end(), {OtherBackupDiskPrompt(2, c.why), InsertRestoreDiskPrompt(2)});
        }
        ScriptedUser restorer(&drive, steps);
        EXPECT_EQ(RestoreCookbook(folder, 2, drive.path(), restorer).result,
                  c.ended ? Result::Failed : Result::Completed);
        EXPECT_EQ(restorer.prompts, asked);
        EXPECT_EQ(ProgramFiles(2), c.ended ? before : backedUp);
    }
    EXPECT_EQ(OtherBackupDiskPrompt(2, "This Backup Disk #2 was made by another backup than Backup Disk #1!").text,
              "This Backup Disk #2 was made by another backup than Backup Disk #1!\r"
              "Please insert Backup Disk #2 of the same backup.");
}

TEST_F(CookbookBackupTest, AWrongFirstDiskOrADeclinedQuestionChangesNothing) {
    MakeCookbook(program, 5, 10, 10);
    ScriptedUser backer(&drive, {});
    ASSERT_EQ(BackupCookbook(folder, 5, drive.path(), backer, disk).result, Result::Completed);
    const std::string before = ProgramFiles(5);
    for (Answer answer : {Answer::No, Answer::Cancel}) {
        ScriptedUser user(&drive, {{answer}});
        EXPECT_EQ(RestoreCookbook(folder, 5, drive.path(), user), (Outcome{Result::Declined, "Nothing Restored"}));
    }
    WriteBytes(drive.path() / "DiskInfo.bk5", EncodeDiskInfo({"Recipe", "2", "2", "10", "", "T1"}));
    ScriptedUser user(&drive, {{Answer::Ok}});
    EXPECT_EQ(RestoreCookbook(folder, 5, drive.path(), user).result, Result::NotFound);
    EXPECT_EQ(
        user.prompts.at(0).text,
        "Unable to find Backup Disk #1 or Backup files!\rPlease insert Disk #1 into selected Drive and Try again.");
    EXPECT_EQ(ProgramFiles(5), before);
}

TEST_F(CookbookBackupTest, ARestoreRemovesTheOldDataFilesJournalAndKeepsOtherFiles) {
    MakeCookbook(program, 6, 8, 8);
    ScriptedUser backer(&drive, {});
    ASSERT_EQ(BackupCookbook(folder, 6, drive.path(), backer, disk).result, Result::Completed);
    const auto journal = recipes::JournalPathFor(program / "Recipe2.db6");
    WriteBytes(journal, "an unfinished change of the old file");
    WriteBytes(program / "Other.db6", "not of the cookbook");
    ScriptedUser user(&drive, {{Answer::Yes}});
    EXPECT_EQ(RestoreCookbook(folder, 6, drive.path(), user).result, Result::Completed);
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(ReadBytes(program / "Other.db6"), "not of the cookbook");
    EXPECT_EQ(ReadBytes(program / "Recipe2.db6"), Records(1, 8));
}

// A backup of cookbook 2 that reads well, restored into a program folder
// that cannot take its files.
class CookbookRestoreRefusedTest : public CookbookBackupTest {
protected:
    // Breads lists 20 recipes in 1200 bytes; Appetizers one, in 60. The
    // program folder then holds a cookbook of 3.
    void SetUp() override {
        CookbookBackupTest::SetUp();
        MakeCookbook(program, 2, 20, 20);
        const std::string twenty = ReadBytes(program / "Appenfil.db2");
        WriteBytes(program / "Breanfil.db2", twenty);
        WriteBytes(program / "Appenfil.db2", twenty.substr(0, recipes::IndexRecordLength));
        ScriptedUser backer(&drive, {});
        ASSERT_EQ(BackupCookbook(folder, 2, drive.path(), backer, disk).result, Result::Completed);
        MakeCookbook(program, 2, 3, 3);
        before = ProgramFiles(2);
    }
    // The restore says first, then that nothing was restored, and nothing
    // changed; room, when given, is the most bytes a file may grow to;
    // changing, the program folder's file layer changes what it is given.
    void ExpectRefused(const std::string& said, std::optional<std::uintmax_t> room = std::nullopt,
                       bool changing = false) {
        SCOPED_TRACE(said);
        ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}});
        Outcome outcome;
        {
            std::optional<basic::testing::FileSizeLimit> full;
            if (room) full.emplace(*room);
            disk.corrupt = changing;
            outcome = changing ? RestoreCookbook(folder, 2, drive.path(), user, disk)
                               : RestoreCookbook(folder, 2, drive.path(), user);
            disk.corrupt = false;
        }
        EXPECT_EQ(outcome, (Outcome{Result::Failed, "Nothing Restored"}));
        ASSERT_EQ(user.prompts.size(), 2u);
        EXPECT_EQ(
            user.prompts[1],
            FailurePrompt(Lines({said, "Nothing was restored: the Recipe files in Pantrivo Program are unchanged."})));
        EXPECT_FALSE(fs::exists(program / ".pantrivo-restore"));
    }
    std::string before;
};

// The folder is blamed, with why, for whichever file it could not take (the
// first index, a later one, the data file), never the backup disk; room is
// asked for only where room ran out.
TEST_F(CookbookRestoreRefusedTest, AProgramFolderThatCannotTakeTheFilesIsBlamedWithWhy) {
    const std::string MakeRoom = "\rMake room on the disk, then try again.";
    ExpectRefused("Unable to write Appenfil.db2 in Pantrivo Program: the disk is full!" + MakeRoom, 30);
    ExpectRefused("Unable to write Breanfil.db2 in Pantrivo Program: the disk is full!" + MakeRoom, 600);
    ExpectRefused("Unable to write Recipe2.db2 in Pantrivo Program: the disk is full!" + MakeRoom, 10000);
    ExpectRefused("Unable to write Recipe2.db2 in Pantrivo Program: the disk did not keep what was written!",
                  std::nullopt, true);
    EXPECT_EQ(ProgramFiles(2), before);

    // A folder the user may not write to, as a user other than root.
    ProgramFolderReadOnly();
    const basic::testing::RestAsOtherUser rest(true, root.path());
    if (rest.ranElsewhere()) return;
    ExpectRefused(
        "Unable to make a folder in Pantrivo Program for the restore: you have no permission to write "
        "there!");
    EXPECT_EQ(ProgramFiles(2), before);
}

// The program folder replaced while the program ran, and claimed first by
// another copy: the restore writes nothing into it, by the staging folder
// or the disk layer, and says why.
TEST_F(CookbookRestoreRefusedTest, ARestoreIntoAReplacedFolderAnotherCopyClaimedWritesNothing) {
    std::optional<basic::FolderLock> lock;
    ASSERT_EQ(basic::FolderLock::Take(program, lock).result, basic::FolderLock::Result::Taken);
    const basic::write_claim::Holding holding(program, std::move(*lock));
    const basic::testing::ReplacedByOtherCopy replaced(program);
    ASSERT_TRUE(replaced.took());

    ExpectRefused(
        "Unable to make a folder in Pantrivo Program for the restore: another copy of Pantrivo uses the "
        "folder!");
    EXPECT_TRUE(fs::is_empty(program));
    EXPECT_FALSE(RealDisk().Open(program / "Recipe2.db2", true));
    WriteBytes(program / "Appenfil.db2", "theirs");
    EXPECT_FALSE(RealDisk().Remove(program / "Appenfil.db2"));
    EXPECT_FALSE(RealDisk().Rename(program / "Appenfil.db2", program / "Barbnfil.db2"));
    EXPECT_EQ(ReadBytes(program / "Appenfil.db2"), "theirs");
}

// The older format of cookbook 1: 15-byte information records, no format
// mark, each disk's copy named after the disk.
class OldFormatRestoreTest : public CookbookBackupTest {
protected:
    void MakeOldDisk(int number, int next, long first, long count) {
        drive.Insert(number);
        WriteBytes(drive.path() / "DiskInfo.bk1", EncodeDiskInfo({" Recipe", std::to_string(number),
                                                                  std::to_string(next), std::to_string(count), "", ""},
                                                                 OldDiskInfoRecordLength)
                                                      .substr(0, 5 * OldDiskInfoRecordLength));
        WriteBytes(drive.path() / ("Recipe2.bk" + std::to_string(number)), Records(first, first + count - 1));
        if (number == 1)
            for (int type = 1; type <= recipes::RecipeTypeCount; ++type)
                WriteBytes(drive.path() / recipes::RecipeIndexFileName(type, 1),
                           testing::IndexBytes(std::min<long>(type, count)));
    }
};

TEST_F(OldFormatRestoreTest, TwoDisksRestoreInOrderAndDisk1AgainIsAskedAgain) {
    MakeOldDisk(2, 2, 11, 4);
    MakeOldDisk(1, 2, 1, 10);
    ScriptedUser user(&drive, {{Answer::Yes}, {Answer::Ok}, {Answer::Ok, 2}});
    EXPECT_EQ(RestoreCookbook(folder, 1, drive.path(), user).result, Result::Completed);
    ASSERT_EQ(user.prompts.size(), 3u);
    EXPECT_EQ(user.prompts[1], InsertRestoreDiskPrompt(2));
    EXPECT_EQ(user.prompts[2], InsertRestoreDiskPrompt(2));
    EXPECT_EQ(ReadBytes(program / "Recipe2.db1"), Records(1, 14));
    EXPECT_EQ(ReadBytes(program / "Vegenfil.db1"), testing::IndexBytes(10));
    // Disk 1 holds 10 records: the index copies take the bar to its
    // maximum, where it stays until it is hidden.
    std::vector<std::pair<long, long>> progress;
    for (long k = 1; k <= 21; ++k) progress.emplace_back(std::min(k, 10L), 10);
    progress.emplace_back(0, 0);
    EXPECT_EQ(user.progress, progress);
}

// A set that holds a data file of the older record layout, which the recipe
// window converts when it opens it: its lists may name no record past the
// last recipe the conversion keeps.
TEST_F(OldFormatRestoreTest, AnOlderRecordLayoutIsReadAsItsConversionLeavesIt) {
    std::string oldRecords;
    for (long k = 1; k <= 4; ++k)
        oldRecords += RecordBytes(k, recipes::OldRecipeRecordLength).replace(1540, 5, "Full ");
    oldRecords.resize(4 * L, '\0');  // four blocks of the current length
    const struct {
        long named;
        bool restored;
    } cases[] = {{4, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        MakeOldDisk(1, 1, 1, 4);
        WriteBytes(drive.path() / "Recipe2.bk1", oldRecords);
        WriteBytes(drive.path() / "Appenfil.db1", testing::IndexBytes(c.named));
        MakeCookbook(program, 1, 3, 3);
        const std::string before = ProgramFiles(1);
        ScriptedUser user(
            &drive, c.restored ? std::vector<Step>{{Answer::Yes}} : std::vector<Step>{{Answer::Yes}, {Answer::Ok}});
        EXPECT_EQ(RestoreCookbook(folder, 1, drive.path(), user).result,
                  c.restored ? Result::Completed : Result::Failed);
        if (c.restored) {
            EXPECT_EQ(ReadBytes(program / "Recipe2.db1"), oldRecords);
        } else {
            EXPECT_EQ(user.prompts.back().text,
                      "Recipe2.bk1 on Backup Disk #1 cannot be restored: it ends before the last record that its "
                      "lists name, so it is damaged!\rNothing was restored: the Recipe files in Pantrivo Program "
                      "are unchanged.");
            EXPECT_EQ(ProgramFiles(1), before);
        }
    }
}

TEST_F(OldFormatRestoreTest, NoInformationFileOrALowerCaseTagIsRefusedAndCreatesNothing) {
    MakeCookbook(program, 1, 4, 4);
    const std::string before = ProgramFiles(1);
    ScriptedUser user(&drive, {{Answer::Ok}});
    EXPECT_EQ(RestoreCookbook(folder, 1, drive.path(), user).result, Result::NotFound);
    EXPECT_EQ(user.prompts.at(0).title, "Disk Error");
    EXPECT_TRUE(drive.Names(1).empty());

    WriteBytes(drive.path() / "DiskInfo.bk1",
               EncodeDiskInfo({"recipe", "1", "1", "4", "", ""}, OldDiskInfoRecordLength));
    ScriptedUser lower(&drive, {{Answer::Ok}});
    EXPECT_EQ(RestoreCookbook(folder, 1, drive.path(), lower).result, Result::NotFound);
    EXPECT_EQ(ProgramFiles(1), before);
}

TEST(DiskInfoNumberTest, CountsAreReadAsWholeNumbersBeyond16Bits) {
    EXPECT_EQ(DiskInfoNumber("40000"), 40000);
    EXPECT_EQ(DiskInfoNumber(" 432"), 432);
    EXPECT_EQ(DiskInfoNumber(""), 0);
    EXPECT_EQ(DiskInfoNumber("x"), 0);
}

}  // namespace
}  // namespace backup
