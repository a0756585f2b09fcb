/*
 * Fills a StorageTable with the default titles and amounts per person. Each is read from the
 * program folder's own copy of the default file or, when the folder has none, the copy in the
 * bundled folder. Putting in the amounts also recomputes the totals needed.
 * PutDefaultFilesInFolder copies bundled defaults the folder lacks, and ClearLastActionColumns
 * empties last-action cells.
 */
#include "food_storage/store/storage_defaults.h"

#include <algorithm>
#include <cstddef>

#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_files.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/text.h"

namespace food_storage {

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
    std::error_code error;
    // symlink_status counts a link whose target is gone as present; an error while asking counts
    // as absent.
    return fs::exists(fs::symlink_status(file, error));
}

DefaultsRead ReadDefaults(const basic::ProgramFolder& folder, const fs::path& bundled, std::string_view name,
                          std::size_t rows, std::vector<std::string>& items) {
    DefaultsRead read{FileState::Missing, DefaultFilePath(folder, bundled, name)};
    // One to rows items make a whole read, so a titles file may hold fewer than 60 lines.
    auto file = ReadStorageItems(read.file, {1, rows});
    read.state = file.state;
    // items is filled only from a whole read, so a damaged file puts nothing in the table.
    if (read.state == FileState::Whole) items = std::move(file.items);
    return read;
}

}  // namespace

std::span<const int> DefaultAmountRows(StorageKind kind) {
    static constexpr int basic[] = {1, 13, 22, 34, 35, 40, 54, 55};
    static constexpr int emergency[] = {2, 3, 4, 5, 6, 7, 11};
    static constexpr int additional[] = {1, 17};
    switch (kind) {
        case StorageKind::Basic: return basic;
        case StorageKind::Emergency: return emergency;
        case StorageKind::Additional: return additional;
    }
    return {};
}

void PutDefaultTitles(const std::vector<std::string>& titles, StorageTable& table) {
    const std::size_t count = std::min(titles.size(), static_cast<std::size_t>(StorageRows));
    for (std::size_t i = 0; i < count; ++i) table.Cell(static_cast<int>(i) + 1, TitleColumn) = titles[i];
}

void PutDefaultAmounts(StorageKind kind, const std::vector<std::string>& amounts, StorageTable& table,
                       std::string_view numberInFamily) {
    const auto rows = DefaultAmountRows(kind);
    const std::size_t count = std::min(amounts.size(), rows.size());
    for (std::size_t i = 0; i < count; ++i) table.Cell(rows[i], AmountPerPersonColumn) = basic::LTrim(amounts[i]);
    RecomputeTotalsNeeded(kind, table, numberInFamily);
}

fs::path BundledDefaultsFolder(const fs::path& bundled) { return bundled.empty() ? fs::path() : bundled / "storage"; }

fs::path DefaultFilePath(const basic::ProgramFolder& folder, const fs::path& bundled, std::string_view name) {
    const fs::path own = folder.Resolve(name);
    // With no bundled folder the own copy is returned even when missing, and the read then reports
    // it Missing.
    if (Exists(own) || bundled.empty()) return own;
    return basic::ProgramFolder(bundled).Resolve(name);
}

DefaultsRead LoadDefaultTitles(const basic::ProgramFolder& folder, const fs::path& bundled, StorageKind kind,
                               StorageTable& table) {
    std::vector<std::string> titles;
    const DefaultsRead read = ReadDefaults(folder, bundled, FileNamesOf(kind).defaultTitles, StorageRows, titles);
    // titles stays empty unless the read was whole, so any other read leaves the table's titles as
    // they are.
    PutDefaultTitles(titles, table);
    return read;
}

DefaultsRead LoadDefaultAmounts(const basic::ProgramFolder& folder, const fs::path& bundled, StorageKind kind,
                                StorageTable& table, std::string_view numberInFamily) {
    std::vector<std::string> amounts;
    const DefaultsRead read =
        ReadDefaults(folder, bundled, FileNamesOf(kind).defaultAmounts, DefaultAmountRows(kind).size(), amounts);
    if (read.state == FileState::Whole) PutDefaultAmounts(kind, amounts, table, numberInFamily);
    return read;
}

bool PutDefaultFilesInFolder(const basic::ProgramFolder& folder, const fs::path& bundled, StorageKind kind) {
    bool put = true;
    for (const std::string_view name : {FileNamesOf(kind).defaultTitles, FileNamesOf(kind).defaultAmounts}) {
        if (Exists(folder.Resolve(name))) continue;  // the folder has its own
        // put is on the right of &&, so a failed first copy does not stop the second from being
        // tried; a missing file with no bundled folder counts as a failure.
        put = !bundled.empty() && basic::FileCopy(DefaultFilePath(folder, bundled, name), folder.Resolve(name)) && put;
    }
    return put;
}

void ClearLastActionColumns(StorageTable& table) {
    for (int r = 1; r <= StorageRows; ++r) {
        if (IsMark(table.Cell(r, LastActionDateColumn))) continue;
        for (int c = LastActionDateColumn; c <= AmountUsedColumn; ++c) table.Cell(r, c).clear();
    }
}

}  // namespace food_storage
