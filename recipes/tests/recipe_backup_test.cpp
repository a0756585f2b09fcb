// The recipe window's Utilities menu: what it hands the backup window, the
// save question before it, and the cookbook shown afresh after a restore.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "recipes/store/tests/cookbook_bytes.h"
#include "recipes/tests/recipe_window_fixture.h"
#include "shell/backup_handover.h"
#include "shell/hinfo1.h"
#include "shell/tests/fake_backup_window.h"

namespace recipes {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;
using Showing = shell::testing::FakeBackupWindow::Showing;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::IndexRecordBytes;
using testing::RecordBytes;

// What the fake backup window records for a plain backup: the cookbook backup family with both
// remaining fields zero, so a restore mode left on would make the EXPECT_EQ on the shown list
// fail.
constexpr Showing CookbookBackup{shell::backup_family::CookbookBackup, 0, 0};
// A restore is recorded with restore mode on; the tests compare whole lists of these, so the
// family, the mode and the last field must all match.
constexpr Showing CookbookRestore{shell::backup_family::CookbookRestore, shell::RestoreModeOn, 0};

// Adds to the window fixture the cookbook files, the editing steps and the fake backup window that
// each backup and restore test shares.
class RecipeBackupTest : public testing::RecipeWindowFixture {
protected:
    // One bread, "Rolls", in record 1 of the cookbook.
    void writeRolls(int cookbook = 1) {
        // The cookbook number becomes the file suffix: cookbook 1 writes "Recipe2.db1" and
        // "Breanfil.db1", cookbook 2 writes the ".db2" pair.
        const std::string n = std::to_string(cookbook);
        writeFile("Recipe2.db" + n, std::string(RecordBytes().line(1, "2", "cups", "flour")));
        // The index entry points at record 1, the only record in the data file written just above.
        writeFile("Breanfil.db" + n, IndexFileBytes({EntryText("Rolls", 1)}));
    }
    // Create mode on the breads, a recipe typed and not saved.
    void typeScones(Form5& w) {
        // Queued before the click, because Create shows this message at once when it starts on a
        // type with no recipes.
        desktop.dialogs.expectMessage("Recipe Files");  // Create starts on a type without recipes
        runtime().userClick(*w.Command1);
        chooseType(w, "Breads");
        runtime().userFocused(*w.Text8);
        // Each box is focused before it is edited, the same order a user's typing gives.
        w.Text8->userEdited("Scones");
        runtime().userFocused(*w.Text5[0]);
        w.Text5[0]->userEdited("cream");
        // A precondition for the callers: the save question they expect only appears when the
        // window holds an unsaved change.
        ASSERT_TRUE(w.state().RecipeChanged);
    }
    // Rolls chosen from the breads in view mode.
    void showRolls(Form5& w) {
        view(w);
        chooseType(w, "Breads");
        choose(*w.Combo2, EntryText("Rolls", 1));
        // Confirms that record 1 was read into the first ingredient box, so later checks on what a
        // restore replaced start from a known screen.
        ASSERT_EQ(w.Text5[0]->Text(), "flour");
    }
    // Opens the menu mU as the user would, then reports whether the item mUB is enabled;
    // chooseMenu(w, "mUB") is the item that starts a backup.
    bool backupOffered(Form5& w) {
        runtime().userMenu(*w.mU);
        return w.mUB->Enabled();
    }

    // Built on the same app as the window; it records each showing in `shown`, runs `whileOpen`
    // while it is up, and `restores` controls whether leaving it counts as a restore.
    shell::testing::FakeBackupWindow backup{app()};
};

// One starting folder: the files written before the window opens and whether a backup should be
// offered for them.
struct OfferCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    bool offered;
    bool saidDamaged = false;  // the data file ends before the record named: said as it opens
};

// Runs the same offer check once for each OfferCase given below.
class RecipeBackupOfferTest : public RecipeBackupTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(RecipeBackupOfferTest, BackupIsOfferedOnlyWhenTheCurrentCookbookNamesARecipe) {
    // Written before open() so the window reads this folder as it loads.
    for (const auto& [name, bytes] : GetParam().files) writeFile(name, bytes);
    // Queued before open() because the damage is reported during loading, before any menu is
    // touched.
    if (GetParam().saidDamaged) desktop.dialogs.expectMessage("Recipe Files");
    Form5& w = open();
    EXPECT_EQ(backupOffered(w), GetParam().offered);
    EXPECT_TRUE(w.mUR->Enabled()) << "a restore is always offered";
    // Cases that are not offered stop here, since their backup item is disabled.
    if (!GetParam().offered) return;
    chooseMenu(w, "mUB");
    // Nothing was typed, so no save question comes first and the single showing is the backup.
    EXPECT_EQ(backup.shown, std::vector<Showing>{CookbookBackup}) << "nothing unsaved: no question";
}

const std::string Rolls = IndexFileBytes({EntryText("Rolls", 1)});
const std::string RollsRecord = RecordBytes().line(1, "2", "cups", "flour");
// "GColor4.Fil" record 1 naming cookbook 2 as current: " 2" as a 40-byte RecordString.
const std::string CookbookTwoRecord = std::string("\x02\x00 2", 4) + std::string(36, '\0');

// The cases: no files; one bread; an index entry whose data file is missing, still offered but
// reported as damaged; an entry only under the last type; only a deleted record with an empty
// entry; files only for cookbook 2 while cookbook 1 is current; and cookbook 2 named current in
// "GColor4.Fil". Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Cookbooks, RecipeBackupOfferTest,
    ::testing::Values(
        OfferCase{"Empty", {}, false},
        OfferCase{"OneBread", {{"Recipe2.db1", RollsRecord}, {"Breanfil.db1", Rolls}}, true},
        OfferCase{"EntryBeforeItsRecordIsWritten", {{"Breanfil.db1", Rolls}}, true, true},
        OfferCase{"LastTypeOnly", {{"Recipe2.db1", RollsRecord}, {"Vegenfil.db1", Rolls}}, true},
        OfferCase{"EmptyEntryOnly",
                  {{"Recipe2.db1", std::string(2040, ' ') + "**** "}, {"Breanfil.db1", IndexRecordBytes("")}},
                  false},
        OfferCase{"OnlyAnotherCookbook", {{"Recipe2.db2", RollsRecord}, {"Breanfil.db2", Rolls}}, false},
        OfferCase{"CurrentCookbookTwo",
                  {{"GColor4.Fil", CookbookTwoRecord}, {"Recipe2.db2", RollsRecord}, {"Breanfil.db2", Rolls}},
                  true}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(RecipeBackupTest, UnsavedEditsAreAskedAboutBeforeTheBackup) {
    writeRolls();
    Form5& w = open();
    typeScones(w);
    // Stays empty unless the backup window actually opens, so it also shows whether the backup was
    // reached.
    std::optional<std::string> indexWhileOpen;
    // Captures the index as it is while the backup window is open, which is the state the backup
    // receives.
    backup.whileOpen = [&] { indexWhileOpen = bytesOf("Breanfil.db1"); };

    // The answers are scripted in the order the three menu choices below ask them.
    desktop.dialogs.expectMessage("Recipe File", Cancel);
    chooseMenu(w, "mUB");
    EXPECT_TRUE(backup.shown.empty()) << "Cancel stops the backup";
    EXPECT_EQ(w.Text8->Text(), "Scones");
    EXPECT_TRUE(w.state().RecipeChanged);

    desktop.dialogs.expectMessage("Recipe File", No);
    chooseMenu(w, "mUB");
    EXPECT_EQ(backup.shown, std::vector<Showing>{CookbookBackup});
    // The index still holds only Rolls: No leaves the unsaved Scones out of the backup.
    EXPECT_EQ(indexWhileOpen, Rolls) << "No backs up the cookbook as it is";
    EXPECT_EQ(w.Text8->Text(), "Scones") << "and leaves the edits to be saved later";
    EXPECT_TRUE(w.state().RecipeChanged);

    desktop.dialogs.expectMessage("Recipe File", Yes);
    chooseMenu(w, "mUB");
    // Two in all, because the Cancel round showed nothing.
    ASSERT_EQ(backup.shown.size(), 2u);
    // Scones is saved as record 2, after the Rolls already in record 1.
    EXPECT_EQ(indexWhileOpen, IndexFileBytes({EntryText("Rolls", 1), EntryText("Scones", 2)}))
        << "Yes saves the recipe before the backup window opens";
    EXPECT_FALSE(w.state().RecipeChanged);
    // Once the backup window closes, no backup family is left set on the app.
    EXPECT_EQ(app().vars.BackupFamily, 0);
}

TEST_F(RecipeBackupTest, AYesWhoseSaveWasRefusedStopsTheBackupAndKeepsTheEdits) {
    writeRolls();
    Form5& w = open();
    typeScones(w);
    // With the name emptied, the save that Yes starts is refused.
    w.Text8->userEdited("");  // no name: the save refuses
    desktop.dialogs.expectMessage("Recipe File", Yes);
    // Queued after the Yes because the refusal comes from the save that Yes runs.
    desktop.dialogs.expectMessage("Save");  // "Please enter Recipe Name in order to save!"
    chooseMenu(w, "mUB");
    EXPECT_TRUE(backup.shown.empty()) << "the backup would lack what the user meant to save";
    EXPECT_EQ(w.Text5[0]->Text(), "cream");
    EXPECT_TRUE(w.state().RecipeChanged);
    // The index is untouched: the refused save wrote nothing.
    EXPECT_EQ(bytesOf("Breanfil.db1"), Rolls);

    // No backs up the cookbook as it is; the busy pointer a step of the backup left on goes off.
    backup.whileOpen = [&] { shell::BeginWait(app()); };
    // The edits are still unsaved, so the question is asked again for this second backup.
    desktop.dialogs.expectMessage("Recipe File", No);
    chooseMenu(w, "mUB");
    EXPECT_EQ(backup.shown, std::vector<Showing>{CookbookBackup});
    EXPECT_EQ(w.Text5[0]->Text(), "cream");
    // The fake window turned the busy pointer on during the backup, and the window must turn it
    // off afterwards.
    EXPECT_FALSE(desktop.display.busy()) << "the busy pointer is off once the backup window closed";
}

TEST_F(RecipeBackupTest, ARestoreShowsTheRestoredCookbookWithViewOffered) {
    writeRolls();
    Form5& w = open();
    showRolls(w);
    // The View button being disabled is how view mode shows here.
    ASSERT_FALSE(w.Command2->Enabled()) << "view mode";
    // The restore brings back a cookbook whose record 1 is a rye bread.
    backup.whileOpen = [&] {
        // Replaces the files on disk while the backup window is up, standing in for what a restore
        // brings back.
        writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "3", "cups", "rye flour")));
        writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rye", 1)}));
        // Checked from inside the backup window's run: the window has not reloaded anything yet.
        EXPECT_EQ(w.Text5[0]->Text(), "flour") << "the window waits while the backup window is open";
    };
    chooseMenu(w, "mUR");

    EXPECT_EQ(backup.shown, std::vector<Showing>{CookbookRestore});
    // After the restore no command is chosen, so both Create and View are enabled again.
    EXPECT_EQ(w.state().mode, RecipeMode::NoCommand);
    EXPECT_TRUE(w.Command2->Enabled());
    EXPECT_TRUE(w.Command1->Enabled());
    EXPECT_EQ(w.Text5[0]->Text(), "") << "nothing of the cookbook before is shown";
    EXPECT_EQ(w.Combo2->ListCount(), 0);
    // The type list is filled again with its 22 types, while the recipe list is left empty.
    EXPECT_EQ(w.Combo1->ListCount(), 22);
    EXPECT_FALSE(desktop.display.busy());

    EXPECT_EQ(w.Combo1->Text(), "") << "no type is chosen, as after a change of cookbook";
    EXPECT_EQ(w.Combo2->Text(), "") << "nor a recipe";
    chooseMenu(w, "mO");
    // With no recipe chosen, mOChange is disabled.
    EXPECT_FALSE(w.mOChange->Enabled()) << "nothing to rename";
    // View takes the first type, which holds no recipes.
    desktop.dialogs.expectMessage("Recipe Files");
    runtime().userClick(*w.Command2);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "No Recipes for Appetizers and beverages were found!");
    chooseType(w, "Breads");
    ASSERT_EQ(w.Combo2->ListCount(), 1);
    w.Combo2->userChose(0);
    // The record read now is the restored rye bread, not the Rolls shown before.
    EXPECT_EQ(w.Text5[0]->Text(), "rye flour");
}

TEST_F(RecipeBackupTest, AnOlderCookbookOneRestoredIsConvertedAtTheNextCommand) {
    writeRolls();
    Form5& w = open();
    ASSERT_FALSE(w.state().OldFormatPending);
    backup.whileOpen = [&] {
        // The restored data file uses the older record layout, holding one dips recipe.
        writeFile("Recipe2.db1", std::string(testing::OldRecordBytes().line(1, "2", "cups", "milk")));
        writeFile("Dipsnfil.db1", IndexFileBytes({EntryText("Fondue", 1)}));
        // Removing the bread index means the restored cookbook names only Fondue.
        std::filesystem::remove(folder / "Breanfil.db1");
    };
    chooseMenu(w, "mUR");
    // Restoring only marks the cookbook as needing conversion; nothing is converted yet.
    EXPECT_TRUE(w.state().OldFormatPending);
    // The next recipe command converts first, which clears the mark before the dips are read.
    view(w);  // View converts first
    EXPECT_FALSE(w.state().OldFormatPending);
    chooseType(w, "Dips");
    w.Combo2->userChose(0);
    EXPECT_EQ(w.Text5[0]->Text(), "milk");
}

TEST_F(RecipeBackupTest, UnsavedEditsAreAskedAboutBeforeARestore) {
    writeRolls();
    Form5& w = open();
    typeScones(w);
    // The same save question guards a restore: Cancel shows no backup window at all.
    desktop.dialogs.expectMessage("Recipe File", Cancel);
    chooseMenu(w, "mUR");
    EXPECT_TRUE(backup.shown.empty()) << "Cancel keeps the edits and restores nothing";
    EXPECT_EQ(w.Text8->Text(), "Scones");
    EXPECT_TRUE(w.state().RecipeChanged);

    // No, then the backup window left without restoring: nothing replaced the edits.
    backup.restores = false;
    // No lets the backup window open, but with restores off it closes without restoring, so the
    // edits remain.
    desktop.dialogs.expectMessage("Recipe File", No);
    chooseMenu(w, "mUR");
    EXPECT_EQ(backup.shown, std::vector<Showing>{CookbookRestore});
    EXPECT_EQ(w.Text8->Text(), "Scones");
    EXPECT_EQ(w.Text5[0]->Text(), "cream");
    // Because the change mark stays set, a later exit or command asks about these edits again.
    EXPECT_TRUE(w.state().RecipeChanged) << "leaving asks about them again";

    backup.restores = true;
    // This time the window is left after a restore, and the load that follows replaces the unsaved
    // edits.
    desktop.dialogs.expectMessage("Recipe File", No);
    chooseMenu(w, "mUR");
    EXPECT_EQ(backup.shown.size(), 2u);
    EXPECT_FALSE(w.state().RecipeChanged) << "No drops the edits as the restored cookbook loads afresh";
}

// The loading after a restore replaces what a panel over the editor shows:
// none stays up, and the title names no command chosen. Utilities waits
// under the preview; a loading however it comes leaves no preview up.
TEST_F(RecipeBackupTest, ARestoreLeavesNoPanelUpOverWhatItReplaced) {
    // Three ways a panel comes up over the editor: the search options alone, a name search run on
    // "Rolls", and an ingredient search run on "flour".
    const std::vector<std::pair<const char*, std::function<void(Form5&)>>> searches{
        {"the search options", [this](Form5& w) { runtime().userClick(*w.Command16); }},
        {"the name search",
         [this](Form5& w) {
             runtime().userClick(*w.Command16);
             runtime().userClick(*w.Command11);
             w.Text10->userEdited("Rolls");
             runtime().userClick(*w.Command14);
         }},
        {"the ingredient search",
         [this](Form5& w) {
             runtime().userClick(*w.Command16);
             runtime().userClick(*w.Command12);
             w.Text12->userEdited("flour");
             runtime().userClick(*w.Command22);
         }},
    };
    // What a restore must leave behind: no panel marked up and none of the four panels visible,
    // the editor panel shown, the title naming no command, Create and View usable, the menus
    // enabled, and mOsr unchecked.
    const auto expectNoPanelAndNoCommand = [](Form5& w) {
        EXPECT_EQ(w.panelUp(), PanelUp::None);
        for (ui::Control* panel : {w.SSPanel6, w.SSPanel2, w.SSPanel8, w.SSPanel80})
            EXPECT_FALSE(panel->Visible()) << panel->name();
        EXPECT_TRUE(w.Panel3D1->Visible());
        EXPECT_EQ(w.SSPanel4->Caption(), "Recipe Files");
        EXPECT_TRUE(w.Command1->effectivelyEnabled());
        EXPECT_TRUE(w.Command2->effectivelyEnabled());
        for (ui::Menu* menu : {w.mO, w.mEdit, w.mU, w.mOCB, w.mOCBTle}) EXPECT_TRUE(menu->Enabled()) << menu->name();
        EXPECT_FALSE(w.mOsr->Checked());
    };
    // The fake backup window outlives each reopening of the recipe window, so its showings add up
    // over the loop.
    std::size_t restores = 0;
    for (const auto& [name, openSearch] : searches) {
        SCOPED_TRACE(name);
        // Each round writes the files again and opens a fresh window before raising its panel.
        writeRolls();
        Form5& w = open();
        showRolls(w);
        openSearch(w);
        ASSERT_NE(w.panelUp(), PanelUp::None);
        chooseMenu(w, "mUR");
        // Exactly one more showing per round: the restore ran even though a panel was up.
        ASSERT_EQ(backup.shown.size(), ++restores);
        expectNoPanelAndNoCommand(w);
        // mOe is chosen before the next round opens the window again.
        chooseMenu(w, "mOe");
    }
    // Modify, an edit, Print: the preview shows the edit, and Utilities waits.
    writeRolls();
    Form5& w = open();
    showRolls(w);
    // Modify, then an edit to the first ingredient, then Print; the preview that Print opens shows
    // the edit.
    runtime().userClick(*w.Command5);
    runtime().userFocused(*w.Text5[0]);
    w.Text5[0]->userEdited("rye flour");
    runtime().userClick(*w.Command7);
    ASSERT_TRUE(w.preview().isOpen());
    // The menu mU is disabled while the preview is up.
    EXPECT_FALSE(w.mU->Enabled());
    // Choosing the item through the disabled menu does nothing: no question is asked and the
    // backup window does not open.
    runtime().userMenu(*w.mUR);
    EXPECT_EQ(backup.shown.size(), restores) << "nothing asks or restores under the preview";
    desktop.dialogs.expectMessage("Recipe File", No);
    // Calling the handler directly bypasses the disabled menu and reaches the load path, which
    // must close the preview as well.
    w.mUR_Click();
    EXPECT_EQ(backup.shown.size(), restores + 1);
    EXPECT_FALSE(w.preview().isOpen());
    expectNoPanelAndNoCommand(w);
    // Every scripted answer was used, so no question that was expected went unasked.
    EXPECT_TRUE(desktop.dialogs.scriptDone());
}

// The same window fixture with no backup window built on the app.
class RecipeWithoutBackupTest : public testing::RecipeWindowFixture {};

TEST_F(RecipeWithoutBackupTest, WithoutABackupWindowTheItemsChangeNothing) {
    writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "2", "cups", "flour")));
    writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rolls", 1)}));
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    w.Combo2->userChose(0);
    // With no backup window present, both items run and leave the window unchanged.
    chooseMenu(w, "mUB");
    chooseMenu(w, "mUR");
    EXPECT_EQ(w.Text5[0]->Text(), "flour") << "nothing was restored: the recipe stays shown";
    EXPECT_EQ(w.state().mode, RecipeMode::View);
    // Neither the backup family nor the restore mode is left set by the calls that had nothing to
    // open.
    EXPECT_EQ(app().vars.BackupFamily, 0);
    EXPECT_EQ(app().vars.RestoreMode, 0);
}

}  // namespace
}  // namespace recipes
