#include "backup/store/window_readers.h"

#include "food_storage/store/storage_defaults.h"
#include "food_storage/store/storage_file_read.h"
#include "food_storage/store/storage_files.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/file_read.h"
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
    // Every file of a set is whole as the program keeps it: a title for each
    // row, an amount for each amount row. The window takes a shorter default
    // file, but one from a backup that lacks its end has lost it.
    const std::size_t rows = StorageRows;
    const std::size_t amountRows = DefaultAmountRows(kind).size();
    ItemCount count{rows, rows};  // the default titles
    if (programName == names.table) count = {StorageItems, StorageItems};
    else if (programName == NumberInFamilyFileName) count = {1, 1};
    else if (programName == names.defaultAmounts) count = {amountRows, amountRows};
    return [count](const std::filesystem::path& staged) -> std::optional<std::string> {
        const FileState state = ReadStorageItems(staged, count).state;
        if (state == FileState::Whole) return std::nullopt;
        return WhyNotRead(state);
    };
}

}  // namespace backup
