#include "platform/basic/quoted_line_file.h"

#include <algorithm>

#include "platform/basic/file_commands.h"
#include "platform/basic/sequential_reader.h"
#include "platform/basic/text.h"

namespace basic {

namespace {

bool IsItemText(std::string_view text) {
    return text.find('"') == std::string_view::npos && std::none_of(text.begin(), text.end(), IsControlCharacter);
}

// A line that is one item between quotes, of whatever length.
bool IsQuotedItemLine(std::string_view line) {
    return line.size() >= 2 && line.front() == '"' && line.back() == '"' && IsItemText(line.substr(1, line.size() - 2));
}

// The start of such a line, up to where the file ends.
bool IsItemLineStart(std::string_view line) {
    return !line.empty() && line.front() == '"' && IsItemText(line.substr(1));
}

}  // namespace

void AppendQuotedLine(std::string& bytes, std::string_view item) {
    bytes += '"';
    bytes += BlankControlCharacters(item);
    bytes += "\"\r\n";
}

std::string EncodeQuotedLines(const std::vector<std::string>& items) {
    std::string bytes;
    for (const auto& item : items) AppendQuotedLine(bytes, item);
    return bytes;
}

std::vector<std::string> DecodeQuotedItems(std::string_view bytes) {
    auto reader = SequentialReader::FromBytes(std::string(bytes));
    std::vector<std::string> items;
    while (auto item = reader.Input()) items.push_back(std::move(*item));
    return items;
}

QuotedItems ParseQuotedLines(std::string_view bytes, std::size_t maxItemLength) {
    QuotedItems parsed;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!IsQuotedItemLine(line)) {
            // Only the lines before the damage: one it cuts into is no item.
            const bool lastLine = end == std::string_view::npos;
            parsed.result = line.find('\0') != std::string_view::npos ? FileRead::Damaged
                            : lastLine && IsItemLineStart(line)       ? FileRead::CutShort
                                                                      : FileRead::BadLine;
            return parsed;
        }
        std::string_view item = line.substr(1, line.size() - 2);
        if (item.size() > maxItemLength) {
            // Its place is kept, so the items after it stay where they belong
            // (a storage cell's column, a shopping line's amount).
            item = item.substr(0, maxItemLength);
            parsed.result = FileRead::LongItem;
        }
        parsed.items.emplace_back(item);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return parsed;
}

QuotedItems ReadQuotedLineFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::size_t maxItemLength) {
    const FileRead found = ProbeFile(path);
    if (found != FileRead::Read) return {found, {}};
    // One byte past the cap tells a file that is too large.
    auto bytes = ReadLeadingBytes(path, maxBytes + 1);
    if (!bytes) return {FileRead::Unreadable, {}};
    if (bytes->size() <= maxBytes) return ParseQuotedLines(*bytes, maxItemLength);
    // Only the whole lines within the cap.
    bytes->resize(static_cast<std::size_t>(maxBytes));
    const std::size_t lineEnd = bytes->rfind('\n');
    bytes->resize(lineEnd == std::string::npos ? 0 : lineEnd + 1);
    return {FileRead::TooLarge, ParseQuotedLines(*bytes, maxItemLength).items};
}

}  // namespace basic
