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

FileBytes ReadCapped(const fs::path& file) {
    switch (basic::ProbeFile(file)) {
        case basic::FileRead::Read: break;
        case basic::FileRead::Missing: return {FileState::Missing, {}};
        case basic::FileRead::NoPermission: return {FileState::NoPermission, {}};
        case basic::FileRead::NotAFile: {
            std::error_code error;
            return {fs::is_directory(file, error) ? FileState::Folder : FileState::Unreadable, {}};
        }
        default: return {FileState::Unreadable, {}};
    }
    // One byte past the cap tells a file that is too large.
    auto bytes = basic::ReadLeadingBytes(file, MaxStorageFileBytes + 1);
    if (!bytes) return {FileState::Unreadable, {}};
    if (bytes->size() > MaxStorageFileBytes) {
        bytes->resize(MaxStorageFileBytes);
        return {FileState::TooLarge, std::move(*bytes)};
    }
    if (bytes->empty()) return {FileState::Empty, {}};
    return {FileState::Whole, std::move(*bytes)};
}

// What a damaged file's bytes make out, read as the runtime reads any file,
// made fit for a cell.
std::vector<std::string> MadeOut(const std::string& bytes) {
    std::vector<std::string> items = basic::DecodeQuotedItems(bytes);
    for (std::string& item : items) {
        item = basic::RemoveControlCharacters(item);
        if (item.size() > MaxStorageCellLength) item.resize(MaxStorageCellLength);
    }
    return items;
}

}  // namespace

std::string WhyNotRead(FileState state) {
    switch (state) {
        case FileState::Whole: return "it was read whole";
        case FileState::Missing: return "it is not there";
        case FileState::Empty: return "it is empty";
        case FileState::Damaged: return "it is damaged";
        case FileState::TooLarge: return "it is far larger than such a file can be, so it is damaged";
        case FileState::Folder: return "a folder stands in its place";
        case FileState::NoPermission: return "Pantrivo has no permission to read it";
        case FileState::Unreadable: return "the disk would not give its contents";
    }
    return "it could not be read";
}

ItemsRead ReadStorageItems(const fs::path& file, ItemCount count) {
    FileBytes read = ReadCapped(file);
    if (read.state != FileState::Whole) return {read.state, MadeOut(read.bytes)};
    auto lines = basic::ParseQuotedLines(read.bytes, MaxStorageCellLength);
    if (lines.result != basic::FileRead::Read || lines.items.size() < count.least || lines.items.size() > count.most)
        return {FileState::Damaged, MadeOut(read.bytes)};
    return {FileState::Whole, std::move(lines.items)};
}

}  // namespace food_storage
