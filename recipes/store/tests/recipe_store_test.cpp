/*
 * Tests RecipeStore, which keeps recipes as fixed 2045-byte records in a cookbook's data file
 * (Recipe2.db1 for cookbook 1) and lists them in per-type index files whose 60-byte entries end in
 * a record number. Each test writes files with the cookbook_bytes helpers, acts through SaveNew,
 * Delete, Rename, WriteInPlace and FindFreeRecord, and compares the resulting bytes. The rules
 * checked here are these: a new recipe takes the lowest record that is free and that no entry
 * names, and a record is freed only when the last entry naming it goes. A write that fails leaves
 * both files as they were, and ReportStoreFailure turns a StoreOutcome into a dialog message.
 */
#include "recipes/store/recipe_store.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/testing/file_size_limit.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/test_folder.h"
#include "recipes/store/store_messages.h"
#include "recipes/store/tests/cookbook_bytes.h"

namespace recipes {
namespace {

using basic::testing::ReadBytes;
using basic::testing::WriteBytes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::IndexRecordBytes;
using testing::RecordBytes;

// Type numbers as the tests use them: kBreads reads and writes Breanfil.db1, and kDips reads and
// writes Dipsnfil.db1.
constexpr int kBreads = 3;
constexpr int kDips = 10;

class RecipeStoreTest : public ::testing::Test {
protected:
    basic::testing::TestFolder folder;
    basic::ProgramFolder programFolder{folder.path()};
    // A store for cookbook 1, whose file names end in .db1.
    RecipeStore store{programFolder, 1};
    std::filesystem::path data = folder / "Recipe2.db1";
    std::filesystem::path breads = folder / "Breanfil.db1";

    // Fills only the first ingredient line and the yield unit; the yield unit is expected at byte
    // 2029 of the record.
    static RecipeRecord Recipe(std::string_view ingredient) {
        RecipeRecord record;
        record.amounts[0] = "2";
        record.units[0] = "cups";
        record.ingredients[0] = std::string(ingredient);
        record.yieldUnit = "Dozen";
        return record;
    }
    // Records 1..count in use, each with its number as its first ingredient.
    void WriteRecipes(int count) {
        std::string bytes;
        for (int k = 1; k <= count; ++k) bytes += RecordBytes().line(1, "1", "cup", "recipe " + std::to_string(k));
        WriteBytes(data, bytes);
    }
    // Record k starts at (k - 1) * 2045, so Record(3) is bytes 4090 to 6134.
    std::string Record(long k) { return ReadBytes(data).substr(static_cast<std::size_t>(k - 1) * 2045, 2045); }
};

TEST_F(RecipeStoreTest, TheFirstRecipeGoesToRecordOneAndItsEntryToTheTypesIndex) {
    const auto outcome = store.SaveNew(kBreads, "Apple Crisp", Recipe("flour"));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.recordNumber, 1);
    // An entry is the name padded with spaces to 52 characters, then the record number: 11
    // letters, 41 spaces and "1".
    EXPECT_EQ(outcome.entry, "Apple Crisp" + std::string(41, ' ') + "1");

    const std::string index = ReadBytes(breads);
    // One entry makes a 60-byte index record: a two-byte prefix, the 53-character text, and the
    // rest of the 60 bytes.
    ASSERT_EQ(index.size(), 60u);
    EXPECT_EQ(index.substr(0, 2), std::string("\x35\x00", 2));
    EXPECT_EQ(index.substr(2, 53), "Apple Crisp" + std::string(41, ' ') + "1");
    EXPECT_EQ(ReadBytes(data), std::string(RecordBytes().line(1, "2", "cups", "flour").put(2029, 11, "Dozen")));
}

TEST_F(RecipeStoreTest, ANewRecipeTakesTheLowestFreeRecord) {
    WriteRecipes(5);
    WriteBytes(breads, IndexFileBytes({EntryText("One", 1), EntryText("Two", 2), EntryText("Three", 3),
                                       EntryText("Four", 4), EntryText("Five", 5)}));
    ASSERT_TRUE(store.Delete(kBreads, EntryText("Three", 3)).ok());
    // A deleted record becomes 2040 spaces followed by the free marker "**** ".
    EXPECT_EQ(Record(3), std::string(2040, ' ') + "**** ");

    // The save reuses record 3 without growing the file; the next save finds no free record and
    // appends record 6.
    const auto saved = store.SaveNew(kBreads, "Rye", Recipe("rye"));
    EXPECT_EQ(saved.recordNumber, 3);
    EXPECT_EQ(ReadBytes(data).size(), 5u * 2045);
    EXPECT_EQ(store.SaveNew(kBreads, "Rye", Recipe("rye")).recordNumber, 6);

    // Two recipes of one name: two entries, told apart by their records.
    const auto entries = store.ReadSortedIndex(kBreads);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].text, EntryText("Five", 5));
    EXPECT_EQ(entries[3].text, EntryText("Rye", 3));
    EXPECT_EQ(entries[4].text, EntryText("Rye", 6));
}

TEST_F(RecipeStoreTest, MarkersInUseAndFree) {
    // "Full " counts as free, while "full1" and "FULL1" count as in use, so record 3 is the lowest
    // free record.
    WriteBytes(data, std::string(RecordBytes("full1")) + std::string(RecordBytes("FULL1")) +
                         std::string(RecordBytes("Full ")) + std::string(RecordBytes("Full1")));
    EXPECT_EQ(store.FindFreeRecord(), 3);
    WriteBytes(data, std::string(RecordBytes("full1")) + std::string(RecordBytes("**** ")));
    EXPECT_EQ(store.FindFreeRecord(), 2);
    // A trailing fragment shorter than a record counts as free, and a missing file makes record 1
    // the first free record.
    WriteBytes(data, std::string(RecordBytes("full1")) + "partial record");
    EXPECT_EQ(store.FindFreeRecord(), 2);
    std::filesystem::remove(data);
    EXPECT_EQ(store.FindFreeRecord(), 1);
}

// Record 1200 is free but Dipsnfil names it, so it is skipped: {1200, 4999} gives 4999, and {1200}
// alone gives 5001, one past the end of the file.
TEST_F(RecipeStoreTest, TheLowestFreeRecordIsFoundOnAnyNumberOfThreads) {
    // 5000 records in use but for those set free here; record 1200 is free but named.
    const struct {
        std::vector<long> free;
        long expected;
    } cases[] = {
        // clang-format off
        {{4999, 1700, 3300}, 1700},
        {{1200, 4999}, 4999},
        {{1200}, 5001},
        {{1, 2}, 1},
        {{5000}, 5000},
        // clang-format on
    };
    WriteBytes(folder / "Dipsnfil.db1", IndexFileBytes({EntryText("Old dip", 1200)}));
    for (const auto& c : cases) {
        std::filesystem::remove(data);
        testing::WriteMarkers(data, 5000);
        // A record's marker lies at byte 2040 of the record, so record k's marker is at (k - 1) *
        // 2045 + 2040.
        for (const long k : c.free) testing::WriteAt(data, static_cast<std::uint64_t>(k - 1) * 2045 + 2040, "**** ");
        // Every thread count, 0 included, must give the same lowest free record.
        for (const unsigned threads : {1u, 2u, 3u, 7u, 0u})
            EXPECT_EQ(store.FindFreeRecord(threads), c.expected) << c.expected << " on " << threads << " threads";
    }
}

TEST_F(RecipeStoreTest, DeleteRemovesTheEntryChosenAndKeepsTheOthersByteForByte) {
    WriteRecipes(3);
    std::string withTail = IndexRecordBytes(EntryText("Corn bread", 1));
    // Byte 59 is the last byte of the 60-byte index record and lies after the entry text.
    withTail[59] = '\x7F';  // bytes after the text carry no meaning, but stay
    WriteBytes(breads, withTail + IndexRecordBytes(EntryText("Rolls", 2)) + IndexRecordBytes(EntryText("Rye", 3)));

    ASSERT_TRUE(store.Delete(kBreads, EntryText("Rolls", 2)).ok());
    EXPECT_EQ(ReadBytes(breads), withTail + IndexRecordBytes(EntryText("Rye", 3)));
    EXPECT_EQ(Record(2), std::string(2040, ' ') + "**** ");
    EXPECT_EQ(Record(1), std::string(RecordBytes().line(1, "1", "cup", "recipe 1")));
}

// One list naming a record twice, as a list changed outside the program may:
// a delete or rename through one name changes that entry alone (the first
// of two equal ones), and the record keeps its recipe while an entry names it.
TEST_F(RecipeStoreTest, ADeleteOrRenameThroughOneOfTwoNamesInOneListChangesThatNameAlone) {
    WriteRecipes(3);
    const std::string rolls = EntryText("Rolls", 1);
    const std::string twinA = EntryText("Twin A", 3);
    const std::string twinB = EntryText("Twin B", 3);
    const std::string twinC = EntryText("Twin C", 3);
    const std::string recipe = Record(3);
    const struct {
        const char* what;
        std::vector<std::string> index;
        bool rename;  // to "Twin C"; else delete
        std::string chosen;
        std::vector<std::string> left;
    } rows[] = {
        {"delete through the second name", {rolls, twinA, twinB}, false, twinB, {rolls, twinA}},
        {"delete through the first name", {rolls, twinA, twinB}, false, twinA, {rolls, twinB}},
        {"delete one of two equal entries", {twinA, rolls, twinA}, false, twinA, {rolls, twinA}},
        {"rename through the second name", {rolls, twinA, twinB}, true, twinB, {rolls, twinA, twinC}},
        {"rename through the first name", {twinB, twinA, rolls}, true, twinA, {rolls, twinB, twinC}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        WriteBytes(breads, IndexFileBytes(row.index));
        const StoreOutcome outcome =
            row.rename ? store.Rename(kBreads, row.chosen, "Twin C") : store.Delete(kBreads, row.chosen);
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(outcome.recordNumber, 3);
        EXPECT_EQ(ReadBytes(breads), IndexFileBytes(row.left));
        // Each row still leaves at least one entry naming record 3, so its recipe bytes must stay.
        EXPECT_EQ(Record(3), recipe) << "the other name keeps the recipe";
    }
    // The last name gone, the record is free.
    WriteBytes(breads, IndexFileBytes({rolls, twinA}));
    ASSERT_TRUE(store.Delete(kBreads, twinA).ok());
    EXPECT_EQ(ReadBytes(breads), IndexFileBytes({rolls}));
    EXPECT_EQ(Record(3), std::string(2040, ' ') + "**** ");
}

TEST_F(RecipeStoreTest, DeletingTheOnlyRecipeLeavesAnEmptyIndex) {
    // Deleting the last entry truncates the index file to zero bytes rather than removing it.
    WriteRecipes(1);
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 1)}));
    ASSERT_TRUE(store.Delete(kBreads, EntryText("Rolls", 1)).ok());
    EXPECT_TRUE(std::filesystem::exists(breads));
    EXPECT_EQ(ReadBytes(breads), "");
    EXPECT_TRUE(store.ReadIndex(kBreads).empty());
}

TEST_F(RecipeStoreTest, TheIndexIsRebuiltFromItsFileNotFromAnEmptyFirstEntry) {
    WriteRecipes(2);
    // An empty entry first: once it emptied the whole index on the next save.
    WriteBytes(breads, IndexRecordBytes("") + IndexRecordBytes(EntryText("Rolls", 1)));
    ASSERT_TRUE(store.SaveNew(kBreads, "Rye", Recipe("rye")).ok());
    EXPECT_EQ(ReadBytes(breads), IndexRecordBytes(EntryText("Rolls", 1)) + IndexRecordBytes(EntryText("Rye", 3)));
}

TEST_F(RecipeStoreTest, WritingInPlaceChangesOnlyItsRecordAndNoIndex) {
    WriteRecipes(3);
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 2)}));
    const std::string before = ReadBytes(data);
    ASSERT_TRUE(store.WriteInPlace(2, Recipe("yeast")).ok());
    const std::string after = ReadBytes(data);
    EXPECT_EQ(after.substr(0, 2045), before.substr(0, 2045));
    EXPECT_EQ(after.substr(4090), before.substr(4090));
    EXPECT_EQ(Record(2), std::string(RecordBytes().line(1, "2", "cups", "yeast").put(2029, 11, "Dozen")));
    EXPECT_EQ(ReadBytes(breads), IndexFileBytes({EntryText("Rolls", 2)}));
    // Record numbers run from 1 to 30000; 0 and 30001 are refused.
    EXPECT_FALSE(store.WriteInPlace(0, Recipe("x")).ok());
    EXPECT_FALSE(store.WriteInPlace(30001, Recipe("x")).ok());
}

TEST_F(RecipeStoreTest, RenameKeepsTheRecordAndReplacesItsEntry) {
    WriteRecipes(2);
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 1), EntryText("Rye", 2)}));
    const std::string records = ReadBytes(data);
    // The name is cut to "Dark rye bread, the one Grandmother baked", 41 characters, and the
    // trailing spaces go.
    const auto renamed =
        store.Rename(kBreads, EntryText("Rye", 2), "Dark rye bread, the one Grandmother baked on Sundays   ");
    ASSERT_TRUE(renamed.ok());
    EXPECT_EQ(renamed.entry, EntryText("Dark rye bread, the one Grandmother baked", 2));
    // The renamed entry sorts before "Rolls", so the rewritten index lists it first.
    EXPECT_EQ(ReadBytes(breads), IndexFileBytes({renamed.entry, EntryText("Rolls", 1)})) << "in the lists' order";
    EXPECT_EQ(ReadBytes(data), records);
}

TEST_F(RecipeStoreTest, NothingIsWrittenForARecipeWithoutAName) {
    // An empty name returns NoName before any file is created.
    EXPECT_EQ(store.SaveNew(kBreads, "", Recipe("x")).result, StoreResult::NoName);
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_FALSE(std::filesystem::exists(breads));
}

TEST_F(RecipeStoreTest, AFullCookbookRefusesTheSaveWithAMessage) {
    // All 30000 records carry the in-use marker, so no record is free.
    testing::WriteMarkers(data, 30000);
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 1)}));
    const auto outcome = store.SaveNew(kBreads, "Rye", Recipe("rye"));
    EXPECT_EQ(outcome.result, StoreResult::CookbookFull);
    EXPECT_EQ(std::filesystem::file_size(data), 30000u * 2045);
    EXPECT_EQ(ReadBytes(breads), IndexFileBytes({EntryText("Rolls", 1)}));

    platform::testing::ScriptedDialogs dialogs;
    dialogs.expectMessage("Save");
    ReportStoreFailure(dialogs, outcome, "Save");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // A full cookbook is reported with the information icon, not as an error.
    EXPECT_EQ(dialogs.message(0).icon, platform::MsgIcon::Information);
    EXPECT_NE(dialogs.message(0).text.find("full"), std::string::npos);
    EXPECT_NE(dialogs.message(0).text.find("not saved"), std::string::npos);

    // The last record free: the save goes there.
    testing::WriteAt(data, 29999u * 2045 + 2040, "**** ");
    EXPECT_EQ(store.SaveNew(kBreads, "Rye", Recipe("rye")).recordNumber, 30000);
}

TEST_F(RecipeStoreTest, ARecordThatCannotBeWrittenLeavesTheIndexAlone) {
    WriteRecipes(5);
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 1)}));
    const std::string records = ReadBytes(data);
    StoreOutcome outcome;
    {
        // The data file may not grow past five records, so appending record 6 fails with EFBIG.
        basic::testing::FileSizeLimit diskFull(5 * 2045);
        outcome = store.SaveNew(kBreads, "Rye", Recipe("rye"));
    }
    EXPECT_EQ(outcome.result, StoreResult::DataFileNotWritten);
    EXPECT_EQ(outcome.fileName, "Recipe2.db1");
    EXPECT_EQ(outcome.writeError, EFBIG) << "the reason goes with it";
    EXPECT_EQ(ReadBytes(data), records);
    EXPECT_EQ(ReadBytes(breads), IndexFileBytes({EntryText("Rolls", 1)}));
}

TEST_F(RecipeStoreTest, AnIndexThatCannotBeReplacedLeavesEverythingAsItWas) {
    // Record 1 holds a recipe, record 2 is free, and records 3 to 81 use the default marker; the
    // index names every record but 2, 80 entries in all.
    const std::string deletedRecord = RecordBytes("**** ");
    std::string bytes = std::string(RecordBytes().line(1, "1", "cup", "recipe 1")) + deletedRecord;
    std::vector<std::string> texts;
    texts.push_back(EntryText("Rolls", 1));
    for (int i = 3; i <= 81; ++i) {
        bytes += RecordBytes();
        texts.push_back(EntryText("Blank", i));
    }
    WriteBytes(data, bytes);
    WriteBytes(breads, IndexFileBytes(texts));
    const std::string records = ReadBytes(data);
    const std::string index = ReadBytes(breads);
    StoreOutcome saved;
    StoreOutcome deleted;
    {
        // Room for the records and a record's journal, none for a new index
        // of 79 or 81 entries.
        basic::testing::FileSizeLimit diskFull(4200);
        // The save would take free record 2 and the delete would free record 1; both fail while
        // the index is being replaced.
        saved = store.SaveNew(kBreads, "Rye", Recipe("rye"));
        deleted = store.Delete(kBreads, EntryText("Rolls", 1));
    }
    EXPECT_EQ(saved.result, StoreResult::IndexFileNotWritten);
    EXPECT_EQ(saved.fileName, "Breanfil.db1");
    EXPECT_EQ(deleted.result, StoreResult::IndexFileNotWritten);
    EXPECT_EQ(ReadBytes(breads), index);
    // Both records have their bytes back: the recipe, and the free record
    // the new one was to take, which is not lost to later saves.
    EXPECT_EQ(ReadBytes(data), records);
    EXPECT_EQ(store.FindFreeRecord(), 2);
    // Neither the failed save nor the failed delete leaves a journal or temporary file behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_TRUE(entry.path().filename() == "Recipe2.db1" || entry.path().filename() == "Breanfil.db1")
            << entry.path();
}

TEST_F(RecipeStoreTest, ANewRecipeNeverTakesARecordThatAnEntryNames) {
    // Record 2 is free but a dip's entry still names it; record 5 was never
    // written and a dip's entry names it too.
    WriteBytes(data, std::string(RecordBytes()) + std::string(RecordBytes("**** ")) + std::string(RecordBytes()) +
                         std::string(RecordBytes()) + std::string(2045, '\0'));
    WriteBytes(folder / "Dipsnfil.db1", IndexFileBytes({EntryText("Old dip", 2), EntryText("Lost dip", 5)}));
    // Records 2 and 5 are skipped because entries name them, so the next record is 6, one past the
    // end.
    EXPECT_EQ(store.FindFreeRecord(), 6);
    const auto outcome = store.SaveNew(kBreads, "Rye", Recipe("rye"));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.recordNumber, 6);
    EXPECT_EQ(Record(5), std::string(2045, '\0'));
}

TEST_F(RecipeStoreTest, DeleteKeepsARecordThatAnotherTypeStillNames) {
    WriteRecipes(2);
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 1), EntryText("Rye", 2)}));
    WriteBytes(folder / "Dipsnfil.db1", IndexFileBytes({EntryText("Rye dip", 2)}));
    // The bread entry goes, but Dipsnfil still names record 2, so its recipe is kept.
    ASSERT_TRUE(store.Delete(kBreads, EntryText("Rye", 2)).ok());
    EXPECT_EQ(ReadBytes(breads), IndexFileBytes({EntryText("Rolls", 1)}));
    EXPECT_EQ(Record(2), std::string(RecordBytes().line(1, "1", "cup", "recipe 2")));
}

// A recipe chosen in one type's list and acted on through another's (the
// list on screen out of step) is refused, and neither file changes: a
// rename would list the other type's recipe here too, a delete blank a
// recipe this list never named.
TEST_F(RecipeStoreTest, RenameAndDeleteActOnlyOnARecipeTheTypesListHolds) {
    // Record 1 is listed as bread and record 3 as a dessert; record 2 is in use but no list names
    // it.
    WriteRecipes(3);
    WriteBytes(breads, IndexFileBytes({EntryText("Banana Bread", 1)}));
    WriteBytes(folder / "Dessnfil.db1", IndexFileBytes({EntryText("Apple Crisp", 3)}));
    const std::string records = ReadBytes(data);
    const std::string breadIndex = ReadBytes(breads);
    const std::string dessertIndex = ReadBytes(folder / "Dessnfil.db1");
    const struct {
        std::string entry;
        const char* what;
    } cases[] = {{EntryText("Apple Crisp", 3), "another type's recipe"},
                 {EntryText("Banana Bread", 2), "a recipe no list names"},
                 {EntryText("Banana Loaf", 1), "a name the list does not give the recipe"},
                 {EntryText("Banana Bread", 0), "no recipe"},
                 {EntryText("Banana Bread", 40000), "past any"},
                 {"", "no entry"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rename and Delete are each checked against every case: each must return NotListed for
        // the bread list and leave all three files untouched.
        for (const StoreOutcome& outcome :
             {store.Rename(kBreads, c.entry, "Zucchini Bread"), store.Delete(kBreads, c.entry)}) {
            EXPECT_EQ(outcome.result, StoreResult::NotListed);
            EXPECT_EQ(outcome.fileName, "Breanfil.db1");
        }
        EXPECT_EQ(ReadBytes(breads), breadIndex);
        EXPECT_EQ(ReadBytes(folder / "Dessnfil.db1"), dessertIndex);
        EXPECT_EQ(ReadBytes(data), records);
    }
    platform::testing::ScriptedDialogs dialogs;
    dialogs.expectMessage("Recipe Name Change");
    ReportStoreFailure(dialogs, store.Rename(kBreads, EntryText("Apple Crisp", 3), "Zucchini Bread"),
                       "Recipe Name Change");
    EXPECT_EQ(dialogs.lastMessage().text,
              "The recipe list \"Breanfil.db1\" does not hold the recipe chosen, so nothing was changed.\r"
              "Choose the recipe again from the list of its own type.");
}

// A write that failed says why; only a disk without room is told to make room.
TEST_F(RecipeStoreTest, AFailedWriteSaysWhyAndAdvisesRoomOnlyForWantOfRoom) {
    const struct {
        StoreResult result;
        int error;
        const char* text;
    } cases[] = {
        {StoreResult::IndexFileNotWritten, ENOSPC,
         "The recipe list \"Breanfil.db1\" could not be written: the disk is full, so nothing was changed.\r"
         "Make room on the disk, then try again."},
        {StoreResult::IndexFileNotWritten, EACCES,
         "The recipe list \"Breanfil.db1\" could not be written: you have no permission to write there, so nothing "
         "was changed."},
        {StoreResult::DataFileNotWritten, EROFS,
         "The recipe file \"Recipe2.db1\" could not be written: it lies on a disk that can only be read, so "
         "nothing was changed."},
        {StoreResult::IndexFileNotWritten, 0, "The recipe list \"Breanfil.db1\" could not be written, so nothing was changed."},
    };
    for (const auto& c : cases) {
        StoreOutcome outcome;
        outcome.result = c.result;
        outcome.fileName = c.result == StoreResult::DataFileNotWritten ? "Recipe2.db1" : "Breanfil.db1";
        outcome.writeError = c.error;
        platform::testing::ScriptedDialogs dialogs;
        dialogs.expectMessage("Recipe Name Change");
        ReportStoreFailure(dialogs, outcome, "Recipe Name Change");
        EXPECT_EQ(dialogs.lastMessage().text, c.text) << c.error;
    }

    // A real failure carries the system's reason: here a file that may grow no larger.
    WriteRecipes(1);
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 1)}));
    StoreOutcome renamed;
    {
        // A 30-byte limit stops the rewritten 60-byte index record, so the rename fails with EFBIG
        // and the old index stays.
        basic::testing::FileSizeLimit limit(30);
        renamed = store.Rename(kBreads, EntryText("Rolls", 1), "Dinner Rolls");
    }
    EXPECT_EQ(renamed.result, StoreResult::IndexFileNotWritten);
    EXPECT_EQ(renamed.writeError, EFBIG);
    EXPECT_EQ(ReadBytes(breads), IndexFileBytes({EntryText("Rolls", 1)}));
}

TEST_F(RecipeStoreTest, AnIndexLargerThanAnyCanBeIsNeitherReadWholeNorRewrittenUntilKeptAside) {
    WriteRecipes(1);
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 1)}));
    // 30001 records of 60 bytes is one more than the 30000 entries an index can hold, so reading
    // it returns TooLarge.
    std::filesystem::resize_file(breads, 30001 * 60);  // sparse: zero bytes after the first entry
    const auto outcome = store.SaveNew(kBreads, "Rye", Recipe("rye"));
    EXPECT_EQ(outcome.result, StoreResult::FileDamaged);
    EXPECT_EQ(outcome.read, basic::FileRead::TooLarge);
    EXPECT_EQ(outcome.fileName, "Breanfil.db1");
    EXPECT_EQ(store.Delete(kBreads, EntryText("Rolls", 1)).result, StoreResult::FileDamaged);
    EXPECT_EQ(std::filesystem::file_size(breads), 30001u * 60);
    EXPECT_EQ(Record(1), std::string(RecordBytes().line(1, "1", "cup", "recipe 1")));
    // Another type's save refuses too: it cannot tell which records the
    // damaged index names.
    EXPECT_EQ(store.SaveNew(kDips, "Salsa", Recipe("tomato")).fileName, "Breanfil.db1");
    // The list shows what the first 30000 entries hold.
    ASSERT_EQ(store.ReadIndex(kBreads).size(), 1u);

    platform::testing::ScriptedDialogs dialogs;
    dialogs.expectMessage("Save");
    ReportStoreFailure(dialogs, outcome, "Save");
    EXPECT_NE(dialogs.message(0).text.find("\"Breanfil.db1\" could not be read: it is larger than any such file"),
              std::string::npos)
        << dialogs.message(0).text;

    // Kept aside, the index in its place holds what it listed, and takes the new recipe.
    ASSERT_TRUE(store.KeepDamagedFileAside(breads, folder / "Breanfil.db1.damaged"));
    EXPECT_EQ(std::filesystem::file_size(folder / "Breanfil.db1.damaged"), 30001u * 60);
    EXPECT_EQ(ReadBytes(breads), IndexFileBytes({EntryText("Rolls", 1)}));
    ASSERT_TRUE(store.SaveNew(kBreads, "Rye", Recipe("rye")).ok());
    EXPECT_EQ(store.ReadIndex(kBreads).size(), 2u);
}

TEST_F(RecipeStoreTest, FailuresAreReportedWithTheFileAndTheCommand) {
    platform::testing::ScriptedDialogs dialogs;
    dialogs.expectMessage("Delete");
    StoreOutcome outcome;
    outcome.result = StoreResult::IndexFileNotWritten;
    outcome.fileName = "Dipsnfil.db2";
    ReportStoreFailure(dialogs, outcome, "Delete");
    // A default StoreOutcome is a success, so it shows no message; only the first call adds one,
    // with the exclamation icon.
    ReportStoreFailure(dialogs, StoreOutcome{}, "Delete");  // done: nothing to say
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.message(0).icon, platform::MsgIcon::Exclamation);
    EXPECT_NE(dialogs.message(0).text.find("\"Dipsnfil.db2\""), std::string::npos);
}

TEST_F(RecipeStoreTest, EachCookbookHasItsOwnFiles) {
    // Cookbook 2's files end in .db2; cookbook 1's data file is never created.
    RecipeStore second(programFolder, 2);
    ASSERT_TRUE(second.SaveNew(kDips, "Salsa", Recipe("tomatoes")).ok());
    EXPECT_TRUE(std::filesystem::exists(folder / "Recipe2.db2"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Dipsnfil.db2"));
    EXPECT_FALSE(std::filesystem::exists(data));
    // Files are found whatever the case of their names on disk.
    std::filesystem::rename(folder / "Dipsnfil.db2", folder / "DIPSNFIL.DB2");
    EXPECT_EQ(second.ReadIndex(kDips).size(), 1u);
    // The save finds the upper-case file and rewrites it under the name it has on disk, so no
    // lower-case file appears.
    ASSERT_TRUE(second.SaveNew(kDips, "Guacamole", Recipe("avocado")).ok());
    EXPECT_EQ(second.ReadIndex(kDips).size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / "Dipsnfil.db2"));
}

}  // namespace
}  // namespace recipes
