#include "food_storage/store/storage_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>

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
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error || !fs::exists(status)) {
        if (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            return {FileState::Missing, {}};
        return {error == std::errc::permission_denied ? FileState::NoPermission : FileState::Unreadable, {}};
    }
    if (fs::is_directory(status)) return {FileState::Folder, {}};
    if (!fs::is_regular_file(status)) return {FileState::Unreadable, {}};

    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {errno == EACCES || errno == EPERM ? FileState::NoPermission : FileState::Unreadable, {}};
    FileBytes read;
    // One byte past the file's size, or past the cap, tells a file that is
    // (or has grown) too large.
    struct stat info {};
    const std::uintmax_t size = ::fstat(fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    read.bytes.resize(static_cast<std::size_t>(std::min(size, MaxStorageFileBytes)) + 1);
    std::size_t done = 0;
    while (done < read.bytes.size()) {
        const ssize_t n = ::read(fd, read.bytes.data() + done, read.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) read.state = FileState::Unreadable;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (read.state == FileState::Unreadable) return {FileState::Unreadable, {}};
    if (done > size && done <= MaxStorageFileBytes) return {FileState::Damaged, {}};  // it changed while read
    read.bytes.resize(std::min<std::size_t>(done, MaxStorageFileBytes));
    if (done > MaxStorageFileBytes) read.state = FileState::TooLarge;
    else if (done == 0) read.state = FileState::Empty;
    return read;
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
