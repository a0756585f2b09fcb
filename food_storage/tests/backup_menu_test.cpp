// The food storage window's Utilities menu: the family each kind hands the
// backup window, the save question before it, and the table loaded again
// after a restore.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "food_storage/store/storage_files.h"
#include "food_storage/store/storage_save.h"
#include "food_storage/tests/storage_fixture.h"
#include "platform/testing/file_size_limit.h"
#include "shell/backup_handover.h"
#include "shell/tests/fake_backup_window.h"

namespace food_storage {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;
using Showing = shell::testing::FakeBackupWindow::Showing;
namespace family = shell::backup_family;

// The captions of a menu bar or of a menu's items, in order.
template <class Items>
std::vector<std::string> Captions(const Items& items) {
    // Collects each item's caption in the order the range yields them.
    std::vector<std::string> captions;
    for (const auto& item : items) captions.push_back(item->Caption());
    return captions;
}

class StorageBackupTest : public testing::StorageFixture {
protected:
    // A program folder over the fixture's folder, where the window reads and writes its files.
    basic::ProgramFolder programFolder() const { return basic::ProgramFolder(folder.path()); }
    // The title of row 2 as the kind's table file holds it.
    std::string savedTitle(StorageKind kind) { return LoadStorage(programFolder(), kind).table.Cell(2, 0); }

    // Records each time the backup window is shown. whileOpen runs while it is shown, and restores
    // sets whether it restores.
    shell::testing::FakeBackupWindow backup{app()};
};

TEST_F(StorageBackupTest, TheUtilitiesMenuStandsBeforeHelp) {
    Form24& w = open();
    // Utilities comes fourth, just before Help.
    EXPECT_EQ(Captions(w.menus()), (std::vector<std::string>{"&Options", "&Edit", "&Rollup", "&Utilities", "&Help"}));
    EXPECT_EQ(Captions(w.mU->items()), (std::vector<std::string>{"&Backup Files to Disk", "&Restore Files from Disk"}));
}

TEST_F(StorageBackupTest, EachKindHandsOverItsOwnFamily) {
    const struct {
        StorageKind kind;
        std::int16_t backs, restores;
    } cases[] = {
        {StorageKind::Basic, family::BasicStorageBackup, family::BasicStorageRestore},
        {StorageKind::Emergency, family::EmergencyStorageBackup, family::EmergencyStorageRestore},
        {StorageKind::Additional, family::AdditionalStorageBackup, family::AdditionalStorageRestore},
    };
    for (const auto& c : cases) {
        // The record is cleared so each kind's two showings are checked alone.
        backup.shown.clear();
        Form24& w = open(c.kind);
        chooseMenu(w, "mUB");
        chooseMenu(w, "mUR");
        // A backup is shown with the kind's backup family and no restore mode. A restore is shown
        // with its restore family and RestoreModeOn. With nothing changed, no question comes
        // first.
        EXPECT_EQ(backup.shown, (std::vector<Showing>{{c.backs, 0, 0}, {c.restores, shell::RestoreModeOn, 0}}))
            << static_cast<int>(c.kind) << ": nothing changed, nothing asked";
        EXPECT_EQ(w.kind(), c.kind) << "the restore reloads the same kind";
        EXPECT_FALSE(desktop.display.busy());
        // Clicking Command2 unloads the window, so the next case opens a new one.
        runtime().userClick(*w.Command2);
        ASSERT_FALSE(w.isLoaded());
    }
}

TEST_F(StorageBackupTest, ChangesAreAskedAboutBeforeTheBackup) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    std::optional<std::string> savedWhileOpen;
    backup.whileOpen = [&] { savedWhileOpen = savedTitle(StorageKind::Emergency); };

    // Each expected answer is queued before the menu is chosen, which is when the question is
    // asked.
    desktop.dialogs.expectMessage("Food Storage", Cancel);
    chooseMenu(w, "mUB");
    const auto& asked = desktop.dialogs.lastMessage();
    EXPECT_EQ(asked.text, "Save changes made to Food Storage data before making backup?");
    EXPECT_EQ(asked.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(asked.defaultButton, 1);
    EXPECT_TRUE(backup.shown.empty()) << "Cancel ends the action";

    desktop.dialogs.expectMessage("Food Storage", No);
    chooseMenu(w, "mUB");
    // The table file's row 2 title is still empty, because No saves nothing.
    EXPECT_EQ(savedWhileOpen, "") << "No backs up the files as they are";
    EXPECT_TRUE(w.state().document.changed) << "the changes are still to be saved";
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Beans");
    // So leaving still asks about them.
    desktop.dialogs.expectMessage("Food Storage", Cancel);
    runtime().userClick(*w.Command2);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Save changes made to Food Storage data before exiting?");

    desktop.dialogs.expectMessage("Food Storage", Yes);
    chooseMenu(w, "mUB");
    EXPECT_EQ(savedWhileOpen, "Beans") << "Yes saves before the backup window opens";
    EXPECT_FALSE(w.state().document.changed);
    // Two showings, one after No and one after Yes. Cancel showed none.
    EXPECT_EQ(backup.shown.size(), 2u);
}

// The kind's backup set holds its default files: the ones that come with
// the program are put in the data folder for it, a copy of its own stays.
TEST_F(StorageBackupTest, TheBackupFindsTheKindsDefaultFilesInTheDataFolder) {
    // The data folder already holds a copy of the basic titles file, and that copy must not be
    // replaced.
    writeFile("FdsB3.Fil", "\"Restored titles\"\r\n");
    Form24& w = open(StorageKind::Basic);
    runtime().userClick(*w.Command6);
    backup.whileOpen = [&] {
        EXPECT_EQ(bytesOf("FdsB3.Fil"), "\"Restored titles\"\r\n");
        // The amounts file, missing from the data folder, is copied in from the build's storage
        // folder before the backup window opens.
        EXPECT_EQ(bytesOf("FdsB4.Fil"),
                  basic::testing::ReadBytes(testing::BuildProgramFolder() / "storage" / "FdsB4.Fil"));
    };
    chooseMenu(w, "mUB");
    ASSERT_EQ(backup.shown.size(), 1u);
}

TEST_F(StorageBackupTest, DefaultFilesThatCannotBePutInTheDataFolderStopTheBackup) {
    // An empty bundled folder leaves nothing to copy the default files from.
    runtime().setBundledFolder("");  // nothing to copy them from
    Form24& w = open(StorageKind::Additional);
    desktop.dialogs.expectMessage("Food Storage");
    chooseMenu(w, "mUB");
    // The message names the data folder between CR breaks and says that nothing was backed up.
    EXPECT_EQ(desktop.dialogs.lastMessage().text,
              "The default titles and amounts that come with Pantrivo could not be copied into\r" +
                  folder.path().string() + "\rfor the backup, which would lack them. Nothing was backed up.");
    EXPECT_TRUE(backup.shown.empty());
}

TEST_F(StorageBackupTest, ASaveThatFailsBeforeTheBackupStopsIt) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    desktop.dialogs.expectMessage("Food Storage", Yes);
    // Yes triggers a save that fails, so a second message follows.
    desktop.dialogs.expectMessage("Food Storage");  // "The Food Storage data could not be saved."
    {
        // The size limit holds only inside this block and is lifted when the block ends.
        const basic::testing::FileSizeLimit full(1000);  // the table file is far larger
        chooseMenu(w, "mUB");
    }
    EXPECT_TRUE(backup.shown.empty());
    EXPECT_TRUE(w.state().document.changed);
}

TEST_F(StorageBackupTest, ARestoreLoadsTheRestoredFilesInTheAllView) {
    Form24& w = open();
    // Clicking this button leaves the all view, so the reload after a restore can be seen to
    // switch back.
    runtime().userClick(*w.Command3D1[2]);
    ASSERT_FALSE(w.state().allView());
    backup.whileOpen = [&] {
        StorageTable table = LoadStorage(programFolder(), StorageKind::Emergency).table;
        table.Cell(2, 0) = "Rice";
        // Changes the files while the backup window is open, as a restore would.
        ASSERT_EQ(SaveStorage(programFolder(), StorageKind::Emergency, table, "4"), SaveOutcome::Saved);
        EXPECT_FALSE(w.state().allView()) << "the window waits while the backup window is open";
    };
    chooseMenu(w, "mUR");
    EXPECT_TRUE(w.state().allView());
    // After the reload, the grid is back to the all view's 61 rows and shows the changed title and
    // family. The table counts as unchanged.
    EXPECT_EQ(w.Grid1->Rows(), 61);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Rice");
    EXPECT_EQ(w.Text2->Text(), "4");
    EXPECT_FALSE(w.state().document.changed);
    EXPECT_FALSE(desktop.display.busy());
}

TEST_F(StorageBackupTest, ChangesAreAskedAboutBeforeARestore) {
    Form24& w = open();
    enterCell(w, 2, 0, "Beans");
    desktop.dialogs.expectMessage("Food Storage", Cancel);
    chooseMenu(w, "mUR");
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Save changes made to Food Storage data before restoring files?");
    EXPECT_TRUE(backup.shown.empty()) << "Cancel keeps the table and restores nothing";
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Beans");

    // No, then the backup window left without restoring: the table stays, changes and all.
    backup.restores = false;
    desktop.dialogs.expectMessage("Food Storage", No);
    chooseMenu(w, "mUR");
    EXPECT_EQ(backup.shown.size(), 1u);
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Beans");
    EXPECT_TRUE(w.state().document.changed) << "leaving asks about them again";

    backup.restores = true;
    std::optional<std::string> savedWhileOpen;
    backup.whileOpen = [&] { savedWhileOpen = savedTitle(StorageKind::Emergency); };
    desktop.dialogs.expectMessage("Food Storage", Yes);
    chooseMenu(w, "mUR");
    EXPECT_EQ(savedWhileOpen, "Beans");
    // Yes saved "Beans" before the restore, so reloading the files shows it again.
    EXPECT_EQ(w.Grid1->TextMatrix(2, 0), "Beans") << "loaded again from the files";
}

class StorageWithoutBackupTest : public testing::StorageFixture {};

TEST_F(StorageWithoutBackupTest, WithoutABackupWindowTheItemsChangeNothing) {
    Form24& w = open();
    runtime().userClick(*w.Command3D1[2]);
    chooseMenu(w, "mUB");
    chooseMenu(w, "mUR");
    // Without a backup window, neither item restores, shows anything or sets the handover
    // variables, and the category view stays.
    EXPECT_FALSE(w.state().allView()) << "nothing was restored: the view stays";
    EXPECT_EQ(app().vars.BackupFamily, 0);
    EXPECT_EQ(app().vars.RestoreMode, 0);
    EXPECT_FALSE(desktop.display.busy());
}

}  // namespace
}  // namespace food_storage
