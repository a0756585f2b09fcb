#include "food_storage/store/storage_file_read.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/basic/file_commands.h"
#include "platform/basic/file_read.h"
#include "platform/basic/quoted_line_file.h"

namespace food_storage {

namespace {

namespace fs = std::filesystem;

bool IsControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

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

// The items of bytes that are quoted lines only, as the program writes them.
std::optional<std::vector<std::string>> QuotedLines(std::string_view bytes) {
    std::vector<std::string> items;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
        line = line.substr(1, line.size() - 2);
        if (line.size() > MaxStorageCellLength || line.find('"') != std::string_view::npos ||
            std::any_of(line.begin(), line.end(), IsControl))
            return std::nullopt;
        items.emplace_back(line);
    }
    return items;
}

// What a damaged file's bytes make out, read as the runtime reads any file,
// made fit for a cell.
std::vector<std::string> MadeOut(const std::string& bytes) {
    std::vector<std::string> items = basic::DecodeQuotedItems(bytes);
    for (std::string& item : items) {
        std::erase_if(item, IsControl);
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
    auto items = QuotedLines(read.bytes);
    if (!items || items->size() < count.least || items->size() > count.most)
        return {FileState::Damaged, MadeOut(read.bytes)};
    return {FileState::Whole, std::move(*items)};
}

}  // namespace food_storage
