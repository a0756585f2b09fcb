#include "recipes/store/cookbook_check.h"

#include <algorithm>
#include <cstring>

#include "platform/basic/file_commands.h"
#include "platform/basic/random_access_file.h"
#include "platform/basic/records.h"
#include "recipes/store/index_entries.h"
#include "recipes/store/index_file.h"
#include "recipes/store/recipe_lists.h"

namespace recipes {

namespace {

using basic::FileRead;
using basic::RecordShape;

// The most records a data file holds: a cookbook with every record in use
// has always put the next recipe into record 30001.
constexpr long kMaxDataRecords = MaxRecipeRecords + 1;
// Records read at once: about 1 MB.
constexpr long kBlockRecords = 512;

bool AllOf(std::string_view bytes, std::string_view allowed) {
    return bytes.find_first_not_of(allowed) == std::string_view::npos;
}

// Blanks and zero bytes only, as a record never written or deleted holds.
// Zero bytes alone, as the records never written past a cookbook's last
// recipe hold them, are compared at once.
bool Blank(std::string_view bytes) {
    static const std::string zeros(RecipeRecordLength, '\0');
    if (bytes.size() <= zeros.size() && std::memcmp(bytes.data(), zeros.data(), bytes.size()) == 0) return true;
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\0'; });
}

RecordShape ShapeOfEntry(std::string_view record) {
    const auto text = basic::RecordStringView(record);
    if (!text) return RecordShape::Foreign;
    if (text->empty()) return RecordShape::AsWritten;
    if (text->find('\0') != std::string_view::npos) return RecordShape::ZeroBytes;
    constexpr std::size_t NumberFrom = EntryNumberFrom;
    if (text->size() <= NumberFrom || text->size() > NumberFrom + 5) return RecordShape::Foreign;
    const std::string_view digits = text->substr(NumberFrom);
    if (!AllOf(text->substr(RecipeNameWidth, NumberFrom - RecipeNameWidth), " ") || digits.front() == '0' ||
        !AllOf(digits, "0123456789") || std::stol(std::string(digits)) > kMaxDataRecords)
        return RecordShape::Foreign;
    return RecordShape::AsWritten;
}

RecordShape ShapeOfRecipe(std::string_view record) {
    const std::string_view fields = record.substr(0, field::MarkerAt);
    const std::string_view marker = record.substr(field::MarkerAt, field::MarkerWidth);
    if (IsInUseMarker(marker))
        return fields.find('\0') == std::string_view::npos ? RecordShape::AsWritten : RecordShape::ZeroBytes;
    const std::string deleted = std::string(DeletedMarker) + " ";
    if (Blank(fields) && (marker == deleted || Blank(marker))) return RecordShape::AsWritten;
    return RecordShape::Foreign;
}

// Why a file of records cannot be checked, when it cannot: its length then.
struct Sized {
    FileRead problem = FileRead::Read;
    std::uintmax_t length = 0;
};

Sized SizeOf(const std::filesystem::path& path, int recordLength, long maxRecords) {
    const FileRead found = basic::ProbeFile(path);
    if (found != FileRead::Read) return {found};
    const auto length = basic::FileLen(path);
    if (!length) return {FileRead::Unreadable};
    if (*length > static_cast<std::uintmax_t>(maxRecords) * static_cast<std::uintmax_t>(recordLength))
        return {FileRead::TooLarge, *length};
    if (*length % static_cast<std::uintmax_t>(recordLength) != 0) return {FileRead::PartRecord, *length};
    return {FileRead::Read, *length};
}

// The data file read once, block by block: how its records read, and those
// in use that named does not name (when it is given).
CookbookCheck ScanDataFile(const std::filesystem::path& path, const std::vector<bool>* named) {
    const Sized sized = SizeOf(path, RecipeRecordLength, kMaxDataRecords);
    CookbookCheck check;
    check.data = sized.problem;
    if (!basic::ReadInPart(sized.problem)) return check;
    const auto file = basic::RandomAccessFile::OpenForReading(path, RecipeRecordLength);
    if (!file) {
        check.data = FileRead::Unreadable;
        return check;
    }
    const long count = std::min(file->RecordCount(), kMaxDataRecords);
    check.records = count;
    std::string block;
    for (long first = 1; first <= count; first += kBlockRecords) {
        file->GetBlockInto(first, std::min(kBlockRecords, count - first + 1), block);
        const FileRead read =
            basic::StateOfRecords(block, RecipeRecordLength, first, [&](std::string_view record, long k) {
                if (named && !(*named)[static_cast<std::size_t>(k)] && IsInUseMarker(MarkerOf(record)))
                    check.unnamed.push_back(k);
                return ShapeOfRecipe(record);
            });
        // The size's own damage is said first; of the records', the worst.
        if (check.data == FileRead::Read || (check.data == FileRead::Damaged && read == FileRead::BadRecord))
            check.data = read;
    }
    return check;
}

// The records 1-30001 that an entry of the cookbook's indexes names, the
// highest of them, and those named more than once; nullopt when an index
// cannot be read, since its entries may name any.
struct Naming {
    std::vector<bool> named;
    long last = 0;
    std::vector<long> doubled;  // ascending
};

std::optional<Naming> NamedRecords(const CookbookReader& cookbook) {
    Naming naming{std::vector<bool>(static_cast<std::size_t>(kMaxDataRecords) + 1), 0, {}};
    for (int type = 1; type <= RecipeTypeCount; ++type) {
        auto reader = IndexEntryReader::Existing(cookbook.IndexFilePath(type));
        if (reader.failed()) return std::nullopt;
        for (IndexEntryView entry; reader.Next(entry);) {
            const auto k = static_cast<std::size_t>(entry.recordNumber);
            if (naming.named[k]) naming.doubled.push_back(entry.recordNumber);
            naming.named[k] = true;
            naming.last = std::max(naming.last, entry.recordNumber);
        }
    }
    std::sort(naming.doubled.begin(), naming.doubled.end());
    naming.doubled.erase(std::unique(naming.doubled.begin(), naming.doubled.end()), naming.doubled.end());
    return naming;
}

// Every entry naming one of the records doubled, read again: only a cookbook
// whose lists went wrong gets here.
std::vector<SharedRecord> SharedRecords(const CookbookReader& cookbook, const std::vector<long>& doubled) {
    std::vector<SharedRecord> shared(doubled.size());
    for (std::size_t i = 0; i < doubled.size(); ++i) shared[i].record = doubled[i];
    for (int type = 1; type <= RecipeTypeCount; ++type) {
        auto reader = IndexEntryReader::Existing(cookbook.IndexFilePath(type));
        for (IndexEntryView entry; reader.Next(entry);) {
            const auto at = std::lower_bound(doubled.begin(), doubled.end(), entry.recordNumber);
            if (at == doubled.end() || *at != entry.recordNumber) continue;
            shared[static_cast<std::size_t>(at - doubled.begin())].names.push_back(
                {type, EntryName(entry.text)});
        }
    }
    return shared;
}

}  // namespace

FileRead CheckIndexFile(const std::filesystem::path& path) {
    const Sized sized = SizeOf(path, IndexRecordLength, index_file::MaxRecords);
    if (sized.problem != FileRead::Read) return sized.problem;
    const auto bytes = basic::ReadWholeFile(path, sized.length);
    if (!bytes) return FileRead::Unreadable;
    return basic::StateOfRecords(*bytes, IndexRecordLength, 1,
                                 [](std::string_view record, long) { return ShapeOfEntry(record); });
}

std::optional<std::string> MendedIndex(const std::filesystem::path& path) {
    auto read = index_file::ReadExistingRecords(path);
    if (!read) {
        // Too large to be read whole: its first 30000 records.
        const auto file = basic::RandomAccessFile::OpenForReading(path, IndexRecordLength);
        if (!file) return std::nullopt;
        read = std::vector<std::string>();
        const std::string bytes = file->GetBlock(1, index_file::MaxRecords);
        for (std::size_t at = 0; at < bytes.size(); at += IndexRecordLength)
            read->push_back(bytes.substr(at, IndexRecordLength));
    }
    std::string mended;
    for (const std::string& record : *read) {
        const auto text = index_file::EntryText(record);
        const auto number = text ? EntryRecordNumber(*text) : std::nullopt;
        if (!number) continue;
        if (const auto entry = index_file::RecordOf(MakeIndexEntry(EntryName(*text), *number))) mended += *entry;
    }
    return mended;
}

FileRead CheckDataFileSize(const std::filesystem::path& path) {
    return SizeOf(path, RecipeRecordLength, kMaxDataRecords).problem;
}

FileRead CheckDataFile(const std::filesystem::path& path) { return ScanDataFile(path, nullptr).data; }

CookbookCheck CheckCookbook(const CookbookReader& cookbook) {
    const auto naming = NamedRecords(cookbook);
    CookbookCheck check = ScanDataFile(cookbook.DataFilePath(), naming ? &naming->named : nullptr);
    if (naming && !naming->doubled.empty()) check.shared = SharedRecords(cookbook, naming->doubled);
    if (naming) check.lastNamed = naming->last;
    // The recipes past the end were lost with it; a damage of its own is said first.
    if (check.data == FileRead::Read && check.lastNamed > check.records) check.data = FileRead::EndsEarly;
    return check;
}

std::optional<std::string> MendedDataFile(const std::filesystem::path& path, const std::function<bool(long)>& named) {
    const auto file = basic::RandomAccessFile::OpenForReading(path, RecipeRecordLength);
    if (!file) return std::nullopt;
    const long count = std::min(file->RecordCount(), kMaxDataRecords);
    std::string bytes = file->GetBlock(1, count);
    long lastInUse = 0;
    for (long k = 1; k <= count; ++k) {
        const auto at = bytes.begin() + (k - 1) * RecipeRecordLength;
        const auto marker = at + field::MarkerAt;
        switch (ShapeOfRecipe(std::string_view(&*at, RecipeRecordLength))) {
            case RecordShape::AsWritten:
                if (IsInUseMarker(std::string_view(&*marker, field::MarkerWidth))) lastInUse = k;
                break;
            case RecordShape::ZeroBytes:
                std::replace(at, marker, '\0', ' ');
                lastInUse = k;
                break;
            case RecordShape::Foreign:
                if (named(k)) {
                    std::replace(at, marker, '\0', ' ');
                    std::copy(InUseMarker.begin(), InUseMarker.end(), marker);
                    lastInUse = k;
                } else {
                    std::fill(at, at + RecipeRecordLength, '\0');
                }
                break;
        }
    }
    // Recipes an entry names past the file's end were lost with its end:
    // their entries keep naming them, as blank recipes in use.
    long lastNamed = 0;
    for (long k = kMaxDataRecords; k > 0 && lastNamed == 0; --k)
        if (named(k)) lastNamed = k;
    RecipeRecord blank;
    blank.marker = InUseMarker;
    const std::string blankInUse = EncodeRecipeRecord(blank);
    bytes.reserve(static_cast<std::size_t>(std::max(count, lastNamed)) * RecipeRecordLength);
    for (long k = count + 1; k <= lastNamed; ++k) {
        if (named(k)) bytes += blankInUse;
        else bytes.append(RecipeRecordLength, '\0');
    }
    // The records after the last in use and the last named hold nothing a
    // recipe needs, and read as free past the file's end all the same.
    bytes.resize(static_cast<std::size_t>(std::max(lastInUse, lastNamed)) * RecipeRecordLength);
    return bytes;
}

}  // namespace recipes
