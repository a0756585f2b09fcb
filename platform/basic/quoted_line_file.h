#pragma once
#include <cstddef>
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

// No item the program writes comes near this; a longer line is damage.
inline constexpr std::size_t MaxQuotedItemLength = 255;

struct QuotedItems {
    FileRead result = FileRead::Read;
    // All of them when Read, or when LongItem, with each over-long item cut
    // to the longest the program writes; otherwise those of the lines before
    // the first one that is no item as the program writes it (within the
    // size cap).
    std::vector<std::string> items;
};

// One item as a quoted line added to bytes. The item must hold no double
// quote; control characters, which would end the line early or make it read
// as damaged, are written as blanks.
void AppendQuotedLine(std::string& bytes, std::string_view item);

// Each item as one quoted line, as AppendQuotedLine writes it.
std::string EncodeQuotedLines(const std::vector<std::string>& items);

// Every item of the bytes, in order, whatever they hold (unclosed quotes,
// commas and line breaks taken as the runtime takes them).
std::vector<std::string> DecodeQuotedItems(std::string_view bytes);

// The items of bytes that are quoted lines as the program writes them: each
// line a double quote, at most maxItemLength characters without double
// quotes or control characters (Windows-1252's upper half is text), and a
// double quote; CR LF or LF ends a line, the last line's end may be missing.
// Read, or why not with the items of the lines before the first that is no
// such line: Damaged when it holds a zero byte, CutShort when it is the last
// line and has no end, BadLine otherwise. A line that is such an item but
// longer is read on past, cut: LongItem, when no other line is damaged.
QuotedItems ParseQuotedLines(std::string_view bytes, std::size_t maxItemLength = MaxQuotedItemLength);

// The items of a file of at most maxBytes, parsed as ParseQuotedLines does;
// a larger file is TooLarge, with the items of its whole lines within
// maxBytes. A missing file is Missing, with no items.
QuotedItems ReadQuotedLineFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                               std::size_t maxItemLength = MaxQuotedItemLength);

}  // namespace basic
