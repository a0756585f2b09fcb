// Saving the storage files: the table and the number in family change as one
// step, whatever fails or kills the save midway, and a file that was not
// read whole is kept aside, never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_files.h"
#include "food_storage/store/storage_save.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/kill_points.h"
#include "platform/testing/test_folder.h"

namespace food_storage {
namespace {

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::Snapshot;
using basic::testing::TestFolder;
using basic::testing::WriteBytes;
using Files = std::map<std::string, std::string>;

StorageTable TableWith(const std::string& title) {
    StorageTable table;
    table.Cell(2, TitleColumn) = title;
    table.Cell(2, AmountPerPersonColumn) = "12 cans";
    RebuildAllRows(StorageKind::Emergency, table);
    RecomputeTotalsNeeded(StorageKind::Emergency, table, "4");
    return table;
}

class StorageSaveTest : public ::testing::Test {
protected:
    // An emergency table and a number in family saved before.
    StorageSaveTest() {
        EXPECT_EQ(SaveStorage(folder, StorageKind::Emergency, TableWith("Beans"), "2"), SaveOutcome::Saved);
        before = Snapshot(dir.path());
    }

    TestFolder dir;
    const basic::ProgramFolder folder{dir.path()};
    Files before;
};

TEST_F(StorageSaveTest, BothFilesChangeTogether) {
    ASSERT_EQ(SaveStorage(folder, StorageKind::Emergency, TableWith("Rice"), "5"), SaveOutcome::Saved);
    const Files after = Snapshot(dir.path());
    EXPECT_EQ(after.size(), 2u) << "nothing but the two files is left";
    EXPECT_EQ(after.at("EmerE1.Fil"), EncodeStorageTable(StorageKind::Emergency, TableWith("Rice")));
    EXPECT_EQ(after.at("FdsB2.Fil"), "\"5\"\r\n");
}

// A folder in the place of either file is never replaced, and a full disk
// fails the save before anything is moved: both files stay as they were.
TEST_F(StorageSaveTest, AFailureBeforeTheMovesLeavesBothFilesAsTheyWere) {
    for (const char* blocked : {"EmerE1.Fil", "FdsB2.Fil", ""}) {
        TestFolder other;
        const basic::ProgramFolder there(other.path());
        ASSERT_EQ(SaveStorage(there, StorageKind::Emergency, TableWith("Beans"), "2"), SaveOutcome::Saved);
        std::optional<basic::testing::FileSizeLimit> limit;
        if (*blocked) {
            fs::remove(other / blocked);
            fs::create_directories(other / blocked / "inside");
        } else {
            limit.emplace(1000);  // the table file is far larger
        }
        const Files old = Snapshot(other.path());
        EXPECT_EQ(SaveStorage(there, StorageKind::Emergency, TableWith("Rice"), "5"), SaveOutcome::NotSaved) << blocked;
        limit.reset();
        EXPECT_EQ(Snapshot(other.path()), old) << blocked;
    }
}

// The save's moves: the old table aside, the new one in, the same for the
// number. The failAt-th move fails, alone or with every later one.
struct FailingMoves {
    int failAt = 0;
    bool failLater = false;
    int moves = 0;
    bool operator()(const fs::path& from, const fs::path& to) {
        ++moves;
        if (moves == failAt || (failLater && moves > failAt)) return false;
        return basic::RenameDurably(from, to);
    }
};

TEST_F(StorageSaveTest, AMoveThatFailsIsUndoneAndOneThatCannotBeIsSettledNextTime) {
    for (int failAt = 1; failAt <= 4; ++failAt) {
        FailingMoves once{failAt, false};
        EXPECT_EQ(SaveStorage(folder, StorageKind::Emergency, TableWith("Rice"), "5", std::ref(once)),
                  SaveOutcome::NotSaved)
            << failAt;
        EXPECT_EQ(Snapshot(dir.path()), before) << failAt;

        // Nothing can be moved back either (once a move was made): the list
        // stays, and the next opening puts the old files back.
        FailingMoves stuck{failAt, true};
        const SaveResult outcome = SaveStorage(folder, StorageKind::Emergency, TableWith("Rice"), "5", std::ref(stuck));
        if (failAt > 1) {
            EXPECT_EQ(outcome, SaveOutcome::Unsettled) << failAt;
            EXPECT_NE(Snapshot(dir.path()), before) << failAt;
            EXPECT_EQ(SettleStorageFiles(folder), basic::SetSettled::RolledBack) << failAt;
        } else {
            EXPECT_EQ(outcome, SaveOutcome::NotSaved);
        }
        EXPECT_EQ(Snapshot(dir.path()), before) << failAt;
    }
}

TEST_F(StorageSaveTest, ASaveKilledAtAnyStepIsSettledAtTheNextOpeningAsBothOldOrBothNew) {
    const Files expectedNew{{"EmerE1.Fil", EncodeStorageTable(StorageKind::Emergency, TableWith("Rice"))},
                            {"FdsB2.Fil", "\"5\"\r\n"}};
    int steps = 0;
    for (int stopAt = 1; stopAt < 100 && steps == 0; ++stopAt) {
        TestFolder other;
        const basic::ProgramFolder there(other.path());
        ASSERT_EQ(SaveStorage(there, StorageKind::Emergency, TableWith("Beans"), "2"), SaveOutcome::Saved);
        const bool finished = basic::testing::RunUntilKilled(
            [&] { EXPECT_EQ(SaveStorage(there, StorageKind::Emergency, TableWith("Rice"), "5"), SaveOutcome::Saved); },
            stopAt);
        EXPECT_NE(SettleStorageFiles(there), basic::SetSettled::Unsettled) << "after step " << stopAt;
        const Files now = Snapshot(other.path());
        EXPECT_TRUE(now == before || now == expectedNew) << "after step " << stopAt;
        if (finished) steps = stopAt - 1;
    }
    // The write, sync and folder of each staged file, the list, four moves and its removal at least.
    EXPECT_GT(steps, 10);
}

// What interrupted saves of an earlier version left beside the files goes
// when the files are next opened.
TEST_F(StorageSaveTest, OpeningTheFilesSweepsLeftoverTemporaryFiles) {
    WriteBytes(dir / ".EmerE1.Fil.pantrivo-tmp-123", "half a table");
    WriteBytes(dir / ".FdsB2.Fil.pantrivo-tmp-9", "");
    fs::create_directory(dir / StorageSaveFolderName);
    WriteBytes(dir / StorageSaveFolderName / "EmerE1.Fil", "staged, never listed");
    EXPECT_EQ(SettleStorageFiles(folder), basic::SetSettled::Discarded);
    EXPECT_EQ(Snapshot(dir.path()), before);
}

TEST_F(StorageSaveTest, AFileNotReadWholeIsKeptAsideOnlyWhenAsked) {
    WriteBytes(dir / "EmerE1.Fil", "damaged");
    StorageDocument document{StorageKind::Emergency, TableWith("Rice"), "5", true, {"EmerE1.Fil"}};

    EXPECT_EQ(SaveStorageDocument(folder, document, true), SaveOutcome::NotSaved);
    EXPECT_EQ(ReadBytes(dir / "EmerE1.Fil"), "damaged");
    EXPECT_TRUE(document.changed);

    EXPECT_EQ(AsideName(folder, "EmerE1.Fil"), "EmerE1.Fil.damaged");
    ASSERT_EQ(SaveStorageDocument(folder, document, true, true), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(dir / "EmerE1.Fil.damaged"), "damaged");
    EXPECT_EQ(ReadBytes(dir / "EmerE1.Fil"), EncodeStorageTable(StorageKind::Emergency, TableWith("Rice")));
    EXPECT_FALSE(document.changed);
    EXPECT_TRUE(document.unreadFiles.empty());

    // A second damaged file takes the next free name.
    WriteBytes(dir / "FdsB2.Fil", "damaged too");
    EXPECT_EQ(AsideName(folder, "EmerE1.Fil"), "EmerE1.Fil.damaged-2");
    EXPECT_EQ(AsideName(folder, "FdsB2.Fil"), "FdsB2.Fil.damaged");
}

// When the save fails after the damaged file was moved aside, it is moved
// back: the folder is as it was before.
TEST_F(StorageSaveTest, AFailedSaveMovesTheKeptFileBack) {
    WriteBytes(dir / "FdsB2.Fil", "damaged");
    const Files old = Snapshot(dir.path());
    StorageDocument document{StorageKind::Emergency, TableWith("Rice"), "5", true, {"FdsB2.Fil"}};
    {
        const basic::testing::FileSizeLimit limit(1000);
        EXPECT_EQ(SaveStorageDocument(folder, document, true, true), SaveOutcome::NotSaved);
    }
    EXPECT_EQ(Snapshot(dir.path()), old);
    EXPECT_EQ(document.unreadFiles, std::vector<std::string>{"FdsB2.Fil"});
}

TEST_F(StorageSaveTest, TheChangedMarkIsClearedOnlyByASaveThatWorked) {
    StorageDocument document{StorageKind::Basic, StorageTable(), "4", true, {}};
    document.table.Cell(1, AmountAddedColumn) = "9";  // a mark lost from a total row
    {
        const basic::testing::FileSizeLimit limit(1000);
        EXPECT_EQ(SaveStorageDocument(folder, document, true), SaveOutcome::NotSaved);
    }
    EXPECT_TRUE(document.changed);
    EXPECT_FALSE(fs::exists(dir / "FdsB1.Fil"));

    ASSERT_EQ(SaveStorageDocument(folder, document, true), SaveOutcome::Saved);
    EXPECT_FALSE(document.changed);
    EXPECT_EQ(document.table.Cell(1, AmountAddedColumn), "*");
    EXPECT_EQ(ReadBytes(dir / "FdsB1.Fil"), EncodeStorageTable(StorageKind::Basic, document.table));

    // From a category view the rows are written as they are.
    document.table.Cell(1, AmountAddedColumn) = "9";
    document.changed = true;
    ASSERT_EQ(SaveStorageDocument(folder, document, false), SaveOutcome::Saved);
    EXPECT_FALSE(document.changed);
    EXPECT_EQ(DecodeStorageTable(ReadBytes(dir / "FdsB1.Fil")).Cell(1, AmountAddedColumn), "9");
}

}  // namespace
}  // namespace food_storage
