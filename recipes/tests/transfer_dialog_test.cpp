// Export and import through the transfer dialog, as the user goes through
// them: the drive, folder and file lists, the replace question, the preview.
#include "platform/basic/file_commands.h"
#include "platform/ui/keys.h"
#include "recipe_search/transfer/importfrm.h"
#include "recipe_search/transfer/transfer_file.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

namespace fs = std::filesystem;
using recipe_search::Importfrm;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::RecordBytes;

// Each test adds a second drive, STICK, whose root holds an empty pies folder. Dialog steps run
// inside the handler set by inDialog, while the window's menu call that shows the dialog comes
// after that handler is set.
class TransferDialogTest : public testing::RecipeWindowFixture {
protected:
    TransferDialogTest() {
        fs::create_directories(stick / "pies");
        // The drive is registered under its label, so choose(*d.Drive1, "STICK") can find it.
        desktop.volumes.addDrive("STICK", stick);
    }

    // What the user does in the dialog while it is open.
    void inDialog(std::function<void(Importfrm&)> steps) {
        // The handler is keyed by the form name and runs when that form is shown modally, so it
        // must be set before the menu call. The cast relies on that name belonging to an
        // Importfrm.
        desktop.windows.onModal("Importfrm",
                                [steps = std::move(steps)](ui::Form& form) { steps(static_cast<Importfrm&>(form)); });
    }
    // Compares each listed folder's full path with the wanted one and opens every match; if the
    // path is not listed, nothing happens.
    void openFolder(Importfrm& d, const fs::path& path) {
        for (int i = 0; i < d.Dir1->ListCount(); ++i)
            if (d.Dir1->List(i) == path.string()) d.Dir1->userOpenedFolder(i);
    }

    // A recipe shown in view mode, chosen from its type's list.
    Form5& showRecipe(const std::string& name) {
        // The directions hold a double quote, which export turns into a backtick, as the first
        // test checks.
        writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "1.5", "cups", "milk").directions("Use 9\" pan")));
        writeFile("Appenfil.db1", IndexFileBytes({EntryText(name, 1)}));
        Form5& w = open();
        // Command2 followed by choosing entry 0 loads the one recipe in view mode.
        runtime().userClick(*w.Command2);
        w.Combo2->userChose(0);
        return w;
    }
    // Create mode, where Import is offered, on a cookbook with one recipe.
    Form5& createMode() {
        // A test that wrote its own Appenfil.db1 keeps it; otherwise one Punch recipe is written,
        // so create mode opens on a cookbook.
        if (!exists("Appenfil.db1")) {
            writeFile("Appenfil.db1", IndexFileBytes({EntryText("Punch", 1)}));
            writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "1", "cup", "juice")));
        }
        Form5& w = open();
        runtime().userClick(*w.Command1);
        return w;
    }
    // The box is focused before the edit, in the order a user's typing gives.
    void type(ui::TextBox& box, const std::string& text) {
        runtime().userFocused(box);
        box.userEdited(text);
    }

    // Members are built in declaration order, and stick is computed from drives.path(), so drives
    // must be declared first.
    basic::testing::TestFolder drives;  // where the other volumes lie
    fs::path stick = fs::path(drives.path()) / "stick";
};

TEST_F(TransferDialogTest, ExportProposesANameAndWritesToTheChosenDrive) {
    Form5& w = showRecipe("Egg Nog");
    bool shown = false;
    inDialog([&](Importfrm& d) {
        shown = true;
        EXPECT_EQ(d.Caption(), "Export Recipe");
        EXPECT_EQ(d.Command1->Caption(), "&Export Recipe");
        EXPECT_TRUE(d.Command1->Enabled());
        EXPECT_EQ(runtime().focusedControl(), d.Command1) << "first in tab order";
        EXPECT_EQ(d.Text1->Text(), "Appetizers and beverages");
        EXPECT_EQ(d.Text3->Text(), "Egg Nog") << "the name alone, without the entry's record number";
        // The proposed file name is the recipe name with its blank removed, plus ".rc1".
        EXPECT_EQ(d.Text2->Text(), "EggNog.rc1");
        EXPECT_EQ(d.Drive1->Drive(), "C:");
        // Label6 shows the current folder followed by "/", and it starts on the program's folder
        // on drive C:.
        EXPECT_EQ(d.Label6->Caption(), folder.path().string() + "/");
        choose(*d.Drive1, "STICK");
        EXPECT_EQ(d.Label6->Caption(), stick.string() + "/");
        openFolder(d, stick / "pies");
        EXPECT_EQ(d.Text2->Text(), "EggNog.rc1") << "a folder change keeps the proposed name";
        runtime().userClick(*d.Command1);
    });
    runtime().userMenu(*w.mOex);
    ASSERT_TRUE(shown);
    // Reading is capped at 1 << 20 bytes. A missing file yields "", which fails the prefix check
    // below.
    const std::string bytes = basic::ReadWholeFile(stick / "pies" / "EggNog.rc1", 1 << 20).value_or("");
    // The file begins with the type and the name, each in double quotes and ended by CR LF.
    EXPECT_EQ(bytes.rfind("\"Appetizers and beverages\"\r\n\"Egg Nog\"\r\n", 0), 0u);
    const auto items = recipe_search::TransferItems(bytes);
    // TransferItems splits the file into 67 items; item 62 is the directions, with the double
    // quote turned into a backtick.
    ASSERT_EQ(items.size(), 67u);
    EXPECT_EQ(items[62], "Use 9` pan");
    EXPECT_FALSE(w.state().RecipeChanged);
    // TransferMode is 0 after a finished export; the cancelling tests below see 9.
    EXPECT_EQ(app().state<recipe_search::TransferHandOver>().TransferMode, 0);

    // The next showing opens on the program's drive again, and the stick
    // kept the folder the user went to.
    inDialog([&](Importfrm& d) {
        EXPECT_EQ(d.Drive1->Drive(), "C:");
        EXPECT_EQ(d.Label6->Caption(), folder.path().string() + "/");
        choose(*d.Drive1, "STICK");
        // The stick remembers pies as its folder and lists the file just written there.
        EXPECT_EQ(d.Label6->Caption(), (stick / "pies").string() + "/");
        EXPECT_EQ(d.File1->items(), std::vector<std::string>{"EggNog.rc1"});
        runtime().userClick(*d.Command2);
    });
    runtime().userMenu(*w.mOex);
}

TEST_F(TransferDialogTest, ExportAsksFirstWhenTheNameIsListedInAnyCase) {
    Form5& w = showRecipe("Apple Pie");
    // The existing file differs from the proposed ApplePie.rc1 only in letter case, and the dialog
    // still asks before writing.
    basic::testing::WriteBytes(stick / "APPLEPIE.RC1", "old");
    auto toStick = [&](Importfrm& d) {
        choose(*d.Drive1, "STICK");
        EXPECT_EQ(d.Text2->Text(), "ApplePie.rc1");
    };
    inDialog([&](Importfrm& d) {
        toStick(d);
        // The question comes up during the click, so its answer is scripted first.
        desktop.dialogs.expectMessage("Save .lst File", platform::answer::No);
        runtime().userClick(*d.Command1);
        EXPECT_TRUE(d.isLoaded()) << "No keeps the dialog open";
        const auto& asked = desktop.dialogs.lastMessage();
        EXPECT_EQ(asked.text, "ApplePie.rc1\rThis file already already exists.\rDo you want to replace it?");
        EXPECT_EQ(asked.buttons, platform::MsgButtons::YesNo);
        // Button 2, No, is the default.
        EXPECT_EQ(asked.defaultButton, 2);
        runtime().userClick(*d.Command2);
    });
    runtime().userMenu(*w.mOex);
    // After No and then Cancel, the old content stays and no second file appears beside it.
    EXPECT_EQ(basic::testing::ReadBytes(stick / "APPLEPIE.RC1"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(stick), fs::directory_iterator()), 2) << "pies and the old file";

    inDialog([&](Importfrm& d) {
        toStick(d);
        desktop.dialogs.expectMessage("Save .lst File", platform::answer::Yes);
        runtime().userClick(*d.Command1);
    });
    runtime().userMenu(*w.mOex);
    EXPECT_EQ(basic::testing::ReadBytes(stick / "APPLEPIE.RC1").rfind("\"Appetizers", 0), 0u)
        << "Yes replaces the listed file itself";
    // Both spellings could sit side by side in one folder, so this shows the export wrote into the
    // listed spelling only.
    EXPECT_FALSE(fs::exists(stick / "ApplePie.rc1"));
}

TEST_F(TransferDialogTest, ExportRefusesWithoutAChosenRecipeAndADriveThatIsNotReadyFallsBack) {
    writeFile("Appenfil.db1", IndexFileBytes({EntryText("Egg Nog", 1)}));
    writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "1", "cup", "milk")));
    Form5& w = open();
    // View mode is on but no entry is chosen, so export stops at a message before any dialog.
    runtime().userClick(*w.Command2);
    desktop.dialogs.expectMessage("Export Recipe to Disk");
    runtime().userMenu(*w.mOex);  // no dialog is scripted: opening one would fail the test
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Please, first select Recipe to Export to Disk!");

    // A drive whose folder does not exist is unavailable. Choosing it brings a critical
    // Device/Drive Error, the drive list falls back to C: and Command1 is disabled.
    desktop.volumes.addDrive("EMPTY", stick / "not-there");
    w.Combo2->userChose(0);
    inDialog([&](Importfrm& d) {
        desktop.dialogs.expectMessage("Device/Drive Error");
        choose(*d.Drive1, "EMPTY");
        EXPECT_EQ(desktop.dialogs.lastMessage().text, "Device/Drive is Unavailable!");
        EXPECT_EQ(desktop.dialogs.lastMessage().icon, platform::MsgIcon::Critical);
        EXPECT_EQ(d.Drive1->Drive(), "C:");
        EXPECT_FALSE(d.Command1->Enabled()) << "until a drive or file is chosen again";
        choose(*d.Drive1, "STICK");
        EXPECT_TRUE(d.Command1->Enabled());
        // Escape closes the dialog as a cancel, so TransferMode ends as 9 and nothing is written
        // in pies.
        runtime().userKeyDown(d, ui::keys::Escape, 0);
    });
    runtime().userMenu(*w.mOex);
    EXPECT_EQ(app().state<recipe_search::TransferHandOver>().TransferMode, 9);
    EXPECT_TRUE(fs::is_empty(stick / "pies"));
}

TEST_F(TransferDialogTest, ImportPreviewsTheFileAndFillsTheEditorReadyToSave) {
    writeFile("Appenfil.db1", IndexFileBytes({EntryText("Punch", 1)}));
    writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "1", "cup", "juice")));
    recipes::RecipeDraft r;
    r.type = "Appetizers and beverages";
    r.name = "Egg Nog";
    r.amounts[0] = ".5";
    r.units[0] = "cup";
    r.ingredients[0] = "cream";
    r.directions = "Use 9\" pan";
    // EncodeTransferFile builds a loadable file from the draft. short.rc1 holds only a type item
    // and fails to load, and notes.txt does not match the *.rc1 pattern.
    basic::testing::WriteBytes(stick / "pies" / "EggNog.rc1", recipe_search::EncodeTransferFile(r));
    basic::testing::WriteBytes(stick / "pies" / "short.rc1", "\"Breads\"\r\n");
    basic::testing::WriteBytes(stick / "pies" / "notes.txt", "not listed");

    Form5& w = createMode();
    inDialog([&](Importfrm& d) {
        EXPECT_EQ(d.Caption(), "Import Recipe");
        // Import stays disabled until a file has been chosen and previewed.
        EXPECT_FALSE(d.Command1->Enabled());
        choose(*d.Drive1, "STICK");
        openFolder(d, stick / "pies");
        EXPECT_EQ(d.File1->items(), (std::vector<std::string>{"EggNog.rc1", "short.rc1"}));

        desktop.dialogs.expectMessage("File Error");
        // A bad file brings a File Error but stays listed, and the dialog waits for another
        // choice.
        choose(*d.File1, "short.rc1");
        EXPECT_EQ(desktop.dialogs.lastMessage().text,
                  "File: short.rc1\rThis file contains an error or will not load properly!");
        EXPECT_EQ(d.File1->ListCount(), 2) << "the file stays listed";

        // The preview fills in the type and the name, enables Command1 and gives it the focus.
        choose(*d.File1, "EggNog.rc1");
        EXPECT_EQ(d.Text1->Text(), "Appetizers and beverages");
        EXPECT_EQ(d.Text3->Text(), "Egg Nog");
        EXPECT_TRUE(d.Command1->Enabled());
        EXPECT_EQ(runtime().focusedControl(), d.Command1);
        runtime().userClick(*d.Command1);
    });
    runtime().userMenu(*w.mOIm);
    EXPECT_EQ(w.Combo1->Text(), "Appetizers and beverages");
    EXPECT_EQ(w.Text8->Text(), "Egg Nog");
    // The amount is shown as 1/2, while AmountText keeps ".5" as the file had it.
    EXPECT_EQ(w.Text1[0]->Text(), "1/2");
    EXPECT_EQ(w.state().AmountText[0], ".5");
    EXPECT_EQ(w.Text2->Text(), "Use 9\" pan");
    EXPECT_TRUE(w.state().RecipeChanged);
    // The entry list is unchanged and no entry is chosen, so the import stands as a new recipe and
    // not as an edit of Punch.
    EXPECT_EQ(w.Combo2->items(), std::vector<std::string>{EntryText("Punch", 1)});
    EXPECT_EQ(w.Combo2->Text(), "") << "no entry chosen";
    EXPECT_TRUE(w.Command6->Enabled());
    EXPECT_TRUE(w.Command25->Enabled());

    // Saved, it is a new recipe of the cookbook: ".5" as written.
    runtime().userClick(*w.Command6);
    // Saving adds record 2, whose amount field starts with ".5" padded with blanks.
    EXPECT_EQ(record("Recipe2.db1", RecipeRecordLength, 2).substr(0, 5), ".5   ");
}

TEST_F(TransferDialogTest, AnOlderFileFillsTheFirstSevenRowsOfEachColumn) {
    // The older layout: type and name, then 14 amount, unit and ingredient triples, then five more
    // items.
    std::string old = "\"Breads\"\r\n\"Rolls\"\r\n";
    for (int k = 0; k < 14; ++k)
        old += "\"" + std::to_string(k + 1) + "\"\r\n\"cup\"\r\n\"item " + std::to_string(k) + "\"\r\n";
    old += "\"Bake.\"\r\n\"350\"\r\n\"20 min\"\r\n\"12\"\r\n\"Rolls\"\r\n";
    basic::testing::WriteBytes(stick / "OLD.RC1", old);

    Form5& w = createMode();
    // Lines the older layout leaves out were filled before and are emptied.
    type(*w.Text8, "Leftovers");
    for (int line : {7, 8, 9, 17, 18, 19}) type(*w.Text5[line], "leftover");
    // The typed leftovers make the import ask about saving first, and the answer No drops them.
    desktop.dialogs.expectMessage("Recipe File", platform::answer::No);
    inDialog([&](Importfrm& d) {
        choose(*d.Drive1, "STICK");
        choose(*d.File1, "OLD.RC1");  // listed for the pattern "*.rc1" whatever its case
        // The double-click imports the chosen file without Command1 being pressed.
        runtime().userDoubleClick(*d.File1);
    });
    runtime().userMenu(*w.mOIm);
    for (int line = 0; line < IngredientLineCount; ++line) {
        const bool filled = line <= 6 || (line >= 10 && line <= 16);
        const int k = line <= 6 ? line : line - 3;
        EXPECT_EQ(w.Text5[line]->Text(), filled ? "item " + std::to_string(k) : "") << line;
        EXPECT_EQ(w.state().AmountText[static_cast<std::size_t>(line)], filled ? std::to_string(k + 1) : "") << line;
    }
    // The layout's last item, Rolls, goes to Combo4.
    EXPECT_EQ(w.Combo4->Text(), "Rolls");
}

TEST_F(TransferDialogTest, ImportDialogRules) {
    basic::testing::WriteBytes(stick / "pies" / "a.rc1", "\"Breads\"\r\n\"A\"\r\n");
    Form5& w = createMode();
    inDialog([&](Importfrm& d) {
        // Command1 is disabled at the start, so the focus goes to Command2.
        EXPECT_EQ(runtime().focusedControl(), d.Command2) << "the first in tab order that can take it";
        // A single focus on Text3 brings two Type Box Data messages: one because OK is disabled
        // and one because the box is empty.
        desktop.dialogs.expectMessage("Type Box Data");
        desktop.dialogs.expectMessage("Type Box Data");
        const auto before = desktop.dialogs.messages().size();
        runtime().userFocused(*d.Text3);
        EXPECT_EQ(desktop.dialogs.messages().size(), before + 2) << "OK disabled and the box empty: twice";

        choose(*d.Drive1, "STICK");
        openFolder(d, stick / "pies");
        choose(*d.File1, "a.rc1");
        EXPECT_TRUE(d.Command1->Enabled());
        // Text1 only displays; focusing it passes the focus on to Command1.
        runtime().userFocused(*d.Text1);
        EXPECT_EQ(runtime().focusedControl(), d.Command1) << "a display box hands the focus on";
        // Going back up to the stick's root empties the file name and disables Command1 again.
        openFolder(d, stick);
        EXPECT_EQ(d.Text2->Text(), "") << "a folder change empties the name";
        EXPECT_FALSE(d.Command1->Enabled());

        runtime().userFocused(*d.Combo4);
        // The pattern box does not keep another pattern and returns to "*.rc1".
        d.Combo4->userEdited("*.*");
        EXPECT_EQ(d.Combo4->Text(), "*.rc1");

        runtime().userDoubleClick(*d.File1);  // no file chosen: cancelled
    });
    runtime().userMenu(*w.mOIm);
    // The cancel leaves TransferMode at 9, SSPanel3 still visible and the name box empty.
    EXPECT_EQ(app().state<recipe_search::TransferHandOver>().TransferMode, 9);
    EXPECT_TRUE(w.SSPanel3->Visible());
    EXPECT_EQ(w.Text8->Text(), "");
}

TEST_F(TransferDialogTest, CancelInTheSaveQuestionOpensNoDialog) {
    Form5& w = createMode();
    type(*w.Text8, "Bread");
    type(*w.Text5[0], "flour");
    // Cancel on the save question stops the import before any dialog and keeps both the typing and
    // the changed flag.
    desktop.dialogs.expectMessage("Recipe File", platform::answer::Cancel);
    runtime().userMenu(*w.mOIm);  // a dialog would fail the test: none is scripted
    EXPECT_EQ(w.Text5[0]->Text(), "flour");
    EXPECT_TRUE(w.state().RecipeChanged);
}

}  // namespace
}  // namespace recipes
