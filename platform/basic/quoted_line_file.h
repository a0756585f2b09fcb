#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic/file_read.h"

// The item files several windows keep (shopping lists, meal lists, storage
// tables): one item a line, each between double quotes and ended by CR LF,
// read back item by item as the sequential reader reads them.
namespace basic {

struct QuotedItems {
    FileRead result = FileRead::Read;
    // All of them when Read; when TooLarge or Damaged, those of the whole
    // lines before the damage (within maxBytes, before the first zero byte).
    std::vector<std::string> items;
};

// One item as a quoted line added to bytes; the item must hold no double quote.
void AppendQuotedLine(std::string& bytes, std::string_view item);

// Each item as one quoted line; the items must hold no double quote.
std::string EncodeQuotedLines(const std::vector<std::string>& items);

// Every item of the bytes, in order, whatever they hold (unclosed quotes,
// commas and line breaks taken as the runtime takes them).
std::vector<std::string> DecodeQuotedItems(std::string_view bytes);

// The items of a file of at most maxBytes that holds no zero byte (no
// program writes one into a text file: a file system that lost the end of a
// file fills it with them).
QuotedItems ReadQuotedLineFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace basic
