// Cookbooks damaged in the ways years of use damage files: every reader takes
// them without crashing or reading out of bounds, a bad entry is never taken
// for another recipe, a file that is not as the store writes it is told
// apart, and no change writes over it until it is kept aside.
#include <gtest/gtest.h>

#include "platform/basic/text.h"
#include "platform/testing/test_folder.h"
#include "recipes/store/cookbook_check.h"
#include "recipes/store/recipe_store.h"
#include "recipes/store/tests/cookbook_bytes.h"

namespace recipes {
namespace {

using basic::testing::ReadBytes;
using basic::testing::WriteBytes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::IndexRecordBytes;
using testing::RecordBytes;

constexpr int kSalads = 18;

struct DamagedIndex {
    const char* what;
    std::string record;        // the damaged index record, as on disk
    std::vector<long> listed;  // record numbers the index then lists
    basic::FileRead state;     // how the index reads as a whole
};

void PrintTo(const DamagedIndex& damaged, std::ostream* out) { *out << damaged.what; }

std::string WithText(std::string text) { return IndexRecordBytes(text); }

std::vector<DamagedIndex> DamagedIndexes() {
    std::string highBytes(58, '\0');
    for (std::size_t i = 0; i < highBytes.size(); ++i) highBytes[i] = static_cast<char>(0x80 + i);
    using basic::FileRead;
    return {
        {"no number", WithText(EntryText("Slaw", 1).substr(0, 52)), {1}, FileRead::BadRecord},
        {"number 0", WithText(EntryText("Slaw", 0)), {1}, FileRead::BadRecord},
        {"negative number", WithText(std::string(52, ' ') + "-2"), {1}, FileRead::BadRecord},
        // The number a full cookbook has always given the next recipe.
        {"number 30001", WithText(EntryText("Slaw", 30001)), {1}, FileRead::Read},
        // Past any record a data file holds, though of five digits as a number the store writes.
        {"number 30002", WithText(EntryText("Slaw", 30002)), {1}, FileRead::BadRecord},
        {"number 99999", WithText(EntryText("Slaw", 99999)), {1}, FileRead::BadRecord},
        {"number of twenty digits", WithText(std::string(38, ' ') + "99999999999999999999"), {1}, FileRead::BadRecord},
        {"number that is not whole", WithText(EntryText("Slaw", 2) + ".5"), {1}, FileRead::BadRecord},
        {"name of 42 characters", WithText(EntryText(std::string(42, 'n'), 2)), {1, 2}, FileRead::BadRecord},
        {"length past the record", IndexRecordBytes(EntryText("Slaw", 2), 59), {1}, FileRead::BadRecord},
        {"length of 65535", IndexRecordBytes("", 0xFFFF), {1}, FileRead::BadRecord},
        {"bytes 0x80-0xFF", WithText(highBytes), {1}, FileRead::BadRecord},
        {"control characters and accents in the name",
         WithText(EntryText("Cr\xE8me \x01\x1B sal\xE0"
                            "d",
                            2)),
         {1, 2},
         FileRead::Read},
        {"zero bytes in the name", WithText(EntryText(std::string("Po\0to", 5), 3)), {1, 3}, FileRead::Damaged},
        {"a record cut short", IndexRecordBytes(EntryText("Slaw", 2)).substr(0, 30), {1}, FileRead::PartRecord},
    };
}

class DamagedCookbookTest : public ::testing::TestWithParam<DamagedIndex> {
protected:
    basic::testing::TestFolder folder;
    basic::ProgramFolder programFolder{folder.path()};
    RecipeStore store{programFolder, 1};
    std::filesystem::path data = folder / "Recipe2.db1";
    std::filesystem::path salads = folder / "Salanfil.db1";
    std::string good = IndexRecordBytes(EntryText("Potato salad", 1));

    void SetUp() override {
        WriteBytes(data, std::string(RecordBytes().line(1, "1", "lb.", "potatoes")) +
                             std::string(RecordBytes().line(1, "\x01\xFF", "\0\0", "\x80\x9D")) +
                             std::string(RecordBytes()));
    }
};

std::vector<long> Listed(const RecipeStore& store) {
    std::vector<long> listed;
    for (const auto& entry : store.ReadSortedIndex(kSalads)) {
        listed.push_back(entry.recordNumber);
        EXPECT_EQ(entry.text.find('\0'), std::string::npos);
        EXPECT_EQ(store.ReadRecord(entry.recordNumber).marker, "Full1");
    }
    std::sort(listed.begin(), listed.end());
    return listed;
}

TEST_P(DamagedCookbookTest, ReadersSkipTheBadEntryAndChangesKeepIt) {
    const auto& damaged = GetParam();
    // The damaged record last, so that a record cut short ends the file.
    const std::string before = good + damaged.record;
    WriteBytes(salads, before);
    EXPECT_EQ(CheckIndexFile(salads), damaged.state);
    EXPECT_EQ(Listed(store), damaged.listed);

    if (basic::ReadWhole(damaged.state)) {
        // A save and a delete rewrite the index around the record, byte for byte.
        const auto saved = store.SaveNew(kSalads, "Slaw", RecipeRecord{});
        ASSERT_TRUE(saved.ok());
        EXPECT_EQ(saved.recordNumber, 4);
        EXPECT_EQ(ReadBytes(salads), good + damaged.record + IndexRecordBytes(EntryText("Slaw", 4)));
        ASSERT_TRUE(store.Delete(kSalads, EntryText("Potato salad", 1)).ok());
        EXPECT_EQ(ReadBytes(salads), damaged.record + IndexRecordBytes(EntryText("Slaw", 4)));
        return;
    }
    // Not whole: no change writes over it.
    for (const StoreOutcome& refused :
         {store.SaveNew(kSalads, "Slaw", RecipeRecord{}), store.Delete(kSalads, EntryText("Potato salad", 1)),
          store.Rename(kSalads, EntryText("Potato salad", 1), "Slaw")}) {
        EXPECT_EQ(refused.result, StoreResult::FileDamaged);
        EXPECT_EQ(refused.fileName, "Salanfil.db1");
        EXPECT_EQ(refused.read, damaged.state);
    }
    EXPECT_EQ(ReadBytes(salads), before);
    EXPECT_EQ(ReadBytes(data).size(), 3u * 2045) << "no record was taken";

    // Kept aside, it leaves in its place every entry it listed, whole.
    ASSERT_TRUE(store.KeepDamagedFileAside(salads, folder / "Salanfil.db1.damaged"));
    EXPECT_EQ(ReadBytes(folder / "Salanfil.db1.damaged"), before);
    EXPECT_EQ(CheckIndexFile(salads), basic::FileRead::Read);
    EXPECT_EQ(Listed(store), damaged.listed);
    const auto saved = store.SaveNew(kSalads, "Slaw", RecipeRecord{});
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.recordNumber, 4);
}

INSTANTIATE_TEST_SUITE_P(Entries, DamagedCookbookTest, ::testing::ValuesIn(DamagedIndexes()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(DamagedDataFileTest, RecordsOfAnyBytesReadWithoutGarbage) {
    basic::testing::TestFolder folder;
    const RecipeStore store(basic::ProgramFolder(folder.path()), 1);
    std::string bytes(2045, '\0');
    bytes.replace(100, 5, "\xFF\x01\x7F\x80\x9D");
    WriteBytes(folder / "Recipe2.db1", bytes + "Full1 and a cut record");
    EXPECT_EQ(store.RecordCount(), 2);
    const RecipeRecord first = store.ReadRecord(1);
    EXPECT_EQ(first.directions.substr(0, 6), "\xFF\x01\x7F\x80\x9D ");
    EXPECT_EQ(first.amounts[0], "     ");
    const RecipeRecord second = store.ReadRecord(2);
    EXPECT_EQ(second.amounts[0], "Full1");
    EXPECT_EQ(second.marker, "     ");
    for (long n : {0L, -1L, 3L, 30000L, 2147483647L}) EXPECT_EQ(store.ReadRecord(n).marker, "     ") << n;
    EXPECT_EQ(store.ReadIndex(0).size(), 0u);
    EXPECT_EQ(store.ReadIndex(23).size(), 0u);
}

struct DamagedData {
    const char* what;
    std::string bytes;  // the data file
    basic::FileRead state;
    long keptRecords = 0;  // the records of the data file left in its place, when it is damaged
};

void PrintTo(const DamagedData& damaged, std::ostream* out) { *out << damaged.what; }

const std::string Rolls = RecordBytes().line(1, "1", "lb.", "flour");
const std::string Deleted = std::string(2040, ' ') + "**** ";

std::string Garbled(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(i * 37 % 255 + 1);
    return bytes;
}

class DamagedDataFileTable : public ::testing::TestWithParam<DamagedData> {
protected:
    basic::testing::TestFolder folder;
    RecipeStore store{basic::ProgramFolder(folder.path()), 2};
    std::filesystem::path data = folder / "Recipe2.db2";
};

// Told whole or not; one that is not is never written into, and once kept
// aside leaves every record that showed a recipe showing it, now whole, and
// nothing past the last of them or of those the list names.
TEST_P(DamagedDataFileTable, IsToldApartAndKeptAsideWithEveryRecipeItShows) {
    const std::string& bytes = GetParam().bytes;
    WriteBytes(data, bytes);
    WriteBytes(folder / "Breanfil.db2", IndexFileBytes({EntryText("Rolls", 1), EntryText("Rye", 2)}));
    EXPECT_EQ(CheckDataFile(data), GetParam().state);
    const RecipeRecord rolls = store.ReadRecord(1);
    const RecipeRecord rye = store.ReadRecord(2);
    if (basic::ReadWhole(GetParam().state)) return;

    // A change checks the file's size (its records are read as the window
    // opens the cookbook): a file that is no whole records, as one cut
    // short since, is never written into.
    if (!basic::ReadWhole(CheckDataFileSize(data))) {
        constexpr int kBreads = 3;
        for (const StoreOutcome& refused : {store.WriteInPlace(2, rye), store.SaveNew(kBreads, "Spelt", RecipeRecord{}),
                                            store.Delete(kBreads, EntryText("Rolls", 1))}) {
            EXPECT_EQ(refused.result, StoreResult::FileDamaged);
            EXPECT_EQ(refused.fileName, "Recipe2.db2");
        }
        EXPECT_TRUE(ReadBytes(data) == bytes) << "left as it was";
    }

    ASSERT_TRUE(store.KeepDamagedFileAside(data, folder / "Recipe2.db2.damaged"));
    EXPECT_EQ(ReadBytes(folder / "Recipe2.db2.damaged"), bytes);
    EXPECT_EQ(CheckDataFile(data), basic::FileRead::Read);
    EXPECT_EQ(std::filesystem::file_size(data), static_cast<std::uintmax_t>(GetParam().keptRecords) * 2045);
    EXPECT_EQ(store.ReadRecord(1), rolls) << "the records the index names show as they did";
    EXPECT_EQ(store.ReadRecord(2).ingredients, rye.ingredients);
    // A record an entry names is a recipe in use, whatever its marker was.
    if (!basic::Trim(rye.marker).empty()) {
        EXPECT_TRUE(IsInUseMarker(store.ReadRecord(2).marker));
    }
    ASSERT_TRUE(store.WriteInPlace(1, store.ReadRecord(1)).ok());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDataFileTable,
    ::testing::Values(
        DamagedData{"empty", "", basic::FileRead::Read},
        DamagedData{"as the store writes it: in use, deleted, never written, blank",
                    Rolls + Deleted + std::string(2045, '\0') + std::string(2045, ' '), basic::FileRead::Read},
        DamagedData{"in use in any letter case, tabs and line breaks in the directions",
                    RecordBytes("fULL1").directions("Mix.\r\n\tBake.").line(1, "1", "", "caf\xE9"),
                    basic::FileRead::Read},
        DamagedData{"cut part way through a record", Rolls + Rolls.substr(0, 1000), basic::FileRead::PartRecord, 2},
        // Record 2 is named: kept, never written, so the list does not name a record past the end.
        DamagedData{"a zero tail", Rolls + std::string(4096, '\0'), basic::FileRead::PartRecord, 2},
        DamagedData{"zero bytes in a recipe in use",
                    Rolls + std::string(RecordBytes().line(1, std::string("2\0", 2), "", "rye")),
                    basic::FileRead::Damaged, 2},
        DamagedData{"garbled bytes without zero", Rolls + Garbled(2045), basic::FileRead::BadRecord, 2},
        DamagedData{"a deleted record with text", Rolls + std::string(RecordBytes("**** ").line(1, "2", "", "rye")),
                    basic::FileRead::BadRecord, 2},
        DamagedData{"the older format's marker", Rolls + std::string(RecordBytes("Full").line(1, "2", "", "rye")),
                    basic::FileRead::BadRecord, 2},
        // Not 30001 records for a cookbook of one recipe.
        DamagedData{"larger than a full cookbook", Rolls + std::string(30001 * 2045, '\0'), basic::FileRead::TooLarge,
                    2}),
    [](const auto& info) { return std::to_string(info.index); });

// Every file the store writes reads back whole: new recipes, one written in
// place, one deleted, one renamed, names of every kind.
TEST(CookbookCheckTest, EveryFileTheStoreWritesReadsWhole) {
    basic::testing::TestFolder folder;
    RecipeStore store(basic::ProgramFolder(folder.path()), 1);
    RecipeRecord record;
    record.directions = std::string("Mix\0.\r\n\tBake.", 13);  // a zero byte and line breaks typed in
    record.ingredients[19] = std::string(40, 'i');
    for (const std::string& name : std::vector<std::string>{"Rolls", std::string(60, 'n'), "  Caf\xE9 \x01", " "})
        ASSERT_TRUE(store.SaveNew(kSalads, name, record).ok()) << name;
    ASSERT_TRUE(store.WriteInPlace(2, record).ok());
    ASSERT_TRUE(store.Delete(kSalads, MakeIndexEntry("  Caf\xE9 \x01", 3)).ok());
    ASSERT_TRUE(store.Rename(kSalads, EntryText("Rolls", 1), std::string(50, 'r')).ok());
    EXPECT_EQ(CheckDataFile(folder / "Recipe2.db1"), basic::FileRead::Read);
    EXPECT_EQ(CheckIndexFile(folder / "Salanfil.db1"), basic::FileRead::Read);
    EXPECT_TRUE(CheckCookbook(store).unnamed.empty());
}

// A recipe whose entry was lost is found; one an unreadable index may name is not.
TEST(CookbookCheckTest, RecipesNoListNamesAreFound) {
    basic::testing::TestFolder folder;
    const RecipeStore store(basic::ProgramFolder(folder.path()), 1);
    WriteBytes(folder / "Recipe2.db1", Rolls + Rolls + Deleted + Rolls);
    WriteBytes(folder / "Salanfil.db1", IndexFileBytes({EntryText("Rolls", 1)}));
    WriteBytes(folder / "Breanfil.db1", IndexFileBytes({EntryText("Rolls", 9)}));
    EXPECT_EQ(CheckCookbook(store).unnamed, (std::vector<long>{2, 4}));
    std::filesystem::create_directory(folder / "Dipsnfil.db1");
    EXPECT_TRUE(CheckCookbook(store).unnamed.empty());
}

// A data file that ends before records its lists name (emptied, or cut at a
// record's end) lost those recipes: the cookbook reads as damaged though the
// file and its list are whole records, every name is still listed, a new
// save is refused until the file is kept aside, and in its place each record
// named past its end is a blank recipe in use.
TEST(CookbookCheckTest, ADataFileShorterThanItsListsIsDamagedUntilKeptAside) {
    constexpr int kBreads = 3;
    const struct {
        const char* what;
        long records;             // Rolls in each
        std::vector<long> named;  // by the list of Breads
        long saved;               // the record a new recipe then takes
    } rows[] = {
        {"emptied", 0, {1, 2, 3, 4, 5}, 6},
        {"shorter than the highest record named", 3, {1, 2, 3, 5}, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        basic::testing::TestFolder folder;
        RecipeStore store(basic::ProgramFolder(folder.path()), 1);
        const auto data = folder / "Recipe2.db1";
        const auto breads = folder / "Breanfil.db1";
        std::string bytes;
        for (long k = 1; k <= row.records; ++k) bytes += Rolls;
        std::vector<std::string> texts;
        for (const long k : row.named) texts.push_back(EntryText("Bread " + std::to_string(k), k));
        WriteBytes(data, bytes);
        WriteBytes(breads, IndexFileBytes(texts));

        EXPECT_EQ(CheckDataFile(data), basic::FileRead::Read) << "alone it is whole records";
        EXPECT_EQ(CheckIndexFile(breads), basic::FileRead::Read);
        const CookbookCheck check = CheckCookbook(store);
        EXPECT_EQ(check.data, basic::FileRead::EndsEarly);
        EXPECT_EQ(check.records, row.records);
        EXPECT_EQ(check.lastNamed, 5);
        EXPECT_EQ(store.ReadIndex(kBreads).size(), row.named.size()) << "every name is listed";
        EXPECT_EQ(store.ReadRecord(5), DecodeRecipeRecord("")) << "a recipe past the end reads empty";

        const StoreOutcome refused = store.SaveNew(kBreads, "Spelt", RecipeRecord{});
        EXPECT_EQ(refused.result, StoreResult::FileDamaged);
        EXPECT_EQ(refused.read, basic::FileRead::EndsEarly);
        EXPECT_EQ(refused.fileName, "Recipe2.db1");
        EXPECT_EQ(ReadBytes(data), bytes);
        EXPECT_EQ(ReadBytes(breads), IndexFileBytes(texts));

        ASSERT_TRUE(store.KeepDamagedFileAside(data, folder / "Recipe2.db1.damaged"));
        EXPECT_EQ(ReadBytes(folder / "Recipe2.db1.damaged"), bytes);
        std::string mended = bytes;
        for (long k = row.records + 1; k <= 5; ++k) {
            const bool named = std::find(row.named.begin(), row.named.end(), k) != row.named.end();
            mended += named ? std::string(RecordBytes()) : std::string(2045, '\0');
        }
        EXPECT_EQ(ReadBytes(data), mended);
        EXPECT_EQ(CheckCookbook(store).data, basic::FileRead::Read);
        const StoreOutcome saved = store.SaveNew(kBreads, "Spelt", RecipeRecord{});
        ASSERT_TRUE(saved.ok());
        EXPECT_EQ(saved.recordNumber, row.saved);
    }
}

}  // namespace
}  // namespace recipes
