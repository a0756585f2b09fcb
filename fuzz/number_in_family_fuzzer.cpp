// The number in family file "FdsB2.Fil" of any bytes. It reads as the number
// above 0 that it starts with, or "1"; saved, it reads back whole as the
// same number, and the totals needed follow it without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_files.h"
#include "food_storage/store/storage_save.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace food_storage;
    const fuzz::ScratchFolder folder;
    const auto program = folder.programFolder();
    folder.Write(NumberInFamilyFileName, fuzz::AsText(data, size));

    const LoadedStorage loaded = LoadStorage(program, StorageKind::Emergency);
    fuzz::Expect(ReadKitchenAmount(loaded.numberInFamily).value > 0, "the number in family is above 0");
    fuzz::Expect(
        loaded.numberInFamily.size() <= 3 && loaded.numberInFamily.find_first_not_of("0123456789") == std::string::npos,
        "the box shows the whole number alone, as its three digits hold it");
    fuzz::Expect(
        SaveStorage(program, StorageKind::Emergency, loaded.table, loaded.numberInFamily) == SaveOutcome::Saved,
        "the number is saved");
    const LoadedStorage again = LoadStorage(program, StorageKind::Emergency);
    fuzz::Expect(again.numberState == FileState::Whole && again.numberInFamily == loaded.numberInFamily,
                 "saved, it reads back whole as the same number");

    StorageTable table;
    table.Cell(2, AmountPerPersonColumn) = "12 cans";
    RecomputeTotalsNeeded(StorageKind::Emergency, table, loaded.numberInFamily);
    fuzz::Expect(!table.Cell(2, TotalNeededColumn).empty(), "a row with an amount gets its total");
    return 0;
}
