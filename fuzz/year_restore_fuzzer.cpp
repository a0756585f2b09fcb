// A restore of the menu planner year 2004 from damaged backup disks: the
// input's parts, apart by the file separator, are the first disk's
// "Disk2004.Mbk" and " 2004.Mb1" (a part it does not give is empty), then,
// where it goes on, a second disk's two. The user agrees to the restore, and
// puts the second disk in at the first request for another, where there is
// one. The restore never crashes; unless it completes, every file of the
// program folder is as it was and no staging folder stays; when it
// completes, the year file is a full year of 301,682 bytes that the menu
// planner reads whole, made of the first disk's records up to where its
// information file says the next disk's begin and the second's after them,
// and nothing else changed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "backup/store/disk_info.h"
#include "backup/store/year_backup.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/second_disk_user.h"
#include "menu_planner/store/year_menu_file.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Files;
using fuzz::Snapshot;

constexpr int kYear = 2004;

// Where the second disk's records begin in the year, as the first disk's
// information file (record 4, the first record not on it) tells it.
std::size_t SecondDiskStart(const fs::path& info) {
    const auto records = backup::ReadDiskInfo(info);
    const long firstNotHere = records ? backup::DiskInfoNumber((*records)[3]) : 1;
    return static_cast<std::size_t>(std::clamp(firstNotHere, 1L, long{menu_planner::LastDayKey} + 1) - 1) *
           menu_planner::DayRecordLength;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The program's year before the restore, planned to the third day, and a
// file of another year beside it.
void MakeProgramFolder(const fs::path& program) {
    fs::create_directory(program);
    WriteFile(program / menu_planner::YearMenuFileName(kYear),
              std::string(2 * menu_planner::DayRecordLength + menu_planner::DayRecordUsedBytes, 'y'));
    WriteFile(program / menu_planner::YearMenuFileName(kYear + 1), "another year");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchFolder folder;
    const fs::path program = folder.dir() / "program";
    const fs::path disk = folder.dir() / "disk";
    MakeProgramFolder(program);
    fs::create_directory(disk);
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), fuzz::FileSeparator, 4);
    auto part = [&](std::size_t k) { return k < parts.size() ? parts[k] : std::string_view(); };
    WriteFile(disk / backup::YearDiskInfoName(kYear), part(0));
    WriteFile(disk / backup::YearCopyName(kYear), part(1));
    // The year as the disks hold it: the first disk's alone, until the second is in.
    std::string yearOnDisks(part(1));
    std::function<void()> insertSecond;
    if (parts.size() > 2)
        insertSecond = [&] {
            yearOnDisks = yearOnDisks.substr(0, SecondDiskStart(disk / backup::YearDiskInfoName(kYear)));
            yearOnDisks += part(3);
            fs::remove_all(disk);
            fs::create_directory(disk);
            WriteFile(disk / backup::YearDiskInfoName(kYear), part(2));
            WriteFile(disk / backup::YearCopyName(kYear), part(3));
        };

    const Files before = Snapshot(program);
    fuzz::SecondDiskUser user(insertSecond);
    const auto outcome = backup::RestoreYear(basic::ProgramFolder(program), kYear, disk, user);
    const Files after = Snapshot(program);
    if (outcome.result != backup::Result::Completed) {
        fuzz::Expect(after == before, "a restore that did not complete leaves the program folder as it was");
        return 0;
    }
    const auto year = after.find(menu_planner::YearMenuFileName(kYear));
    fuzz::Expect(year != after.end() && year->second.size() == menu_planner::FullYearFileBytes,
                 "the year file is a full year");
    fuzz::Expect(year->second == yearOnDisks.substr(0, menu_planner::FullYearFileBytes),
                 "the year file holds the disks' records");
    fuzz::Expect(menu_planner::CheckYearMenuFile(basic::ProgramFolder(program), kYear) == basic::FileRead::Read,
                 "the menu planner reads the year file whole");
    fuzz::Expect(after.size() == before.size() && after.at(menu_planner::YearMenuFileName(kYear + 1)) == "another year",
                 "the staging folder is gone and the other year untouched");
    return 0;
}
