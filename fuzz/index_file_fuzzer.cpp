// An index file of any bytes: its records are read whole, and rewriting them
// gives the same file back. Told whole or not, what is left in a damaged
// one's place reads whole and lists the same recipes under the same names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "recipes/store/cookbook_check.h"
#include "recipes/store/index_file.h"
#include "recipes/store/recipe_index_entry.h"

namespace {

// The recipes an index lists: each entry's name as the store keeps names, and its record.
std::vector<std::pair<std::string, long>> Listed(const std::filesystem::path& path) {
    std::vector<std::pair<std::string, long>> listed;
    const auto records = recipes::index_file::ReadExistingRecords(path);
    if (!records) return listed;
    for (const auto& record : *records) {
        const auto text = recipes::index_file::EntryText(record);
        if (const auto number = text ? recipes::EntryRecordNumber(*text) : std::nullopt)
            listed.emplace_back(recipes::RecipeNameAsStored(recipes::EntryName(*text)), *number);
    }
    return listed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchFolder folder;
    folder.Write("Appenfil.db1", fuzz::AsText(data, size));
    const auto path = folder.dir() / "Appenfil.db1";

    fuzz::Expect(basic::ReadInPart(recipes::CheckIndexFile(path)), "an index file that is there is read");
    const auto mended = recipes::MendedIndex(path);
    fuzz::Expect(mended.has_value(), "an index file that is there can be mended");
    folder.Write("Mended.db1", *mended);
    fuzz::Expect(recipes::CheckIndexFile(folder.dir() / "Mended.db1") == basic::FileRead::Read,
                 "a mended index is whole");
    fuzz::Expect(Listed(folder.dir() / "Mended.db1") == Listed(path),
                 "a mended index lists the same recipes under the same names");

    const auto records = recipes::index_file::ReadRecords(path);
    fuzz::Expect(records.has_value(), "an index file that is there opens");
    fuzz::Expect(records->size() == (size + recipes::IndexRecordLength - 1) / recipes::IndexRecordLength,
                 "every record is read, a partly written last one too");
    for (const auto& record : *records) {
        fuzz::Expect(record.size() == recipes::IndexRecordLength, "an index record is 60 bytes");
        if (const auto text = recipes::index_file::EntryText(record))
            static_cast<void>(recipes::EntryRecordNumber(*text));
    }
    fuzz::Expect(static_cast<bool>(recipes::index_file::Rewrite(path, *records)), "an index file is rewritten");
    fuzz::Expect(recipes::index_file::ReadRecords(path) == records, "a rewritten index reads back the same");
    return 0;
}
