#include "backup/store/window_readers.h"

#include <limits>

#include "food_storage/store/storage_defaults.h"
#include "food_storage/store/storage_file_read.h"
#include "food_storage/store/storage_files.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/file_read.h"
#include "platform/basic/quoted_line_file.h"
#include "recipes/store/cookbook_check.h"
#include "recipes/store/cookbook_reader.h"
#include "recipes/store/old_cookbook_format.h"

namespace backup {
namespace {

using basic::FileRead;

std::optional<std::string> Unless(FileRead read) {
    if (read == FileRead::Read) return std::nullopt;
    return basic::ReadProblemText(read);
}

// The folder a staged file lies in, as the window's folder.
basic::ProgramFolder FolderOf(const std::filesystem::path& staged) {
    return basic::ProgramFolder(staged.parent_path());
}

// Whether the first line the reader refused is an item in quotes that is
// only too long: read again without the limit, it reads further.
bool ItemTooLong(const std::filesystem::path& file) {
    const auto bytes = basic::ReadWholeFile(file, food_storage::MaxStorageFileBytes);
    if (!bytes) return false;
    const auto limited = basic::ParseQuotedLines(*bytes, food_storage::MaxStorageCellLength);
    const auto unlimited = basic::ParseQuotedLines(*bytes, std::numeric_limits<std::size_t>::max());
    return limited.result == FileRead::BadLine &&
           (unlimited.items.size() > limited.items.size() || unlimited.result != FileRead::BadLine);
}

}  // namespace

StagedReader IndexFileReader() {
    return [](const std::filesystem::path& staged) { return Unless(recipes::CheckIndexFile(staged)); };
}

StagedReader CookbookDataReader(int cookbook) {
    return [cookbook](const std::filesystem::path& staged) {
        const auto folder = FolderOf(staged);
        recipes::CookbookCheck check = recipes::CheckCookbook(recipes::CookbookReader(folder, cookbook));
        // The window converts an older file before it reads it: every old
        // record that is a recipe becomes one as the store writes it.
        if (recipes::DetectOldRecipeFile(folder, cookbook))
            check.data =
                check.lastNamed > recipes::OldRecordsConverted(folder, cookbook) ? FileRead::EndsEarly : FileRead::Read;
        return Unless(check.data);
    };
}

StagedReader YearFileReader(int year) {
    return [year](const std::filesystem::path& staged) {
        return Unless(menu_planner::CheckYearMenuFile(FolderOf(staged), year));
    };
}

StagedReader StorageFileReader(food_storage::StorageKind kind, const std::string& programName) {
    using namespace food_storage;
    const StorageFileNames names = FileNamesOf(kind);
    ItemCount count{1, static_cast<std::size_t>(StorageRows)};  // the default titles
    if (programName == names.table) count = {StorageItems, StorageItems};
    else if (programName == NumberInFamilyFileName) count = {1, 1};
    else if (programName == names.defaultAmounts) count = {1, DefaultAmountRows(kind).size()};
    return [count](const std::filesystem::path& staged) -> std::optional<std::string> {
        const FileState state = ReadStorageItems(staged, count).state;
        if (state == FileState::Whole) return std::nullopt;
        if (state == FileState::BadLine && ItemTooLong(staged))
            return "an item of it is longer than the " + std::to_string(MaxStorageCellLength) +
                   " characters any item of it can be, so it is damaged";
        return WhyNotRead(state);
    };
}

}  // namespace backup
