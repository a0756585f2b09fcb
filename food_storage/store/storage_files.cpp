#include "food_storage/store/storage_files.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "food_storage/store/storage_amounts.h"
#include "platform/basic/quoted_line_file.h"

namespace food_storage {

namespace {

// The item format has no escape for a double quote, so one typed into a box
// is kept as a single quote; a line break (only a damaged file gives one)
// becomes a blank, so the file keeps one item a line.
std::string Writable(std::string_view text) {
    std::string item(text);
    for (char& c : item) {
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return item;
}

}  // namespace

StorageFileNames FileNamesOf(StorageKind kind) {
    switch (kind) {
        case StorageKind::Basic: return {"FdsB1.Fil", "FdsB3.Fil", "FdsB4.Fil"};
        case StorageKind::Emergency: return {"EmerE1.Fil", "EmerE3.Fil", "EmerE4.Fil"};
        case StorageKind::Additional: return {"AddA1.Fil", "AddA3.Fil", "AddA4.Fil"};
    }
    return {"FdsB1.Fil", "FdsB3.Fil", "FdsB4.Fil"};
}

std::string EncodeStorageTable(StorageKind kind, const StorageTable& table) {
    // Made writable before the title rule, so what is written reads back as the same cells.
    StorageTable writable;
    for (int r = 1; r <= StorageRows; ++r) {
        for (int c = 0; c < StorageColumns; ++c) writable.Cell(r, c) = Writable(table.Cell(r, c));
    }
    std::string bytes;
    for (int r = 1; r <= StorageRows; ++r) {
        for (int c = 0; c < StorageColumns; ++c) {
            basic::AppendQuotedLine(
                bytes, kind == StorageKind::Emergency ? writable.Cell(r, c) : ShownCell(kind, writable, r, c));
        }
    }
    return bytes;
}

StorageTable TableOfItems(const std::vector<std::string>& items) {
    StorageTable table;
    const std::size_t count = std::min(items.size(), static_cast<std::size_t>(StorageItems));
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        table.Cell(1 + index / StorageColumns, index % StorageColumns) = items[i];
    }
    return table;
}

StorageTable DecodeStorageTable(std::string_view bytes) { return TableOfItems(basic::DecodeQuotedItems(bytes)); }

std::string NumberInFamilyOfItems(const std::vector<std::string>& items) {
    // Whole people, as many as the box's three digits hold.
    const double number = items.empty() ? 0 : std::floor(ReadKitchenAmount(items.front()).value);
    return number >= 1 && number <= MaxNumberInFamily ? std::to_string(static_cast<int>(number)) : "1";
}

std::string EncodeNumberInFamily(std::string_view numberInFamily) {
    std::string bytes;
    basic::AppendQuotedLine(bytes, Writable(numberInFamily));
    return bytes;
}

LoadedStorage LoadStorage(const basic::ProgramFolder& folder, StorageKind kind) {
    LoadedStorage loaded;
    const auto table = ReadStorageItems(folder.Resolve(FileNamesOf(kind).table), {StorageItems, StorageItems});
    loaded.tableState = table.state;
    loaded.table = TableOfItems(table.items);
    const auto number = ReadStorageItems(folder.Resolve(NumberInFamilyFileName), {1, 1});
    loaded.numberState = number.state;
    loaded.numberInFamily = NumberInFamilyOfItems(number.items);
    RecomputeTotalsNeeded(kind, loaded.table, loaded.numberInFamily);
    return loaded;
}

}  // namespace food_storage
