// Typing items: the grid's rows, the master list, quotes and the date box.
#include "shopping/store/item_master_list.h"
#include "shopping/tests/shoplist_fixture.h"

namespace shopping {
namespace {

// ItemEntryTest adds nothing to the shared fixture; every test below drives the window only
// through the fixture's open, addItem, type, pressKey and enterAmount helpers and the simulated
// runtime.
class ItemEntryTest : public testing::ShoplistFixture {};

// The master list file starts with Milk alone, so what gets appended to it shows which typed items
// count as new.
TEST_F(ItemEntryTest, TypedItemsJoinTheListAndOnlyNewOnesTheMasterList) {
    writeFile("LISTNAME.Fil", quotedLines({"Milk"}));
    Shoplist& w = open();
    addItem(w, "milk ");
    // "milk " matches the stored "Milk" once case and trailing blanks are ignored, so the file
    // must keep its exact bytes.
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), quotedLines({"Milk"})) << "case and trailing blanks are ignored";
    type(*w.Text1[Shoplist::ItemBox], " Milk");
    pressKey(w, ui::keys::Return);
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), quotedLines({"Milk", " Milk"})) << "a leading blank makes it new";

    // The grid keeps the case the user typed ("milk"), not the master list's spelling.
    EXPECT_EQ(items(w), (std::vector<std::string>{"  milk", "  Milk"}));
    // The header cell carries the item count, 2 after these two entries.
    EXPECT_EQ(w.Grid1->TextMatrix(0, 0), "Grocery Items = 2");
    EXPECT_TRUE(w.state().ListChanged);
    EXPECT_EQ(w.Text1[Shoplist::ItemBox]->Text(), "");
}

// The master list is stored unsorted (Mints, Milk, Margarine), so completing "mi" to Milk rather
// than Mints shows that the search runs in alphabetical order.
TEST_F(ItemEntryTest, TypingCompletesFromTheMasterListInAlphabeticalOrder) {
    writeFile("LISTNAME.Fil", quotedLines({"Mints", "Milk", "Margarine"}));
    Shoplist& w = open();
    ui::TextBox& box = *w.Text1[Shoplist::ItemBox];
    type(box, "mi");
    // Completion runs on key-up, so the key-up for the last letter is sent after the text is
    // typed.
    runtime().userKeyUp(w, 'I', 0);
    EXPECT_EQ(w.Combo1->Text(), "Milk");
    // Text that matches no master item leaves the drop-down on its earlier match.
    type(box, "zz");
    runtime().userKeyUp(w, 'Z', 0);
    EXPECT_EQ(w.Combo1->Text(), "Milk");
}

TEST_F(ItemEntryTest, AnItemTypedThenARowChosenReplacesThatItemAndKeepsItsAmount) {
    Shoplist& w = open();
    addItem(w, "Milk");
    addItem(w, "Bread");
    // Row 2 is Bread, so "2 Loaves" belongs to Bread before the item is replaced.
    enterAmount(w, 2, "2 Loaves");
    type(*w.Text1[Shoplist::ItemBox], "Eggs");
    w.Grid1->userChoseCell(2, 0);
    EXPECT_EQ(items(w), (std::vector<std::string>{"  Milk", "  Eggs"}));
    EXPECT_EQ(w.Grid1->TextMatrix(2, 1), "2 Loaves");

    type(*w.Text1[Shoplist::ItemBox], "Flour");
    // Row 5 is past the two items, so Flour becomes the third line instead of landing on row 5.
    w.Grid1->userChoseCell(5, 0);
    EXPECT_EQ(items(w), (std::vector<std::string>{"  Milk", "  Eggs", "  Flour"})) << "an empty row appends";
}

// Index 0 is Bread, the only master item; with row 1's item cell chosen it replaces Milk, and
// Milk's amount stays on the line.
TEST_F(ItemEntryTest, AnItemChosenFromTheListReplacesTheChosenRowsItem) {
    writeFile("LISTNAME.Fil", quotedLines({"Bread"}));
    Shoplist& w = open();
    addItem(w, "Milk");
    enterAmount(w, 1, "2 Gallon(s)");
    w.Grid1->userChoseCell(1, 0);
    w.Combo1->userChose(0);
    EXPECT_EQ(w.list().EntryLines(), (std::vector<std::string>{"Bread                         2 Gallon(s)"}));
    // Choosing from the list ends the row's edit, which is why the next choice below no longer
    // goes to a row.
    EXPECT_FALSE(w.state().RowEditMark);

    // Without a row chosen the item waits in the item box.
    w.Combo1->userChose(0);
    // The item only fills the box; the list still holds its one line.
    EXPECT_EQ(w.Text1[Shoplist::ItemBox]->Text(), "Bread");
    EXPECT_EQ(w.list().LineCount(), 1);
}

TEST_F(ItemEntryTest, DeleteInTheItemBoxDeletesTheChosenRow) {
    Shoplist& w = open();
    addItem(w, "Milk");
    w.Grid1->userChoseCell(1, 0);
    // Choosing the item cell must move focus to the item box, or the Delete key below would go
    // elsewhere.
    ASSERT_EQ(runtime().focusedControl(), w.Text1[Shoplist::ItemBox]);
    desktop.dialogs.expectMessage("Delete Row", platform::answer::Yes);
    pressKey(w, ui::keys::Delete);
    EXPECT_EQ(w.list().LineCount(), 0);
    EXPECT_FALSE(w.Command1[Shoplist::DeleteRowButton]->Enabled());
}

// A heading sort reorders the rows; what the user then edits or deletes is
// the line the row shows, not the one that stood there before.
TEST_F(ItemEntryTest, AfterAHeadingSortEditsAndDeletesHitTheLineShown) {
    Shoplist& w = open();
    for (const char* item : {"carrots", "Bread", "apples"}) addItem(w, item);
    // The heading sort ignores case: apples, Bread, carrots, although the lines were entered as
    // carrots, Bread, apples.
    w.Grid1->userSortedColumn(0);
    ASSERT_EQ(items(w), (std::vector<std::string>{"  apples", "  Bread", "  carrots"}));
    EXPECT_EQ(w.Grid1->Rows(), 16);
    EXPECT_TRUE(w.state().ListChanged);

    enterAmount(w, 1, "1 Bag");
    // Row 1 now shows apples, which is the third line in entry order, so the amount must land on
    // EntryLines()[2].
    EXPECT_EQ(w.list().EntryLines()[2], "apples                        1 Bag");

    w.Grid1->userChoseCell(2, 0);
    desktop.dialogs.expectMessage("Delete Row", platform::answer::Yes);
    runtime().userClick(*w.Command1[Shoplist::DeleteRowButton]);
    // Row 2 shows Bread, which has no amount, so the question ends in ", ?".
    EXPECT_EQ(desktop.dialogs.lastMessage().text, "Delete Item and Amount for - \rBread, ?");
    // Bread, the second line in entry order, is the one removed; the others keep their entry
    // order.
    EXPECT_EQ(w.list().EntryLines(), (std::vector<std::string>{"carrots", "apples                        1 Bag"}));
}

TEST_F(ItemEntryTest, TheAlphabeticalOrderIgnoresCaseAndSwitchesBack) {
    Shoplist& w = open();
    for (const char* item : {"carrots", "Bread", "apples"}) addItem(w, item);
    // Option 1 sorts the display alphabetically, ignoring case, and option 0 puts the entry order
    // back.
    runtime().userClick(*w.SSOption1[1]);
    EXPECT_EQ(items(w), (std::vector<std::string>{"  apples", "  Bread", "  carrots"}));
    runtime().userClick(*w.SSOption1[0]);
    EXPECT_EQ(items(w), (std::vector<std::string>{"  carrots", "  Bread", "  apples"}));
}

TEST_F(ItemEntryTest, TheScrollTipNamesTheRowAndItsItem) {
    Shoplist& w = open();
    addItem(w, "Milk");
    // The tip is " Row n: " followed by the row's item cell, so an empty row 2 gives " Row 2:  ".
    EXPECT_EQ(w.Grid1->scrollTipFor(1), " Row 1:   Milk ");
    EXPECT_EQ(w.Grid1->scrollTipFor(2), " Row 2:  ");
}

TEST_F(ItemEntryTest, TheThousandAndFirstItemIsRefusedWithAMessage) {
    Shoplist& w = open();
    std::vector<ListEntry> entries;
    for (int i = 0; i < MaxListLines; ++i) entries.push_back({"Item " + std::to_string(i), ""});
    // AddSelections returns how many entries it took; it accepts all MaxListLines, and the grid
    // has one more row than that for the header.
    EXPECT_EQ(w.AddSelections(entries, false), MaxListLines);
    EXPECT_EQ(w.Grid1->Rows(), MaxListLines + 1);

    desktop.dialogs.expectMessage("Item Grid");
    // The list is full, so the add is refused with an "Item Grid" message and nothing is lost from
    // the box.
    addItem(w, "Milk");
    EXPECT_EQ(w.list().LineCount(), MaxListLines);
    EXPECT_EQ(w.Text1[Shoplist::ItemBox]->Text(), "Milk") << "the item waits in its box";

    desktop.dialogs.expectMessage("Item Grid");
    // A refused selection adds 0 and, even with the second argument true, creates no master list
    // file.
    EXPECT_EQ(w.AddSelections({{"Eggs", ""}}, true), 0);
    EXPECT_FALSE(exists("LISTNAME.Fil"));
}

TEST_F(ItemEntryTest, QuotesNeverEnterTheItemOrAmountBoxes) {
    Shoplist& w = open();
    ui::TextBox& item = *w.Text1[Shoplist::ItemBox];
    runtime().userFocused(item);
    // A typed double quote is answered with 0, so the key never reaches the box; pasted quotes are
    // stripped on edit.
    EXPECT_EQ(runtime().userKeyPress(w, '"'), 0);
    item.userEdited("12\" pizza \"large\"");  // pasted
    EXPECT_EQ(item.Text(), "12 pizza large");
    addItem(w, "Milk");
    w.Grid1->userChoseCell(1, 1);
    type(*w.Text1[Shoplist::AmountBox], "2 \"big\" jugs");
    EXPECT_EQ(w.Text1[Shoplist::AmountBox]->Text(), "2 big jugs");
}

TEST_F(ItemEntryTest, EnterInTheAmountBoxOnARowWithoutAnItemPutsNothingThere) {
    Shoplist& w = open();
    addItem(w, "Milk");
    // Row 4 has no item, so Enter in the amount box only warns and writes nothing.
    w.Grid1->userChoseCell(4, 0);
    type(*w.Text1[Shoplist::AmountBox], "2 Cans");
    desktop.dialogs.expectMessage("Item Grid");
    pressKey(w, ui::keys::Return);
    EXPECT_EQ(w.list().EntryLines(), (std::vector<std::string>{"Milk"}));
    EXPECT_EQ(w.Grid1->TextMatrix(4, 1), "");
}

TEST_F(ItemEntryTest, DeletingTheOnlyMasterItemLeavesOneEmptyItemTheNextOneTakes) {
    writeFile("LISTNAME.Fil", quotedLines({"Milk"}));
    Shoplist& w = open();
    w.Combo1->userChose(0);
    EXPECT_EQ(w.Text1[Shoplist::ItemBox]->Text(), "Milk");
    // Deleting the only master item leaves the file holding one empty quoted line, and the next
    // new item takes that slot instead of following it.
    runtime().userClick(*w.Command1[Shoplist::DeleteMasterItemButton]);
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), quotedLines({""}));
    addItem(w, "Eggs");
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), quotedLines({"Eggs"}));
}

TEST_F(ItemEntryTest, AnEmptiedItemBoxSwitchesDeleteFromFileOffBeforeItsClick) {
    writeFile("LISTNAME.Fil", quotedLines({"Milk"}));
    Shoplist& w = open();
    w.Combo1->userChose(0);
    // Emptying the box switches the delete button off, so the later click leaves the file
    // unchanged.
    type(*w.Text1[Shoplist::ItemBox], "");
    runtime().userClick(*w.Command1[Shoplist::DeleteMasterItemButton]);
    EXPECT_EQ(bytesOf("LISTNAME.Fil"), quotedLines({"Milk"}));
}

// "Add to Item Grid" shows enabled only while the item box holds an item,
// however the box empties: else Tab would pass it by, as the buttons' focus
// rule switches it off on the way.
TEST_F(ItemEntryTest, AddToItemGridIsOffWhileTheItemBoxIsEmpty) {
    writeFile("LISTNAME.Fil", quotedLines({"Milk"}));
    Shoplist& w = open();
    ui::CommandButton& add = *w.Command1[Shoplist::AddItemButton];
    type(*w.Text1[Shoplist::ItemBox], "Eggs");
    EXPECT_TRUE(add.Enabled());
    type(*w.Text1[Shoplist::ItemBox], "");
    EXPECT_FALSE(add.Enabled()) << "typed and erased";

    // A new item entered in the drop-down joins the master list and empties the box.
    runtime().userFocused(*w.Combo1);
    w.Combo1->userEdited("Flour");
    pressKey(w, ui::keys::Return);
    EXPECT_EQ(w.Text1[Shoplist::ItemBox]->Text(), "");
    EXPECT_FALSE(add.Enabled()) << "emptied by the master list";
    // Any entry chosen from the drop-down fills the box and switches Add back on.
    w.Combo1->userChose(0);
    EXPECT_TRUE(add.Enabled()) << "an item chosen from the drop-down";
}

// --- the date box

TEST_F(ItemEntryTest, TheDateBoxRefusesImpossibleDatesAndResetsToOneItTakes) {
    // Each case is a date typed into the box and whether the box keeps it once focus leaves;
    // 2/30/04 is refused while 2/29/04 is taken, since 2004 is a leap year.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"13/01/04", false}, {"12/32/04", false}, {"1/1/1999", false}, {"12/14/2004", false},
                 {"2/30/04", false},  {"1/1/2004", true},  {"12/8/04", true},   {"2/29/04", true}};
    Shoplist& w = open();
    ui::TextBox& box = *w.Text1[Shoplist::DateBox];
    for (const auto& c : cases) {
        type(box, c.text);
        if (!c.accepted) desktop.dialogs.expectMessage("Error Message");
        runtime().userFocused(*w.Text1[Shoplist::ItemBox]);
        // A refused date is replaced by "12/8/04" when focus leaves the box.
        EXPECT_EQ(box.Text(), c.accepted ? c.text : "12/8/04") << c.text;
        // The reset value passes the box's own check.
        runtime().userFocused(box);
        // Focusing the box and leaving it again re-runs its check on the value it now holds, with
        // no message expected.
        runtime().userFocused(*w.Text1[Shoplist::ItemBox]);
    }
}

TEST_F(ItemEntryTest, TheDateBoxTakesOnlyDigitsAndSlashesAndMovesTheCalendar) {
    Shoplist& w = open();
    ui::TextBox& box = *w.Text1[Shoplist::DateBox];
    type(box, "12/1a");
    // The letter is dropped and the digits and slash before it stay.
    EXPECT_EQ(box.Text(), "12/1");
    type(box, "12/14/04");
    // The two-digit year 04 moves the calendar to 2004.
    EXPECT_EQ(w.MonthView1->Value(), (basic::CalendarDate{2004, 12, 14}));
}

TEST_F(ItemEntryTest, ADateClickedInTheCalendarFillsTheBoxAndMarksTheListChanged) {
    Shoplist& w = open();
    runtime().userClick(*w.Text1[Shoplist::DateBox]);
    w.MonthView1->userClickedDate({2005, 1, 5});
    // The calendar writes month/day/two-digit year without leading zeros and hides itself after
    // the click.
    EXPECT_EQ(w.Text1[Shoplist::DateBox]->Text(), "1/5/05");
    EXPECT_FALSE(w.MonthView1->Visible());
    EXPECT_TRUE(w.state().ListChanged);
}

}  // namespace
}  // namespace shopping
