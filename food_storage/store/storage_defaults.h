#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "food_storage/store/storage_file_read.h"
#include "food_storage/store/storage_table.h"
#include "platform/basic/program_folder.h"

// The default titles and amounts per person that come with the program, and
// the clearing of the last-action columns.
namespace food_storage {

// The rows whose amount per person the default amounts file holds, in the
// file's order.
std::span<const int> DefaultAmountRows(StorageKind kind);

// Titles of rows 1 to 60 in order; a short list replaces only the rows it
// has. The titles are kept as read: the grid shows them by the kind's title rule.
void PutDefaultTitles(const std::vector<std::string>& titles, StorageTable& table);

// The amounts per person of the kind's amount rows, without leading blanks,
// then the totals needed for numberInFamily.
void PutDefaultAmounts(StorageKind kind, const std::vector<std::string>& amounts, StorageTable& table,
                       std::string_view numberInFamily);

// The folder of the default files that come with the program, inside the
// folder of the files it comes with (none when that is unknown: empty).
std::filesystem::path BundledDefaultsFolder(const std::filesystem::path& bundled);

// Where a default file is read from: the program folder's own copy when it
// has one (a restore puts the backed-up copy there), else the one that comes
// with the program in bundled.
std::filesystem::path DefaultFilePath(const basic::ProgramFolder& folder, const std::filesystem::path& bundled,
                                      std::string_view name);

// How a default file was read, and which file that was.
struct DefaultsRead {
    FileState state = FileState::Missing;
    std::filesystem::path file;
};

// Each reads the kind's default file and, only when it was read whole (one
// item a row, at most one for each row), puts its items in the table; any
// other file changes nothing.
DefaultsRead LoadDefaultTitles(const basic::ProgramFolder& folder, const std::filesystem::path& bundled,
                               StorageKind kind, StorageTable& table);
DefaultsRead LoadDefaultAmounts(const basic::ProgramFolder& folder, const std::filesystem::path& bundled,
                                StorageKind kind, StorageTable& table, std::string_view numberInFamily);

// Copies the kind's default files that the program folder lacks from
// bundled, so that a backup of the kind finds its whole set there. False
// when one of them could not be copied.
bool PutDefaultFilesInFolder(const basic::ProgramFolder& folder, const std::filesystem::path& bundled,
                             StorageKind kind);

// Empties the date, added and used cells of every row whose date cell is not
// marked; marked cells stay.
void ClearLastActionColumns(StorageTable& table);

}  // namespace food_storage
