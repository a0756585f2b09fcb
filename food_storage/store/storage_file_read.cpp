/*
 * Reads a storage file into its quoted items and records how it was read as a FileState.
 * ReadCapped probes the file and takes at most MaxStorageFileBytes of it. ReadStorageItems then
 * parses those bytes as quoted lines and checks their number against the count the caller allows.
 * Whenever a file is not whole, MadeOut still decodes whatever bytes were read. StateOf maps
 * basic's read results to FileState, and WhyNotRead words each state for a message.
 */
#include "food_storage/store/storage_file_read.h"

#include <string_view>
#include <system_error>
#include <utility>

#include "platform/basic/file_commands.h"
#include "platform/basic/file_read.h"
#include "platform/basic/quoted_line_file.h"
#include "platform/basic/text.h"

namespace food_storage {

namespace {

namespace fs = std::filesystem;

struct FileBytes {
    FileState state = FileState::Whole;
    std::string bytes;  // at most the cap; complete only when state is Whole
};

// The state of a file that basic's readers found not whole.
FileState StateOf(basic::FileRead read, const fs::path& file) {
    switch (read) {
        case basic::FileRead::Read: return FileState::Whole;
        case basic::FileRead::Missing: return FileState::Missing;
        case basic::FileRead::TooLarge: return FileState::TooLarge;
        case basic::FileRead::Damaged: return FileState::NullBytes;
        case basic::FileRead::CutShort: return FileState::CutShort;
        case basic::FileRead::LongItem: return FileState::LongItem;
        case basic::FileRead::NoPermission: return FileState::NoPermission;
        case basic::FileRead::NotAFile: {
            std::error_code error;
            // A path that is there but is no file is a Folder only when it is a directory;
            // anything else, or an error while asking, is Unreadable.
            return fs::is_directory(file, error) ? FileState::Folder : FileState::Unreadable;
        }
        case basic::FileRead::BadLine:
        case basic::FileRead::PartRecord:
        case basic::FileRead::BadRecord:
        // Every kind of malformed line or record is reported as BadLine.
        case basic::FileRead::EndsEarly: return FileState::BadLine;
        case basic::FileRead::Unreadable: break;
    }
    return FileState::Unreadable;
}

FileBytes ReadCapped(const fs::path& file) {
    if (const auto found = basic::ProbeFile(file); found != basic::FileRead::Read) return {StateOf(found, file), {}};
    // One byte past the cap tells a file that is too large.
    auto bytes = basic::ReadLeadingBytes(file, MaxStorageFileBytes + 1);
    if (!bytes) return {FileState::Unreadable, {}};
    if (bytes->size() > MaxStorageFileBytes) {
        // A file that is too large keeps its first MaxStorageFileBytes, so MadeOut can still make
        // items of them.
        bytes->resize(MaxStorageFileBytes);
        return {FileState::TooLarge, std::move(*bytes)};
    }
    // A file with no bytes is Empty, not Whole, so NeedsKeeping keeps it from being written over.
    if (bytes->empty()) return {FileState::Empty, {}};
    return {FileState::Whole, std::move(*bytes)};
}

// What a damaged file's bytes make out, read as the runtime reads any file,
// made fit for a cell.
std::vector<std::string> MadeOut(const std::string& bytes) {
    std::vector<std::string> items = basic::DecodeQuotedItems(bytes);
    for (std::string& item : items) {
        // Control characters are dropped before the cut, so each item keeps at most 255 characters
        // that are not control characters.
        item = basic::RemoveControlCharacters(item);
        if (item.size() > MaxStorageCellLength) item.resize(MaxStorageCellLength);
    }
    return items;
}

}  // namespace

std::string WhyNotRead(FileState state) {
    // Whole, Empty and FewItems have the program's own words; the other states take basic's text
    // for the matching read result, and Unreadable or any unlisted state takes the text for
    // Unreadable.
    switch (state) {
        case FileState::Whole: return "it was read whole";
        case FileState::Empty: return "it is empty";
        case FileState::Missing: return basic::ReadProblemText(basic::FileRead::Missing);
        case FileState::CutShort: return basic::ReadProblemText(basic::FileRead::CutShort);
        case FileState::FewItems: return "it has fewer lines than such a file holds, so it is damaged";
        case FileState::BadLine: return basic::ReadProblemText(basic::FileRead::BadLine);
        case FileState::LongItem: return basic::ReadProblemText(basic::FileRead::LongItem);
        case FileState::NullBytes: return basic::ReadProblemText(basic::FileRead::Damaged);
        case FileState::TooLarge: return basic::ReadProblemText(basic::FileRead::TooLarge);
        case FileState::Folder: return basic::ReadProblemText(basic::FileRead::NotAFile);
        case FileState::NoPermission: return basic::ReadProblemText(basic::FileRead::NoPermission);
        case FileState::Unreadable: break;
    }
    return basic::ReadProblemText(basic::FileRead::Unreadable);
}

ItemsRead ReadStorageItems(const fs::path& file, ItemCount count) {
    FileBytes read = ReadCapped(file);
    if (read.state != FileState::Whole) return {read.state, MadeOut(read.bytes)};
    auto lines = basic::ParseQuotedLines(read.bytes, MaxStorageCellLength);
    if (lines.result != basic::FileRead::Read) return {StateOf(lines.result, file), MadeOut(read.bytes)};
    // Whole lines, but not as many as such a file holds: it lost its end, or has more than it can.
    if (lines.items.size() < count.least) return {FileState::FewItems, MadeOut(read.bytes)};
    // Example: a table file must hold exactly 480 items, so 479 give FewItems and 481 give
    // TooLarge; a number in family file must hold exactly one.
    if (lines.items.size() > count.most) return {FileState::TooLarge, MadeOut(read.bytes)};
    return {FileState::Whole, std::move(lines.items)};
}

}  // namespace food_storage
