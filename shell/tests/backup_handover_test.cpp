/*
 * ShowBackupWindow hands the backup window a family code and a restore direction through the
 * shared module state, and these tests check that handover. A FakeBackupWindow registered on the
 * app records each showing and clears those fields as it closes. The returned BackupWindowClosed
 * tells the opener whether files were restored. Without a registered window the call returns
 * NotShown and hands nothing over.
 */
#include "shell/backup_handover.h"

#include <vector>

#include "shell/tests/fake_backup_window.h"
#include "shell/tests/program_fixture.h"

namespace shell::testing {
namespace {

using Showing = FakeBackupWindow::Showing;
namespace family = backup_family;

class BackupHandoverTest : public ProgramTest {};

TEST_F(BackupHandoverTest, EachFamilyOpensTheWindowInItsDirection) {
    FakeBackupWindow backup(app());
    app().vars.BackupYear = 2004;
    const std::int16_t families[] = {family::CookbookBackup,          family::CookbookRestore,
                                     family::BasicStorageBackup,      family::BasicStorageRestore,
                                     family::EmergencyStorageBackup,  family::EmergencyStorageRestore,
                                     family::AdditionalStorageBackup, family::AdditionalStorageRestore,
                                     family::MenuYearBackup,          family::MenuYearRestore};
    std::vector<Showing> expected;
    for (const std::int16_t code : families) {
        EXPECT_NE(ShowBackupWindow(app(), code), BackupWindowClosed::NotShown);
        // The expected direction follows the code's parity: an odd code expects RestoreModeOn and
        // an even one 0. Every showing should carry the year 2004 set above.
        expected.push_back({code, static_cast<std::int16_t>(code % 2 ? RestoreModeOn : 0), 2004});
    }
    EXPECT_EQ(backup.shown, expected);
    EXPECT_EQ(app().vars.BackupYear, 2004) << "the year is the opener's to set";
}

// Only a restore that replaced the files tells its opener to read them
// again; a backup, or a restore left or failed, leaves the opener's work be.
TEST_F(BackupHandoverTest, TheOpenerHearsWhetherFilesWereRestored) {
    FakeBackupWindow backup(app());
    EXPECT_EQ(ShowBackupWindow(app(), family::CookbookBackup), BackupWindowClosed::NothingRestored);
    EXPECT_EQ(ShowBackupWindow(app(), family::CookbookRestore), BackupWindowClosed::Restored);
    // With restores off, the fake leaves FilesRestored unset, so a restore showing ends as
    // NothingRestored, as a backup does.
    backup.restores = false;
    EXPECT_EQ(ShowBackupWindow(app(), family::CookbookRestore), BackupWindowClosed::NothingRestored);
    // The fake set FilesRestored on the restore two calls earlier, yet it reads false here, so the
    // flag does not stay set once ShowBackupWindow returns.
    EXPECT_FALSE(app().vars.FilesRestored);
}

TEST_F(BackupHandoverTest, WithoutABackupWindowNothingIsHandedOver) {
    EXPECT_EQ(ShowBackupWindow(app(), family::MenuYearRestore), BackupWindowClosed::NotShown);
    // Both handover fields stay 0 because no window took them.
    EXPECT_EQ(app().vars.BackupFamily, 0);
    EXPECT_EQ(app().vars.RestoreMode, 0);
}

}  // namespace
}  // namespace shell::testing
