#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "food_storage/store/storage_file_read.h"
#include "food_storage/store/storage_table.h"
#include "platform/basic/program_folder.h"

// The storage files of the program folder: one table file per kind (480
// quoted items, row by row), the number in family shared by the kinds, and
// the names of the default titles and amounts that come with the program.
namespace food_storage {

struct StorageFileNames {
    std::string_view table;           // "FdsB1.Fil", "EmerE1.Fil", "AddA1.Fil"
    std::string_view defaultTitles;   // "FdsB3.Fil", ...
    std::string_view defaultAmounts;  // "FdsB4.Fil", ...
};
StorageFileNames FileNamesOf(StorageKind kind);

inline constexpr std::string_view NumberInFamilyFileName = "FdsB2.Fil";

inline constexpr int StorageItems = StorageRows * StorageColumns;

// The table file's bytes, always 480 lines: each cell of rows 1 to 60 as the
// All view fills the grid from the table, the emergency kind's cells as
// stored (numbers keep the leading blank of their Str form), the other
// kinds' without leading blanks and their titles by the title rule. A double
// quote, which the format cannot hold, is written as a single quote and a
// line break as a blank.
std::string EncodeStorageTable(StorageKind kind, const StorageTable& table);

// The table of a file's items, row by row as read; a short file leaves the
// cells after its last item empty, items past the 480th are ignored.
StorageTable TableOfItems(const std::vector<std::string>& items);
StorageTable DecodeStorageTable(std::string_view bytes);

// The most people the number in family box takes (three digits).
inline constexpr int MaxNumberInFamily = 999;

// The number in family as the box shows it and the totals use it: the whole
// number the stored text starts with, when it is 1 to MaxNumberInFamily
// ("3 people" gives "3"), otherwise "1".
std::string NumberInFamilyOfItems(const std::vector<std::string>& items);
std::string EncodeNumberInFamily(std::string_view numberInFamily);

struct LoadedStorage {
    FileState tableState = FileState::Whole;
    FileState numberState = FileState::Whole;
    StorageTable table;
    std::string numberInFamily = "1";
};

// Reads the kind's table file and the number in family, then recomputes the
// totals needed for that number. A missing file gives an empty table or the
// number 1; a file not read whole gives what could be made of it, and its
// state says why.
LoadedStorage LoadStorage(const basic::ProgramFolder& folder, StorageKind kind);

}  // namespace food_storage
