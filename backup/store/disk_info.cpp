/*
 * Builds and reads a backup disk's information file as fixed-length records, using the basic
 * record-string helpers. It checks that file, and a disk's copy file, against the lengths a backup
 * writes. It also builds the refusal texts shown when a disk's files are missing, unreadable or
 * damaged. IsDiskNumber, IsNextDisk and DiskInfoNumber judge what individual records hold.
 */
#include "backup/store/disk_info.h"

#include <algorithm>

#include "platform/basic/file_commands.h"
#include "platform/basic/file_read.h"
#include "platform/basic/numbers.h"
#include "platform/basic/records.h"
#include "platform/basic/text.h"

namespace backup {

std::string EncodeDiskInfo(const DiskInfo& info, int recordLength) {
    std::string bytes;
    for (const auto& text : info) {
        // Each record starts as recordLength zero bytes, so a full file is six times recordLength
        // long, 180 bytes at 30 per record.
        std::string record(static_cast<std::size_t>(recordLength), '\0');
        if (!text.empty()) {
            const auto encoded = basic::EncodeRecordString(text, recordLength);
            // A text EncodeRecordString cannot encode leaves its record all zero, the same as "".
            if (encoded) record.replace(0, encoded->size(), *encoded);
        }
        bytes += record;
    }
    return bytes;
}

std::optional<DiskInfo> ReadDiskInfo(const std::filesystem::path& file, int recordLength) {
    // A disk information file is a few records; a large one is not one.
    const auto bytes = basic::ReadWholeFile(file, 1 << 16);
    if (!bytes) return std::nullopt;
    DiskInfo info;
    const auto length = static_cast<std::size_t>(recordLength);
    for (std::size_t k = 0; k < info.size(); ++k) {
        // Records past the end stay "". The last one may be partial: a 100-byte file with 30-byte
        // records gives record 3 bytes 90 to 99, and records 4 and 5 "".
        if (bytes->size() <= k * length) break;
        const auto record = std::string_view(*bytes).substr(k * length, length);
        // A record that does not decode reads as "" instead of failing the whole file.
        info[k] = basic::DecodeRecordString(record).value_or("");
    }
    return info;
}

std::optional<std::string> DiskInfoProblem(const std::filesystem::path& file, const DiskInfoLayout& layout,
                                           const std::string& name, long disk) {
    const std::string named = "The information file " + name + " on Backup Disk #" + std::to_string(disk);
    // One that cannot be read is not taken for none: the disk would be asked for in vain.
    const basic::FileRead found = basic::ProbeFile(file);
    // An absent file is no problem here; the callers deal with absence themselves.
    if (found == basic::FileRead::Missing) return std::nullopt;
    if (found != basic::FileRead::Read) return named + " cannot be read: " + basic::ReadProblemText(found) + "!";
    const auto length = basic::FileLen(file);
    // When the length cannot be read, nothing is reported.
    if (!length) return std::nullopt;
    const auto record = static_cast<std::uintmax_t>(layout.recordLength);
    // With 30-byte records and six of them, only 180 bytes passes. 210 is damaged, and 170 is cut
    // short. The old layout accepts 60, 75 or 90 bytes.
    if (*length > static_cast<std::uintmax_t>(layout.most) * record)
        return named + " is damaged: it is longer than the records a backup writes in it!";
    if (*length < static_cast<std::uintmax_t>(layout.least) * record || *length % record != 0)
        return named + " is cut short: it ends part way through the records a backup writes in it, so it is damaged!";
    return std::nullopt;
}

std::string DiskInfoDamagedText(const std::string& name, long disk, const std::string& why) {
    return "The information file " + name + " on Backup Disk #" + std::to_string(disk) + " is damaged: " + why + "!";
}

std::string DiskInfoRecordDamagedText(const std::string& name, long disk, int record) {
    // The clamp keeps the index inside the table, so a record number below 1 names the first and
    // one above 6 names the sixth.
    static const char* const ordinals[DiskInfoRecords] = {"first", "second", "third", "fourth", "fifth", "sixth"};
    return DiskInfoDamagedText(name, disk,
                               std::string("its ") + ordinals[std::clamp(record, 1, DiskInfoRecords) - 1] +
                                   " record holds what a backup never writes there");
}

std::string NotReadFromDiskText(const std::filesystem::path& file, const std::string& name, long disk) {
    // Disk 0 stands for the one disk of a set whose disks have no numbers.
    const std::string onDisk = disk ? "Backup Disk #" + std::to_string(disk) : "the Backup Disk";
    const basic::FileRead found = basic::ProbeFile(file);
    if (found == basic::FileRead::Missing) return name + " is missing from " + onDisk + "!";
    // One that opens but would not give its bytes all the same.
    const basic::FileRead why = found == basic::FileRead::Read ? basic::FileRead::Unreadable : found;
    return "Unable to read " + name + " on " + onDisk + ": " + basic::ReadProblemText(why) + "!";
}

std::string RecordsNotReadText(const std::filesystem::path& copyFile, const std::string& name, long disk, long count) {
    // A copy file that does not probe readable gets the missing or unreadable text; otherwise the
    // record count is named.
    if (basic::ProbeFile(copyFile) != basic::FileRead::Read) return NotReadFromDiskText(copyFile, name, disk);
    return "Unable to read all " + std::to_string(count) + " records of " + name + " on Backup Disk #" +
           std::to_string(disk) + "!";
}

bool IsDiskNumber(const std::string& record) {
    const std::string digits = basic::Trim(record);
    // At most nine digits keeps stol within a 32-bit long. " 12 " passes, while "0" and "1a" fail.
    if (digits.empty() || digits.size() > 9) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    return std::stol(digits) >= 1;
}

// A next disk equal to disk marks the last disk of the set.
bool IsNextDisk(long disk, long next) { return next == disk || next == disk + 1; }

std::optional<std::string> CopyLengthProblem(const std::filesystem::path& copyFile, long count, int recordLength,
                                             const std::string& name, const std::string& infoName, long disk) {
    const auto length = basic::FileLen(copyFile);
    if (!length) return std::nullopt;
    const auto records = static_cast<std::uintmax_t>(count);
    const auto record = static_cast<std::uintmax_t>(recordLength);
    // With count 100 and 30-byte records, lengths 3000 to 3029 pass. 3030 reports 101 whole
    // records and 2990 reports 99.
    if (*length >= records * record && *length < (records + 1) * record) return std::nullopt;
    const auto whole = *length / record;
    return name + " on Backup Disk #" + std::to_string(disk) + " holds " + std::to_string(whole) +
           (whole == 1 ? " whole record" : " whole records") + ", but its information file " + infoName +
           " says it holds " + std::to_string(count) + ": the two disagree, so one of them is damaged!";
}

long DiskInfoNumber(const std::string& record) {
    const double value = basic::Fix(basic::Val(record));
    // Values below 0 or above 2e9 become 0, which keeps the result inside a 32-bit long.
    if (value < 0 || value > 2e9) return 0;
    return static_cast<long>(value);
}

}  // namespace backup
