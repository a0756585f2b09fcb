/*
 * Stores each year's day menus in fixed 700-byte slots, the slot for key k starting at byte
 * (k-1)*700, with each slot's first 682 bytes holding 21 blank-padded 32-byte entries and a
 * 10-byte status. ShapeOf classifies one slot. StateOf and CheckYearMenuFile use it to judge a
 * whole file, and KeepDamagedYearAside uses the same classification to rewrite a failing file into
 * one that passes. ReadDayMenu reads a single slot through RandomAccessFile. SaveDayMenu reads the
 * whole file, refuses it unless StateOf says Read, splices in the encoded record and writes
 * everything back atomically.
 */
#include "menu_planner/store/year_menu_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/basic/atomic_write.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/file_read.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random_access_file.h"
#include "platform/basic/text.h"

namespace menu_planner {

namespace {

// Slots past the last day's hold nothing: a file longer than this is damaged.
constexpr std::uintmax_t YearSlotsBytes = std::uintmax_t{LastDayKey} * DayRecordLength;

// Returns the blank-trimmed field, or empty when it starts past the end; substr clamps the width,
// so a field cut off by a short record yields only what is there.
std::string Field(std::string_view bytes, std::size_t offset, std::size_t width) {
    if (offset >= bytes.size()) return {};
    return basic::RTrim(bytes.substr(offset, width));
}

// The exact 10 status bytes a save writes ("Full" and six blanks), which ShapeOf compares byte for
// byte.
std::string WrittenStatus() {
    std::string status(FullStatus);
    status.resize(DayStatusWidth, ' ');
    return status;
}

// The used part of record `key` (682 bytes): never written (zero bytes) or
// as a save writes it.
basic::RecordShape ShapeOf(std::string_view used, int key) {
    // A slot of all zero bytes was never written, and that counts as a shape the program writes.
    if (used.find_first_not_of('\0') == std::string_view::npos) return basic::RecordShape::AsWritten;
    static const std::string status = WrittenStatus();
    // A filled slot must carry exactly the written status and sit at a day's key; a filled slot at
    // key 20 (month digit 0) is Foreign.
    if (!IsDayKey(key) || used.substr(DayStatusOffset) != status) return basic::RecordShape::Foreign;
    // A correct status with a zero byte among the entries is ZeroBytes, the damage
    // KeepDamagedYearAside can mend.
    return used.substr(0, DayStatusOffset).find('\0') == std::string_view::npos ? basic::RecordShape::AsWritten
                                                                                : basic::RecordShape::ZeroBytes;
}

// The bytes a file of whole records keeps: every whole record, and a last
// one cut inside its unused tail.
std::size_t WholeRecordsBytes(std::size_t length) {
    // Example: 1,390 bytes leaves a 690-byte tail, so 700 + 682 = 1,382 are kept; 1,200 bytes
    // keeps only 700, its 500-byte tail ending inside the used part.
    const std::size_t tail = length % DayRecordLength;
    return length - tail + (tail >= DayRecordUsedBytes ? DayRecordUsedBytes : 0);
}

// How the bytes of a year file no longer than a year's records read.
basic::FileRead StateOf(std::string_view bytes) {
    const std::size_t tail = bytes.size() % DayRecordLength;
    // Only a tail of 0 or exactly 682 bytes ends in a whole record: 37,082 bytes (through key 53)
    // passes, 37,090 does not.
    if (tail != 0 && tail != DayRecordUsedBytes) return basic::FileRead::PartRecord;
    std::string records(bytes);
    // The last 682-byte record gets its 18 missing zero bytes, so StateOfRecords sees only full
    // 700-byte slots, numbered from key 1.
    records.resize(bytes.size() - tail + (tail != 0 ? DayRecordLength : 0), '\0');
    return basic::StateOfRecords(records, DayRecordLength, 1, [](std::string_view record, long key) {
        return ShapeOf(record.substr(0, DayRecordUsedBytes), static_cast<int>(key));
    });
}

// The file's bytes up to a year's records; nullopt when they cannot be read.
std::optional<std::string> YearBytes(const std::filesystem::path& path, std::uintmax_t length) {
    // Reads at most a year's 301,700 bytes; a short read counts as unreadable rather than as a
    // shorter file.
    const auto wanted = std::min(length, YearSlotsBytes);
    auto bytes = basic::ReadLeadingBytes(path, wanted);
    if (!bytes || bytes->size() != wanted) return std::nullopt;
    return bytes;
}

}  // namespace

std::string YearMenuFileName(int year) { return basic::Str(year) + ".Mnu"; }

// Examples: 5 March gives 53, 4 July 47, 15 October 335, 31 December 431. Month length is not
// checked here, so 31 February gives 312, which IsDayKey rejects.
int DayKey(int day, int month) {
    if (day < 1 || day > 31 || month < 1 || month > 12) return 0;
    switch (month) {
        case 10: return 320 + day;
        case 11: return 360 + day;
        case 12: return 400 + day;
        default: return 10 * day + month;
    }
}

bool IsDayKey(int key) {
    // October to December are tested first, since their keys would otherwise split into a wrong
    // day and month digit.
    if (key > 400) return key <= LastDayKey;
    if (key > 360) return key <= 390;
    if (key > 320) return key <= 351;
    const int day = key / 10;
    const int month = key % 10;
    // Below 321 the key is day*10 + month; 2004 is a leap year, so 29 February (292) passes, and
    // keys ending in 0, such as 320, are no day.
    return month != 0 && day >= 1 && day <= basic::DaysInMonth(2004, month);
}

std::string EncodeDayRecord(const DayMenuRecord& record) {
    std::string bytes;
    bytes.reserve(DayRecordUsedBytes);
    for (const auto& entry : record.entries) {
        // Trailing blanks are trimmed before padding, and a longer entry is cut, so each field is
        // exactly 32 bytes and the record 682.
        std::string field = basic::RTrim(entry);
        field.resize(DayEntryWidth, ' ');
        bytes += field;
    }
    // A zero byte (from a damaged record shown in a box) would make the day read as damaged.
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    return bytes + WrittenStatus();
}

DayMenuRecord DecodeDayRecord(std::string_view bytes) {
    DayMenuRecord record;
    // inUse depends only on the status field; bytes shorter than 673 hold no status and read as
    // not in use.
    record.inUse = Field(bytes, DayStatusOffset, DayStatusWidth) == FullStatus;
    for (int i = 0; i < DayEntryCount; ++i)
        record.entries[i] = Field(bytes, std::size_t(i) * DayEntryWidth, DayEntryWidth);
    return record;
}

basic::FileRead CheckYearMenuFile(const basic::ProgramFolder& folder, int year) {
    const auto path = folder.Resolve(YearMenuFileName(year));
    const basic::FileRead found = basic::ProbeFile(path);
    // Any result but Read, Missing included, is returned as the probe found it.
    if (found != basic::FileRead::Read) return found;
    const auto length = basic::FileLen(path);
    if (!length) return basic::FileRead::Unreadable;
    // More than 431 slots cannot be a year's file.
    if (*length > YearSlotsBytes) return basic::FileRead::TooLarge;
    const auto bytes = YearBytes(path, *length);
    return bytes ? StateOf(*bytes) : basic::FileRead::Unreadable;
}

bool KeepDamagedYearAside(const basic::ProgramFolder& folder, int year, const std::filesystem::path& aside) {
    const auto path = folder.Resolve(YearMenuFileName(year));
    const auto length = basic::FileLen(path);
    // With no length or a short read, the file is left as it was and false is returned.
    auto bytes = length ? YearBytes(path, *length) : std::nullopt;
    if (!bytes) return false;
    // A record cut before its 682nd byte is dropped here, so every slot the loop sees has its
    // whole used part.
    bytes->resize(WholeRecordsBytes(bytes->size()));
    for (std::size_t at = 0; at < bytes->size(); at += DayRecordLength) {
        // Slots are numbered from 1: the slot at byte 0 is key 1.
        const int key = static_cast<int>(at / DayRecordLength) + 1;
        const auto used = bytes->begin() + static_cast<std::ptrdiff_t>(at);
        // Only the 682 used bytes of each slot change: zero bytes in a saved day's entries become
        // blanks, as EncodeDayRecord writes them, and a Foreign slot is zeroed so it reads as
        // never written.
        switch (ShapeOf(std::string_view(*bytes).substr(at, DayRecordUsedBytes), key)) {
            case basic::RecordShape::AsWritten: break;
            case basic::RecordShape::ZeroBytes: std::replace(used, used + DayStatusOffset, '\0', ' '); break;
            case basic::RecordShape::Foreign: std::fill(used, used + DayRecordUsedBytes, '\0'); break;
        }
    }
    return basic::CopyAsideAndReplace(path, aside, *bytes);
}

bool CreateYearMenuFile(const basic::ProgramFolder& folder, int year) {
    // Only whether the open succeeded is returned; the opened file is not kept.
    return basic::RandomAccessFile::Open(folder.Resolve(YearMenuFileName(year)), DayRecordLength).has_value();
}

LoadedDay ReadDayMenu(const basic::ProgramFolder& folder, int year, int dayKey) {
    // A key that is no day's fails with problem Read, telling it apart from a fault in the file.
    if (!IsDayKey(dayKey)) return {DayRead::Failed, {}, basic::FileRead::Read};
    const auto path = folder.Resolve(YearMenuFileName(year));
    const basic::FileRead found = basic::ProbeFile(path);
    // No file yet means the day was never saved, not a failure.
    if (found == basic::FileRead::Missing) return {DayRead::NotInUse, {}};
    if (found != basic::FileRead::Read) return {DayRead::Failed, {}, found};
    const auto file = basic::RandomAccessFile::OpenForReading(path, DayRecordLength);
    if (!file) return {DayRead::Failed, {}, basic::FileRead::Unreadable};
    // Only the used 682 bytes are decoded; the slot's trailing bytes are ignored.
    auto record = DecodeDayRecord(std::string_view(file->Get(dayKey)).substr(0, DayRecordUsedBytes));
    // A record not marked Full comes back empty as NotInUse, even when its entries hold text.
    if (!record.inUse) return {DayRead::NotInUse, {}};
    return {DayRead::InUse, std::move(record)};
}

basic::WriteResult SaveDayMenu(const basic::ProgramFolder& folder, int year, int dayKey, const DayMenuRecord& record) {
    if (!IsDayKey(dayKey)) return {EINVAL};
    const auto path = folder.Resolve(YearMenuFileName(year));
    std::error_code error;
    // The error_code overload reports failure instead of throwing; a failed check writes nothing.
    const bool exists = std::filesystem::exists(path, error);
    if (error) return {error.value()};
    std::string bytes;
    if (exists) {
        // Every other day goes into the new file, so a file that cannot be
        // read whole, or is not whole, is left alone.
        const auto length = basic::FileLen(path);
        if (!length) return {basic::LastWriteError()};
        if (*length > YearSlotsBytes) return {EBADMSG};
        auto old = YearBytes(path, *length);
        if (!old) return {basic::LastWriteError()};
        // Only a file StateOf reads as whole becomes the base, since the whole buffer is written
        // back over it.
        if (StateOf(*old) != basic::FileRead::Read) return {EBADMSG};
        bytes = std::move(*old);
    }
    // Example: dayKey 53 gives end 52*700 + 682 = 37,082; a new or shorter file is zero-filled to
    // there, so every earlier slot reads as never written, while a longer file keeps its length.
    const auto end = static_cast<std::size_t>(YearFileLengthThrough(dayKey));
    if (bytes.size() < end) bytes.resize(end, '\0');
    // Exactly 682 bytes at (dayKey-1)*700 are replaced, so the slot's 18 trailing bytes and every
    // other slot stay as they were.
    bytes.replace(std::size_t(dayKey - 1) * DayRecordLength, DayRecordUsedBytes, EncodeDayRecord(record));
    return basic::AtomicWriteFileSaying(path, bytes);
}

}  // namespace menu_planner
