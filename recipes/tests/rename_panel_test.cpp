// Renaming a recipe in the recipe window: the rename panel, and the type's
// index file as the test wrote it, byte by byte.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "platform/basic/text.h"
#include "platform/testing/file_size_limit.h"
#include "platform/ui/keys.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::RecordBytes;

// Each test starts from the cookbook written by the constructor and compares files against the
// bytes saved from it.
class RenameTest : public testing::RecipeWindowFixture {
protected:
    // Cookbook 1: breads in records 1, 2 and 12, record 12 a pumpkin bread,
    // records 3-11 deleted. The index also holds an entry naming record
    // 30001, past any a list shows: it is not listed, and a rename must keep
    // it as it is.
    RenameTest() {
        std::string records;
        for (int k = 1; k <= 2; ++k) records += RecordBytes().line(1, "1", "cup", "bread " + std::to_string(k));
        // Each deleted record is written as blanks ending in "**** ", which keeps record 12 in
        // twelfth place.
        for (int k = 3; k <= 11; ++k) records += std::string(2040, ' ') + "**** ";
        records += RecordBytes().line(1, "2", "cups", "pumpkin").directions("Bake an hour.").put(2029, 11, "Loaf(s)");
        writeFile("Recipe2.db1", records);
        writeFile("Breanfil.db1", indexWith(EntryText("Pumpkin Bread", 12)));
        // The bytes are saved after writing, so later checks compare whole files to prove nothing
        // was touched.
        dataBytes = bytesOf("Recipe2.db1");
        indexBytes = bytesOf("Breanfil.db1");
    }
    // The index file, its second record given.
    static std::string indexWith(const std::string& secondEntry) {
        // The entries are deliberately unsorted, and the Ghost entry names a record no list shows.
        return IndexFileBytes({EntryText("Rye", 2), secondEntry, EntryText("Rolls", 1), EntryText("Ghost", 30001)});
    }

    // The index file as a rename leaves it, the renamed entry given: the
    // entries sorted as the lists show them.
    static std::string renamedIndexWith(const std::string& renamedEntry) {
        std::vector<std::string> texts{EntryText("Rye", 2), renamedEntry, EntryText("Rolls", 1),
                                       EntryText("Ghost", 30001)};
        // basic::LessNoCase gives the order of the lists. The stable sort keeps entries that
        // compare equal in the order given.
        std::stable_sort(texts.begin(), texts.end(), basic::LessNoCase);
        return IndexFileBytes(texts);
    }

    // The window in view mode with the pumpkin bread shown.
    Form5& showPumpkinBread() {
        Form5& w = open();
        view(w);
        chooseType(w, "Breads");
        choose(*w.Combo2, EntryText("Pumpkin Bread", 12));
        // The checks confirm that record 12, the pumpkin bread, is loaded before a test acts on
        // it.
        EXPECT_EQ(w.state().CurrentRecordNumber, 12);
        EXPECT_EQ(w.Text5[0]->Text(), "pumpkin");
        return w;
    }
    void openRenamePanel(Form5& w) {
        chooseMenu(w, "mOChange");
        ASSERT_TRUE(w.SSPanel10->Visible());
    }
    void expectFilesUntouched() {
        // Both files are compared whole against the bytes saved in the constructor.
        EXPECT_EQ(bytesOf("Recipe2.db1"), dataBytes);
        EXPECT_EQ(bytesOf("Breanfil.db1"), indexBytes);
    }
    // Lists the names in the test folder, so a failed write can be shown to leave no extra file
    // behind.
    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The window as the rename panel leaves it when it closes with the recipe still shown.
    void expectRecipeStillShown(Form5& w) {
        EXPECT_FALSE(w.SSPanel10->Visible());
        EXPECT_EQ(w.SSPanel4->Caption(), "View Recipe");
        EXPECT_EQ(w.Text15->Text(), "");
        EXPECT_EQ(w.Text16->Text(), "");
        EXPECT_EQ(w.state().CurrentRecordNumber, 12);
        EXPECT_EQ(w.Combo2->Text(), EntryText("Pumpkin Bread", 12));
        // The flag set while the panel moves focus must be cleared on close, or the next real
        // prompt would be skipped.
        EXPECT_FALSE(w.state().SuppressNextPrompt) << "only the panel's own focus moves raise no prompt";
        EXPECT_EQ(runtime().focusedControl(), w.Command3);
        for (ui::Control* c : std::initializer_list<ui::Control*>{w.Combo1, w.Combo2, w.Command1, w.Command3,
                                                                  w.Command4, w.Command5, w.Command7, w.Command8,
                                                                  w.Command16, w.Text1[19], w.Text5[0], w.Combo4})
            EXPECT_TRUE(c->Enabled()) << c->name();
        for (ui::Menu* m : {w.mO, w.mEdit, w.mU, w.mOCB, w.mOCBTle}) EXPECT_TRUE(m->Enabled()) << m->name();
        EXPECT_TRUE(w.Toolbar2->Enabled());
        EXPECT_TRUE(w.Toolbar2->Button(4).enabled);
        // The item's state is read after the menu is opened, since that is when the window sets
        // it.
        chooseMenu(w, "mO");
        EXPECT_TRUE(w.mOChange->Enabled()) << "the recipe can be renamed again";
    }

    // Saved in the constructor and compared by expectFilesUntouched and by individual tests.
    std::string dataBytes;
    std::string indexBytes;
};

TEST_F(RenameTest, RenamingRewritesOnlyTheRecipesEntryAndLeavesTheRecordAlone) {
    Form5& w = showPumpkinBread();
    openRenamePanel(w);
    w.Text16->userEdited("Zucchini Bread");
    runtime().userClick(*w.Command23);

    // An entry is the name padded to 52 characters with the record number after it: "Zucchini
    // Bread" is 14 characters plus 38 blanks.
    ASSERT_EQ(EntryText("Zucchini Bread", 12), "Zucchini Bread" + std::string(38, ' ') + "12");
    // The index is rewritten whole and sorted: Ghost, Rolls, Rye, Zucchini Bread. The unlisted
    // Ghost entry keeps its record number.
    EXPECT_EQ(bytesOf("Breanfil.db1"), IndexFileBytes({EntryText("Ghost", 30001), EntryText("Rolls", 1),
                                                       EntryText("Rye", 2), EntryText("Zucchini Bread", 12)}))
        << "sorted as the lists show them; the unlisted entry stays";
    EXPECT_EQ(bytesOf("Recipe2.db1"), dataBytes);

    // View mode again, the type's names read back from the file, no recipe shown.
    EXPECT_FALSE(w.SSPanel10->Visible());
    EXPECT_EQ(w.SSPanel4->Caption(), "View Recipe");
    // The list is read back from the index, so it shows three entries; Ghost's record is past any
    // a list shows.
    ASSERT_EQ(w.Combo2->ListCount(), 3);
    EXPECT_EQ(w.Combo2->List(0), EntryText("Rolls", 1));
    EXPECT_EQ(w.Combo2->List(1), EntryText("Rye", 2));
    EXPECT_EQ(w.Combo2->List(2), EntryText("Zucchini Bread", 12));
    EXPECT_EQ(w.List1->ListCount(), 3);
    EXPECT_EQ(w.Text5[0]->Text(), "");
    EXPECT_FALSE(w.Command4->Enabled()) << "nothing shown to delete";
    EXPECT_FALSE(w.Command2->Enabled());
    EXPECT_TRUE(w.mOCB->Enabled());
    EXPECT_FALSE(desktop.display.busy());

    // The same record under its new name.
    choose(*w.Combo2, EntryText("Zucchini Bread", 12));
    EXPECT_EQ(w.state().CurrentRecordNumber, 12);
    EXPECT_EQ(w.Text5[0]->Text(), "pumpkin");
    EXPECT_EQ(w.Text2->Text(), "Bake an hour.");
}

TEST_F(RenameTest, ThePanelTakesOverTheWindowWhileItIsOpen) {
    Form5& w = showPumpkinBread();
    openRenamePanel(w);
    // The panel caption begins with a carriage return.
    EXPECT_EQ(w.SSPanel10->Caption(), "\rRecipe Name Change");
    EXPECT_EQ(w.SSPanel4->Caption(), "Name Change");
    EXPECT_EQ(w.Text15->Text(), "Pumpkin Bread") << "the name alone, as a screen reader reads it too";
    EXPECT_EQ(w.Text16->Text(), "");
    EXPECT_FALSE(w.Command23->Enabled()) << "nothing typed yet";
    EXPECT_EQ(runtime().focusedControl(), w.Text16);
    EXPECT_EQ(w.Text16->BackColor(), ui::colors::Yellow);
    // Every command under it waits, the whole command row and side toolbar included.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             w.Combo1,    w.Combo2,   w.Command1, w.Command2,  w.Command3,  w.Command4, w.Command5,
             w.Command6,  w.Command7, w.Command8, w.Command16, w.Command25, w.Text1[0], w.Text4[10],
             w.Text5[19], w.Text2,    w.Text3,    w.Text6,     w.Text7,     w.Combo4})
        EXPECT_FALSE(c->effectivelyEnabled()) << c->name();
    for (ui::Menu* m : {w.mO, w.mEdit, w.mU, w.mOCB, w.mOCBTle, w.mOSa}) EXPECT_FALSE(m->Enabled()) << m->name();
    for (int button = 1; button <= w.Toolbar2->ButtonCount(); ++button)
        EXPECT_FALSE(w.Toolbar2->Button(button).enabled) << "side button " << button;

    // Leaving the box gives it the window colour back.
    runtime().userFocused(*w.Command24);
    EXPECT_EQ(w.Text16->BackColor(), w.Text11->BackColor());
}

TEST_F(RenameTest, CancelAndEscCloseThePanelAndChangeNothing) {
    const std::vector<std::pair<const char*, std::function<void(Form5&)>>> ways{
        {"Cancel", [&](Form5& w) { runtime().userClick(*w.Command24); }},
        {"Esc", [&](Form5& w) { runtime().userKeyPress(w, ui::keys::Escape); }},
    };
    // The window is opened afresh for each way and closed with "mOe" at the end, so the next pass
    // starts from the start window.
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        Form5& w = showPumpkinBread();
        openRenamePanel(w);
        // Typing a name before closing shows that a pending name is thrown away rather than
        // written.
        w.Text16->userEdited("Zucchini Bread");
        close(w);
        expectRecipeStillShown(w);
        EXPECT_EQ(w.Text5[0]->Text(), "pumpkin");
        EXPECT_FALSE(w.state().RecipeChanged);
        EXPECT_NE(app().loadedWindow<Form5>(), nullptr) << "Esc closed the panel, not the window";
        expectFilesUntouched();
        chooseMenu(w, "mOe");
    }
}

TEST_F(RenameTest, TheNewNameBoxDropsEveryDoubleQuote) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Pie\"", "Pie"},                                    // typed at the end
        {"12\" Pizza", "12 Pizza"},                          // typed in the middle
        {"\"Best\" Banana Bread", "Best Banana Bread"},      // pasted, several
        {"\"", ""},                                          // all there was
        {"\"\"\"", ""},                                      // nothing but quotes
        {"Grandma's Apple Bread", "Grandma's Apple Bread"},  // other marks stay
    };
    Form5& w = showPumpkinBread();
    openRenamePanel(w);
    for (const auto& [typed, kept] : cases) {
        // Setting "x" and disabling Command23 before each case shows that the typed text itself
        // re-enables the button.
        w.Text16->userEdited("x");
        w.Command23->setEnabled(false);
        w.Text16->userEdited(typed);
        EXPECT_EQ(w.Text16->Text(), kept) << typed;
        EXPECT_TRUE(w.Command23->Enabled()) << typed;
    }
    // The quotes are dropped before the write, so the entry holds "Mom's Famous Bread".
    w.Text16->userEdited("Mom's \"Famous\" Bread");
    runtime().userClick(*w.Command23);
    EXPECT_EQ(bytesOf("Breanfil.db1"), renamedIndexWith(EntryText("Mom's Famous Bread", 12)));
}

TEST_F(RenameTest, AnEmptyNameIsRefusedAndANameOfBlanksAccepted) {
    Form5& w = showPumpkinBread();
    openRenamePanel(w);
    // The box goes from "Z" to empty, so an edit took place and Save is enabled even though the
    // name is empty.
    w.Text16->userEdited("Z");
    w.Text16->userEdited("");
    EXPECT_TRUE(w.Command23->Enabled()) << "emptying the box is a change too";
    desktop.dialogs.expectMessage("Recipe Name Change");
    // The empty name is refused with an information message. The panel stays open, the focus
    // returns to the box and both files are left as they were.
    runtime().userClick(*w.Command23);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "No Change Recipe Name has been entered!");
    EXPECT_EQ(desktop.dialogs.lastMessage().icon, platform::MsgIcon::Information);
    EXPECT_TRUE(w.SSPanel10->Visible());
    EXPECT_EQ(runtime().focusedControl(), w.Text16);
    expectFilesUntouched();

    // Three blanks are accepted and written as a name of blanks: 52 blanks, then "12".
    w.Text16->userEdited("   ");
    runtime().userClick(*w.Command23);
    EXPECT_FALSE(w.SSPanel10->Visible());
    EXPECT_EQ(bytesOf("Breanfil.db1"), renamedIndexWith(std::string(52, ' ') + "12"));
}

// Edits on screen are asked about before the panel opens: Yes writes them
// into the recipe's own record; No drops them, the boxes showing the record
// again; Cancel keeps them, and the panel stays shut.
TEST_F(RenameTest, UnsavedEditsAreAskedAboutFirstAndDroppedOnlyAfterANo) {
    struct Case {
        int answer;
        bool panelOpens;
        const char* shown;             // line 1's ingredient on screen once the panel is cancelled
        const char* recordIngredient;  // line 1's ingredient in record 12 afterwards
    };
    // The answers run No, Yes, Cancel. Each pass starts from the saved data bytes because Yes
    // writes "squash" into record 12.
    for (const Case& c : {Case{No, true, "pumpkin", "pumpkin"}, Case{Yes, true, "squash", "squash"},
                          Case{Cancel, false, "squash", "pumpkin"}}) {
        SCOPED_TRACE(c.answer);
        writeFile("Recipe2.db1", dataBytes);
        Form5& w = showPumpkinBread();
        w.Text5[0]->setText("squash");
        w.state().RecipeChanged = true;
        desktop.dialogs.expectMessage("Recipe File", c.answer);
        chooseMenu(w, "mOChange");
        EXPECT_EQ(desktop.dialogs.lastMessage().text, "Save Current Recipe before next action or exiting?");
        // A Yes here saves without going back to the panel's record, and a Cancel leaves no answer
        // recorded.
        EXPECT_FALSE(w.state().SaveInPlaceOnYes);
        if (c.answer == Cancel) {
            EXPECT_EQ(w.state().SaveAnswer, 0);
        }
        EXPECT_EQ(w.SSPanel10->Visible(), c.panelOpens);
        if (c.panelOpens) {
            // After Yes or No nothing is left unsaved, so cancelling the panel brings no edits
            // back and leaves Save disabled.
            EXPECT_FALSE(w.state().unsavedEdits());
            runtime().userClick(*w.Command24);
            EXPECT_FALSE(w.state().unsavedEdits()) << "nothing comes back when the rename is cancelled";
            EXPECT_FALSE(w.Command6->Enabled()) << "nothing to save";
        }
        EXPECT_EQ(w.Text5[0]->Text(), c.shown);
        // Record 12 is read straight through the store for cookbook 1, with its padding trimmed on
        // the right.
        EXPECT_EQ(basic::RTrim(RecipeStore(app().folder(), 1).ReadRecord(12).ingredients[0]), c.recordIngredient);
        EXPECT_EQ(bytesOf("Breanfil.db1"), indexBytes);

        // Exit asks once more only about edits still on screen.
        if (c.answer == Cancel) desktop.dialogs.expectMessage("Recipe File", No);
        runtime().userClick(*w.Command3);
        EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
        // Every queued answer must have been used, which shows Exit asked exactly when expected.
        EXPECT_TRUE(desktop.dialogs.scriptDone());
    }
}

TEST_F(RenameTest, EditsAnsweredNoAreDroppedWhenTheNewNameIsSaved) {
    Form5& w = showPumpkinBread();
    w.Text5[0]->setText("squash");
    w.state().RecipeChanged = true;
    // Answering No drops the squash edit before the panel opens.
    desktop.dialogs.expectMessage("Recipe File", No);
    chooseMenu(w, "mOChange");
    w.Text16->userEdited("Zucchini Bread");
    runtime().userClick(*w.Command23);
    EXPECT_FALSE(w.state().RecipeChanged);
    // After the rename the window is in view mode with no recipe shown, so the box is blank and
    // the data file is unchanged.
    EXPECT_EQ(w.Text5[0]->Text(), "");
    EXPECT_EQ(bytesOf("Recipe2.db1"), dataBytes);
    runtime().userClick(*w.Command3);  // no question: nothing is left to save
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
}

TEST_F(RenameTest, TheMenuItemIsOfferedOnlyInViewModeWithARecipeChosen) {
    Form5& w = open();
    // Opening the menu before reading the item matters, because the window sets the item's state
    // then.
    auto offered = [&] {
        chooseMenu(w, "mO");
        return w.mOChange->Enabled();
    };
    EXPECT_FALSE(offered()) << "at load";
    view(w);
    chooseType(w, "Breads");
    EXPECT_FALSE(offered()) << "a type, no recipe";
    choose(*w.Combo2, EntryText("Rye", 2));
    EXPECT_TRUE(offered()) << "a recipe viewed";
    runtime().userClick(*w.Command1);
    EXPECT_FALSE(offered()) << "creating a recipe";
    // Invoking the disabled item directly must not open the panel.
    runtime().userMenu(*w.mOChange);
    EXPECT_FALSE(w.SSPanel10->Visible()) << "a disabled item does nothing";
}

TEST_F(RenameTest, ARenameThatCannotBeWrittenSaysSoAndChangesNothing) {
    const std::vector<std::pair<const char*, std::function<void(Form5&)>>> failures{
        {"disk full",
         [&](Form5& w) {
             // The limit is active only while the click runs, and it ends when the lambda returns.
             basic::testing::FileSizeLimit diskFull(200);  // smaller than the new index
             runtime().userClick(*w.Command23);
         }},
        {"index is a folder",
         [&](Form5& w) {
             // Replacing the index file with a folder of the same name makes the write fail.
             std::filesystem::remove(folder / "Breanfil.db1");
             std::filesystem::create_directory(folder / "Breanfil.db1");
             runtime().userClick(*w.Command23);
         }},
    };
    for (const auto& [failure, rename] : failures) {
        SCOPED_TRACE(failure);
        // The index is restored each pass, since the previous pass ends by removing it.
        writeFile("Breanfil.db1", indexBytes);
        Form5& w = showPumpkinBread();
        openRenamePanel(w);
        w.Text16->userEdited("Zucchini Bread");
        // Names are taken before the attempt so that any leftover file written during it shows up.
        const auto files = filesInFolder();
        desktop.dialogs.expectMessage("Recipe Name Change");
        rename(w);
        // The failure message names the index file in quotes.
        EXPECT_NE(desktop.dialogs.lastMessage().text.find("\"Breanfil.db1\""), std::string::npos);
        EXPECT_EQ(filesInFolder(), files) << "no file left behind";
        EXPECT_EQ(bytesOf("Recipe2.db1"), dataBytes);
        // In the folder case there is no file to compare, so the bytes are checked only when a
        // regular file is there.
        if (std::filesystem::is_regular_file(folder / "Breanfil.db1")) {
            EXPECT_EQ(bytesOf("Breanfil.db1"), indexBytes);
        }
        EXPECT_FALSE(desktop.display.busy());

        // The panel stays with the name, to try again or cancel.
        EXPECT_TRUE(w.SSPanel10->Visible());
        EXPECT_EQ(w.Text16->Text(), "Zucchini Bread");
        runtime().userClick(*w.Command24);
        expectRecipeStillShown(w);
        chooseMenu(w, "mOe");
        // remove_all clears either a file or a folder, so the next pass can write the index again.
        std::filesystem::remove_all(folder / "Breanfil.db1");
    }
}

}  // namespace
}  // namespace recipes
