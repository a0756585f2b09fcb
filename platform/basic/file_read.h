#pragma once
#include <filesystem>

// How reading one of the user's files went, and the means to keep a file
// that could not be read whole from being written over.
namespace basic {

enum class FileRead {
    Read,
    Missing,       // no such file: as good as an empty one
    TooLarge,      // larger than any such file can be: damaged; only its start was read
    Damaged,       // holds zero bytes, which no such file holds: read up to them
    NotAFile,      // a folder, or something else that is no file, in its place
    NoPermission,  // there, but the user may not read it
    Unreadable,    // there, but the disk would not give its bytes
};

// Whether what was read is all the file holds, so that writing it back loses nothing.
constexpr bool ReadWhole(FileRead read) { return read == FileRead::Read || read == FileRead::Missing; }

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

}  // namespace basic
