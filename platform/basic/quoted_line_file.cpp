#include "platform/basic/quoted_line_file.h"

#include "platform/basic/file_commands.h"
#include "platform/basic/sequential_reader.h"

namespace basic {

void AppendQuotedLine(std::string& bytes, std::string_view item) {
    bytes += '"';
    bytes += item;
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

QuotedItems ReadQuotedLineFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    const FileRead found = ProbeFile(path);
    if (found != FileRead::Read) return {found, {}};
    const auto length = FileLen(path);
    const auto bytes = ReadLeadingBytes(path, maxBytes);
    if (!length || !bytes) return {FileRead::Unreadable, {}};
    const bool tooLarge = *length > maxBytes;
    const std::size_t zero = bytes->find('\0');
    if (!tooLarge && zero == std::string::npos) return {FileRead::Read, DecodeQuotedItems(*bytes)};
    // Only the lines before the damage: a line it cuts short is no item.
    std::string_view sound = std::string_view(*bytes).substr(0, zero);
    const std::size_t lineEnd = sound.rfind('\n');
    sound = lineEnd == std::string_view::npos ? std::string_view() : sound.substr(0, lineEnd + 1);
    return {tooLarge ? FileRead::TooLarge : FileRead::Damaged, DecodeQuotedItems(sound)};
}

}  // namespace basic
