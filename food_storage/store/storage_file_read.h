#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// How a storage file was read: whole, as the program writes it, or not, and
// why. A file that is there but was not read whole holds something of the
// user's that the table on screen may lack, so it is never written over
// without the user's word.
namespace food_storage {

enum class FileState {
    Whole,         // every line a quoted item, as many as the file holds
    Missing,       // no such file: nothing to keep
    Empty,         // no bytes at all
    CutShort,      // ends inside its last line
    FewItems,      // whole lines, but fewer items than such a file holds: it lost its end
    BadLine,       // a line that is no item in quotes
    LongItem,      // quoted items only, but one longer than any cell: read to the end, cut
    NullBytes,     // holds zero bytes, which no storage file holds
    TooLarge,      // more items than such a file holds, or far more bytes
    Folder,        // a folder stands in its place
    NoPermission,  // the program may not read it
    Unreadable,    // the disk would not give its bytes
};

// Whether writing over the file could lose something of the user's.
inline bool NeedsKeeping(FileState state) { return state != FileState::Whole && state != FileState::Missing; }

// Why the file was not read, for a message, as every reader of the user's
// files says it: "it is empty", "its last line is cut off, so it is damaged"...
std::string WhyNotRead(FileState state);

// 480 cells of at most 20 characters are some 12 kilobytes; a far larger
// file is damaged.
inline constexpr std::uintmax_t MaxStorageFileBytes = 1 << 20;

// No cell the program writes comes near this; a longer line is damage.
inline constexpr std::size_t MaxStorageCellLength = 255;

// How many items a whole file holds.
struct ItemCount {
    std::size_t least = 0;
    std::size_t most = 0;
};

struct ItemsRead {
    FileState state = FileState::Whole;
    // All of a whole file's items. Of a damaged file, what its
    // first MaxStorageFileBytes make out, without control characters and
    // each item cut to MaxStorageCellLength; nothing where no bytes could be read.
    std::vector<std::string> items;
};

// Whole when the file is quoted lines only (CR LF or LF, the last line
// break optional), each without control characters and at most
// MaxStorageCellLength long, and count admits their number.
ItemsRead ReadStorageItems(const std::filesystem::path& file, ItemCount count);

}  // namespace food_storage
