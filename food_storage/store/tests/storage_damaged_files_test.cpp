// Damaged storage files, for each reader: the table, the number in family
// and the two default files. Each says how it could not be read; the files
// of a save are never written over unasked, and kept byte for byte beside
// the new ones when the user agrees; damaged defaults change nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_defaults.h"
#include "food_storage/store/storage_files.h"
#include "food_storage/store/storage_save.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace food_storage {
namespace {

namespace fs = std::filesystem;
using basic::testing::ReadBytes;
using basic::testing::TestFolder;
using basic::testing::WriteBytes;

// A whole emergency table of 480 items with something in every row.
StorageTable WholeTable() {
    StorageTable table;
    for (int r = 1; r <= StorageRows; ++r) table.Cell(r, TitleColumn) = "Item " + std::to_string(r);
    table.Cell(2, AmountPerPersonColumn) = "12 cans";
    RebuildAllRows(StorageKind::Emergency, table);
    RecomputeTotalsNeeded(StorageKind::Emergency, table, "4");
    return table;
}

std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 2048; ++i) bytes += static_cast<char>(i * 37 % 256);
    return bytes;
}

// The damages, each made from the whole file's bytes ("truncated" ends
// inside its last item); nullopt puts a folder in the file's place.
struct Damage {
    const char* what;
    std::function<std::optional<std::string>(const std::string& whole)> make;
    FileState state;
    bool unreadable = false;  // the file is there, but no permission lets it be read
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

const Damage Damages[] = {
    {"empty", [](const std::string&) { return std::string(); }, FileState::Empty},
    {"truncated", [](const std::string& whole) { return whole.substr(0, whole.size() - 3); }, FileState::Damaged},
    {"binary", [](const std::string&) { return Binary(); }, FileState::Damaged},
    {"one_line_of_100000_characters", [](const std::string&) { return std::string(100000, 'x'); }, FileState::Damaged},
    {"nul_tail", [](const std::string& whole) { return whole + std::string(1000, '\0'); }, FileState::Damaged},
    // The case: a whole file and 2.2 MB of zero bytes after it.
    {"over_the_size_cap", [](const std::string& whole) { return whole + std::string(2'200'000, '\0'); },
     FileState::TooLarge},
    {"folder_in_its_place", [](const std::string&) { return std::nullopt; }, FileState::Folder},
    {"no_permission", [](const std::string& whole) { return whole; }, FileState::NoPermission, true},
};

class DamagedStorageFile : public ::testing::TestWithParam<Damage> {
protected:
    // Puts the damaged form of whole in place of name; the bytes that lie there.
    std::string Damage(const fs::path& dir, const std::string& name, const std::string& whole) {
        const auto bytes = GetParam().make(whole);
        fs::remove(dir / name);
        if (!bytes) {
            fs::create_directories(dir / name / "inside");
            return "<folder>";
        }
        WriteBytes(dir / name, *bytes);
        return *bytes;
    }

    // A folder and its file open to another user, the file itself to none.
    void LockForOthers(const fs::path& dir, const std::string& name) {
        fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(dir / name, fs::perms::none);
    }

    std::string Kept(const fs::path& file) {
        if (fs::is_directory(file)) return "<folder>";
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        return ReadBytes(file);
    }

    // The reader's state, read by another user when the file may not be read.
    FileState StateOf(const std::function<FileState()>& read) {
        if (!GetParam().unreadable) return read();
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
        const std::string damaged = Damage(dir.path(), name, name == "FdsB2.Fil" ? "\"4\"\r\n" : wholeTable);
        if (GetParam().unreadable) LockForOthers(dir.path(), name);

        const bool isTable = name == "EmerE1.Fil";
        EXPECT_EQ(StateOf([&] {
                      const LoadedStorage loaded = LoadStorage(folder, StorageKind::Emergency);
                      return isTable ? loaded.tableState : loaded.numberState;
                  }),
                  GetParam().state);

        // What a whole file held at its start is still shown.
        const LoadedStorage loaded = LoadStorage(folder, StorageKind::Emergency);
        if (isTable && (GetParam().state == FileState::TooLarge || GetParam().state == FileState::Damaged) &&
            damaged.starts_with(wholeTable)) {
            EXPECT_EQ(EncodeStorageTable(StorageKind::Emergency, loaded.table), wholeTable);
        }

        StorageDocument document{StorageKind::Emergency, loaded.table, "5", true, {name}};
        EXPECT_EQ(SaveStorageDocument(folder, document, true), SaveOutcome::NotSaved);
        EXPECT_EQ(Kept(dir / name), damaged);

        ASSERT_EQ(SaveStorageDocument(folder, document, true, true), SaveOutcome::Saved);
        EXPECT_EQ(Kept(dir / (name + ".damaged")), damaged);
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
        Damage(bundled.path(), name, whole);
        if (GetParam().unreadable) LockForOthers(bundled.path(), name);
        StorageTable table;
        table.Cell(1, TitleColumn) = "Meats";
        table.Cell(1, AmountPerPersonColumn) = "5 lbs";
        auto load = [&] {
            return name == "AddA3.Fil"
                       ? LoadDefaultTitles(folder, bundled.path(), StorageKind::Additional, table).state
                       : LoadDefaultAmounts(folder, bundled.path(), StorageKind::Additional, table, "2").state;
        };
        const StorageTable before = table;
        EXPECT_EQ(StateOf(load), GetParam().state);
        if (!GetParam().unreadable) {
            EXPECT_EQ(table, before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStorageFile, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace food_storage
