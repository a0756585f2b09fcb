/*
 * Checks that every backup and restore refuses the program folder as its disk, however that
 * folder's path is spelled or reached. It also checks that the restore staging folder blames the
 * right side, with the errno, when a copy into it fails, and it pins the exact wording of the
 * shared prompts.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "backup/store/cookbook_backup.h"
#include "backup/store/storage_backup.h"
#include "backup/store/target_folder.h"
#include "backup/store/tests/backup_test_disks.h"
#include "backup/store/year_backup.h"
#include "platform/testing/test_folder.h"

namespace backup {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolderTest, TheSameFolderByAnyPathIsTheProgramFolderAndASubfolderIsNot) {
    basic::testing::TestFolder root;
    const fs::path program = root / "Program";
    fs::create_directories(program / "sub");
    fs::create_directory_symlink(program, root / "link");
    // A trailing slash, a subfolder's "..", a directory symlink, capitals and a "." component must
    // all count as the program folder.
    for (const fs::path& same : {program, fs::path(program.string() + "/"), program / "sub" / "..",
                                 root / "link", root / "PROGRAM", root / "." / "Program"})
        EXPECT_TRUE(IsProgramFolder(same, program)) << same;
    // A subfolder, the parent folder, and a sibling whose name only begins the same way must not
    // count as the program folder.
    for (const fs::path& other : {program / "sub", root.path(), root / "Programs"})
        EXPECT_FALSE(IsProgramFolder(other, program)) << other;
}

TEST(ProgramFolderTest, EveryStepRefusesTheProgramFolderReachedByALink) {
    basic::testing::TestFolder root;
    const fs::path program = root / "program";
    fs::create_directories(program);
    fs::create_directory_symlink(program, root / "link");
    testing::MakeCookbook(program, 1, 3, 3);
    const basic::ProgramFolder folder(program);
    const std::string before = basic::testing::ReadBytes(program / "Recipe2.db1");
    // No drive is given, and five Yes answers cover whatever each step might ask. Each of the five
    // calls is pointed at the link and must still fail.
    testing::ScriptedUser user(nullptr, {{Answer::Yes}, {Answer::Yes}, {Answer::Yes}, {Answer::Yes}, {Answer::Yes}});
    EXPECT_EQ(BackupCookbook(folder, 1, root / "link", user).result, Result::Failed);
    EXPECT_EQ(RestoreCookbook(folder, 1, root / "link", user).result, Result::Failed);
    EXPECT_EQ(BackupStorage(folder, food_storage::StorageKind::Basic, root / "link", user).result, Result::Failed);
    EXPECT_EQ(BackupYear(folder, 2004, root / "link", user).result, Result::Failed);
    EXPECT_EQ(RestoreYear(folder, 2004, root / "link", user).result, Result::Failed);
    // Since Recipe2.db1 is unchanged and no Recipe2.bk1 exists, no step wrote through the link
    // into the program folder.
    EXPECT_EQ(basic::testing::ReadBytes(program / "Recipe2.db1"), before);
    EXPECT_FALSE(fs::exists(program / "Recipe2.bk1"));
}

// A file of the backup copied into the staging folder: each failure blames
// its side, the backup for a file it could not give, the program folder for
// one it did not take, so that a restore never sends the user to the wrong one.
TEST(RestoreStagingTest, ACopyThatFailsBlamesItsSide) {
    using Side = basic::CopyOutcome::Side;
    basic::testing::TestFolder root;
    const fs::path program = root / "program";
    const fs::path backup = root / "backup";
    fs::create_directories(program);
    fs::create_directories(backup);
    basic::testing::WriteBytes(backup / "Appenfil.db1", "index");
    const struct {
        const char* what;
        fs::path backup;
        std::string name;
        bool stagingGone;  // the staging folder removed after it was made
        Side blamed;
        int error;
    } cases[] = {
        {"the backup's file missing", backup, "Breanfil.db1", false, Side::From, ENOENT},
        {"the staging folder gone", backup, "Appenfil.db1", true, Side::To, ENOENT},
        // Its first bytes lie at an address the process has not mapped.
        {"a read error", "/proc/self", "mem", false, Side::From, EIO},
        // Its size reads 0 however much it gives: what was copied does not read back.
        {"a copy that reads back changed", "/proc/self", "status", false, Side::To, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh staging folder, which must be made successfully before the copy
        // is tried.
        RestoreStaging staging(program);
        ASSERT_TRUE(staging.ok());
        // Removing the staging folder after it was made leaves the write with no target, so the
        // program side is blamed with ENOENT.
        if (c.stagingGone) fs::remove(program / StagingFolderName);
        const basic::CopyOutcome copied = staging.CopyIn(c.backup, c.name);
        // failed holds the side blamed and error holds the errno. A copy that reads back changed
        // has no system error, so its error is 0.
        EXPECT_EQ(copied.failed, c.blamed);
        EXPECT_EQ(copied.error, c.error);
    }
}

TEST(PromptTest, TheQuestionsNameTheFamilyAndThePathOnLinesOfTheirOwn) {
    const Prompt backup = BackupConfirmation("Menu Planner", "/media/stick/");
    // Lines are separated by a bare CR, and the family name and the path each sit on a line of
    // their own.
    EXPECT_EQ(backup.text, "This utility will first Delete all existing Menu Planner files\rlocated in Path: /media/stick/\r\rProceed?");
    EXPECT_EQ(backup.title, "Delete Files");
    EXPECT_EQ(backup.buttons, Buttons::YesNoCancel);
    // Of the three buttons Yes, No and Cancel, No is preselected.
    EXPECT_EQ(backup.preselected, Answer::No);
    EXPECT_EQ(NewBlankDiskPrompt().text,
              "Disk is either Full, or there is not enough room\rremaining for the requested backup files!\rPlease "
              "Insert a New Blank Formatted\rBackup Disk and then Click on OK.\rCAUTION: Wait till Disk Drive light "
              "goes out and\rBe sure New Disk is inserted before Clicking OK");
    EXPECT_EQ(BackupCancelledPrompt().title, "Backup Proceedure Cancelation");
}

}  // namespace
}  // namespace backup
