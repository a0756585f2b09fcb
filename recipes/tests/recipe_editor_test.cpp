// Typing a recipe into the recipe window's editor and storing it.
#include "platform/ui/keys.h"
#include "recipes/recipe_window.h"
#include "recipes/store/tests/cookbook_bytes.h"
#include "platform/testing/file_size_limit.h"
#include "recipes/tests/recipe_window_fixture.h"

namespace recipes {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::RecordBytes;

// Adds to the window fixture helpers for create mode, typing, Enter, and reading a stored record.
class RecipeEditorTest : public testing::RecipeWindowFixture {
protected:
    // Create mode on Breads, with no breads yet: each empty list says so.
    void createBread(Form5& w) {
        // Two messages: Create opens on the first type, which is empty, and Breads is also empty.
        desktop.dialogs.expectMessage("Recipe Files");
        runtime().userClick(*w.Command1);
        desktop.dialogs.expectMessage("Recipe Files");
        chooseType(w, "Breads");
    }
    // Focus first, then the edit, the order a user's typing gives.
    void type(ui::TextBox& box, const std::string& text) {
        runtime().userFocused(box);
        box.userEdited(text);
    }
    void enter(Form5& w) { runtime().userKeyDown(w, ui::keys::Return, 0); }
    // Reads record k of the data file, where each record is 2045 bytes long.
    std::string dataRecord(int k) { return record("Recipe2.db1", 2045, k); }
};

TEST_F(RecipeEditorTest, ARecipeTypedInAnEmptyCookbookIsStoredByteForByte) {
    Form5& w = open();
    createBread(w);
    type(*w.Text8, "Apple Crisp");
    enter(w);
    // Enter from the name box moves to the first amount.
    EXPECT_EQ(runtime().focusedControl(), w.Text1[0]);
    ASSERT_TRUE(w.Combo3->Visible()) << "the fraction list opens beside the amount";
    w.Combo3->userChose(10);  // "1 1/2"
    // The fraction chosen is stored as its decimal, both in the box and in the window state.
    EXPECT_EQ(w.Text1[0]->Text(), "1.5");
    EXPECT_EQ(w.state().AmountText[0], "1.5");
    EXPECT_EQ(runtime().focusedControl(), w.Text4[0]);
    // With an amount above one, the unit list offers the plural units.
    EXPECT_TRUE(w.Combo6->Visible()) << "more than one: the plural units";
    type(*w.Text4[0], "cup");
    type(*w.Text6, "4");
    EXPECT_TRUE(w.Command6->Enabled());
    runtime().userClick(*w.Command6);

    const std::string bytes = bytesOf("Recipe2.db1");
    // The empty cookbook now holds exactly one record.
    ASSERT_EQ(bytes.size(), 2045u);
    // In the record, the amount sits at offset 0 in 5 bytes, the unit at 1104 in 10, the value
    // typed in Text6 at 2004 in 5, and the record ends with "Full1".
    EXPECT_EQ(bytes.substr(0, 5), "1.5  ");
    EXPECT_EQ(bytes.substr(1104, 10), "cup       ");
    EXPECT_EQ(bytes.substr(2004, 5), "4    ");
    EXPECT_EQ(bytes.substr(2040, 5), "Full1");
    EXPECT_EQ(bytesOf("Breanfil.db1"), IndexFileBytes({EntryText("Apple Crisp", 1)}));
    EXPECT_FALSE(w.state().RecipeChanged);
    // After a save, create mode stays on and the editor is cleared for the next recipe.
    EXPECT_EQ(w.SSPanel4->Caption(), "Create Recipe") << "create mode goes on with an empty editor";
    EXPECT_EQ(w.Text1[0]->Text(), "");
}

TEST_F(RecipeEditorTest, TheAmountBoxKeepsDigitsAndOnePointAndExplainsFractions) {
    Form5& w = open();
    createBread(w);
    type(*w.Text8, "Rolls");
    runtime().userFocused(*w.Text1[3]);
    w.Text1[3]->userEdited("1");
    // Typing the slash brings up the amount instructions once; the box keeps only digits and one
    // point.
    desktop.dialogs.expectMessage("Amount Input Instructions");
    w.Text1[3]->userEdited("1/");
    w.Text1[3]->userEdited("12");
    EXPECT_EQ(w.Text1[3]->Text(), "12");
    EXPECT_EQ(w.state().AmountText[3], "12");
    // Of a pasted amount with two points, only the first point is kept: "1.2.3" becomes "1.23".
    w.Text1[3]->userEdited("1.2.3");  // pasted
    EXPECT_EQ(w.Text1[3]->Text(), "1.23");
    EXPECT_EQ(w.state().AmountText[3], "1.23") << "the amount saved is the one shown";
    // The instructions appeared once in total; the paste did not show them again.
    EXPECT_EQ(desktop.dialogs.messageCount("Amount Input Instructions"), 1);
}

TEST_F(RecipeEditorTest, BoxesDropQuotesAnywhereAndStopAtTheirLimits) {
    Form5& w = open();
    createBread(w);
    // Double quotes are dropped from the name wherever they appear.
    type(*w.Text8, "Aunt \"May's\" Rolls");
    EXPECT_EQ(w.Text8->Text(), "Aunt May's Rolls");
    // Fifty characters and a quote are cut to the 35 that the ingredient box holds.
    type(*w.Text5[0], std::string(50, 'f') + "\"");
    EXPECT_EQ(w.Text5[0]->Text(), std::string(35, 'f'));
    // The control character is dropped from the box, leaving "350".
    type(*w.Text3,
         "35\x01"
         "0");
    EXPECT_EQ(w.Text3->Text(), "350");
    type(*w.Text2, "Say \"when\".\r\nBake.");
    EXPECT_EQ(w.Text2->Text(), "Say \"when\".\r\nBake.") << "the directions keep their quotes and lines";
    // Non-ASCII characters and a tab in pasted directions are kept as typed.
    type(*w.Text2,
         "Fold in cr\xE8me\tfra\xEE"
         "che.");  // pasted from a table
    EXPECT_EQ(w.Text2->Text(),
              "Fold in cr\xE8me\tfra\xEE"
              "che.")
        << "a tab is kept, not dropped";
    runtime().userClick(*w.Command6);
    // The directions are stored starting at offset 100 of the record, with their tab.
    EXPECT_EQ(record("Recipe2.db1", 2045, 1).substr(100, 22),
              "Fold in cr\xE8me\tfra\xEE"
              "che.");
}

TEST_F(RecipeEditorTest, EnterRunsDownTheColumnsLineByLine) {
    Form5& w = open();
    createBread(w);
    type(*w.Text8, "Rolls");
    const struct {
        ui::TextBox* from;
        ui::Control* to;
    } moves[] = {
        {w.Text1[0], w.Text4[0]},  {w.Text4[0], w.Text5[0]},  {w.Text5[0], w.Text1[10]},
        {w.Text5[9], w.Text1[19]}, {w.Text5[10], w.Text1[1]}, {w.Text5[19], w.Text2},
        {w.Text3, w.Text7},        {w.Text7, w.Text6},        {w.Text6, w.Combo4},
    };
    for (const auto& move : moves) {
        runtime().userFocused(*move.from);
        enter(w);
        EXPECT_EQ(runtime().focusedControl(), move.to) << move.from->name() << "(" << move.from->index() << ")";
    }
}

// Records the lists the window asks to open, as a screen would see the asks.
class DropDownRequests : public ui::FormObserver {
public:
    void formChanged(ui::Form&, ui::Property) override {}
    // Only drop-down requests are recorded; other property changes are ignored.
    void controlChanged(ui::Control& control, ui::Property what) override {
        if (what == ui::Property::DropDown) opened.push_back(control.name());
    }
    void menuChanged(ui::Menu&) override {}
    std::vector<std::string> opened;
};

// Alt+Down opens the pick list of the amount or unit box as a drop-down
// box's own; plain Down, or Alt+Down elsewhere, opens none and changes nothing.
TEST_F(RecipeEditorTest, AltDownInAnAmountOrUnitBoxOpensItsPickList) {
    Form5& w = open();
    createBread(w);
    type(*w.Text8, "Apple Crisp");
    enter(w);
    DropDownRequests requests;
    // Observes the window's requests, and is detached before `requests` goes out of scope.
    w.setObserver(&requests);
    const struct {
        ui::TextBox* box;
        int shift;
        std::vector<std::string> opened;
    } cases[] = {
        {w.Text1[0], ui::shiftmask::Alt, {"Combo3"}}, {w.Text1[0], 0, {}},
        {w.Text4[0], ui::shiftmask::Alt, {"Combo5"}},  // an empty amount: the singular units
        {w.Text5[0], ui::shiftmask::Alt, {}},         {w.Text6, ui::shiftmask::Alt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->name() + (c.shift ? " Alt+Down" : " Down"));
        runtime().userFocused(*c.box);
        requests.opened.clear();
        // After each key the focus must still be on the same box, and nothing but the recorded
        // list may have changed.
        runtime().userKeyDown(w, ui::keys::Down, c.shift);
        EXPECT_EQ(requests.opened, c.opened);
        EXPECT_EQ(runtime().focusedControl(), c.box);
    }
    w.setObserver(nullptr);
}

TEST_F(RecipeEditorTest, ModifyWritesInPlaceAndDeleteAsksWithNoFirst) {
    // Two records: Rolls in record 1 and Rye in record 2.
    writeFile("Recipe2.db1", std::string(RecordBytes().line(1, ".34", "cup", "sugar")) +
                                 std::string(RecordBytes().line(1, "2", "cups", "rye flour")));
    writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rolls", 1), EntryText("Rye", 2)}));
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    w.Combo2->userChose(0);  // Rolls
    runtime().userClick(*w.Command5);
    EXPECT_EQ(w.SSPanel4->Caption(), "Modify Recipe");
    // The fraction shown when viewing is replaced by its decimal in modify mode.
    EXPECT_EQ(w.Text1[0]->Text(), ".34") << "decimals replace the fractions";
    EXPECT_TRUE(w.Command25->Enabled()) << "the button offers the spelling check";
    type(*w.Text5[0], "brown sugar");
    // Captured so the save can be shown to leave the index untouched.
    const std::string index = bytesOf("Breanfil.db1");
    runtime().userClick(*w.Command6);
    // Modify rewrites record 1 in place, and the save returns to view mode.
    EXPECT_EQ(dataRecord(1), std::string(RecordBytes().line(1, ".34", "cup", "brown sugar")));
    EXPECT_EQ(bytesOf("Breanfil.db1"), index);
    EXPECT_EQ(w.SSPanel4->Caption(), "View Recipe");

    w.Combo2->userChose(1);  // Rye
    w.Combo2->Clear();       // the list out of step with the file, as the View button leaves it
    // While the question is open the title names it, in dark red.
    desktop.dialogs.expectMessage("Delete Recipe", No, [&] {
        EXPECT_EQ(w.SSPanel4->Caption(), "Delete Recipe");
        EXPECT_EQ(w.SSPanel4->ForeColor(), ui::Rgb(128, 0, 0));
    });
    runtime().userClick(*w.Command4);
    // No is the default button, and answering No restores the blue view title and leaves record 2
    // intact.
    EXPECT_EQ(desktop.dialogs.lastMessage().defaultButton, 2);
    EXPECT_EQ(w.SSPanel4->Caption(), "View Recipe");
    EXPECT_EQ(w.SSPanel4->ForeColor(), ui::Rgb(0, 0, 128));
    EXPECT_EQ(dataRecord(2).substr(2040), "Full1");
    desktop.dialogs.expectMessage("Delete Recipe", Yes);
    runtime().userClick(*w.Command4);
    // Delete writes record 2 as 2040 spaces followed by "**** " and removes Rye from the index and
    // the list.
    EXPECT_EQ(dataRecord(2), std::string(2040, ' ') + "**** ");
    EXPECT_EQ(bytesOf("Breanfil.db1"), IndexFileBytes({EntryText("Rolls", 1)}));
    EXPECT_EQ(w.Combo2->ListCount(), 1);
}

TEST_F(RecipeEditorTest, OnlyAChangedTextMarksTheRecipeChanged) {
    // The value at offset 2004 is filled in, so that box starts out non-empty.
    writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "2", "cups", "flour").put(2004, 5, "4")));
    writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rolls", 1)}));
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    w.Combo2->userChose(0);
    runtime().userClick(*w.Command5);  // Modify
    // Key code used as Alt in this test.
    constexpr int Alt = 18;
    for (ui::Control* box : std::initializer_list<ui::Control*>{w.Text1[0], w.Text4[0], w.Text5[0], w.Text2, w.Text3,
                                                                w.Text6, w.Text7, w.Text8, w.Combo4}) {
        runtime().userFocused(*box);
        // Keys that move focus or change modifiers but type nothing, pressed and released in each
        // box.
        for (const int key : {ui::keys::Tab, Alt, ui::keys::Left, ui::keys::Down, ui::keys::Shift}) {
            runtime().userKeyDown(w, key, 0);
            runtime().userKeyUp(w, key, 0);
        }
        EXPECT_FALSE(w.state().RecipeChanged) << box->name();
    }
    // Without a change, Save stays disabled.
    EXPECT_FALSE(w.Command6->Enabled());

    // Esc with nothing typed: nothing is asked and the window closes.
    runtime().userFocused(*w.Text5[0]);
    // Esc is also sent as a key press when the key-down handler does not take it.
    if (!runtime().userKeyDown(w, ui::keys::Escape, 0)) runtime().userKeyPress(w, ui::keys::Escape);
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr);
    // Nothing was changed, so the window closes without asking about a save.
    EXPECT_EQ(desktop.dialogs.messageCount("Recipe File"), 0);
}

TEST_F(RecipeEditorTest, KeysInTheEmptiedEditorAfterASaveAskNothingOnTheWayOut) {
    Form5& w = open();
    createBread(w);
    type(*w.Text8, "Rolls");
    type(*w.Text5[0], "flour");
    runtime().userClick(*w.Command6);
    ASSERT_EQ(w.Text8->Text(), "") << "create mode goes on with an empty editor";
    // Keys pressed in the cleared editor after the save must not mark it changed.
    runtime().userKeyDown(w, ui::keys::Tab, 0);
    runtime().userKeyDown(w, 18, ui::shiftmask::Alt);
    EXPECT_FALSE(w.state().RecipeChanged);
    runtime().userClick(*w.Command3);  // Exit
    // The window closes with no save question and no complaint about the empty name.
    EXPECT_EQ(app().loadedWindow<Form5>(), nullptr) << "no save question, no refusal of an empty name";
}

TEST_F(RecipeEditorTest, ATypeChangeCancelledAtTheSaveQuestionIsForgotten) {
    writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "2", "cups", "flour")));
    writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rolls", 1)}));
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    w.Combo2->userChose(0);
    runtime().userClick(*w.Command5);
    type(*w.Text5[0], "rye flour");
    // Cancel at the save question keeps both the edit and the type already shown.
    desktop.dialogs.expectMessage("Recipe File", Cancel);
    chooseType(w, "Cookies");
    EXPECT_EQ(w.Combo1->Text(), "Breads");
    // The type change that was cancelled is not kept waiting for later.
    EXPECT_FALSE(w.state().PendingTypeChange);

    runtime().userClick(*w.Command6);  // the save the user chose instead
    // Saving afterwards writes the edit into record 1 at offset 1304, and leaves the view on
    // Breads.
    EXPECT_EQ(dataRecord(1).substr(1304, 9), "rye flour");
    EXPECT_EQ(w.Combo1->Text(), "Breads") << "not the cancelled type";
    EXPECT_EQ(w.Combo2->ListCount(), 1);
}

TEST_F(RecipeEditorTest, ARefusedSaveKeepsTheTypedRecipe) {
    Form5& w = open();
    createBread(w);
    type(*w.Text8, "Rolls");
    type(*w.Text5[0], "flour");
    // Emptying the name makes the save that Yes starts refuse.
    w.Text8->userEdited("");  // the name taken away again
    desktop.dialogs.expectMessage("Recipe File", Yes);
    desktop.dialogs.expectMessage("Save");          // "Please enter Recipe Name in order to save!"
    desktop.dialogs.expectMessage("Recipe Files");  // the focus goes to the (empty) recipe list
    // The handler is called directly: after a refused save Create keeps the editor as it was.
    w.mOCr_Click();                                 // Create, as a command that starts afresh runs it
    EXPECT_EQ(w.Text5[0]->Text(), "flour") << "Create after a refused save keeps the editor";
    EXPECT_TRUE(w.state().RecipeChanged);
}

TEST_F(RecipeEditorTest, ASaveThatCannotBeWrittenKeepsTheEditorAndItsMark) {
    Form5& w = open();
    createBread(w);
    type(*w.Text8, "Rolls");
    type(*w.Text5[0], "flour");
    desktop.dialogs.expectMessage("Save");
    {
        // The file size limit of zero makes the write fail; the limit ends when this block closes.
        basic::testing::FileSizeLimit diskFull(0);
        runtime().userClick(*w.Command6);
    }
    EXPECT_EQ(desktop.dialogs.lastMessage().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(w.Text5[0]->Text(), "flour");
    EXPECT_EQ(w.Text8->Text(), "Rolls");
    EXPECT_TRUE(w.state().RecipeChanged);
    // The index file was given no entry.
    EXPECT_EQ(bytesOf("Breanfil.db1"), "");
}

TEST_F(RecipeEditorTest, ExitAfterAYesWhoseSaveFailedKeepsTheWindowAndTheEdits) {
    writeFile("Recipe2.db1", std::string(RecordBytes().line(1, "2", "cups", "flour")));
    writeFile("Breanfil.db1", IndexFileBytes({EntryText("Rolls", 1)}));
    Form5& w = open();
    view(w);
    chooseType(w, "Breads");
    w.Combo2->userChose(0);
    runtime().userClick(*w.Command5);
    type(*w.Text5[0], "rye flour");
    // The data file gone from under the window: nothing can be written.
    std::filesystem::rename(folder / "Recipe2.db1", folder / "kept.db1");
    std::filesystem::create_directory(folder / "Recipe2.db1");
    desktop.dialogs.expectMessage("Recipe File", Yes);
    desktop.dialogs.expectMessage("Save");
    // Exit asks about the edit, Yes tries the save, the save fails, and the window stays open.
    runtime().userClick(*w.Command3);
    EXPECT_NE(app().loadedWindow<Form5>(), nullptr) << "the window stays with the recipe";
    EXPECT_EQ(w.Text5[0]->Text(), "rye flour");
    EXPECT_TRUE(w.state().RecipeChanged);
}

TEST_F(RecipeEditorTest, AnOlderCookbookIsConvertedOnScreenBeforeTheFirstRecipeCommand) {
    std::string old;
    for (int k = 1; k <= 3; ++k)
        old += k == 2 ? std::string(testing::OldRecordBytes().line(8, "2", "cups", "milk"))
                      : std::string(testing::OldRecordBytes("    "));
    writeFile("Recipe2.db1", old);
    // Fondue points at the second old record.
    writeFile("Dipsnfil.db1", IndexFileBytes({EntryText("Fondue", 2)}));
    Form5& w = open();
    EXPECT_TRUE(w.state().OldFormatPending);
    // Loading only marks the cookbook for conversion and leaves the bytes as they were.
    EXPECT_EQ(bytesOf("Recipe2.db1"), old) << "nothing changes before a recipe command";

    view(w);  // View converts first
    EXPECT_FALSE(w.state().OldFormatPending);
    EXPECT_FALSE(w.SSPanel11->Visible());
    // When the conversion finishes, its panel is hidden and its progress bar is left at 30000.
    EXPECT_EQ(w.ProgressBar1->Value(), 30000);
    // The three old records are rewritten as two records of 2045 bytes each.
    EXPECT_EQ(bytesOf("Recipe2.db1").size(), 2u * 2045);
    chooseType(w, "Dips");
    w.Combo2->userChose(0);
    EXPECT_EQ(w.Text1[10]->Text(), "2") << "old line 8 is line 11 now";
    EXPECT_EQ(w.Text5[10]->Text(), "milk");
}

TEST_F(RecipeEditorTest, AFailedConversionLetsNothingWriteUntilATryAgainSucceeds) {
    std::string old = std::string(testing::OldRecordBytes().line(1, "2", "cups", "milk")) +
                      std::string(testing::OldRecordBytes().line(1, "1", "", "egg"));
    writeFile("Recipe2.db1", old);
    writeFile("Dipsnfil.db1", IndexFileBytes({EntryText("Fondue", 1), EntryText("Custard", 2)}));
    // A folder with content sits at the converted file's name, so the conversion cannot write
    // there.
    std::filesystem::create_directories(folder / "Recipe3.db1" / "inside");  // in the converted file's way
    Form5& w = open();
    ASSERT_TRUE(w.state().OldFormatPending);

    // Each recipe command first retries the conversion, fails, and reports the failure.
    desktop.dialogs.expectMessage("Recipe File");
    runtime().userClick(*w.Command1);  // Create
    EXPECT_NE(desktop.dialogs.lastMessage().text.find("could not be converted: a folder is in its place;"),
              std::string::npos)
        << desktop.dialogs.lastMessage().text;
    EXPECT_TRUE(w.state().OldFormatPending) << "the next command tries again";
    EXPECT_TRUE(w.Command1->Enabled()) << "no create mode to type a recipe into";
    EXPECT_FALSE(w.SSPanel11->Visible());

    desktop.dialogs.expectMessage("Recipe File");
    runtime().userClick(*w.Command2);  // View
    // View also failed to convert and reported it, and stayed out of view mode.
    EXPECT_EQ(desktop.dialogs.messageCount("Recipe File"), 2);
    EXPECT_TRUE(w.Command2->Enabled()) << "no view mode reading the unconverted file";
    desktop.dialogs.expectMessage("Recipe File");
    runtime().userClick(*w.Command16);  // Search
    // Search reports the failure and opens no search panel; the data file keeps its old bytes
    // throughout.
    EXPECT_FALSE(w.SSPanel6->Visible());
    EXPECT_TRUE(w.mOCB->Enabled()) << "another cookbook may still be chosen";
    EXPECT_EQ(bytesOf("Recipe2.db1"), old);

    // With the folder removed, the next View converts successfully.
    std::filesystem::remove_all(folder / "Recipe3.db1");
    view(w);  // converts this time
    EXPECT_FALSE(w.state().OldFormatPending);
    EXPECT_EQ(bytesOf("Recipe2.db1").size(), 2u * 2045);
    chooseType(w, "Dips");
    w.Combo2->userChose(0);  // Custard
    // Custard, the second entry, now reads its own record.
    EXPECT_EQ(w.Text5[0]->Text(), "egg");
}

}  // namespace
}  // namespace recipes
