// A restore of cookbook 1 from damaged backup disks: the input's parts,
// apart by the file separator, are the first disk's "DiskInfo.bk1",
// "Recipe2.bk1" and the 22 index files in type order (those it does not give
// are empty), then, where it goes on, a second disk's "DiskInfo.bk1" and its
// copy of the records (named for the cookbook, and for the disk as the older
// format names it). The user agrees to the restore, and puts the second disk
// in at the first request for another, where there is one. The restore never
// crashes; unless it completes, every file of the program folder is as it
// was and no staging folder stays; when it completes, the index files are
// the disk's, the data file holds whole records, the old journal is gone,
// and the recipe window, opening the cookbook (converting an older data
// file first), reads every file whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "backup/store/cookbook_backup.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/second_disk_user.h"
#include "recipes/store/cookbook_check.h"
#include "recipes/store/cookbook_reader.h"
#include "recipes/store/old_cookbook_format.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_record.h"
#include "recipes/store/record_journal.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Files;
using fuzz::Snapshot;

constexpr int kCookbook = 1;

constexpr std::size_t kFirstDiskParts = 2 + recipes::RecipeTypeCount;

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The program's cookbook before the restore: two records, one index entry
// and a journal of an unfinished change.
void MakeProgramFolder(const fs::path& program) {
    fs::create_directory(program);
    for (int type = 1; type <= recipes::RecipeTypeCount; ++type)
        WriteFile(program / recipes::RecipeIndexFileName(type, kCookbook), type == 1 ? std::string(60, 'i') : "");
    WriteFile(program / recipes::RecipeDataFileName(kCookbook), std::string(2 * recipes::RecipeRecordLength, 'r'));
    WriteFile(recipes::JournalPathFor(program / recipes::RecipeDataFileName(kCookbook)), "old journal");
    WriteFile(program / "GColor4.Fil", "settings");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchFolder folder;
    const fs::path program = folder.dir() / "program";
    const fs::path disk = folder.dir() / "disk";
    MakeProgramFolder(program);
    fs::create_directory(disk);
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), fuzz::FileSeparator, kFirstDiskParts + 2);
    auto part = [&](std::size_t k) { return k < parts.size() ? parts[k] : std::string_view(); };
    WriteFile(disk / backup::CookbookDiskInfoName(kCookbook), part(0));
    WriteFile(disk / backup::CookbookCopyName(kCookbook), part(1));
    for (int type = 1; type <= recipes::RecipeTypeCount; ++type)
        WriteFile(disk / recipes::RecipeIndexFileName(type, kCookbook), part(1 + static_cast<std::size_t>(type)));
    std::function<void()> insertSecond;
    if (parts.size() > kFirstDiskParts)
        insertSecond = [&] {
            fs::remove_all(disk);
            fs::create_directory(disk);
            WriteFile(disk / backup::CookbookDiskInfoName(kCookbook), part(kFirstDiskParts));
            WriteFile(disk / backup::CookbookCopyName(kCookbook), part(kFirstDiskParts + 1));
            WriteFile(disk / "Recipe2.bk2", part(kFirstDiskParts + 1));
        };

    const Files before = Snapshot(program);
    fuzz::SecondDiskUser user(insertSecond);
    const auto outcome = backup::RestoreCookbook(basic::ProgramFolder(program), kCookbook, disk, user);
    const Files after = Snapshot(program);
    if (outcome.result != backup::Result::Completed) {
        fuzz::Expect(after == before, "a restore that did not complete leaves the program folder as it was");
        return 0;
    }
    for (int type = 1; type <= recipes::RecipeTypeCount; ++type) {
        const auto found = after.find(recipes::RecipeIndexFileName(type, kCookbook));
        fuzz::Expect(found != after.end() && found->second == part(1 + static_cast<std::size_t>(type)),
                     "each index file is the disk's");
    }
    const auto records = after.find(recipes::RecipeDataFileName(kCookbook));
    fuzz::Expect(records != after.end() && records->second.size() % recipes::RecipeRecordLength == 0,
                 "the data file holds whole records");
    fuzz::Expect(after.size() == 1 + 1 + recipes::RecipeTypeCount, "the journal and the staging folder are gone");
    const basic::ProgramFolder opened(program);
    for (int type = 1; type <= recipes::RecipeTypeCount; ++type)
        fuzz::Expect(recipes::CheckIndexFile(opened.Resolve(recipes::RecipeIndexFileName(type, kCookbook))) ==
                         basic::FileRead::Read,
                     "the recipe lists read each index file whole");
    fuzz::Expect(recipes::ConvertOldRecipeFile(opened, kCookbook) != recipes::ConversionResult::Failed,
                 "an older data file converts");
    fuzz::Expect(recipes::CheckCookbook(recipes::CookbookReader(opened, kCookbook)).data == basic::FileRead::Read,
                 "the recipe window reads the data file whole");
    return 0;
}
