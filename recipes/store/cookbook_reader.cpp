/*
 * Builds the paths of one cookbook's data file and type index files from the program folder and
 * the cookbook number, and reads them without keeping a file open between calls. Index entries
 * stream through IndexEntryReader: VisitIndex hands each one on, ReadIndex copies them, and
 * ReadSortedIndex sorts that copy. Records are read by opening the data file with
 * RecipeRecordLength-byte records and decoding with DecodeRecipeRecord.
 */
#include "recipes/store/cookbook_reader.h"

#include "platform/basic/file_commands.h"
#include "platform/basic/random_access_file.h"
#include "recipes/store/index_entries.h"
#include "recipes/store/recipe_lists.h"

namespace recipes {

std::string RecipeDataFileName(int cookbook) { return "Recipe2.db" + std::to_string(cookbook); }

std::string RecipeIndexFileName(int type, int cookbook) {
    return RecipeTypePrefix(RecipeTypeName(type)) + "nfil.db" + std::to_string(cookbook);
}

CookbookReader::CookbookReader(const basic::ProgramFolder& folder, int cookbook)
    : folder_(folder), cookbook_(cookbook) {}

std::filesystem::path CookbookReader::DataFilePath() const { return folder_.Resolve(RecipeDataFileName(cookbook_)); }

std::filesystem::path CookbookReader::IndexFilePath(int type) const {
    return folder_.Resolve(RecipeIndexFileName(type, cookbook_));
}

void CookbookReader::VisitIndex(int type, const std::function<void(std::string_view, long)>& visit) const {
    // With MaxRecipeRecords as the limit, entries naming records past the data file's current end
    // are still kept, up to 30000.
    IndexEntryReader reader(*this, type, MaxRecipeRecords);
    for (IndexEntryView entry; reader.Next(entry);) visit(entry.text, entry.recordNumber);
}

std::vector<IndexEntry> CookbookReader::ReadIndex(int type) const {
    std::vector<IndexEntry> entries;
    // The view points into the reader's buffer, so the text is copied before the next entry
    // overwrites it.
    VisitIndex(type, [&](std::string_view text, long number) { entries.push_back({std::string(text), number}); });
    return entries;
}

std::vector<IndexEntry> CookbookReader::ReadSortedIndex(int type) const {
    auto entries = ReadIndex(type);
    SortForList(entries);
    return entries;
}

std::string CookbookReader::ReadRecordBytes(long n) const {
    const auto file = basic::RandomAccessFile::Open(DataFilePath(), RecipeRecordLength);
    // A data file that cannot be opened reads as zero bytes, which decode to blank fields.
    if (!file) return std::string(RecipeRecordLength, '\0');
    return file->Get(n);
}

RecipeRecord CookbookReader::ReadRecord(long n) const { return DecodeRecipeRecord(ReadRecordBytes(n)); }

long CookbookReader::RecordCount() const {
    const auto length = basic::FileLen(DataFilePath());
    if (!length) return 0;
    // Rounds up: 4091 bytes give (4091 + 2044) / 2045 = 3 records, the third only partly written.
    return static_cast<long>((*length + RecipeRecordLength - 1) / RecipeRecordLength);
}

}  // namespace recipes
