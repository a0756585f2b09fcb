// Saving, opening, clearing and deleting lists, byte for byte.
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/testing/file_size_limit.h"

#include "shopping/tests/shoplist_fixture.h"

namespace shopping {
namespace {

using platform::answer::Cancel;
using platform::answer::No;
using platform::answer::Yes;

// ListCommandsTest adds a window that already holds an unsaved list, and the exact bytes that list
// produces once saved.
class ListCommandsTest : public testing::ShoplistFixture {
protected:
    // Milk with 2 Gallon(s), and Bread without an amount.
    Shoplist& openWithMilkAndBread() {
        Shoplist& w = open();
        addItem(w, "Milk");
        addItem(w, "Bread");
        // Row 1 is Milk, so the amount goes to Milk and Bread keeps none.
        enterAmount(w, 1, "2 Gallon(s)");
        return w;
    }
    static std::string milkAndBreadFile() {
        std::vector<std::string> lines{"  Milk", "2 Gallon(s)", "  Bread", ""};
        // A save writes an item line and an amount line for every grid row, including empty ones,
        // so 15 rows give 30 lines: 4 filled and 26 empty.
        lines.resize(30);
        return quotedLines(lines);
    }
};

TEST_F(ListCommandsTest, SavingWritesTheDatesFileOfQuotedPairsForEveryRow) {
    Shoplist& w = openWithMilkAndBread();
    type(*w.Text1[Shoplist::DateBox], "12/8/04");
    // The date 12/8/04 names the file 08Dec04.Lst; a successful write clears ListChanged.
    runtime().userClick(*w.Command1[Shoplist::SaveButton]);
    EXPECT_EQ(bytesOf("08Dec04.Lst"), milkAndBreadFile());
    EXPECT_FALSE(w.state().ListChanged);
}

TEST_F(ListCommandsTest, SavingAgainAsksBeforeReplacingAndNoKeepsTheFile) {
    // An older file already sits under the date's name, so the save must ask before writing.
    writeFile("08Dec04.Lst", quotedLines({"  Eggs", ""}));
    Shoplist& w = openWithMilkAndBread();
    desktop.dialogs.expectMessage("Save .lst File", No);
    runtime().userClick(*w.Command1[Shoplist::SaveButton]);
    const auto& asked = desktop.dialogs.lastMessage();
    EXPECT_EQ(asked.text, "08Dec04.lst\rThis file already already exists.\rDo you want to replace it?");
    EXPECT_EQ(asked.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(asked.buttons, platform::MsgButtons::YesNo);
    // Button 2 is No, so a user who just presses Enter keeps the old file.
    EXPECT_EQ(asked.defaultButton, 2) << "No is preselected";
    EXPECT_EQ(bytesOf("08Dec04.Lst"), quotedLines({"  Eggs", ""}));
    // Declining to replace writes nothing, so the list must stay marked as changed.
    EXPECT_TRUE(w.state().ListChanged);

    desktop.dialogs.expectMessage("Save .lst File", Yes);
    runtime().userClick(*w.Command1[Shoplist::SaveButton]);
    EXPECT_EQ(bytesOf("08Dec04.Lst"), milkAndBreadFile());
}

TEST_F(ListCommandsTest, OpeningTheFileShowsItsListAndDate) {
    writeFile("08Dec04.Lst", milkAndBreadFile());
    Shoplist& w = open();
    type(*w.Text1[Shoplist::DateBox], "1/5/05");
    w.OpenChosenList("08Dec04.Lst");
    // The date comes from the file's name and shows a two-digit day ("12/08/04"), replacing the
    // typed 1/5/05.
    EXPECT_EQ(w.Text1[Shoplist::DateBox]->Text(), "12/08/04");
    EXPECT_EQ(w.Grid1->TextMatrix(0, 0), "Grocery Items = 2");
    EXPECT_EQ(w.list().EntryLines(), (std::vector<std::string>{"Milk                          2 Gallon(s)", "Bread"}));
    EXPECT_EQ(w.Grid1->TextMatrix(1, 1), "2 Gallon(s)");
    // An opened list matches its file, so it is unchanged and can be saved again at once.
    EXPECT_FALSE(w.state().ListChanged);
    EXPECT_TRUE(w.Command1[Shoplist::SaveButton]->Enabled());
}

TEST_F(ListCommandsTest, ANameThatIsNoListFileIsRefusedAndTheGridStaysEmpty) {
    writeFile("Milk.Lst", milkAndBreadFile());
    Shoplist& w = openWithMilkAndBread();
    desktop.dialogs.expectMessage("File Error");
    // "Milk" is not a date name; the file is refused and the earlier Milk and Bread rows are
    // cleared as well.
    w.OpenChosenList("Milk.Lst");
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "An Invalid File has been Selected!");
    EXPECT_EQ(w.list().LineCount(), 0);
}

// Damaged files open without a crash, with what lies before the damage, and
// are named as damaged with why.
TEST_F(ListCommandsTest, DamagedListFilesOpenWithWhatTheyHold) {
    // Each case holds the file's bytes, the lines expected on screen and a phrase the error must
    // contain; a null why means the file reads whole with no message.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
        const char* why;  // nullptr: whole
    } cases[] = {
        {"empty", "", {}, nullptr},
        {"odd",
         quotedLines({"  Milk", "2 Gallon(s)", "  Bread"}),
         {"Milk                          2 Gallon(s)", "Bread"},
         "its last line is cut off"},
        {"long item",
         "\"  Milk\"\r\n\"\"\r\n\"" + std::string(100000, 'x') + "\"\r\n\"\"\r\n",
         {"Milk", std::string(ItemWidth, 'x')},
         "an item of it is longer than any Pantrivo writes"},
        {"unquoted line",
         "\"  Milk\"\r\n\"\"\r\n  Bread\r\n\"\"\r\n",
         {"Milk"},
         "a line of it is not an item in double quotes"},
        {"cut mid line", "\"  Milk\"\r\n\"2 Gal", {"Milk"}, "its last line is cut off"},
        {"bytes no list holds", std::string("\0\xff\x01\"\r\n", 6), {}, "null bytes"},
    };
    // One window opens every case in turn, so each opening must fully replace the list the
    // previous case left.
    Shoplist& w = open();
    for (const auto& c : cases) {
        writeFile("05Jan05.Lst", c.bytes);
        if (c.why) desktop.dialogs.expectMessage("File Error");
        w.OpenChosenList("05Jan05.Lst");
        EXPECT_EQ(w.list().EntryLines(), c.lines) << c.what;
        EXPECT_EQ(w.Grid1->TextMatrix(0, 0), "Grocery Items = " + std::to_string(w.list().LineCount()));
        // The date always comes from the name 05Jan05.Lst, even when the contents cannot be read.
        EXPECT_EQ(w.Text1[Shoplist::DateBox]->Text(), "1/05/05") << c.what;
        EXPECT_FALSE(w.state().ListChanged);
        if (!c.why) continue;
        const std::string said = desktop.dialogs.lastMessage().text;
        EXPECT_TRUE(said.starts_with("\"05Jan05.Lst\" could not be read whole: ")) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        // Saved back under its name, it is first to be kept aside: No keeps every byte.
        desktop.dialogs.expectMessage("Save .lst File", No);
        runtime().userClick(*w.Command1[Shoplist::SaveButton]);
        EXPECT_EQ(bytesOf("05Jan05.Lst"), c.bytes) << c.what;
    }
}

TEST_F(ListCommandsTest, AFileOfMoreItemsThanTheListTakesOpensItsFirstThousandAndSaysSo) {
    std::vector<std::string> lines;
    // i runs from 0 to MaxListLines inclusive, so the file holds one pair more than the list
    // takes.
    for (int i = 0; i <= MaxListLines; ++i) lines.insert(lines.end(), {"  Item " + std::to_string(i), ""});
    writeFile("08Dec04.Lst", quotedLines(lines));
    Shoplist& w = open();
    desktop.dialogs.expectMessage("Item Grid");
    w.OpenChosenList("08Dec04.Lst");
    EXPECT_EQ(w.list().LineCount(), MaxListLines);
    // Items 0 to 999 are kept and Item 1000 is dropped; the last row shows "  Item 999".
    EXPECT_EQ(w.Grid1->TextMatrix(MaxListLines, 0), "  Item 999");
}

TEST_F(ListCommandsTest, AnItemLongerThanTheGridShowsKeepsItsTailInTheFile) {
    Shoplist& w = open();
    const std::string item = "Extra virgin olive oil, 1 lt";  // 28 characters
    w.AddSelections({{item, "1 Bottle"}}, false);
    // The grid shows only the first 25 characters after the two leading blanks, cutting "lt" and
    // the blank before it.
    EXPECT_EQ(w.Grid1->TextMatrix(1, 0), "  Extra virgin olive oil, 1");
    runtime().userClick(*w.Command1[Shoplist::SaveButton]);
    // The file keeps all 28 characters, followed by the amount line.
    EXPECT_NE(bytesOf("08Dec04.Lst").find("\"  " + item + "\"\r\n\"1 Bottle\""), std::string::npos);
}

TEST_F(ListCommandsTest, SaveWithoutADateAsksForOneAndWritesNoFile) {
    Shoplist& w = openWithMilkAndBread();
    w.Text1[Shoplist::DateBox]->setText("");
    desktop.dialogs.expectMessage("Error Message");
    runtime().userMenu(*w.mOS);
    // With an empty date the file name would be just ".Lst", so checking for it shows nothing was
    // written.
    EXPECT_FALSE(exists(".Lst"));
    EXPECT_TRUE(w.state().ListChanged);
}

TEST_F(ListCommandsTest, AFailedWriteIsReportedAndTheListStaysChanged) {
    // A folder where the file would go cannot be replaced by it.
    std::filesystem::create_directory(folder.path() / "08Dec04.Lst");
    std::filesystem::create_directory(folder.path() / "08Dec04.Lst" / "keep");
    Shoplist& w = openWithMilkAndBread();
    desktop.dialogs.expectMessage("Save .lst File", Yes);
    // After Yes to replacing, the next "Save .lst File" message is the failure report.
    desktop.dialogs.expectMessage("Save .lst File");
    runtime().userClick(*w.Command1[Shoplist::SaveButton]);
    EXPECT_EQ(desktop.dialogs.lastMessage().icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(w.state().ListChanged);

    // Leaving with Yes to saving keeps the window, and the list, on screen.
    desktop.dialogs.expectMessage("Grocery List", Yes);
    desktop.dialogs.expectMessage("Save .lst File", Yes);
    desktop.dialogs.expectMessage("Save .lst File");
    // The save on leaving fails the same way, so Exit must stop with the window still loaded.
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.list().LineCount(), 2);
}

TEST_F(ListCommandsTest, ClearGridAsksToSaveFirstThenWhetherToClear) {
    Shoplist& w = openWithMilkAndBread();
    // The first question offers to save; No skips saving and goes on to ask whether to clear.
    desktop.dialogs.expectMessage("Grocery List", No);
    desktop.dialogs.expectMessage("Clear Grid", No);
    runtime().userClick(*w.Command1[Shoplist::ClearGridButton]);
    EXPECT_EQ(w.list().LineCount(), 2);
    EXPECT_EQ(desktop.dialogs.lastMessage().defaultButton, 2);

    desktop.dialogs.expectMessage("Grocery List", No);
    desktop.dialogs.expectMessage("Clear Grid", Yes);
    runtime().userClick(*w.Command1[Shoplist::ClearGridButton]);
    EXPECT_EQ(w.list().LineCount(), 0);
    // Clearing returns the grid to 15 empty rows and a header with no count.
    EXPECT_EQ(w.Grid1->Rows(), 15);
    EXPECT_EQ(w.Grid1->TextMatrix(0, 0), "Grocery Item");
    EXPECT_FALSE(w.state().ListChanged);

    // Cancel to the first question ends the command.
    addItem(w, "Eggs");
    // Cancel to the save question ends the command before "Clear Grid" is asked.
    desktop.dialogs.expectMessage("Grocery List", Cancel);
    runtime().userClick(*w.Command1[Shoplist::ClearGridButton]);
    EXPECT_EQ(w.list().LineCount(), 1);
}

TEST_F(ListCommandsTest, ANewListOnAnUnchangedListClearsWithoutAQuestion) {
    writeFile("08Dec04.Lst", milkAndBreadFile());
    Shoplist& w = open();
    w.OpenChosenList("08Dec04.Lst");
    runtime().userMenu(*w.mON);
    EXPECT_EQ(w.list().LineCount(), 0);
    // The date box goes back to "12/8/04", not the opened file's "12/08/04".
    EXPECT_EQ(w.Text1[Shoplist::DateBox]->Text(), "12/8/04");
    EXPECT_TRUE(desktop.dialogs.messages().empty());
}

TEST_F(ListCommandsTest, DeletingARowShowsItRedWhileAskingAndNoKeepsIt) {
    Shoplist& w = openWithMilkAndBread();
    w.Grid1->userChoseCell(1, 0);
    desktop.dialogs.expectMessage("Delete Row", No);
    runtime().userClick(*w.Command1[Shoplist::DeleteRowButton]);
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Delete Item and Amount for - \rMilk, 2 Gallon(s)?");
    // nullopt means no back colour is set on the cell, so the red shown while asking is gone.
    EXPECT_EQ(w.Grid1->CellBackColor(1, 0), std::nullopt) << "the row has its colour back";
    EXPECT_EQ(w.list().LineCount(), 2);
}

// Every question before an action that would drop the list, with every
// answer: the list goes only after a No, or once it was written; a Yes that
// wrote nothing stops the action and keeps the list, still marked changed.
TEST_F(ListCommandsTest, AChangedListIsDroppedOnlyAfterANoOrOnceWritten) {
    // stops tells whether the action must halt with the list kept; each action gives the dialogs
    // it raises once it goes on, the lines left after it and whether it closes the window.
    enum class Answer { Closed, No, YesWritten, YesNotReplaced, YesDamagedKept, YesFailed, YesNoDate };
    const struct {
        Answer answer;
        const char* name;
        bool stops;
    } answers[] = {
        {Answer::Closed, "closed unanswered (Cancel)", true},
        {Answer::No, "No", false},
        {Answer::YesWritten, "Yes, written", false},
        {Answer::YesNotReplaced, "Yes, then No to replacing the date's file", true},
        {Answer::YesDamagedKept, "Yes, then No to keeping a damaged file aside", true},
        {Answer::YesFailed, "Yes, write failed", true},
        {Answer::YesNoDate, "Yes, no date", true},
    };
    const struct {
        const char* name;
        std::function<void(Shoplist&)> run;
        std::function<void()> goingOn;  // what it asks once it goes on
        std::vector<std::string> linesAfter;
        bool leaves;
    } actions[] = {
        {"Open an Existing List", [this](Shoplist& w) { runtime().userMenu(*w.mOP); },
         [this] { pickInDialog("05Jan05.Lst"); }, {"Eggs"}, false},
        {"New Shopping List", [](Shoplist& w) { w.Toolbar2->userPressed(1); }, [] {}, {}, false},
        {"Clear Grid", [this](Shoplist& w) { runtime().userClick(*w.Command1[Shoplist::ClearGridButton]); },
         [this] { desktop.dialogs.expectMessage("Clear Grid", Yes); }, {}, false},
        {"Exit", [this](Shoplist& w) { runtime().userClick(*w.Command1[Shoplist::ExitButton]); }, [] {}, {}, true},
    };
    const std::string bread = quotedLines({"  Bread", ""});
    // Eight null bytes after a whole pair make the file open with a File Error, so a later save
    // asks about keeping it aside.
    const std::string damaged = bread + std::string(8, '\0');
    for (const auto& action : actions) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(action.name) + ", " + a.name);
            restart();
            RegisterShoppingList(app());
            // Each pass starts with no 08Dec04.Lst, whatever an earlier pass wrote.
            std::filesystem::remove(folder / "08Dec04.Lst");
            writeFile("05Jan05.Lst", quotedLines({"  Eggs", ""}));
            if (a.answer == Answer::YesNotReplaced) writeFile("08Dec04.Lst", bread);
            if (a.answer == Answer::YesDamagedKept) writeFile("08Dec04.Lst", damaged);
            Shoplist& w = open();
            // Opening the damaged file puts its Bread on screen, so Milk is added to that list and
            // its save aims at the damaged file.
            if (a.answer == Answer::YesDamagedKept) {
                desktop.dialogs.expectMessage("File Error");
                w.OpenChosenList("08Dec04.Lst");
            }
            addItem(w, "Milk");
            if (a.answer == Answer::YesNoDate) w.Text1[Shoplist::DateBox]->setText("");
            const std::vector<std::string> before = w.list().EntryLines();
            // The date file's bytes, or its absence, are kept so that any answer other than a
            // written Yes can be shown to leave them untouched.
            const std::optional<std::string> dateFile =
                exists("08Dec04.Lst") ? std::optional(bytesOf("08Dec04.Lst")) : std::nullopt;

            // A question closed without an answer counts as Cancel.
            const int reply = a.answer == Answer::Closed ? Cancel : a.answer == Answer::No ? No : Yes;
            desktop.dialogs.expectMessage("Grocery List", reply);
            if (a.answer == Answer::YesNotReplaced || a.answer == Answer::YesDamagedKept)
                desktop.dialogs.expectMessage("Save .lst File", No);
            if (a.answer == Answer::YesFailed) desktop.dialogs.expectMessage("Save .lst File");
            if (a.answer == Answer::YesNoDate) desktop.dialogs.expectMessage("Error Message");
            // Dialogs are scripted in advance, so what the action asks when it goes on must be
            // queued before it runs.
            if (!a.stops) action.goingOn();
            {
                std::optional<basic::testing::FileSizeLimit> diskFull;
                // The zero size limit lasts only while the action runs, so the save's write fails
                // but the checks below can still read files.
                if (a.answer == Answer::YesFailed) diskFull.emplace(0);
                action.run(w);
            }

            // The window closes only when Exit goes on; a stopped action or any other action
            // leaves it loaded.
            EXPECT_EQ(w.isLoaded(), a.stops || !action.leaves);
            if (w.isLoaded()) {
                // A stopped action keeps the list as it was; otherwise Open shows Eggs from
                // 05Jan05.Lst and New and Clear leave it empty.
                EXPECT_EQ(w.list().EntryLines(), a.stops ? before : action.linesAfter);
                if (a.stops) {
                    EXPECT_TRUE(w.state().ListChanged);
                }
            }
            if (a.answer == Answer::YesWritten) {
                EXPECT_NE(bytesOf("08Dec04.Lst").find("\"  Milk\""), std::string::npos);
            } else {
                // Every answer except a written Yes must leave 08Dec04.Lst exactly as it was, or
                // still absent.
                EXPECT_EQ(exists("08Dec04.Lst") ? std::optional(bytesOf("08Dec04.Lst")) : std::nullopt, dateFile);
            }
            // Every queued dialog must have been used, so no expected question was skipped.
            EXPECT_TRUE(desktop.dialogs.scriptDone());
        }
    }
}

// The file of the list on screen deleted: the list stays, and as it is now
// saved nowhere, leaving asks about it.
TEST_F(ListCommandsTest, DeletingTheFileOfTheListShownLeavesItToBeAskedAbout) {
    writeFile("08Dec04.Lst", milkAndBreadFile());
    writeFile("05Jan05.Lst", quotedLines({"  Eggs", ""}));
    Shoplist& w = open();
    w.OpenChosenList("08Dec04.Lst");
    ASSERT_FALSE(w.state().ListChanged);

    pickInDialog("05Jan05.Lst");
    desktop.dialogs.expectMessage("Delete File", Yes);
    runtime().userMenu(*w.mODeLst);
    EXPECT_FALSE(exists("05Jan05.Lst"));
    // Deleting another date's file leaves the list on screen with its own file, so it stays
    // unchanged.
    EXPECT_FALSE(w.state().ListChanged) << "another date's file: the list still has its own";

    pickInDialog("08Dec04.Lst");
    desktop.dialogs.expectMessage("Delete File", Yes);
    runtime().userMenu(*w.mODeLst);
    EXPECT_FALSE(exists("08Dec04.Lst"));
    EXPECT_EQ(w.list().LineCount(), 2) << "the list on screen is not touched";
    // With its own file gone the list is saved nowhere, so it is now marked as changed.
    EXPECT_TRUE(w.state().ListChanged);

    desktop.dialogs.expectMessage("Grocery List", Yes);
    runtime().userClick(*w.Command1[Shoplist::ExitButton]);
    EXPECT_FALSE(w.isLoaded());
    // Yes on leaving writes the list again under its date; no replace question comes because the
    // file no longer exists.
    EXPECT_EQ(bytesOf("08Dec04.Lst"), milkAndBreadFile()) << "saved again on leaving";
}

}  // namespace
}  // namespace shopping
