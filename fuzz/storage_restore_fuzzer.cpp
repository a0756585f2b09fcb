// A restore of the basic food storage files from a damaged backup disk: the
// input's parts, apart by the file separator, are the disk's "FdsB1.Fds" to
// "FdsB4.Fds" (a part it does not give is empty). The user agrees to the
// restore once and declines when asked again. The restore never crashes;
// unless it completes, every file of the program folder is as it was and no
// staging folder stays; when it completes, the files are the disk's and the
// food storage window reads each of them whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "backup/store/storage_backup.h"
#include "food_storage/store/storage_defaults.h"
#include "food_storage/store/storage_files.h"
#include "fuzz/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Files;
using fuzz::Snapshot;
using food_storage::FileState;
using food_storage::StorageKind;

struct AgreesOnce final : backup::BackupUser {
    bool agreed = false;
    backup::Answer Ask(const backup::Prompt& prompt) override {
        if (prompt.buttons != backup::Buttons::YesNoCancel) return backup::Answer::Ok;
        if (agreed) return backup::Answer::No;
        agreed = true;
        return backup::Answer::Yes;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchFolder folder;
    const fs::path program = folder.dir() / "program";
    const fs::path disk = folder.dir() / "disk";
    fs::create_directory(program);
    fs::create_directory(disk);
    const auto set = backup::StorageSet(StorageKind::Basic);
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), fuzz::FileSeparator, set.size());
    for (std::size_t k = 0; k < set.size(); ++k) {
        std::ofstream(program / set[k].programName, std::ios::binary) << "\"as it was\"\r\n";
        const std::string_view part = k < parts.size() ? parts[k] : std::string_view();
        std::ofstream(disk / set[k].copyName, std::ios::binary)
            .write(part.data(), static_cast<std::streamsize>(part.size()));
    }

    const Files before = Snapshot(program);
    AgreesOnce user;
    const basic::ProgramFolder opened(program);
    const auto outcome = backup::RestoreStorage(opened, StorageKind::Basic, disk, user);
    const Files after = Snapshot(program);
    if (outcome.result != backup::Result::Completed) {
        fuzz::Expect(after == before, "a restore that did not complete leaves the program folder as it was");
        return 0;
    }
    for (std::size_t k = 0; k < set.size(); ++k)
        fuzz::Expect(after.at(set[k].programName) == (k < parts.size() ? parts[k] : std::string_view()),
                     "each file is the disk's");
    fuzz::Expect(after.size() == before.size(), "the staging folder is gone");
    // What the window reads when it loads the kind, and its default titles and amounts.
    const auto loaded = food_storage::LoadStorage(opened, StorageKind::Basic);
    fuzz::Expect(loaded.tableState == FileState::Whole && loaded.numberState == FileState::Whole,
                 "the table and the number in family read whole");
    food_storage::StorageTable table;
    fuzz::Expect(food_storage::LoadDefaultTitles(opened, {}, StorageKind::Basic, table).state == FileState::Whole &&
                     food_storage::LoadDefaultAmounts(opened, {}, StorageKind::Basic, table, "1").state ==
                         FileState::Whole,
                 "the default titles and amounts read whole");
    return 0;
}
