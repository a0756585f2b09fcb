/*
 * Checks how RecipeStore recovers a change that a kill cut short, using data, index and journal
 * files written by hand into a test folder. Each test lays down these files, then calls Recover or
 * Rename and reads the files back. The breads index decides the outcome: where it already shows
 * the change, the record ends up as the journal's after image, otherwise as its before image.
 * Either way the journal is deleted. Short or corrupted journals are dropped without touching the
 * record, and recovery also clears this store's leftover temporary files.
 */
#include <gtest/gtest.h>

#include "platform/testing/test_folder.h"
#include "recipes/store/recipe_store.h"
#include "recipes/store/record_journal.h"
#include "recipes/store/tests/cookbook_bytes.h"

namespace recipes {
namespace {

using basic::testing::ReadBytes;
using basic::testing::WriteBytes;
using testing::EntryText;
using testing::IndexFileBytes;
using testing::RecordBytes;

// Recipe type number for the breads index in Breanfil.db1; it is written into each journal and
// passed to Rename.
constexpr int kBreads = 3;

class StoreRecoveryTest : public ::testing::Test {
protected:
    // Must stay first: members are built in declaration order, and programFolder and the paths
    // below read folder.
    basic::testing::TestFolder folder;
    basic::ProgramFolder programFolder{folder.path()};
    RecipeStore store{programFolder, 1};
    std::filesystem::path data = folder / "Recipe2.db1";
    std::filesystem::path breads = folder / "Breanfil.db1";
    std::filesystem::path journal = folder / ".Recipe2.db1.pantrivo-journal";
    const std::string rolls = RecordBytes().line(1, "2", "cups", "flour").directions("Knead.");
    const std::string rye = RecordBytes().line(1, "3", "cups", "rye").directions("Rest.");
    const std::string deleted = RecordBytes("**** ");

    // Record k, counting from 1, is its 2045-byte slice of the data file: k = 2 gives bytes 2045
    // to 4089.
    std::string Record(long k) { return ReadBytes(data).substr(static_cast<std::size_t>(k - 1) * 2045, 2045); }
    // What a kill in the middle of writing the record leaves: its first
    // hundred bytes new, the rest old.
    static std::string Torn(const std::string& before, const std::string& after) {
        // Torn(rolls, rye) gives rye's first 100 bytes followed by rolls from byte 100 on, so the
        // file matches neither image.
        return after.substr(0, 100) + before.substr(100);
    }
};

TEST_F(StoreRecoveryTest, ATornRecordIsPutBackAsTheIndexSays) {
    struct Case {
        const char* what;
        RecordJournal::Change change;
        std::vector<std::string> breadEntries;  // at the moment of the kill
        bool inEffect;
    };
    // The change counts as in effect only when the index at the kill already shows it: a new save
    // whose Rye entry is there, or a delete whose Rolls entry is gone. A write in place is rolled
    // back even with its entry present.
    const Case cases[] = {
        {"write in place", RecordJournal::Change::WriteInPlace, {EntryText("Rolls", 1)}, false},
        {"new save before its entry", RecordJournal::Change::SaveNew, {}, false},
        {"new save after its entry", RecordJournal::Change::SaveNew, {EntryText("Rye", 1)}, true},
        {"delete before the entry went", RecordJournal::Change::Delete, {EntryText("Rolls", 1)}, false},
        {"delete after the entry went", RecordJournal::Change::Delete, {}, true},
    };
    for (const Case& c : cases) {
        // A SaveNew goes from the deleted image to rye and a Delete from rolls to deleted. A write
        // in place has rolls on both sides.
        const std::string before = c.change == RecordJournal::Change::SaveNew ? deleted : rolls;
        const std::string after = c.change == RecordJournal::Change::Delete
                                      ? deleted
                                      : std::string(c.change == RecordJournal::Change::SaveNew ? rye : rolls);
        WriteBytes(data, Torn(before, after));
        WriteBytes(breads, IndexFileBytes(c.breadEntries));
        WriteBytes(journal, EncodeRecordJournal({c.change, kBreads, 1, before, after}));

        EXPECT_TRUE(store.Recover()) << c.what;
        EXPECT_EQ(Record(1), c.inEffect ? after : before) << c.what;
        EXPECT_FALSE(std::filesystem::exists(journal)) << c.what;
    }
}

TEST_F(StoreRecoveryTest, AJournalCutShortIsDroppedAndTheRecordLeftAlone) {
    WriteBytes(data, rolls);
    const std::string whole = EncodeRecordJournal({RecordJournal::Change::Delete, kBreads, 1, rolls, deleted});
    // Cut at 0 bytes, at 30, and one byte short: each is dropped and deleted, and the record keeps
    // rolls instead of the deleted image the full journal holds.
    for (const std::size_t length : {std::size_t{0}, std::size_t{30}, whole.size() - 1}) {
        WriteBytes(journal, whole.substr(0, length));
        EXPECT_TRUE(store.Recover());
        EXPECT_EQ(Record(1), rolls);
        EXPECT_FALSE(std::filesystem::exists(journal));
    }
    std::string flipped = whole;
    // One flipped bit is enough for DecodeRecordJournal to refuse the journal, while the untouched
    // one decodes to its after image.
    flipped[200] ^= 1;
    EXPECT_FALSE(DecodeRecordJournal(flipped));
    EXPECT_EQ(DecodeRecordJournal(whole)->after, deleted);
}

TEST_F(StoreRecoveryTest, EveryChangeFinishesAnInterruptedOneFirst) {
    WriteBytes(data, Torn(rolls, rye));
    WriteBytes(breads, IndexFileBytes({EntryText("Rolls", 1)}));
    WriteBytes(journal, EncodeRecordJournal({RecordJournal::Change::WriteInPlace, 0, 1, rolls, rye}));
    // No Recover comes first: Rename itself finds the journal and puts the torn record back to
    // rolls before renaming.
    ASSERT_TRUE(store.Rename(kBreads, EntryText("Rolls", 1), "Soft rolls").ok());
    EXPECT_EQ(Record(1), rolls);
    EXPECT_FALSE(std::filesystem::exists(journal));
}

TEST_F(StoreRecoveryTest, OpeningRemovesOurLeftoverTemporaryFilesOnly) {
    WriteBytes(data, rolls);
    const std::vector<std::string> ours = {".Breanfil.db1.pantrivo-tmp-123-0", ".Recipe2.db1.pantrivo-tmp-9-1",
                                           "Recipe3.db1"};
    const std::vector<std::string> others = {".Breanfil.db2.pantrivo-tmp-1-0", "Breanfil.db1.bak", "notes.txt"};
    // Names tied to this store's files go. A .db2 temporary, a backup and an unrelated file
    // survive, so the match covers the extension as well as the prefix.
    for (const auto& name : ours) WriteBytes(folder / name, "half");
    for (const auto& name : others) WriteBytes(folder / name, "keep");
    EXPECT_TRUE(store.Recover());
    for (const auto& name : ours) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

}  // namespace
}  // namespace recipes
