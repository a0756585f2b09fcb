// A storage table file of any bytes, as the storage window loads it. The
// input holds two control bytes (the kind, the row to book on), then the
// file. Loading takes what it can and says whether it read the file whole; a
// file not read whole is saved over only once kept aside; saved, the file
// holds 480 lines and loads back whole to the same bytes; a booking never
// leaves a negative amount on hand, and the edits save as lines the reader
// takes back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "food_storage/store/storage_amounts.h"
#include "food_storage/store/storage_defaults.h"
#include "food_storage/store/storage_files.h"
#include "food_storage/store/storage_save.h"
#include "fuzz/scratch_folder.h"
#include "platform/basic/quoted_line_file.h"

namespace {

using namespace food_storage;

std::size_t LineCount(const std::string& bytes) {
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    return lines;
}

// Whether no item is longer than the reader takes back.
bool LinesFit(const std::string& bytes) {
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        if (end - start > MaxStorageCellLength + 2) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t control0 = size > 0 ? data[0] : 0;
    const std::uint8_t control1 = size > 1 ? data[1] : 0;
    const auto bytes = fuzz::AsText(data, size).substr(std::min<std::size_t>(size, 2));
    const auto kind = static_cast<StorageKind>(control0 % 3);
    const fuzz::ScratchFolder folder;
    const auto program = folder.programFolder();
    const std::string name(FileNamesOf(kind).table);
    folder.Write(name, bytes);

    LoadedStorage loaded = LoadStorage(program, kind);
    if (loaded.tableState == FileState::Whole)
        fuzz::Expect(basic::DecodeQuotedItems(bytes).size() == StorageItems, "a whole table holds 480 items");
    fuzz::Expect(ReadKitchenAmount(loaded.numberInFamily).value > 0, "the number in family is above 0");

    // A file not read whole is not written over unasked.
    StorageDocument document{kind, loaded.table, loaded.numberInFamily, true, {}};
    if (NeedsKeeping(loaded.tableState)) {
        document.unreadFiles.push_back(name);
        fuzz::Expect(
            SaveStorageDocument(program, document, false) == SaveOutcome::NotSaved && folder.Read(name) == bytes,
            "a file not read whole is kept as it was");
    }
    fuzz::Expect(SaveStorageDocument(program, document, false, true) == SaveOutcome::Saved, "the table is saved");
    if (NeedsKeeping(loaded.tableState))
        fuzz::Expect(folder.Read(name + ".damaged") == bytes, "a file not read whole is kept aside byte for byte");
    const std::string saved = folder.Read(name);
    fuzz::Expect(LineCount(saved) == 480 && saved.ends_with("\"\r\n"), "a saved table is 480 quoted lines");
    const LoadedStorage again = LoadStorage(program, kind);
    fuzz::Expect(again.tableState == FileState::Whole, "the program's own file loads back whole");
    fuzz::Expect(EncodeStorageTable(kind, again.table) == saved, "saved and loaded again, it gives the same bytes");

    // The window's edits: marks, an addition and a use on one row, clearing.
    StorageTable& table = loaded.table;
    RebuildAllRows(kind, table);
    const int row = 1 + control1 % StorageRows;
    if (!IsMark(table.Cell(row, AmountAddedColumn))) {
        table.Cell(row, AmountAddedColumn) = bytes.substr(0, 8);
        const bool added = BookAmount(kind, table, row, Booking::Added);
        table.Cell(row, AmountUsedColumn) = bytes.substr(bytes.size() > 8 ? 8 : 0, 8);
        const bool used = BookAmount(kind, table, row, Booking::Used);
        // A file may hold a negative amount on hand; what a booking leaves never is.
        if (added || used)
            fuzz::Expect(!(ReadKitchenAmount(table.Cell(row, OnHandColumn)).value < 0), "a booking never goes below 0");
    }
    RecomputeTotalsNeeded(kind, table, bytes.substr(0, 4));
    ClearLastActionColumns(table);
    for (int r = 1; r <= StorageRows; ++r) {
        for (int c = 0; c < StorageColumns; ++c) {
            if (IsLayoutMarked(kind, r, c)) fuzz::Expect(IsMark(table.Cell(r, c)), "edits keep the layout's marks");
        }
    }
    const std::string edited = EncodeStorageTable(kind, table);
    fuzz::Expect(LineCount(edited) == 480, "an edited table is 480 lines");
    fuzz::Expect(LinesFit(edited), "an edited table is saved as lines the reader takes back");
    return 0;
}
