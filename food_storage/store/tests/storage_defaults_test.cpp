// The default titles and amounts that come with the program, and the
// clearing of the last-action columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_defaults.h"
#include "food_storage/store/storage_files.h"
#include "platform/basic/quoted_line_file.h"
#include "platform/testing/test_folder.h"

namespace food_storage {
namespace {

using basic::testing::TestFolder;
using basic::testing::WriteBytes;

// Each item is wrapped in quotes and ends in CR LF, the line form the default readers expect.
std::string QuotedLines(const std::vector<std::string>& items) {
    std::string bytes;
    for (const auto& item : items) bytes += "\"" + item + "\"\r\n";
    return bytes;
}

// Where the defaults come from: the program folder's own copy (one a
// restore put there) before the ones that come with the program.
class StorageDefaultsTest : public ::testing::Test {
protected:
    // The folder of the program's own copies; bundled stands for the files that come with the
    // program.
    TestFolder data;
    TestFolder bundled;
    const basic::ProgramFolder folder{data.path()};
};

TEST_F(StorageDefaultsTest, DefaultTitlesReplaceTheRowsTheFileHas) {
    StorageTable table;
    RebuildAllRows(StorageKind::Basic, table);
    // The titles are set after RebuildAllRows so that the marks stay in the other columns, which
    // ShownTitle reads.
    for (int r = 1; r <= StorageRows; ++r) table.Cell(r, TitleColumn) = "old";

    // Missing in both places: nothing changes.
    EXPECT_EQ(LoadDefaultTitles(folder, bundled.path(), StorageKind::Basic, table).state, FileState::Missing);
    EXPECT_EQ(table.Cell(1, TitleColumn), "old");

    // A three-line file replaces only rows 1 to 3; row 4 keeps "old".
    WriteBytes(bundled / "FdsB3.Fil", QuotedLines({"Grains", " Wheat", "Rice"}));
    const DefaultsRead read = LoadDefaultTitles(folder, bundled.path(), StorageKind::Basic, table);
    EXPECT_EQ(read.state, FileState::Whole);
    EXPECT_EQ(read.file, bundled / "FdsB3.Fil");
    // Row 1 is a Basic total row, and its number cell is not marked, so it is not indented.
    EXPECT_EQ(ShownTitle(StorageKind::Basic, table, 1), "Grains");
    // The stored " Wheat" loses its blank and is indented to four blanks.
    EXPECT_EQ(ShownTitle(StorageKind::Basic, table, 2), "    Wheat");  // under a marked total row
    EXPECT_EQ(ShownTitle(StorageKind::Basic, table, 3), "    Rice");
    EXPECT_EQ(table.Cell(4, TitleColumn), "old");

    // A copy in the program folder is read in place of the bundled one.
    WriteBytes(data / "FdsB3.Fil", QuotedLines({"Cereals"}));
    EXPECT_EQ(LoadDefaultTitles(folder, bundled.path(), StorageKind::Basic, table).file, data / "FdsB3.Fil");
    EXPECT_EQ(table.Cell(1, TitleColumn), "Cereals");
    // Row 2 keeps its stored leading blank, since the one-line file reaches row 1 only.
    EXPECT_EQ(table.Cell(2, TitleColumn), " Wheat");
}

// A default file that is not what the program ships changes nothing at all.
TEST_F(StorageDefaultsTest, ADefaultFileNotReadWholeChangesNothing) {
    // 61 titles is one more than the 60 rows, and the reader reports TooLarge.
    std::vector<std::string> sixtyOne;
    for (int i = 1; i <= 61; ++i) sixtyOne.push_back("Title " + std::to_string(i));
    const struct {
        const char* what;
        std::string bytes;
        FileState state;
    } cases[] = {
        {"empty", "", FileState::Empty},
        {"one title too many", QuotedLines(sixtyOne), FileState::TooLarge},
        {"cut short in a title", "\"Grains\"\r\n\"Whe", FileState::CutShort},
        {"binary", std::string("\"Grains\"\r\n\0\x01\xFF", 13), FileState::NullBytes},
    };
    // The same bytes go into the titles file and the amounts file, so each case tests both
    // readers. The binary case is built with its length of 13, so the NUL and the two bytes after
    // it are kept.
    for (const auto& c : cases) {
        WriteBytes(bundled / "EmerE3.Fil", c.bytes);
        WriteBytes(bundled / "EmerE4.Fil", c.bytes);
        StorageTable table;
        table.Cell(1, TitleColumn) = "old";
        table.Cell(2, AmountPerPersonColumn) = "3 cans";
        const StorageTable before = table;
        EXPECT_EQ(LoadDefaultTitles(folder, bundled.path(), StorageKind::Emergency, table).state, c.state) << c.what;
        EXPECT_EQ(LoadDefaultAmounts(folder, bundled.path(), StorageKind::Emergency, table, "2").state, c.state)
            << c.what;
        // The whole table is compared: neither reader may change any cell, not even from the lines
        // it read before the damage.
        EXPECT_EQ(table, before) << c.what;
    }
}

// DefaultAmountRows gives, in order, the rows that the lines of the amounts file go to.
TEST_F(StorageDefaultsTest, DefaultAmountsGoToTheKindsAmountRowsAndTheTotalsFollow) {
    struct Case {
        StorageKind kind;
        std::vector<int> rows;
    } const cases[] = {
        {StorageKind::Basic, {1, 13, 22, 34, 35, 40, 54, 55}},
        {StorageKind::Emergency, {2, 3, 4, 5, 6, 7, 11}},
        {StorageKind::Additional, {1, 17}},
    };
    for (const Case& c : cases) {
        const auto rows = DefaultAmountRows(c.kind);
        EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), c.rows);

        std::vector<std::string> amounts;
        // The amounts carry two leading blanks, which the stored cell drops.
        for (std::size_t i = 0; i < c.rows.size(); ++i) amounts.push_back("  " + std::to_string(i + 1) + " lbs");
        // The file name comes from FileNamesOf, so each kind writes its own default-amounts file.
        WriteBytes(bundled / std::string(FileNamesOf(c.kind).defaultAmounts), QuotedLines(amounts));
        StorageTable table;
        RebuildAllRows(c.kind, table);
        ASSERT_EQ(LoadDefaultAmounts(folder, bundled.path(), c.kind, table, "3").state, FileState::Whole);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const int row = c.rows[i];
            // The amount is stored trimmed. The total has the family number "3" worked in and one
            // leading blank: the third line "  3 lbs" gives " 9 lbs".
            EXPECT_EQ(table.Cell(row, AmountPerPersonColumn), std::to_string(i + 1) + " lbs") << row;
            EXPECT_EQ(table.Cell(row, TotalNeededColumn), " " + std::to_string(3 * (i + 1)) + " lbs") << row;
        }
    }
}

// One line fills only row 1, the first Basic amount row: 2 × 25 gives " 50 lbs".
TEST_F(StorageDefaultsTest, AShortAmountsFileReplacesOnlyWhatItHas) {
    StorageTable table;
    table.Cell(13, AmountPerPersonColumn) = "8 qts";
    WriteBytes(bundled / "FdsB4.Fil", QuotedLines({"25 lbs"}));
    ASSERT_EQ(LoadDefaultAmounts(folder, bundled.path(), StorageKind::Basic, table, "2").state, FileState::Whole);
    EXPECT_EQ(table.Cell(1, TotalNeededColumn), " 50 lbs");
    EXPECT_EQ(table.Cell(13, AmountPerPersonColumn), "8 qts");
    // Row 13 keeps its own "8 qts", yet its total is still worked out: 2 × 8 gives " 16 qts".
    EXPECT_EQ(table.Cell(13, TotalNeededColumn), " 16 qts");
}

// A backup of a kind takes its default files from the program folder: those
// that come with the program are put there when it has none of its own.
TEST_F(StorageDefaultsTest, TheDefaultFilesAreCopiedIntoTheFolderOnlyWhereItLacksThem) {
    WriteBytes(bundled / "AddA3.Fil", QuotedLines({"Meats"}));
    WriteBytes(bundled / "AddA4.Fil", QuotedLines({"20 lbs"}));
    WriteBytes(data / "AddA3.Fil", QuotedLines({"Restored"}));
    // AddA3 already exists in the program folder and is kept. AddA4 is missing there, so it is
    // copied, and the call returns true.
    EXPECT_TRUE(PutDefaultFilesInFolder(folder, bundled.path(), StorageKind::Additional));
    EXPECT_EQ(basic::testing::ReadBytes(data / "AddA3.Fil"), QuotedLines({"Restored"}));
    EXPECT_EQ(basic::testing::ReadBytes(data / "AddA4.Fil"), QuotedLines({"20 lbs"}));

    // With no Basic files bundled, the call returns false and puts no titles file in the folder.
    EXPECT_FALSE(PutDefaultFilesInFolder(folder, bundled.path(), StorageKind::Basic));
    EXPECT_FALSE(std::filesystem::exists(data / "FdsB3.Fil"));
}

// The files that come with the program: a title for every row, an amount
// with its unit for every amount row, laid out as each kind's rows are.
TEST(ShippedStorageDefaultsTest, EachKindsDefaultsFitItsRows) {
    const std::filesystem::path shipped = PANTRIVO_STORAGE_DEFAULTS;
    // A program folder meant to hold no copies, so every default is read from the shipped folder.
    const basic::ProgramFolder none(std::filesystem::temp_directory_path() / "no-such-pantrivo-folder");
    for (const StorageKind kind : {StorageKind::Basic, StorageKind::Emergency, StorageKind::Additional}) {
        StorageTable table;
        RebuildAllRows(kind, table);
        ASSERT_EQ(LoadDefaultTitles(none, shipped, kind, table).state, FileState::Whole);
        ASSERT_EQ(LoadDefaultAmounts(none, shipped, kind, table, "4").state, FileState::Whole);
        const auto names = FileNamesOf(kind);
        // The amounts file must hold exactly one item per amount row, none over and none short.
        EXPECT_EQ(basic::DecodeQuotedItems(basic::testing::ReadBytes(shipped / names.defaultAmounts)).size(),
                  DefaultAmountRows(kind).size());
        for (int r = 1; r <= StorageRows; ++r) {
            const std::string& title = table.Cell(r, TitleColumn);
            EXPECT_FALSE(title.empty()) << r;
            EXPECT_LE(title.size(), 20u) << title;  // what the input box takes
        }
        for (const int row : DefaultAmountRows(kind)) {
            const KitchenAmount amount = ReadKitchenAmount(table.Cell(row, AmountPerPersonColumn));
            EXPECT_GT(amount.value, 0) << row;
            EXPECT_FALSE(amount.unit.empty()) << row;
            // An amount with its unit fits in 8 characters.
            EXPECT_LE(table.Cell(row, AmountPerPersonColumn).size(), 8u) << row;
            // With a family of "4", each total is four times its amount.
            EXPECT_EQ(ReadKitchenAmount(table.Cell(row, TotalNeededColumn)).value, 4 * amount.value) << row;
        }
    }
    // The categories' own rows name their categories.
    const struct {
        StorageKind kind;
        int row;
        const char* title;
    } categories[] = {
        {StorageKind::Basic, 1, "Grains"},
        {StorageKind::Basic, 13, "Dairy"},
        {StorageKind::Basic, 22, "Sugars"},
        {StorageKind::Basic, 34, "Salt"},
        {StorageKind::Basic, 35, "Fats and Oils"},
        {StorageKind::Basic, 40, "Legumes"},
        {StorageKind::Basic, 54, "Water"},
        {StorageKind::Emergency, 1, "Food"},
        {StorageKind::Emergency, 11, "Water"},
        {StorageKind::Emergency, 12, "Equipment"},
        {StorageKind::Emergency, 25, "Bedding"},
        {StorageKind::Emergency, 33, "Clothing"},
        {StorageKind::Emergency, 39, "Fuel and Light"},
        {StorageKind::Emergency, 46, "Personal"},
        {StorageKind::Additional, 1, "Meats"},
        {StorageKind::Additional, 17, "Fruits/Vegetables"},
        {StorageKind::Additional, 33, "Miscellaneous"},
        {StorageKind::Additional, 42, "Water"},
        {StorageKind::Additional, 47, "Equipment"},
    };
    // Each table is fresh and only its titles are loaded. The earlier loop already asserted that
    // these files read whole.
    for (const auto& c : categories) {
        StorageTable table;
        LoadDefaultTitles(none, shipped, c.kind, table);
        EXPECT_EQ(table.Cell(c.row, TitleColumn), c.title);
    }
}

// For each case, the test checks the last-action cells of c.row, and of the row below it left
// empty.
TEST(StorageClearingTest, EmptiesTheLastActionsOfEveryRowButMarkedOnes) {
    struct Case {
        StorageKind kind;
        int row;
        bool marked;
    } const cases[] = {
        {StorageKind::Basic, 1, true},        {StorageKind::Basic, 2, false},       {StorageKind::Basic, 34, false},
        {StorageKind::Emergency, 1, true},    {StorageKind::Emergency, 11, false},  {StorageKind::Additional, 42, true},
        {StorageKind::Additional, 43, false}, {StorageKind::Additional, 59, false},
    };
    for (const Case& c : cases) {
        StorageTable table;
        RebuildAllRows(c.kind, table);
        for (int r = 1; r <= StorageRows; ++r) {
            table.Cell(r, OnHandColumn) = "3";
            // The row below the case row and any marked cell get no last action, so clearing must
            // leave empty and marked cells as they were.
            if (r == c.row + 1 || IsMark(table.Cell(r, LastActionDateColumn))) continue;
            table.Cell(r, LastActionDateColumn) = "04/12/04";
            table.Cell(r, AmountAddedColumn) = "5";
            table.Cell(r, AmountUsedColumn) = "2";
        }
        ClearLastActionColumns(table);
        for (int col = LastActionDateColumn; col <= AmountUsedColumn; ++col) {
            // Basic row 1 is a total row and Additional row 42 takes no last action, so both keep
            // "*". Basic row 34 and the other unmarked rows become empty.
            EXPECT_EQ(table.Cell(c.row, col), c.marked ? "*" : "") << c.row << ", " << col;
            EXPECT_TRUE(table.Cell(c.row + 1, col).empty() || IsMark(table.Cell(c.row + 1, col))) << c.row + 1;
        }
        // The on-hand column is not a last-action column and is left alone.
        EXPECT_EQ(table.Cell(c.row, OnHandColumn), "3");
    }
}

}  // namespace
}  // namespace food_storage
