/*
 * Recognises cookbook 1's older data file of 1545-byte records and converts it in place to
 * 2045-byte records. Detection reads the file as old records looking for "Full", then reads it as
 * current records and requires that none is in use. Conversion writes each old recipe into a
 * temporary file at the same record number, flushes it, and renames it over the data file.
 * TemporaryFile removes the temporary file on any early return or exception. OldRecordsConverted
 * gives the highest record number a conversion fills, and RemoveInterruptedConversion deletes a
 * leftover temporary file.
 */
#include "recipes/store/old_cookbook_format.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/basic/atomic_write.h"
#include "platform/basic/durable_step.h"
#include "platform/basic/file_write.h"
#include "platform/basic/random_access_file.h"
#include "platform/basic/text.h"
#include "platform/basic/write_claim.h"
#include "recipes/store/cookbook_reader.h"

namespace recipes {

namespace {

// The old fields lie end to end: 14 amounts of 5 bytes end at 70, units 874 + 14 × 10 end at 1014,
// and the 5-byte marker at 1540 ends the 1545-byte record.
constexpr int kOldDirectionsAt = 70;
constexpr int kOldDirectionsWidth = 800;
constexpr int kOldOvenAt = 870;
constexpr int kOldUnitsAt = 874;
constexpr int kOldIngredientsAt = 1014;
constexpr int kOldYieldAt = 1504;
constexpr int kOldCookingTimeAt = 1509;
constexpr int kOldYieldUnitAt = 1529;
constexpr int kOldMarkerAt = 1540;

// Records read at once: about 1 MB.
constexpr long kBlockRecords = 640;

// A field without trailing blanks; zero bytes count as blanks.
std::string OldField(std::string_view bytes, int at, int width) {
    // An offset past the end of the bytes reads as an empty field, and a field cut by the end is
    // shortened, so a short record never reads out of bounds.
    std::string text(
        bytes.substr(std::min(bytes.size(), static_cast<std::size_t>(at)), static_cast<std::size_t>(width)));
    std::replace(text.begin(), text.end(), '\0', ' ');
    return basic::RTrim(text);
}

// Recognising the file looks at the marker without trailing blanks ...
bool IsOldInUse(std::string_view oldRecord) { return OldField(oldRecord, kOldMarkerAt, field::MarkerWidth) == "Full"; }

// ... converting it, without surrounding blanks.
bool IsOldRecipeToConvert(std::string_view oldRecord) {
    // A marker " Full" is converted here, though IsOldInUse does not recognise the file by it.
    return basic::Trim(OldField(oldRecord, kOldMarkerAt, field::MarkerWidth)) == "Full";
}

// The new line (0-19) an old line (0-13) moves to.
int NewLineOf(int oldLine) { return oldLine < 7 ? oldLine : oldLine + 3; }

// Looks at the records a current file can hold, however long the file is.
bool HasCurrentRecords(const basic::RandomAccessFile& asCurrent) {
    // Records past 30000 are never looked at, however long the file is.
    const long count = std::min(asCurrent.RecordCount(), MaxRecipeRecords);
    for (long first = 1; first <= count; first += kBlockRecords) {
        const long n = std::min(kBlockRecords, count - first + 1);
        const std::string block = asCurrent.GetBlock(first, n);
        for (long i = 0; i < n; ++i) {
            const std::string_view record(block.data() + i * RecipeRecordLength, RecipeRecordLength);
            // IsInUseMarker ignores case, so "full1" counts as current as well.
            if (IsInUseMarker(MarkerOf(record))) return true;
        }
    }
    return false;
}

}  // namespace

bool DetectOldRecipeFile(const basic::ProgramFolder& folder, int cookbook) {
    // Only cookbook numbers below 2 are probed.
    if (cookbook >= 2) return false;
    const auto path = folder.Resolve(RecipeDataFileName(cookbook));
    const auto asOld = basic::RandomAccessFile::Open(path, OldRecipeRecordLength);
    if (!asOld) return false;
    // Only the records the file holds: every save asks, and most files are small.
    const long probed = std::min(asOld->RecordCount(), OldFormatProbeRecords);
    const std::string probe = asOld->GetBlock(1, probed);
    bool oldMarkerSeen = false;
    // The scan stops at the first old record marked "Full".
    for (long i = 0; i < probed && !oldMarkerSeen; ++i)
        oldMarkerSeen = IsOldInUse(
            std::string_view(probe).substr(static_cast<std::size_t>(i) * OldRecipeRecordLength, OldRecipeRecordLength));
    if (!oldMarkerSeen) return false;
    const auto asCurrent = basic::RandomAccessFile::Open(path, RecipeRecordLength);
    // The same bytes are read again at the current record length; a single record in use there
    // means the file is current, and a file that cannot be opened this way is not taken as old.
    return asCurrent && !HasCurrentRecords(*asCurrent);
}

long OldRecordsConverted(const basic::ProgramFolder& folder, int cookbook) {
    const auto oldFile =
        basic::RandomAccessFile::OpenForReading(folder.Resolve(RecipeDataFileName(cookbook)), OldRecipeRecordLength);
    if (!oldFile) return 0;
    const long held = std::min(oldFile->RecordCount(), MaxRecipeRecords);
    // Keeps the highest record number to convert: if old records 3 and 7 are recipes, the result
    // is 7.
    long last = 0;
    std::string block;
    for (long first = 1; first <= held; first += kBlockRecords) {
        const long count = std::min(kBlockRecords, held - first + 1);
        oldFile->GetBlockInto(first, count, block);
        for (long i = 0; i < count; ++i)
            if (IsOldRecipeToConvert(std::string_view(block).substr(static_cast<std::size_t>(i) * OldRecipeRecordLength,
                                                                    OldRecipeRecordLength)))
                last = first + i;
    }
    return last;
}

RecipeRecord ConvertOldRecord(std::string_view oldBytes) {
    RecipeRecord record;
    for (int line = 0; line < OldIngredientLineCount; ++line) {
        const auto to = static_cast<std::size_t>(NewLineOf(line));
        // The old amounts start at offset 0 and have the same 5-byte width as the current ones.
        record.amounts[to] = OldField(oldBytes, field::AmountWidth * line, field::AmountWidth);
        record.units[to] = OldField(oldBytes, kOldUnitsAt + field::UnitWidth * line, field::UnitWidth);
        record.ingredients[to] =
            OldField(oldBytes, kOldIngredientsAt + field::IngredientWidth * line, field::IngredientWidth);
    }
    // Old directions are 800 bytes; the current field is 1000, so they fit whole and are padded on
    // encoding.
    record.directions = OldField(oldBytes, kOldDirectionsAt, kOldDirectionsWidth);
    record.ovenTemperature = OldField(oldBytes, kOldOvenAt, field::OvenTemperatureWidth);
    record.yield = OldField(oldBytes, kOldYieldAt, field::YieldWidth);
    record.cookingTime = OldField(oldBytes, kOldCookingTimeAt, field::CookingTimeWidth);
    record.yieldUnit = OldField(oldBytes, kOldYieldUnitAt, field::YieldUnitWidth);
    // Every converted record is marked in use, whatever blanks surrounded the old "Full".
    record.marker = InUseMarker;
    return record;
}

namespace {

// Removes the temporary file unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    // Errors while removing are ignored, since this runs on the way out of a failed conversion.
    ~TemporaryFile() {
        std::error_code ignored;
        if (!kept_) std::filesystem::remove(path_, ignored);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

}  // namespace

ConversionOutcome ConvertOldRecipeFile(const basic::ProgramFolder& folder, int cookbook, const ConversionSteps& steps) {
    // Why a step failed, taken before the temporary file is removed.
    const auto failed = [](int error) { return ConversionOutcome{ConversionResult::Failed, error}; };
    // Converting a current file as an old one would empty it.
    if (!DetectOldRecipeFile(folder, cookbook)) return {ConversionResult::NotNeeded};
    const auto oldPath = folder.Resolve(RecipeDataFileName(cookbook));
    const auto newPath = folder.Resolve(ConversionFileName);

    // What an interrupted run left is never merged into this one.
    if (!basic::write_claim::MayWrite(newPath)) return failed(basic::LastWriteError());
    std::error_code error;
    // Removing a path that does not exist sets no error, so only a leftover that cannot be removed
    // stops the conversion.
    std::filesystem::remove(newPath, error);
    if (error) return failed(error.value());

    const auto oldFile = basic::RandomAccessFile::Open(oldPath, OldRecipeRecordLength);
    if (!oldFile) return failed(basic::LastWriteError());
    // From here on, every failed return and any exception from the steps removes the partly
    // written file.
    TemporaryFile temporary(newPath);
    auto newFile = basic::RandomAccessFile::Open(newPath, RecipeRecordLength);
    if (!newFile) return failed(basic::LastWriteError());

    // Records past the end of the old file are free: only those it holds are read.
    const long held = std::min(oldFile->RecordCount(), MaxRecipeRecords);
    std::string block;
    // All 30000 record numbers are visited so that progress reaches 30000 even for a short old
    // file.
    for (long first = 1; first <= MaxRecipeRecords; first += kBlockRecords) {
        const long count = std::min(kBlockRecords, MaxRecipeRecords - first + 1);
        // With 700 records held, the block starting at 641 reads 60 records and the block at 1281
        // reads none.
        const long read = std::clamp(held - first + 1, 0L, count);
        oldFile->GetBlockInto(first, read, block);
        for (long i = 0; i < count; ++i) {
            const long k = first + i;
            // Free and deleted records are not written: the gaps read as free.
            if (i < read) {
                const std::string_view oldRecord(block.data() + i * OldRecipeRecordLength, OldRecipeRecordLength);
                // Only recipes are written; records that are not written read as zero bytes, which
                // are free.
                if (IsOldRecipeToConvert(oldRecord) &&
                    !newFile->Put(k, EncodeRecipeRecord(ConvertOldRecord(oldRecord))))
                    return failed(basic::LastWriteError());
            }
            if (steps.progress) steps.progress(k);
        }
    }
    // The flush puts the whole new file on disk before finishing is called and before the rename.
    if (!newFile->Flush()) return failed(basic::LastWriteError());
    // The new file is closed before it is renamed.
    newFile.reset();
    if (steps.finishing) steps.finishing();

    if (!basic::write_claim::MayWrite(oldPath)) return failed(basic::LastWriteError());
    std::filesystem::rename(newPath, oldPath, error);
    if (error) return failed(error.value());
    // After the rename the temporary name no longer holds the file, so the guard must leave it
    // alone.
    temporary.keep();
    basic::durable_step::Done();
    basic::SyncFolderOf(oldPath);
    return {ConversionResult::Converted};
}

void RemoveInterruptedConversion(const basic::ProgramFolder& folder) {
    const auto path = folder.Resolve(ConversionFileName);
    std::error_code error;
    // Only a regular file is removed; if the type cannot be read, the check fails and nothing is
    // removed.
    if (std::filesystem::is_regular_file(path, error)) static_cast<void>(basic::RemoveSyncedFile(path));
}

}  // namespace recipes
