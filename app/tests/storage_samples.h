#pragma once
// The emergency storage table the screen tests start from: a few titled
// rows, some with amounts, one with a last action, and a family of six.
#include <string>

#include "food_storage/store/storage_files.h"
#include "platform/testing/test_folder.h"

namespace app_testing {

inline void WriteSampleStorage(const basic::testing::TestFolder& folder) {
    constexpr auto kind = food_storage::StorageKind::Emergency;
    food_storage::StorageTable table;
    table.Cell(2, 0) = "Wheat";
    table.Cell(2, 2) = "25 lbs";
    table.Cell(3, 0) = "Canned beans";
    table.Cell(3, 2) = "5 cans";
    table.Cell(3, 4) = "12 cans";
    table.Cell(3, 5) = "12/01/26";
    table.Cell(3, 6) = "12";
    table.Cell(4, 0) = "Rice";
    basic::testing::WriteBytes(folder / std::string(food_storage::FileNamesOf(kind).table),
                               food_storage::EncodeStorageTable(kind, table));
    basic::testing::WriteBytes(folder / std::string(food_storage::NumberInFamilyFileName),
                               food_storage::EncodeNumberInFamily("6"));
}

}  // namespace app_testing
