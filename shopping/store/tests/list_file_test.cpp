// A list saved under its shopping date and opened again: the bytes of the
// file, exactly, and what opening makes of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/file_size_limit.h"
#include "platform/testing/test_folder.h"
#include "shopping/store/list_file.h"
#include "shopping/store/list_file_name.h"

namespace shopping {
namespace {

using basic::testing::ReadBytes;
using basic::testing::TestFolder;
using basic::testing::WriteBytes;

// Expected file bytes: each item in double quotes followed by CRLF, so {"  Tea"} gives "\"
// Tea\"\r\n".
std::string Quoted(const std::vector<std::string>& items) {
    std::string bytes;
    for (const auto& item : items) bytes += "\"" + item + "\"\r\n";
    return bytes;
}

// Pads with empty strings up to total items, standing for the empty rows a saved grid also writes:
// three items padded to 30 stand for rows 1 to 15.
std::vector<std::string> WithEmptyItems(std::vector<std::string> items, std::size_t total) {
    items.resize(total);
    return items;
}

class ListFileTest : public ::testing::Test {
protected:
    // Goes through the same date parsing and naming as a save under the shopping date, so
    // "12/8/04" gives 08Dec04.Lst.
    std::filesystem::path FileFor(std::string_view dateBoxText) const {
        const auto date = ParseDateBoxText(dateBoxText);
        EXPECT_TRUE(date);
        return folder / *ListFileName(*date);
    }
    TestFolder folder;
};

TEST_F(ListFileTest, TwoItemsOnSixteenRowsSaveAsThirtyQuotedLinesUnderTheDate) {
    ShoppingList list;
    ASSERT_EQ(list.AppendItem("Milk", "2 Gallon(s)"), ListEdit::Done);
    ASSERT_EQ(list.AppendItem("Bread"), ListEdit::Done);

    const auto path = FileFor("12/8/04");
    EXPECT_EQ(path.filename(), "08Dec04.Lst");
    ASSERT_TRUE(SaveListFile(path, list));
    // Three given items plus 27 empty ones: Bread's missing amount and rows 3 to 15 are written as
    // "".
    EXPECT_EQ(ReadBytes(path), Quoted(WithEmptyItems({"  Milk", "2 Gallon(s)", "  Bread"}, 30)));

    ShoppingList opened;
    opened.SetOrderOption(OrderOption::Alphabetically);
    const auto result = OpenListFile(path, opened);
    EXPECT_EQ(result.result, basic::FileRead::Read);
    EXPECT_EQ(result.leftOut, 0);
    // The item is padded to 30 characters, then the amount follows; an item alone has no padding.
    // The order is AsEntered again, although Alphabetically was set before opening.
    EXPECT_EQ(opened.EntryLines(), (std::vector<std::string>{"Milk                          2 Gallon(s)", "Bread"}));
    EXPECT_EQ(opened.Order(), OrderOption::AsEntered);
    EXPECT_FALSE(opened.ListChanged());
    EXPECT_EQ(opened.Rows(), 16);
}

TEST_F(ListFileTest, ItemsLongerThanTheGridShowsKeepTheirTail) {
    const std::string item = "Extra virgin olive oil bottle";  // 29 characters
    const std::string thirty = "Whole wheat spaghetti noodles!";  // 30
    ShoppingList list;
    ASSERT_EQ(list.AppendItem(item, "1 Bottle"), ListEdit::Done);
    ASSERT_EQ(list.AppendItem(thirty), ListEdit::Done);
    // The grid row shows two blanks and only the first 26 characters; the file below keeps all 29
    // and all 30.
    ASSERT_EQ(list.Row(1).item, "  Extra virgin olive oil bot");

    const auto path = folder / "01Jan05.Lst";
    ASSERT_TRUE(SaveListFile(path, list));
    EXPECT_EQ(ReadBytes(path), Quoted(WithEmptyItems({"  " + item, "1 Bottle", "  " + thirty}, 30)));
    ShoppingList opened;
    OpenListFile(path, opened);
    EXPECT_EQ(opened.EntryLines(), list.EntryLines());
}

TEST_F(ListFileTest, RowsAreWrittenInTheOrderShownAndAClearedGridWritesItsFourteenRows) {
    ShoppingList list;
    ASSERT_EQ(list.AppendItem("pears"), ListEdit::Done);
    ASSERT_EQ(list.AppendItem("Apples", "3"), ListEdit::Done);
    list.SetOrderOption(OrderOption::Alphabetically);
    // Encoding follows the rows as shown, so the alphabetical sort puts Apples first although it
    // was entered second.
    EXPECT_EQ(DecodeListFile(EncodeListFile(list)), (std::vector<ListEntry>{{"Apples", "3"}, {"pears", ""}}));

    // An amount sort that leaves empty rows between items writes them too.
    list.SetOrderOption(OrderOption::AsEntered);
    list.SortRows(1, true, 1);
    // 14 rows (pears, then 13 empty) plus the Apples row make 15 written rows.
    EXPECT_EQ(EncodeListFile(list), Quoted(WithEmptyItems({"  pears", ""}, 28)) + Quoted({"  Apples", "3"}));

    list.Clear();
    // A cleared list has 15 rows, so rows 1 to 14 give 28 empty items.
    EXPECT_EQ(EncodeListFile(list), Quoted(std::vector<std::string>(28)));
}

TEST_F(ListFileTest, OpeningTurnsEachPairIntoALine) {
    const auto path = folder / "05Jan04.Lst";
    WriteBytes(path, Quoted({"  Milk", "2 Gallon(s)",                 // item and amount
                             "", "1 Box",                             // no item: left out
                             "     Cheese", "",                        // item alone
                             "  A name of more than thirty letters", "2",  // cut to 30
                             "  Jam  ", "  1 Jar ",                   // blanks trimmed
                             "  Tea", "   "}));                       // a blank amount is none
    ShoppingList list;
    OpenListFile(path, list);
    // Cheese loses its five leading blanks. The long name is cut to 30 characters, so its amount
    // "2" follows with no blank between. Jam is trimmed on both sides, and the blank amount of Tea
    // becomes none.
    EXPECT_EQ(list.EntryLines(), (std::vector<std::string>{"Milk                          2 Gallon(s)", "Cheese",
                                                           "A name of more than thirty let2",
                                                           "Jam                           1 Jar", "Tea"}));
}

TEST_F(ListFileTest, OpeningClearsTheListEvenWhenTheFileCannotBeRead) {
    ShoppingList list;
    ASSERT_EQ(list.AppendItem("Milk"), ListEdit::Done);
    EXPECT_EQ(OpenListFile(folder / "09Sep09.Lst", list).result, basic::FileRead::Missing);
    EXPECT_EQ(list.LineCount(), 0);
    // Clearing leaves the 15 rows of an empty grid, and the failed open still marks the list
    // unchanged.
    EXPECT_EQ(list.Rows(), 15);
    EXPECT_FALSE(list.ListChanged());

    std::filesystem::create_directory(folder / "10Oct10.Lst");
    // A folder with the list's name gives NotAFile, not Missing.
    EXPECT_EQ(OpenListFile(folder / "10Oct10.Lst", list).result, basic::FileRead::NotAFile);
}

TEST_F(ListFileTest, AFileOfMoreThanAThousandItemsOpensTheFirstThousandAndSaysHowManyWereLeftOut) {
    std::vector<std::string> items;
    for (int i = 0; i < MaxListLines + 7; ++i) {
        items.push_back("  Item " + std::to_string(i));
        items.push_back("");
    }
    const auto path = folder / "02Feb02.Lst";
    WriteBytes(path, Quoted(items));
    ShoppingList list;
    const auto result = OpenListFile(path, list);
    EXPECT_EQ(result.result, basic::FileRead::Read);
    EXPECT_EQ(result.leftOut, 7);
    EXPECT_EQ(list.LineCount(), MaxListLines);
    // The last kept line is the one at index MaxListLines - 1, and the seven after it are counted
    // in leftOut.
    EXPECT_EQ(list.EntryLines().back(), "Item 999");
}

TEST_F(ListFileTest, ASaveThatFailsMidwayIsReportedAndLeavesTheOldFile) {
    const auto path = folder / "08Dec04.Lst";
    const std::string old = Quoted(WithEmptyItems({"  Tea"}, 30));
    WriteBytes(path, old);
    ShoppingList list;
    for (int i = 0; i < 40; ++i) ASSERT_EQ(list.AppendItem("Item " + std::to_string(i), "1 Box"), ListEdit::Done);
    {
        // The write fails while this limit is in force; the 40 lines exceed 100 bytes.
        basic::testing::FileSizeLimit diskFull(100);
        EXPECT_FALSE(SaveListFile(path, list));
    }
    EXPECT_EQ(ReadBytes(path), old);
    // Exactly one directory entry, the old file, so no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // A missing folder is reported as a failure too.
    EXPECT_FALSE(SaveListFile(folder / "no such folder" / "08Dec04.Lst", list));
}

TEST_F(ListFileTest, SavingAgainReplacesTheWholeFile) {
    const auto path = folder / "08Dec04.Lst";
    WriteBytes(path, Quoted(std::vector<std::string>(60, "old")));
    ShoppingList list;
    ASSERT_EQ(list.AppendItem("Milk"), ListEdit::Done);
    ASSERT_TRUE(SaveListFile(path, list));
    EXPECT_EQ(ReadBytes(path), Quoted(WithEmptyItems({"  Milk"}, 30)));
    // The 60 old items are gone, not kept after the new 30.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace shopping
