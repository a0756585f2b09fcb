/*
 * Tests how an old-format recipe data file is detected and converted into the current 2045-byte
 * record layout, using DetectOldRecipeFile and ConvertOldRecipeFile for cookbook 1 in a fresh
 * folder. Each test builds Recipe2.db1 byte by byte with the cookbook_bytes helpers, runs
 * detection or conversion, and then checks the bytes on disk and whether the temporary Recipe3.db1
 * is present. The converted file must then read through RecipeStore and pass CheckDataFile. A
 * conversion that fails or throws must leave the old file as it was, so that it is found again,
 * and the store must refuse every write until the file is converted.
 */
#include "recipes/store/old_cookbook_format.h"
#include "recipes/store/cookbook_check.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "platform/testing/test_folder.h"
#include "recipes/store/recipe_store.h"
#include "recipes/store/tests/cookbook_bytes.h"

namespace recipes {
namespace {

using basic::testing::ReadBytes;
using basic::testing::WriteBytes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::OldRecordBytes;
using testing::RecordBytes;

// Each test gets its own empty folder; programFolder points at it, and data is cookbook 1's data
// file inside it.
class OldCookbookFormatTest : public ::testing::Test {
protected:
    basic::testing::TestFolder folder;
    basic::ProgramFolder programFolder{folder.path()};
    std::filesystem::path data = folder / "Recipe2.db1";

    // Records 1..count of the old size, free but for the given ones.
    static std::string OldFile(long count, const std::map<long, std::string>& records) {
        std::string bytes;
        // Numbers missing from the map get an old record with a blank marker, so OldFile(3, {{2,
        // x}}) yields a free record, then x, then another free record.
        for (long k = 1; k <= count; ++k) {
            const auto found = records.find(k);
            bytes += found != records.end() ? found->second : std::string(OldRecordBytes("    "));
        }
        return bytes;
    }
};

TEST_F(OldCookbookFormatTest, DetectionLooksAtTheFirstThousandOldRecords) {
    // Only record 1000 is in use, which is the last one detection looks at, so it is found;
    // cookbook 3 has no file, so nothing is detected there.
    WriteBytes(data, OldFile(1000, {{1000, OldRecordBytes()}}));
    EXPECT_TRUE(DetectOldRecipeFile(programFolder, 1));
    EXPECT_FALSE(DetectOldRecipeFile(programFolder, 3));

    // Record 1001 is the only one in use and lies past the first thousand, so the file is not
    // taken for an old one.
    WriteBytes(data, OldFile(1001, {{1001, OldRecordBytes()}}));
    EXPECT_FALSE(DetectOldRecipeFile(programFolder, 1));
    // A record whose marker reads "full" alone does not make the file count as old.
    WriteBytes(data, OldFile(3, {{2, OldRecordBytes("full")}}));
    EXPECT_FALSE(DetectOldRecipeFile(programFolder, 1));
    std::filesystem::remove(data);
    EXPECT_FALSE(DetectOldRecipeFile(programFolder, 1));
}

TEST_F(OldCookbookFormatTest, ACurrentFileIsNeverTakenForAnOldOne) {
    // An ingredient that puts "Full " where an old record's marker would lie.
    WriteBytes(data, std::string(RecordBytes().put(1540, 5, "Full ")) + std::string(RecordBytes("full1")));
    EXPECT_FALSE(DetectOldRecipeFile(programFolder, 1));
    const std::string before = ReadBytes(data);
    // NotNeeded must leave the current file's bytes exactly as they were.
    EXPECT_EQ(ConvertOldRecipeFile(programFolder, 1), ConversionResult::NotNeeded);
    EXPECT_EQ(ReadBytes(data), before);
}

TEST_F(OldCookbookFormatTest, ConversionKeepsRecordNumbersAndMovesTheLines) {
    OldRecordBytes old;
    for (int line = 1; line <= 14; ++line)
        old.line(line, line == 8 ? "2" : std::to_string(line), "cup", "ingredient " + std::to_string(line));
    // The fields at old offsets 70, 870, 1504, 1509 and 1529 are expected below as the directions
    // and at offsets 1100, 2004, 2009 and 2029; the last three each move 500 bytes later.
    old.put(70, 800, std::string(799, 'd') + "e")
        .put(870, 4, "350")
        .put(1504, 5, "6")
        .put(1509, 20, "45 min")
        .put(1529, 11, "Casserole(s");
    // Record 5 holds the recipe and record 2 carries the "**** " marker; the index Cassnfil.db1
    // names record 5.
    WriteBytes(data, OldFile(6, {{5, old}, {2, OldRecordBytes("**** ")}}));
    WriteBytes(folder / "Cassnfil.db1", IndexFileBytes({EntryText("Tuna bake", 5)}));

    std::vector<long> progress;
    bool finishing = false;
    // The first step is called once per record number from 1 to 30000, and the second is called
    // once before the file is replaced.
    const auto result =
        ConvertOldRecipeFile(programFolder, 1, {[&](long k) { progress.push_back(k); }, [&] { finishing = true; }});
    ASSERT_EQ(result, ConversionResult::Converted);
    EXPECT_TRUE(finishing);
    ASSERT_EQ(progress.size(), 30000u);
    EXPECT_EQ(progress.front(), 1);
    EXPECT_EQ(progress.back(), 30000);

    RecordBytes expected;
    for (int line = 1; line <= 7; ++line)
        expected.line(line, std::to_string(line), "cup", "ingredient " + std::to_string(line));
    for (int line = 8; line <= 14; ++line)
        expected.line(line + 3, line == 8 ? "2" : std::to_string(line), "cup", "ingredient " + std::to_string(line));
    expected.directions(std::string(799, 'd') + "e")
        .put(1100, 4, "350")
        .put(2004, 5, "6")
        .put(2009, 20, "45 min")
        .put(2029, 11, "Casserole(s");
    const std::string converted = ReadBytes(data);
    ASSERT_EQ(converted.size(), 5u * 2045);  // free records are not written
    // Records 1 to 4 are free and come out as zero bytes; only record 5 carries content.
    EXPECT_EQ(converted.substr(0, 4 * 2045), std::string(4 * 2045, '\0'));
    EXPECT_EQ(converted.substr(4 * 2045), std::string(expected));
    EXPECT_FALSE(std::filesystem::exists(folder / "Recipe3.db1"));

    // The index still finds it, and the file is current from now on.
    const RecipeStore store(programFolder, 1);
    // Type 7 reads the Cassnfil.db1 index written above; its one entry still leads to record 5.
    const auto entries = store.ReadIndex(7);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(store.ReadRecord(entries[0].recordNumber).amounts[10], "2    ");
    EXPECT_FALSE(DetectOldRecipeFile(programFolder, 1));
    EXPECT_EQ(ConvertOldRecipeFile(programFolder, 1), ConversionResult::NotNeeded);
    EXPECT_EQ(CheckDataFile(data), basic::FileRead::Read) << "a converted file is whole";
}

TEST_F(OldCookbookFormatTest, AStaleTemporaryFileIsDiscardedNotMerged) {
    // A leftover Recipe3.db1 with two records must not add its second, "stale", record to the
    // result, which is a single record.
    WriteBytes(data, OldFile(1, {{1, OldRecordBytes().line(1, "1", "cup", "sugar")}}));
    WriteBytes(folder / "Recipe3.db1",
               std::string(RecordBytes()) + std::string(RecordBytes().line(1, "9", "", "stale")));
    ASSERT_EQ(ConvertOldRecipeFile(programFolder, 1), ConversionResult::Converted);
    EXPECT_EQ(ReadBytes(data), std::string(RecordBytes().line(1, "1", "cup", "sugar")));
}

TEST_F(OldCookbookFormatTest, AFailureBeforeTheRenameLeavesTheOldFileToBeFoundAgain) {
    const std::string old = OldFile(3, {{2, OldRecordBytes().line(1, "1", "cup", "sugar")}});
    WriteBytes(data, old);
    // Only finishing is set; the exception it throws passes out of ConvertOldRecipeFile, which
    // leaves the old file in place and removes the temporary file.
    ConversionSteps failing;
    failing.finishing = [] { throw std::runtime_error("the window went away"); };
    EXPECT_THROW(ConvertOldRecipeFile(programFolder, 1, failing), std::runtime_error);
    EXPECT_EQ(ReadBytes(data), old);
    EXPECT_FALSE(std::filesystem::exists(folder / "Recipe3.db1"));
    EXPECT_TRUE(DetectOldRecipeFile(programFolder, 1));

    // A folder in the temporary file's way: the conversion fails, the old
    // file stays.
    std::filesystem::create_directories(folder / "Recipe3.db1" / "inside");
    EXPECT_EQ(ConvertOldRecipeFile(programFolder, 1), ConversionResult::Failed);
    EXPECT_EQ(ReadBytes(data), old);
}

TEST_F(OldCookbookFormatTest, TheStoreNeverWritesIntoAnUnconvertedFile) {
    // Records 1 and 3 are in use and record 2 is free; the Breanfil index names records 1 and 3.
    const std::string old = OldFile(
        3, {{1, OldRecordBytes().line(1, "1", "cup", "sugar")}, {3, OldRecordBytes().line(1, "2", "", "eggs")}});
    WriteBytes(data, old);
    WriteBytes(folder / "Breanfil.db1", IndexFileBytes({EntryText("Rolls", 1), EntryText("Buns", 3)}));
    const std::string index = ReadBytes(folder / "Breanfil.db1");
    RecipeStore store(programFolder, 1);
    RecipeRecord recipe;
    recipe.ingredients[0] = "flour";
    // Each write returns OlderFormat while the data file is still old; the checks below show that
    // neither file changes.
    EXPECT_EQ(store.SaveNew(7, "Stew", recipe).result, StoreResult::OlderFormat);
    EXPECT_EQ(store.WriteInPlace(1, recipe).result, StoreResult::OlderFormat);
    EXPECT_EQ(store.Delete(3, EntryText("Buns", 3)).result, StoreResult::OlderFormat);
    EXPECT_EQ(ReadBytes(data), old);
    EXPECT_EQ(ReadBytes(folder / "Breanfil.db1"), index);
    EXPECT_TRUE(DetectOldRecipeFile(programFolder, 1)) << "still found, so it can still be converted";

    ASSERT_EQ(ConvertOldRecipeFile(programFolder, 1), ConversionResult::Converted);
    // After conversion the same store object saves, and the new recipe goes to record 2, the free
    // one between the two converted records.
    EXPECT_TRUE(store.SaveNew(7, "Stew", recipe).ok());
    EXPECT_EQ(store.ReadIndex(7).front().recordNumber, 2) << "the free record between the two converted ones";
}

}  // namespace
}  // namespace recipes
