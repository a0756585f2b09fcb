// The storage files byte by byte: names, the 480-item table file and the
// number in family, written and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_files.h"
#include "food_storage/store/storage_save.h"
#include "platform/testing/test_folder.h"

namespace food_storage {
namespace {

using basic::testing::ReadBytes;
using basic::testing::TestFolder;
using basic::testing::WriteBytes;

// The three kinds, in the order the round-trip test goes through them.
constexpr StorageKind AllKinds[] = {StorageKind::Basic, StorageKind::Emergency, StorageKind::Additional};

// Splits the bytes at each CR LF. When the bytes do not end in CR LF, the check below fails: for
// "\"a\"\r\n\"b\"" it returns one line, and start stops at 5 of 8 bytes. Empty bytes give no lines
// and pass.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the text between start and the next CR LF, then moves start past that
    // two-byte terminator.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "the last line ends with CR LF";
    return lines;
}

// Wraps the item in double quotes and ends it with CR LF, one line as the table and number files
// hold it. Quotes inside the item are not altered, so the tests must only pass items without them.
std::string Quoted(std::string_view item) { return "\"" + std::string(item) + "\"\r\n"; }

// A table with something in every kind of cell: titles with blanks, amounts
// with and without units, dates, the layout's marks.
StorageTable SampleTable(StorageKind kind) {
    StorageTable table;
    for (int r = 1; r <= StorageRows; ++r) {
        // Every third row's title starts with two blanks, so the tests cover stored leading
        // blanks.
        table.Cell(r, TitleColumn) = (r % 3 == 0 ? "  Item " : "Item ") + std::to_string(r);
        // Even rows get a fraction with a unit and odd rows a bare number, so totals are computed
        // from both forms.
        table.Cell(r, AmountPerPersonColumn) = r % 2 == 0 ? "2 1/2 lbs" : "12";
        table.Cell(r, OnHandColumn) = std::to_string(r) + " cans";
        table.Cell(r, LastActionDateColumn) = "04/12/04";
        // r % 7 puts 0 to 6 in this cell of the rows.
        table.Cell(r, AmountAddedColumn) = std::to_string(r % 7);
    }
    // The rows are rebuilt for the kind before the totals are computed for a family of four. Later
    // checks read "*" marks and totals such as 48 = 4 × 12 in the result.
    RebuildAllRows(kind, table);
    RecomputeTotalsNeeded(kind, table, "4");
    return table;
}

TEST(StorageFilesTest, EachKindHasItsOwnFiles) {
    EXPECT_EQ(FileNamesOf(StorageKind::Basic).table, "FdsB1.Fil");
    EXPECT_EQ(FileNamesOf(StorageKind::Basic).defaultTitles, "FdsB3.Fil");
    EXPECT_EQ(FileNamesOf(StorageKind::Basic).defaultAmounts, "FdsB4.Fil");
    EXPECT_EQ(FileNamesOf(StorageKind::Emergency).table, "EmerE1.Fil");
    EXPECT_EQ(FileNamesOf(StorageKind::Emergency).defaultTitles, "EmerE3.Fil");
    EXPECT_EQ(FileNamesOf(StorageKind::Emergency).defaultAmounts, "EmerE4.Fil");
    EXPECT_EQ(FileNamesOf(StorageKind::Additional).table, "AddA1.Fil");
    EXPECT_EQ(FileNamesOf(StorageKind::Additional).defaultTitles, "AddA3.Fil");
    EXPECT_EQ(FileNamesOf(StorageKind::Additional).defaultAmounts, "AddA4.Fil");
    EXPECT_EQ(NumberInFamilyFileName, "FdsB2.Fil");

    // Saving one kind touches its own table file and the shared number only.
    TestFolder dir;
    // Starts from an empty folder, so any file found afterwards was written by this save.
    const basic::ProgramFolder folder(dir.path());
    ASSERT_EQ(SaveStorage(folder, StorageKind::Additional, StorageTable(), "3"), SaveOutcome::Saved);
    EXPECT_TRUE(std::filesystem::exists(dir / "AddA1.Fil"));
    EXPECT_FALSE(std::filesystem::exists(dir / "FdsB1.Fil"));
    EXPECT_FALSE(std::filesystem::exists(dir / "EmerE1.Fil"));
    // The number is written as one quoted item that ends in CR LF.
    EXPECT_EQ(ReadBytes(dir / "FdsB2.Fil"), "\"3\"\r\n");
}

TEST(StorageFilesTest, AFirstSaveWithoutFilesWritesTheKindsMarks) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    // Loading from an empty folder reports both files Missing, gives an empty table, and sets the
    // family to "1".
    LoadedStorage loaded = LoadStorage(folder, StorageKind::Emergency);
    EXPECT_EQ(loaded.tableState, FileState::Missing);
    EXPECT_EQ(loaded.numberState, FileState::Missing);
    EXPECT_EQ(loaded.table, StorageTable());
    EXPECT_EQ(loaded.numberInFamily, "1");

    // The empty loaded table is rebuilt first, so the save writes the kind's marks as well as
    // blanks.
    RebuildAllRows(StorageKind::Emergency, loaded.table);
    ASSERT_EQ(SaveStorage(folder, StorageKind::Emergency, loaded.table, loaded.numberInFamily), SaveOutcome::Saved);
    const auto lines = Lines(ReadBytes(dir / "EmerE1.Fil"));
    // 480 lines: 60 rows of 8 cells each, one quoted cell per line.
    ASSERT_EQ(lines.size(), 480u);
    // Lines 2 to 8 are the Food heading's columns 1 to 7; each heading row is marked so.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line i holds row i / 8 + 1, column i % 8. For example, i = 89 is row 12, column 1, which
        // a heading row marks "*". Column 0, the title, stays empty on every row.
        const std::size_t row = i / 8 + 1;
        const bool heading = row == 1 || row == 12 || row == 25 || row == 33 || row == 39 || row == 46;
        const bool marked = heading && i % 8 != 0;
        EXPECT_EQ(lines[i], marked ? "\"*\"" : "\"\"") << "line " << i + 1;
    }
    // No number was ever set, so the default "1" loaded above is what gets saved.
    EXPECT_EQ(ReadBytes(dir / "FdsB2.Fil"), "\"1\"\r\n");
}

TEST(StorageFilesTest, ATableSavedAndLoadedBackIsShownTheSame) {
    for (const StorageKind kind : AllKinds) {
        TestFolder dir;
        const basic::ProgramFolder folder(dir.path());
        const StorageTable table = SampleTable(kind);
        ASSERT_EQ(SaveStorage(folder, kind, table, "4"), SaveOutcome::Saved);
        // The file is read by the kind's own table name, so each kind is checked against its own
        // file.
        const std::string bytes = ReadBytes(dir / std::string(FileNamesOf(kind).table));
        EXPECT_EQ(Lines(bytes).size(), 480u);

        const LoadedStorage loaded = LoadStorage(folder, kind);
        EXPECT_EQ(loaded.tableState, FileState::Whole);
        EXPECT_EQ(loaded.numberState, FileState::Whole);
        EXPECT_EQ(loaded.numberInFamily, "4");
        for (int r = 1; r <= StorageRows; ++r) {
            for (int c = 0; c < StorageColumns; ++c) {
                // The comparison uses the shown form of each cell. Loading may store a cell
                // differently from the sample, for example a title's leading blanks, but it must
                // show the same.
                EXPECT_EQ(ShownCell(kind, loaded.table, r, c), ShownCell(kind, table, r, c))
                    << "kind " << static_cast<int>(kind) << " row " << r << " column " << c;
            }
        }
        // Encoding the loaded table gives the saved bytes again, so a load followed by a save
        // changes nothing in the file.
        EXPECT_EQ(EncodeStorageTable(kind, loaded.table), bytes);
    }
}

TEST(StorageFilesTest, TheFileHoldsCellsAsShown) {
    StorageTable table = SampleTable(StorageKind::Basic);
    // A title with one leading blank on an item row, to see how the indent is written.
    table.Cell(2, TitleColumn) = " Wheat";
    table.Cell(2, OnHandColumn) = "20 lbs";
    const auto lines = Lines(EncodeStorageTable(StorageKind::Basic, table));
    // Row 1, the Grains total: family 4, 12 per person; its last action unused.
    EXPECT_EQ(lines[0], "\"Item 1\"");
    EXPECT_EQ(lines[1], "\"4\"");
    EXPECT_EQ(lines[3], "\"48\"");
    EXPECT_EQ(lines[5], "\"*\"");
    // Row 2, an item row: its title indented by four blanks.
    EXPECT_EQ(lines[8], "\"    Wheat\"");
    EXPECT_EQ(lines[9], "\"*\"");
    EXPECT_EQ(lines[12], "\"20 lbs\"");
    // Row 34, Salt: 2 1/2 lbs per person.
    EXPECT_EQ(lines[33 * 8 + 3], "\"10 lbs\"");
}

// The emergency kind's grid is filled with each cell as stored, so the file
// keeps the Str form of its numbers; the others' without leading blanks.
TEST(StorageFilesTest, EmergencyCellsAreWrittenAsStored) {
    StorageTable table;
    table.Cell(2, TitleColumn) = "  Beans";
    table.Cell(2, AmountPerPersonColumn) = "12 cans";
    table.Cell(3, OnHandColumn) = " 10 lbs";
    // Only the totals are computed, with no rebuild, so the cells hold just what is set here and
    // the derived family and totals.
    RecomputeTotalsNeeded(StorageKind::Emergency, table, "4");
    const auto emergency = Lines(EncodeStorageTable(StorageKind::Emergency, table));
    EXPECT_EQ(emergency[8], "\"  Beans\"");
    EXPECT_EQ(emergency[9], "\" 4\"");
    EXPECT_EQ(emergency[10], "\"12 cans\"");
    EXPECT_EQ(emergency[11], "\" 48 cans\"");
    EXPECT_EQ(emergency[20], "\" 10 lbs\"");

    const auto additional = Lines(EncodeStorageTable(StorageKind::Additional, table));
    // The same cells for the additional kind are written without the leading blank.
    EXPECT_EQ(additional[9], "\"4\"");
    EXPECT_EQ(additional[11], "\"48 cans\"");
    EXPECT_EQ(additional[20], "\"10 lbs\"");
}

// Each case writes a whole file by hand with one stored title and compares the title shown after
// loading. Basic and additional item rows show the title after exactly four blanks, whatever
// blanks were stored. Basic row 1 and additional row 42 lose their blanks. The emergency title
// stays as stored.
TEST(StorageFilesTest, TitlesAreIndentedOnLoadByTheKindsRule) {
    struct Case {
        StorageKind kind;
        int row;
        const char* stored;
        const char* shown;
    } const cases[] = {
        {StorageKind::Basic, 2, " Wheat", "    Wheat"},    {StorageKind::Basic, 3, "         Rice", "    Rice"},
        {StorageKind::Basic, 1, "   Grains", "Grains"},    {StorageKind::Emergency, 2, "  Candles", "  Candles"},
        {StorageKind::Additional, 2, "Beef", "    Beef"},  {StorageKind::Additional, 35, "Rice", "    Rice"},
        {StorageKind::Additional, 42, "  Water", "Water"}, {StorageKind::Additional, 54, "Stove", "    Stove"},
        {StorageKind::Additional, 58, "Tent", "    Tent"},
    };
    for (const Case& c : cases) {
        StorageTable table;
        RebuildAllRows(c.kind, table);
        std::string bytes;
        for (int r = 1; r <= StorageRows; ++r) {
            for (int col = 0; col < StorageColumns; ++col) {
                // Every other cell comes from the freshly rebuilt table, so the file is otherwise
                // one the program would write.
                bytes += Quoted(r == c.row && col == TitleColumn ? c.stored : table.Cell(r, col));
            }
        }
        TestFolder dir;
        WriteBytes(dir / std::string(FileNamesOf(c.kind).table), bytes);
        const LoadedStorage loaded = LoadStorage(basic::ProgramFolder(dir.path()), c.kind);
        EXPECT_EQ(ShownTitle(c.kind, loaded.table, c.row), c.shown) << c.stored;
    }
}

// Only a file the program did not write holds a title near the longest line
// the reader takes: such a title keeps its four blanks only while they fit
// within that line, so what is saved loads whole and saves the same again.
TEST(StorageFilesTest, ALongTitleIsNeverSavedLongerThanTheReaderTakes) {
    // The cases show the limit: 251 characters plus four blanks, 255 in all, is shown indented,
    // while 252 would reach 256 and stays unindented. Rows 41 and 57 take no indent at these
    // lengths.
    struct Case {
        StorageKind kind;
        int row;
        std::size_t length;
        bool indented;
    } const cases[] = {
        {StorageKind::Basic, 2, 251, true},         {StorageKind::Basic, 2, 252, false},
        {StorageKind::Basic, 41, 255, false},       {StorageKind::Additional, 2, 251, true},
        {StorageKind::Additional, 57, 254, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        StorageTable table;
        RebuildAllRows(c.kind, table);
        const std::string title(c.length, 'T');
        table.Cell(c.row, TitleColumn) = title;
        std::string bytes;
        for (int r = 1; r <= StorageRows; ++r) {
            // The file is built by hand, not by the encoder, so the long title reaches the reader
            // exactly as given.
            for (int col = 0; col < StorageColumns; ++col) bytes += Quoted(table.Cell(r, col));
        }
        TestFolder dir;
        const basic::ProgramFolder folder(dir.path());
        const auto file = dir / std::string(FileNamesOf(c.kind).table);
        WriteBytes(file, bytes);
        const LoadedStorage loaded = LoadStorage(folder, c.kind);
        // The title must fit the reader's line, or the file would not load whole.
        ASSERT_EQ(loaded.tableState, FileState::Whole);
        EXPECT_EQ(ShownTitle(c.kind, loaded.table, c.row), c.indented ? "    " + title : title);

        // Saves the loaded table, loads that file, and encodes again. Identical bytes mean the
        // indent decision is the same on every later load.
        const std::string saved = EncodeStorageTable(c.kind, loaded.table);
        WriteBytes(file, saved);
        const LoadedStorage again = LoadStorage(folder, c.kind);
        EXPECT_EQ(again.tableState, FileState::Whole);
        EXPECT_EQ(EncodeStorageTable(c.kind, again.table), saved);
    }
}

// The total needed repeats the unit of the amount per person after its own
// number; of a unit as long as a line may be it keeps what a line holds, and
// the amount keeps its unit whole.
TEST(StorageFilesTest, ATotalOfALongUnitIsNeverSavedLongerThanTheReaderTakes) {
    // The amount is 2 + 253 = 255 characters, so its unit alone fills almost a whole line.
    const std::string amount = "5 " + std::string(253, 'U');
    for (const auto& [kind, row] : {std::pair{StorageKind::Basic, 1}, std::pair{StorageKind::Emergency, 2}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        StorageTable table;
        table.Cell(row, AmountPerPersonColumn) = amount;
        TestFolder dir;
        const basic::ProgramFolder folder(dir.path());
        const auto file = dir / std::string(FileNamesOf(kind).table);
        // Writing only the encoded table leaves no number file, so the family loads as "1" and the
        // total's number is 5 × 1 = 5.
        WriteBytes(file, EncodeStorageTable(kind, table));
        const LoadedStorage loaded = LoadStorage(folder, kind);
        ASSERT_EQ(loaded.tableState, FileState::Whole);
        EXPECT_EQ(loaded.table.Cell(row, AmountPerPersonColumn), amount);
        // Only the start of the total is checked, because its repeated unit is cut to what a line
        // holds.
        EXPECT_EQ(ShownCell(kind, loaded.table, row, TotalNeededColumn).substr(0, 4), "5 UU");

        const std::string saved = EncodeStorageTable(kind, loaded.table);
        WriteBytes(file, saved);
        const LoadedStorage again = LoadStorage(folder, kind);
        EXPECT_EQ(again.tableState, FileState::Whole);
        EXPECT_EQ(EncodeStorageTable(kind, again.table), saved);
    }
}

// The box shows the number the totals use.
// A table file of whole lines is whole only with its 480 items: one short
// lost its last line, and is not saved over without the user's word.
TEST(StorageFilesTest, ATableFileIsWholeOnlyWithAllItsItems) {
    const struct {
        std::size_t items;
        FileState state;
    } cases[] = {{479, FileState::FewItems}, {480, FileState::Whole}, {481, FileState::TooLarge}};
    for (const auto& c : cases) {
        TestFolder dir;
        std::string bytes;
        for (std::size_t i = 1; i <= c.items; ++i) bytes += Quoted("Item " + std::to_string(i));
        WriteBytes(dir / "EmerE1.Fil", bytes);
        EXPECT_EQ(LoadStorage(basic::ProgramFolder(dir.path()), StorageKind::Emergency).tableState, c.state) << c.items;
    }
}

// The family shown is the whole number at the start of the item, quoted or not, after leading
// blanks, with or without a final CR LF. The cases keep 1 to 999. Zero, negatives, text, 1000 and
// "0.5", whose number starts with 0, all give "1". "2 1/2" gives 2.
TEST(StorageFilesTest, NumberInFamilyIsTheNumberItStartsWithOrOne) {
    struct Case {
        std::optional<std::string> file;
        const char* shown;
    } const cases[] = {
        {std::nullopt, "1"},
        {"", "1"},
        {"\"0\"\r\n", "1"},
        {"\"-2\"\r\n", "1"},
        {"\"abc\"\r\n", "1"},
        {"\"3\"\r\n", "3"},
        {"\"3 people\"\r\n", "3"},
        {"\"12\"", "12"},
        {"5\r\n", "5"},
        {"\" 4\"\r\n", "4"},
        {"\"2 1/2\"\r\n", "2"},
        {"\"999\"\r\n", "999"},
        {"\"1000\"\r\n", "1"},
        {"\"0.5\"\r\n", "1"},
    };
    for (const Case& c : cases) {
        TestFolder dir;
        // A case with no content writes no file at all, which is the missing-file case.
        if (c.file) WriteBytes(dir / "FdsB2.Fil", *c.file);
        const LoadedStorage loaded = LoadStorage(basic::ProgramFolder(dir.path()), StorageKind::Basic);
        EXPECT_EQ(loaded.numberInFamily, c.shown) << c.file.value_or("(missing)");
    }
}

TEST(StorageFilesTest, LoadingRecomputesTheTotalsForTheStoredFamily) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    StorageTable table;
    table.Cell(2, AmountPerPersonColumn) = "12 cans";
    // Saves the table with a family of two, then replaces only the number file with five.
    ASSERT_EQ(SaveStorage(folder, StorageKind::Emergency, table, "2"), SaveOutcome::Saved);
    WriteBytes(dir / "FdsB2.Fil", "\"5\"\r\n");
    const LoadedStorage loaded = LoadStorage(folder, StorageKind::Emergency);
    // The loaded table holds the new family, and its total is 5 × 12 = 60 cans, both in the
    // emergency kind's stored form with a leading blank.
    EXPECT_EQ(loaded.table.Cell(2, NumberInFamilyColumn), " 5");
    EXPECT_EQ(loaded.table.Cell(2, TotalNeededColumn), " 60 cans");
}

// A double quote is stored as an apostrophe and a CR LF as two blanks. So no cell can end its line
// early or split into two, and the file keeps its 480 lines.
TEST(StorageFilesTest, ADoubleQuoteOrLineBreakInACellCannotBreakTheFile) {
    StorageTable table;
    table.Cell(5, TitleColumn) = "12\" pan";
    table.Cell(7, TitleColumn) = "Cups\r\nPlates";
    table.Cell(60, AmountUsedColumn) = "\"";
    const std::string bytes = EncodeStorageTable(StorageKind::Emergency, table);
    EXPECT_EQ(Lines(bytes).size(), 480u);
    // Decodes the bytes directly, without a file, to read back the altered cells.
    const StorageTable back = DecodeStorageTable(bytes);
    EXPECT_EQ(back.Cell(5, TitleColumn), "12' pan");
    EXPECT_EQ(back.Cell(7, TitleColumn), "Cups  Plates");
    EXPECT_EQ(back.Cell(60, AmountUsedColumn), "'");
}

}  // namespace
}  // namespace food_storage
