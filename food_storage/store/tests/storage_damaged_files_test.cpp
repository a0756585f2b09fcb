// Damaged storage files, for each reader: the table, the number in family
// and the two default files. Each says how it could not be read; the files
// of a save are never written over unasked, and kept byte for byte beside
// the new ones when the user agrees; damaged defaults change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_defaults.h"
#include "food_storage/store/storage_files.h"
#include "food_storage/store/storage_save.h"
#include "platform/testing/damaged_files.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace food_storage {
namespace {

namespace fs = std::filesystem;
using basic::testing::Damage;
using basic::testing::ReadBytes;
using basic::testing::TestFolder;

// A whole emergency table of 480 items with something in every row.
StorageTable WholeTable() {
    StorageTable table;
    for (int r = 1; r <= StorageRows; ++r) table.Cell(r, TitleColumn) = "Item " + std::to_string(r);
    table.Cell(2, AmountPerPersonColumn) = "12 cans";
    RebuildAllRows(StorageKind::Emergency, table);
    RecomputeTotalsNeeded(StorageKind::Emergency, table, "4");
    return table;
}

// How the storage readers report each damage: as the quoted line reader
// does, and, stricter than it, they take an empty file for damaged too.
FileState StorageStateOf(Damage damage) {
    switch (damage) {
        case Damage::Empty: return FileState::Empty;
        case Damage::Truncated: return FileState::CutShort;
        case Damage::Garbled:
        case Damage::LongLine: return FileState::BadLine;
        case Damage::OverLongItem: return FileState::LongItem;
        case Damage::Binary:
        case Damage::NulTail: return FileState::NullBytes;
        case Damage::OverSizeCap: return FileState::TooLarge;
        case Damage::FolderInPlace: return FileState::Folder;
        case Damage::NoPermission: break;
    }
    return FileState::NoPermission;
}

class DamagedStorageFile : public ::testing::TestWithParam<basic::testing::DamageCase> {
protected:
    Damage damage() const { return GetParam().damage; }
    bool unreadable() const { return damage() == Damage::NoPermission; }

    // Puts the damaged form of sound in place of name.
    void PutDamaged(const fs::path& dir, const std::string& name, const std::string& sound) {
        fs::remove(dir / name);
        basic::testing::PutDamagedFile(dir / name, damage(), sound, MaxStorageFileBytes);
        if (unreadable()) LockForOthers(dir);
    }
    ::testing::AssertionResult LeftAsItWas(const fs::path& file, const std::string& sound) {
        return basic::testing::LeftAsItWas(file, damage(), sound, MaxStorageFileBytes);
    }

    // The folder open to another user, who may still not read the file.
    void LockForOthers(const fs::path& dir) {
        fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    }

    // The reader's state, read by another user when the file may not be read.
    FileState StateOf(const std::function<FileState()>& read) {
        if (!unreadable()) return read();
        const auto asOther = basic::testing::RunAsOtherUser([&] { return read() == FileState::NoPermission; });
        if (!asOther) return FileState::Whole;  // reported below as a failure to run as another user
        return *asOther ? FileState::NoPermission : FileState::Whole;
    }
};

TEST_P(DamagedStorageFile, TheFilesOfASaveAreSaidUnreadAndNeverWrittenOverUnasked) {
    const std::string wholeTable = EncodeStorageTable(StorageKind::Emergency, WholeTable());
    for (const std::string name : {"EmerE1.Fil", "FdsB2.Fil"}) {
        SCOPED_TRACE(name);
        TestFolder dir;
        const basic::ProgramFolder folder(dir.path());
        ASSERT_EQ(SaveStorage(folder, StorageKind::Emergency, WholeTable(), "4"), SaveOutcome::Saved);
        const std::string sound = name == "FdsB2.Fil" ? "\"4\"\r\n" : wholeTable;
        PutDamaged(dir.path(), name, sound);

        const bool isTable = name == "EmerE1.Fil";
        EXPECT_EQ(StateOf([&] {
                      const LoadedStorage loaded = LoadStorage(folder, StorageKind::Emergency);
                      return isTable ? loaded.tableState : loaded.numberState;
                  }),
                  StorageStateOf(damage()));

        // What a whole file held at its start is still shown.
        const LoadedStorage loaded = LoadStorage(folder, StorageKind::Emergency);
        if (isTable && (damage() == Damage::OverSizeCap || damage() == Damage::NulTail)) {
            EXPECT_EQ(EncodeStorageTable(StorageKind::Emergency, loaded.table), wholeTable);
        }
        // An over-long cell is cut, and the cells after it keep their places.
        if (isTable && damage() == Damage::OverLongItem) {
            StorageTable cut = WholeTable();
            cut.Cell(1, TitleColumn) = std::string(MaxStorageCellLength, 'z');
            EXPECT_EQ(loaded.table, cut);
        }

        StorageDocument document{StorageKind::Emergency, loaded.table, "5", true, {name}};
        EXPECT_EQ(SaveStorageDocument(folder, document, true), SaveOutcome::NotSaved);
        EXPECT_TRUE(LeftAsItWas(dir / name, sound));

        ASSERT_EQ(SaveStorageDocument(folder, document, true, true), SaveOutcome::Saved);
        EXPECT_TRUE(LeftAsItWas(dir / (name + ".damaged"), sound));
        EXPECT_EQ(ReadBytes(dir / "FdsB2.Fil"), "\"5\"\r\n");
        EXPECT_EQ(LoadStorage(folder, StorageKind::Emergency).tableState, FileState::Whole);
    }
}

TEST_P(DamagedStorageFile, ADefaultFileNotReadWholeChangesNothing) {
    TestFolder data;
    TestFolder bundled;
    const basic::ProgramFolder folder(data.path());
    std::string titles;
    for (int r = 1; r <= StorageRows; ++r) titles += "\"Title " + std::to_string(r) + "\"\r\n";
    for (const auto& [name, whole] :
         {std::pair<std::string, std::string>{"AddA3.Fil", titles},
          std::pair<std::string, std::string>{"AddA4.Fil", "\"20 lbs\"\r\n\"90 lbs\"\r\n"}}) {
        SCOPED_TRACE(name);
        PutDamaged(bundled.path(), name, whole);
        StorageTable table;
        table.Cell(1, TitleColumn) = "Meats";
        table.Cell(1, AmountPerPersonColumn) = "5 lbs";
        auto load = [&] {
            return name == "AddA3.Fil"
                       ? LoadDefaultTitles(folder, bundled.path(), StorageKind::Additional, table).state
                       : LoadDefaultAmounts(folder, bundled.path(), StorageKind::Additional, table, "2").state;
        };
        const StorageTable before = table;
        EXPECT_EQ(StateOf(load), StorageStateOf(damage()));
        if (!unreadable()) {
            EXPECT_EQ(table, before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStorageFile, ::testing::ValuesIn(basic::testing::EveryDamage()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace food_storage
