#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>

// The small file a spanning backup leaves on every disk: six records, each a
// 16-bit length and its text, saying the family, this disk, the next disk,
// how much of the data the disk holds, a total or the year, and the format
// mark. Records never written read as "".
namespace backup {

inline constexpr int DiskInfoRecordLength = 30;
// The older cookbook backups wrote 15-byte records and no format mark.
inline constexpr int OldDiskInfoRecordLength = 15;
inline constexpr int DiskInfoRecords = 6;
inline constexpr const char* FormatMark = "T1";

using DiskInfo = std::array<std::string, DiskInfoRecords>;

// The file's bytes: six records of recordLength, a record "" all zero bytes.
std::string EncodeDiskInfo(const DiskInfo& info, int recordLength = DiskInfoRecordLength);

// The records of a file at the backup path; nullopt when there is none or it
// cannot be read. Records the file does not reach, or that cannot be read,
// are "". Nothing is ever created.
std::optional<DiskInfo> ReadDiskInfo(const std::filesystem::path& file, int recordLength = DiskInfoRecordLength);

// The records a backup writes in a family's information file.
struct DiskInfoLayout {
    int recordLength = DiskInfoRecordLength;
    int least = DiskInfoRecords;  // a file ending before them was cut short
    int most = DiskInfoRecords;   // one running past them is no file a backup wrote
};
// The older cookbook backups wrote 15-byte records, no more of them than the
// current ones write; the restore reads four.
inline constexpr DiskInfoLayout OldDiskInfoLayout{OldDiskInfoRecordLength, 4, DiskInfoRecords};

// Why the file at the backup path is no information file a backup wrote,
// naming it and its disk: it is there but cannot be read (and why), it ends
// before the least records or part way through one (cut short), or runs
// past the most (damaged). Nothing when it is as a backup writes it, or
// when there is no such file.
std::optional<std::string> DiskInfoProblem(const std::filesystem::path& file, const DiskInfoLayout& layout,
                                           const std::string& name, long disk);

// The refusal of an information file holding what a backup never writes,
// naming it and its disk: "... is damaged: " + why + "!".
std::string DiskInfoDamagedText(const std::string& name, long disk, const std::string& why);

// The same, of one record (1 to 6) that holds what a backup never writes there.
std::string DiskInfoRecordDamagedText(const std::string& name, long disk, int record);

// Why a file of the backup could not be read from the disk-th disk (0: the
// one disk of a set whose disks have no numbers), naming both: it is
// missing from it, or it cannot be read, and why.
std::string NotReadFromDiskText(const std::filesystem::path& file, const std::string& name, long disk);

// Why a disk's copy file did not give the count records its information
// file names: it is missing or cannot be read (as above), or it would not
// give them all.
std::string RecordsNotReadText(const std::filesystem::path& copyFile, const std::string& name, long disk, long count);

// Whether a record holds a disk's number as a backup writes it: digits,
// blanks around them allowed, from 1 on.
bool IsDiskNumber(const std::string& record);

// Whether record 3 of disk's information file can follow it: the disk
// itself (the last) or the one after.
bool IsNextDisk(long disk, long next);

// Why a disk's copy file does not hold the count records of recordLength its
// information file (infoName) names: it ends before them, or holds a record
// or more past them; a part record past them, the one a full disk did not
// take whole, is allowed. A copy cut short and a count made larger look
// alike, so both files and both numbers are named. Nothing when it holds
// them, or when its length cannot be read.
std::optional<std::string> CopyLengthProblem(const std::filesystem::path& copyFile, long count, int recordLength,
                                             const std::string& name, const std::string& infoName, long disk);

// A record read as a number: the number at its start, 0 for none. Kept as a
// 32-bit count, so no disk of records can overflow it.
long DiskInfoNumber(const std::string& record);

}  // namespace backup
