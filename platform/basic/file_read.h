#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// How reading one of the user's files went, and the means to keep a file
// that could not be read whole from being written over.
namespace basic {

enum class FileRead {
    Read,
    Missing,       // no such file: as good as an empty one
    TooLarge,      // larger than any such file can be: damaged; only its start was read
    Damaged,       // holds zero bytes, which no such file holds: read up to them
    CutShort,      // ends inside its last line, as a file that lost its end does
    BadLine,       // a line that is not an item in quotes, or holds what no item holds: read up to it
    LongItem,      // every line an item in quotes, but one longer than any the program writes: read, cut
    PartRecord,    // its size is no whole number of records
    BadRecord,     // a record holds what the program never writes there
    EndsEarly,     // whole records, but fewer than the lists naming them name: damaged; all it holds was read
    NotAFile,      // a folder, or something else that is no file, in its place
    NoPermission,  // there, but the user may not read it
    Unreadable,    // there, but the disk would not give its bytes
};

// Whether what was read is all the file holds, so that writing it back loses nothing.
constexpr bool ReadWhole(FileRead read) { return read == FileRead::Read || read == FileRead::Missing; }

// Whether the file was there and its bytes could be read, all or in part:
// what was made of them is worth showing.
constexpr bool ReadInPart(FileRead read) {
    return read != FileRead::Missing && read != FileRead::NotAFile && read != FileRead::NoPermission &&
           read != FileRead::Unreadable;
}

// Why a file could not be read (whole), as a message says it: "you have no
// permission to read it".
std::string ReadProblemText(FileRead read);

// How one record of a file of fixed-length records stands against what the
// program writes there.
enum class RecordShape {
    AsWritten,
    ZeroBytes,  // as written but for zero bytes where the program writes text
    Foreign,    // nothing the program writes
};

// How records read together: BadRecord at the first Foreign one, otherwise
// Damaged when one holds zero bytes, otherwise Read. records holds whole
// records, the first of them numbered first.
FileRead StateOfRecords(std::string_view records, std::size_t recordLength, long first,
                        const std::function<RecordShape(std::string_view record, long number)>& shapeOf);

// Whether the file can be opened for reading: Read, else Missing, NotAFile,
// NoPermission or Unreadable.
FileRead ProbeFile(const std::filesystem::path& path);

// The first name free beside the file for keeping it out of the way:
// "<name>.damaged", then "<name>.damaged-2" and on, which no file pattern of
// the program matches.
std::filesystem::path AsideName(const std::filesystem::path& path);

// Renames the file (or whatever is in its place) to aside, which must be
// free, and syncs the folder, so the move stays; false when it failed.
[[nodiscard]] bool MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside);

// Keeps a copy of the file as aside (which must be free), then replaces the
// file by bytes through a temporary file, so that what it held is always on
// the disk under one name or the other. False, with the file as it was and
// no copy, when either step failed.
[[nodiscard]] bool CopyAsideAndReplace(const std::filesystem::path& path, const std::filesystem::path& aside,
                                       std::string_view bytes);

}  // namespace basic
